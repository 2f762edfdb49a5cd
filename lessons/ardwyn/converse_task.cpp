// The converse item's two random scenes on the triangle ABC of the shared generator: the
// introductory task (is ABC congruent to the right triangle DEF?) and the practice (is ABC a
// right triangle?).
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::sj;
using cw::Text;
using cw::lesson::write_at;
using cw::lesson::write_line;
using cw::lesson::write_on;
using cw::lesson::colour::kAnswer;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kTextbook;

namespace {

// The frame of ABC (and of DEF, `left` 650): 10 x 5 units of 50 px from (left, 90), no grid;
// its origin is (left, 340).
void set_triangle_frame(cw::Ctx& c, double left) {
  cw::lesson::set_frame(c, {left, 90, 10, 5, 50});
}

// Triangle DEF beside ABC: the right angle at F, the legs a = EF and b = FD, no label on DE; the
// answer's place (0, 4) of its frame goes to point 5.
void draw_right_triangle_def(cw::Ctx& c) {
  const double ox = c.X_a(10), oy = c.Y_a(10);
  cw::lesson::set_grid_points(
      c, {{3, 9, 1}, {2, 9 - 3 * c.F_a(1) / c.F_a(2), 1}, {1, 9, 4}, {5, 0, 4}}, {ox, oy});
  cw::lesson::draw_outline(c, {1, 2, 3}, "D", 10, {.sides = 0, .labels = 3});
  cw::lesson::draw_mark(c, {3, 1, 2, 25, -1});
  cw::lesson::draw_arc(c, {2, 3, 20, 1, 8, 3, 0, c.F_s_a(1) + sj("cm")});
  cw::lesson::draw_arc(c, {3, 1, 20, 1, 9, 3, 0, c.F_s_a(2) + sj("cm")});
}

void congruence_problem(cw::Ctx& c) {
  generate_converse_triangle(c);
  c.rt.set_draw_width(5);
  draw_converse_abc(c, c.X_a(0), c.Y_a(0));
  draw_right_triangle_def(c);
  cw::lesson::reveal_step(c);
  cw::lesson::draw_text(c, c.X_a(5), c.Y_a(5), kAnswer,
                        sj(c.T_a(2) == 1 ? "合同である" : "合同ではない"));
}

// The length of DE for the pair on the page.
void explain_hypotenuse(cw::Ctx& c) {
  c.XI1 = 72;
  c.YI1 = c.GY2;
  auto f = [&c](int k) -> const Text& { return c.F_s_a(k); };
  write_line(c, kBody, sj("DE^2=") + f(1) + sj("^2+") + f(2) + sj("^2"));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, sj("  =") + f(4) + sj("+") + f(5) + sj("=") + f(16));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, sj("DE>0 だから DE="));
  write_on(c, kAnswer, f(13));
}

void right_triangle_problem(cw::Ctx& c) {
  write_at(c, 72, 30, kBody, sj("問　△ABCは直角三角形ですか。"));
  generate_converse_triangle(c);
  set_triangle_frame(c, 72);
  c.rt.set_draw_width(5);
  draw_converse_abc(c, c.GX0, c.GY0);
  cw::lesson::reveal_step(c);

  // The answer, then the check: the sum of the squares of the legs against the square of AB.
  const Text& a = c.F_s_a(1);
  const Text& b = c.F_s_a(2);
  const Text& ab = c.F_s_a(3);
  c.XI1 = 684;
  write_at(c, 684, 90, kAnswer, sj(c.T_a(2) == 1 ? "直角三角形である" : "直角三角形ではない"));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, sj(" ") + a + sj("^2+") + b + sj("^2"));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, sj("=") + c.F_s_a(4) + sj("+") + c.F_s_a(5) + sj("="));
  write_on(c, kAnswer, c.F_s_a(16));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, sj("(") + ab + sj(")^2="));
  write_on(c, kAnswer, c.F_s_a(6));
  cw::lesson::reveal_step(c);
  write_line(c, kBody, a + sj("^2+") + b + sj("^2"));
  write_on(c, kBody, sj(c.T_a(2) == 1 ? "=" : "≠"));
  write_on(c, kBody, sj("(") + ab + sj(")^2"));
}

}  // namespace

void congruence_task_scene(cw::Ctx& c) {
  // Both frames first (they draw nothing); each origin is kept, since every frame overwrites it.
  set_triangle_frame(c, 72);
  c.X_a(0) = c.GX0;
  c.Y_a(0) = c.GY0;
  set_triangle_frame(c, 650);
  c.X_a(10) = c.GX0;
  c.Y_a(10) = c.GY0;
  cw::lesson::scene(c, {"問　△ABCと△DEFは合同ですか。", kBody});
  cw::lesson::practice_loop(c, cw::lesson::ProblemArea::kUnderHeading, congruence_problem);
  explain_hypotenuse(c);
}

void converse_right_triangle_practice(cw::Ctx& c) {
  // Each problem clears the whole page and writes the question again.
  cw::lesson::practice_loop(c, cw::lesson::ProblemArea::kWholePage, right_triangle_problem);
  write_at(c, 44, 590, kTextbook, sj("教科書P186 問4　をしなさい。"));
}

}  // namespace ardwyn
