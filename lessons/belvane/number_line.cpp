// √2, √3, √5, √6 and √7 constructed on the number line: at the point for √(k-1) a perpendicular
// of height 1 is raised; the diagonal from 0 to its top is √k long, and an arc about 0 carries it
// down onto the line.
#include <array>
#include <cmath>

#include "courseware/figures/angles.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::PointLabel;
using cw::lesson::reveal_step;

namespace {

// P0-P9 lie on the number line: 0, 1, √2, √3, 2, √5, √6, √7, 3, 4. P(10 + i) stands one unit
// above Pi. One unit of the line is 5 grid units (200 px).
constexpr int kZero = 0;
constexpr int kFour = 9;
constexpr int kAbove = 10;
constexpr double kUnit = 5;

// The numbers of P0-P9 in units, as the roots are worked out at run time.
std::array<double, 10> line_numbers() {
  return {0, 1, cw::sqr(2), cw::sqr(3), 2, cw::sqr(5), cw::sqr(6), cw::sqr(7), 3, 4};
}

void set_points(Ctx& c) {
  cw::lesson::set_frame(c, {120, 350, 20, 6, 40});
  const std::array<double, 10> numbers = line_numbers();
  for (int i = 0; i <= 9; ++i) {
    const double x = kUnit * numbers[static_cast<size_t>(i)];
    cw::lesson::set_grid_points(c, {{i, x, 0}, {kAbove + i, x, kUnit}});
  }
}

void dot(Ctx& c, int i, int colour) {
  cw::lesson::draw_dot(c, i, 6, colour);
}

// The perpendicular of height 1 at Pp, with its right angle towards 4.
void raise_perpendicular(Ctx& c, int p) {
  cw::lesson::draw_segment(c, p, kAbove + p, 0);
  cw::lesson::draw_mark(c, {p, kAbove + p, kFour, 30, -1, 3});
}

// The arc about 0 from the top of the perpendicular at Pp down to Pk.
void carry_down(Ctx& c, int k, int p, int colour) {
  const double dx = static_cast<double>(c.X_a(kZero)) - c.X_a(k);
  const double dy = static_cast<double>(c.Y_a(kZero)) - c.Y_a(k);
  c.R1 = cw::sng(cw::sqr(dx * dx + dy * dy));
  c.ZX0 = c.X_a(kZero);
  c.ZY0 = c.Y_a(kZero);
  c.ZX1 = c.X_a(k);
  c.ZY1 = c.Y_a(k);
  c.ZX2 = c.X_a(kAbove + p);
  c.ZY2 = c.Y_a(kAbove + p);
  c.ITI = 1;
  cw::compute_ray_angles(c);
  c.rt.circle(c.X_a(kZero), c.Y_a(kZero), c.R1, colour, c.HH2, c.HH1, 1);
}

// A later root: the perpendicular, the arc and the solid diagonal in colour 7, then its two
// labels (at the diagonal's top and on the line).
void solid_construction(Ctx& c, int k, const PointLabel& top, const PointLabel& on_line) {
  const int p = k - 1;
  raise_perpendicular(c, p);
  carry_down(c, k, p, 7);
  cw::lesson::draw_segment(c, kZero, kAbove + p, 7);
  cw::lesson::draw_label(c, top);
  cw::lesson::draw_label(c, on_line);
}

}  // namespace

void number_line_roots_scene(Ctx& c) {
  static constexpr std::array<PointLabel, 5> kIntegers = {{
      {0, -14, 10, "0", 0},
      {1, -14, 10, "1", 0},
      {4, -14, 10, "2", 0},
      {8, -14, 10, "3", 0},
      {9, -14, 10, "4", 0},
  }};
  cw::lesson::clear_page(c);
  c.XI0 = 40;
  c.XI1 = c.XI0 + 36;
  c.YI1 = 30;
  c.rt.set_draw_width(5);

  // 1: the number line, the unit square and the √2-by-1 rectangle with their arcs.
  cw::lesson::write_at(c, c.XI0, c.YI1, 7, sj("Q　!2ﾝ,!3ﾝを表す点の位置の決め方は？"));
  set_points(c);
  cw::lesson::draw_segment(c, kZero, kAbove, 0);
  cw::lesson::draw_segment(c, kZero, kFour, 0);
  cw::lesson::draw_segment(c, kAbove, kAbove + kFour, 0);
  for (const PointLabel& l : kIntegers) {
    dot(c, l.at, 0);
    cw::lesson::draw_label(c, l);
  }
  cw::lesson::draw_mark(c, {kZero, kAbove, 1, 30, -1, 3});
  carry_down(c, 1, 0, 0);
  raise_perpendicular(c, 1);
  carry_down(c, 2, 1, 0);
  cw::lesson::draw_label(c, {2, -32, 10, "!2ﾝ", 3});
  raise_perpendicular(c, 2);
  carry_down(c, 3, 2, 0);
  cw::lesson::draw_label(c, {3, -32, 10, "!3ﾝ", 3});
  reveal_step(c);

  // 2, 3: the unit square's diagonal is √2.
  cw::lesson::write_at(c, c.XI0, c.YI1 + 50, 3, sj("①"));
  cw::lesson::write_lines(c, {{0, "1辺が1の正方形の対角線の長さは、!1^2+1^2ﾝ=!1+1ﾝ=", 0},
                              {3, "!2ﾝ", 0, true},
                              {0, " だから", 0, true}});
  cw::lesson::draw_arc(c, {kZero, kAbove + 1, 0, -1, 1, 3, 3, sj("!2ﾝ")});
  reveal_step(c);
  reveal_step(c, {{0, "数直線で、0から対角線と同じ長さの点が !2ﾝ となる。"}});

  // 4, 5: the rectangle's diagonal is √3.
  cw::lesson::write_at(c, c.XI0, c.YI1 + 60, 3, sj("②"));
  cw::lesson::write_lines(c, {{0, "横!2ﾝ,縦1の長方形の対角線の長さは、!2+1ﾝ=", 0},
                              {3, "!3ﾝ", 0, true},
                              {0, " だから", 0, true}});
  cw::lesson::draw_arc(c, {kZero, kAbove + 2, 0, 1, 1, 3, 3, sj("!3ﾝ")});
  reveal_step(c);
  reveal_step(c, {{0, "数直線で、0から対角線と同じ長さの点が !3ﾝ となる。"}});

  // 6: √5 from 2; the dot at 0 turns colour 7.
  raise_perpendicular(c, 4);
  dot(c, kZero, 7);
  carry_down(c, 5, 4, 7);
  cw::lesson::draw_segment(c, kZero, kAbove + 4, 7);
  cw::lesson::draw_label(c, {kAbove + 4, -70, -40, "!5ﾝ", 7});
  cw::lesson::draw_label(c, {5, -40, 10, "!5ﾝ", 3});
  reveal_step(c);

  // 7, 8: √6 from √5 and √7 from √6.
  solid_construction(c, 6, {kAbove + 5, -50, -40, "!6ﾝ", 7}, {6, -22, 10, "!6ﾝ", 3});
  reveal_step(c);
  solid_construction(c, 7, {kAbove + 6, -20, -40, "!7ﾝ", 7}, {7, 0, 10, "!7ﾝ", 3});
}

}  // namespace belvane
