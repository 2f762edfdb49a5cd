// The proof of the converse (the textbook's question 3): beside ABC a right triangle DEF with the
// same legs, its hypotenuse x = c, so the triangles are congruent and the angle C is right.
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/answer_proof.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::sj;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;

namespace {

// The points: ABC above, DEF below, both a right triangle of legs 4 and 3 units.
enum Vertex { kA = 1, kB, kC, kD, kE, kF };

// The lines of the proof, 60 px apart below "<証明>", with the blank boxes ① to ⑤ 10 px after
// the text they complete; box ④ opens a row whose text is empty.
constexpr ProofPiece kProof[] = {
    proof_line("DE=x とすると、三平方の定理から", 50),
    proof_line("x^2=", 60),
    proof_box(180, 50, "a^2+b^2"),
    proof_line("仮定から a^2+b^2=c^2 だから、x^2=", 60),
    proof_box(108, 50, "c^2"),
    proof_line("x>0,c>0だから、x=", 60),
    proof_box(72, 50, "c"),
    proof_line("", 60),
    proof_box(180, 50, "3組の辺"),
    proof_on("がそれぞれ等しいので", 10),
    proof_line("△ABC≡△DEF", 60),
    proof_line("したがって、∠C=", 60),
    proof_box(180, 50, "∠F=90°"),
};

void set_proof_points(cw::Ctx& c) {
  cw::lesson::set_frame(c, {900, 60, 6, 10, 55});
  c.rt.set_draw_width(5);
  // Built from E: D = E + (4, 3), F below D, B two units above D, A = B + (4, 3), C below A.
  const double ex = 1, ey = 1;
  const double dx = ex + 4, dy = ey + 3;
  const double bx = ex, by = dy + 2;
  const double ax = bx + 4, ay = by + 3;
  cw::lesson::set_grid_points(
      c, {{kA, ax, ay}, {kB, bx, by}, {kC, ax, by}, {kD, dx, dy}, {kE, ex, ey}, {kF, dx, ey}});
}

}  // namespace

void converse_proof_scene(cw::Ctx& c) {
  cw::lesson::scene(c, {"問3  a^2+b^2=c^2 ならば ∠C=90°", kHeading}, 36);
  c.XI1 = 72;
  cw::lesson::write_line(c, kBody, sj("     <証明>"), 50);

  set_proof_points(c);
  cw::lesson::draw_outline(c, {kA, kB, kC}, "A", 10, {.sides = 3, .labels = 3});
  cw::lesson::draw_arc(c, {kA, kB, 20, 1, 3, 0, 0, sj("c")});
  cw::lesson::draw_arc(c, {kB, kC, 20, 1, 4, 0, 0, sj("a")});
  cw::lesson::draw_arc(c, {kC, kA, 20, 1, 5, 0, 0, sj("b")});
  cw::lesson::reveal_step(c);

  cw::lesson::draw_outline(c, {kD, kE, kF}, "D", 10, {.sides = 3, .labels = 3});
  cw::lesson::draw_arc(c, {kE, kF, 20, 1, 4, 0, 0, sj("a")});
  cw::lesson::draw_arc(c, {kF, kD, 20, 1, 5, 0, 0, sj("b")});
  cw::lesson::draw_mark(c, {kF, kD, kE, 25, -1});
  cw::lesson::reveal_step(c);

  cw::lesson::draw_arc(c, {kD, kE, 20, 1, 3, 7, 0, sj("x")});
  write_proof(c, kProof);
  cw::lesson::reveal_step(c);
  reveal_answers(c, kProof);
}

}  // namespace ardwyn
