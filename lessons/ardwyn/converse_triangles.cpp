// The random triangles of the converse item, shared by the congruence task and the right-triangle
// check: the generator with its no-repeat rule, the side labels and the figure of ABC.
#include <cmath>

#include "courseware/core/prompts.h"
#include "courseware/formula/surds.h"
#include "courseware/lesson/figure_points.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::fint;
using cw::sj;
using cw::sng;
using cw::Text;

namespace {

// A number as numbers_to_strings writes it: no blank.
Text digits(double v) {
  Text t = cw::num_to_text(v);
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

// The tilt that a pick stands for: picks 5 to 10 a right triangle, 1 and 2 themselves, 3 and 4
// the negative ones.
int tilt_of_pick(int p) {
  if (p >= 5) return 0;
  if (p == 3) return -1;
  if (p == 4) return -2;
  return p;
}

}  // namespace

ConverseTriangle pick_converse_triangle(cw::Random& random, float kept) {
  ConverseTriangle t;
  t.pick = static_cast<int>(fint(random.next() * 9 + 1));
  int p = t.pick;
  if (p == kept) p += 1;
  t.kept = static_cast<float>(t.pick);
  t.tilt = tilt_of_pick(p);
  t.right = t.tilt == 0;
  const double k = fint(random.next() * 14 + 15);
  t.b = static_cast<int>(fint(random.next() * 5 + 2));
  t.a = static_cast<int>(fint(t.b * k / 10));
  return t;
}

Text root_label(double n, double coefficient, double radicand) {
  if (radicand == n) return sj("!") + digits(n) + sj("ﾝ");
  if (radicand > 1) return digits(coefficient) + sj("!") + digits(radicand) + sj("ﾝ");
  return digits(coefficient) + sj("ﾝ");
}

void generate_converse_triangle(cw::Ctx& c) {
  const ConverseTriangle t = pick_converse_triangle(c.rt.random(), c.FMAESU);
  c.FMAESU = t.kept;
  c.T_a(1) = sng(t.tilt);
  c.T_a(2) = t.right ? 1 : 0;
  c.F_a(1) = sng(t.a);
  c.F_a(2) = sng(t.b);
  c.F_a(4) = sng(double(t.a) * t.a);
  c.F_a(5) = sng(double(t.b) * t.b);
  c.F_a(16) = sng(c.F_a(4) + c.F_a(5));
  c.F_a(6) = sng(c.F_a(16) + c.T_a(1));
  c.R1B = c.F_a(6);
  cw::simplify_square_root(c);
  c.F_a(7) = c.R1A;
  c.F_a(8) = c.R1B;
  c.R1B = c.F_a(16);
  cw::simplify_square_root(c);
  c.F_a(17) = c.R1A;
  c.F_a(18) = c.R1B;
  cw::numbers_to_strings(c);
  c.F_s_a(3) = root_label(c.F_a(6), c.F_a(7), c.F_a(8));
  c.F_s_a(13) = root_label(c.F_a(16), c.F_a(17), c.F_a(18));
}

void draw_converse_abc(cw::Ctx& c, double ox, double oy) {
  // CA is always 3 units (150 px) and BC 3a/b units, so that BC : CA = a : b.
  cw::lesson::set_grid_points(c, {{3, 9, 1}, {2, 9 - 3 * c.F_a(1) / c.F_a(2), 1}}, {ox, oy});
  // A leans from the vertical through C by the tilt: a token of the difference, never its size.
  c.R1 = sng(c.SIZE * 3);
  c.DHR = sng((90 + c.T_a(1)) * c.PI / 180);
  c.X_a(1) = sng(c.X_a(3) + c.R1 * std::cos(c.DHR));
  c.Y_a(1) = sng(c.Y_a(3) - c.R1 * std::sin(c.DHR));

  c.rt.set_draw_width(5);
  cw::lesson::draw_outline(c, {1, 2, 3}, "A", 10, {.sides = 0, .labels = 3});
  cw::lesson::draw_arc(c, {1, 2, 20, 1, 5, 3, 0, c.F_s_a(3) + sj("cm")});
  cw::lesson::draw_arc(c, {2, 3, 20, 1, 8, 3, 0, c.F_s_a(1) + sj("cm")});
  cw::lesson::draw_arc(c, {3, 1, 20, 1, 9, 3, 0, c.F_s_a(2) + sj("cm")});
}

}  // namespace ardwyn
