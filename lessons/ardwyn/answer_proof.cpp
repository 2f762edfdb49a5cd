/*
 * Writes a proof given as a list of pieces, then reveals its answers. Both walks number the boxes
 * alike, counting only kBox pieces from 1, so reveal_answers fills the box that write_proof drew
 * under the same k.
 */
#include "lessons/ardwyn/answer_proof.h"

#include "courseware/lesson/scene.h"

namespace ardwyn {

using cw::lesson::AnswerBox;
namespace colour = cw::lesson::colour;

void write_proof(cw::Ctx& c, std::span<const ProofPiece> pieces) {
  int k = 0;
  for (const ProofPiece& p : pieces) {
    if (p.large_parentheses) c.KAKKO = 1;
    switch (p.kind) {
      case ProofPiece::Kind::kLine:
        cw::lesson::write_line(c, colour::kBody, cw::sj(p.text), p.step_or_gap);
        break;
      case ProofPiece::Kind::kOn:
        cw::lesson::write_at(c, c.XI2 + p.step_or_gap, c.YI1, colour::kBody, cw::sj(p.text));
        break;
      case ProofPiece::Kind::kBox:
        cw::lesson::answer_box(c, ++k, AnswerBox{p.width, p.height});
        break;
    }
  }
}

void reveal_answers(cw::Ctx& c, std::span<const ProofPiece> pieces) {
  int k = 0;
  for (const ProofPiece& p : pieces) {
    if (p.kind != ProofPiece::Kind::kBox) continue;
    // The first box follows the caller's own key wait, so waits come only between boxes.
    if (k > 0) cw::lesson::reveal_step(c);
    cw::lesson::fill_answer_box(c, ++k, AnswerBox{p.width, p.height}, cw::sj(p.text));
  }
}

}  // namespace ardwyn
