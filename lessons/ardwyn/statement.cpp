#include "lessons/ardwyn/statement.h"

#include "lessons/ardwyn/figure_parts.h"

namespace ardwyn {

namespace {
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
}  // namespace

void draw_statement_triangle(cw::Ctx& c, double frame_top) {
  set_plain_frame(c, 72, frame_top, 8, 6, 50);
  c.rt.set_draw_width(5);

  // B first; A and C are placed from it.
  const double bx = 1, by = 1;
  const double ax = bx + 6, ay = by + 4;
  set_grid_point(c, kB, bx, by);
  set_grid_point(c, kA, ax, ay);
  set_grid_point(c, kC, ax, by);

  draw_point_polygon(c, {kA, kB, kC}, 0, 0, "A");
  mark_right_angle(c, kC, kA, kB);
  dimension_arc(c, kA, kB, 5, "c", 3, 3);
  dimension_arc(c, kB, kC, 8, "a", 3, 3);
  dimension_arc(c, kC, kA, 9, "b", 3, 3);
}

}  // namespace ardwyn
