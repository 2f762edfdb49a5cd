// A proof written with blank answer boxes, as data: its rows of text in colour 0 and the boxes on
// them, each box holding its circled number until the learner's keys fill the boxes one by one.
//
//   write_proof(c, pieces);     // the texts and the blank boxes, in order
//   reveal_step(c);             // the scene's key wait
//   reveal_answers(c, pieces);  // box 1, key, box 2, key, ..., the last box (no key after it)
//
// Box k is the k-th box of the table; its place is kept in T(k) and F(k) (answer_box).
#pragma once

#include <span>
#include <string_view>

#include "courseware/core/globals.h"

namespace ardwyn {

struct ProofPiece {
  enum class Kind {
    kLine,  // a text at (XI1, YI1 + step)
    kOn,    // a text `gap` px after the end of the last text or box, on its row
    kBox,   // a blank box 10 px after the end of the last text, on its row
  };
  Kind kind;
  std::string_view text;  // the text (UTF-8 markup); for a box, its answer
  double step_or_gap = 0;
  double width = 0;                // a box's width
  double height = 50;              // a box's height (80 for a fraction)
  bool large_parentheses = false;  // KAKKO = 1 before the text
};

constexpr ProofPiece proof_line(std::string_view text, double step, bool large = false) {
  return {ProofPiece::Kind::kLine, text, step, 0, 50, large};
}
constexpr ProofPiece proof_on(std::string_view text, double gap) {
  return {ProofPiece::Kind::kOn, text, gap};
}
constexpr ProofPiece proof_box(double width, double height, std::string_view answer) {
  return {ProofPiece::Kind::kBox, answer, 0, width, height};
}

// The texts (colour 0) and the blank boxes of the proof, moving the text cursor after each.
void write_proof(cw::Ctx& c, std::span<const ProofPiece> pieces);
// Each box drawn again at its kept place with its answer, a key wait between two boxes.
void reveal_answers(cw::Ctx& c, std::span<const ProofPiece> pieces);

}  // namespace ardwyn
