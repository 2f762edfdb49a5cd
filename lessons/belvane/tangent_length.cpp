// Belvane's item 5, problem 2: the length of the tangent from A to the circle O.
#include <cmath>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/solids.h"
#include "lessons/belvane/textbook_practice.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::lesson::reveal_step;

namespace {

// The figure's points: the midpoint M of AO, the centre O, the point of contact P, A, and E, the
// far end of the tangent drawn from A through P.
constexpr int kM = 0;
constexpr int kO = 1;
constexpr int kP = 2;
constexpr int kA = 4;
constexpr int kE = 5;

// The figure is not to the scale of the numbers: AO is twice the drawn radius. P lies on the
// circle with diameter AO, 60° round from O about its midpoint, so the angle APO is a right
// angle and AP touches the circle O at P. R2 is the circle's radius, OP.
void set_tangent_points(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 660, .y = 70, .columns = 12, .rows = 8, .size = 40});
  cw::lesson::set_grid_points(c, {{kM, 5, 4}, {kA, 1, 4}});
  c.R1 = sng(c.SIZE * 4.0);
  const double turn = 60 * double(c.PI) / 180;
  c.X_a(kO) = sng(c.X_a(kM) + double(c.R1));
  c.Y_a(kO) = c.Y_a(kM);
  c.X_a(kP) = sng(c.X_a(kM) + c.R1 * std::cos(turn));
  c.Y_a(kP) = sng(c.Y_a(kM) - c.R1 * std::sin(turn));
  c.X_a(kE) = sng(c.X_a(kP) + (double(c.X_a(kP)) - c.X_a(kA)) / 4);
  c.Y_a(kE) = sng(c.Y_a(kP) - std::fabs(double(c.Y_a(kP)) - c.Y_a(kA)) / 4);
  const double dx = double(c.X_a(kP)) - c.X_a(kO), dy = double(c.Y_a(kP)) - c.Y_a(kO);
  c.R2 = sng(cw::sqr(dx * dx + dy * dy));
}

// A length on a dotted arc in colour 9, its label in 3.
void length_arc(Ctx& c, int from, int to, const char* label, double side, double step) {
  cw::lesson::draw_arc(c, {.from = from,
                           .to = to,
                           .height = 20,
                           .side = side,
                           .step = step,
                           .dots = 9,
                           .label_colour = 3,
                           .label = sj(label)});
}

}  // namespace

void tangent_length_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  textbook_practice_cells(c, "2");
  c.XI0 = 40;
  set_tangent_points(c);
  c.rt.set_draw_width(5);

  // The circle O with its centre, the tangent from A through P, and AO.
  c.rt.circle(c.X_a(kO), c.Y_a(kO), c.R2, 0);
  cw::lesson::draw_dot(c, kO, 4, 0);
  cw::lesson::draw_label(c, {.at = kO, .dx = 8, .dy = -24, .text = "O", .colour = 0});
  cw::lesson::draw_segment(c, kA, kE, 0);
  cw::lesson::draw_segment(c, kA, kO, 0);
  cw::lesson::draw_label(c, {.at = kP, .dx = -14, .dy = -50, .text = "P", .colour = 0});
  cw::lesson::draw_label(c, {.at = kA, .dx = -40, .dy = -24, .text = "A", .colour = 0});
  reveal_step(c);

  cw::lesson::draw_segment(c, kO, kP, 0);
  length_arc(c, kO, kP, "3cm", 1, 5);
  reveal_step(c);

  length_arc(c, kO, kA, "9cm", -1, 3);
  reveal_step(c);

  cw::lesson::write_lines(c, {{0, "接線の長さをxcm　とすると"}});
  length_arc(c, kA, kP, "xcm", -1, 4);
  reveal_step(c);

  cw::lesson::draw_mark(c, {.vertex = kP, .ray1 = kA, .ray2 = kO, .size = 30, .iti = 1});
  reveal_step(c);

  reveal_step(c, {{0, "9^2=x^2+3^2", 50}});
  reveal_step(c, {{0, "x^2="}});
  reveal_step(c, {{0, "9^2-3^2=81-9=72", 0, true}});
  reveal_step(c, {{0, "x>0 だから", 50}, {0, "x=!72ﾝ="}});
  cw::lesson::write_lines(c, {{3, "6!2ﾝ", 0, true}, {5, "答　6!2ﾝcm"}});
}

}  // namespace belvane
