/*
 * Draws the right triangle ABC shown beside both statements. It sets the frame, places B and
 * derives A and C from it in grid units, then draws the outline, the right-angle mark at C and the
 * three labelled arcs.
 */
#include "lessons/ardwyn/statement.h"

#include "courseware/lesson/figure_points.h"

namespace ardwyn {

namespace {
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
}  // namespace

void draw_statement_triangle(cw::Ctx& c, double frame_top) {
  // Frame fields by position: left 72, the given top, 8 columns, 6 rows and 50 px per unit.
  cw::lesson::set_frame(c, {72, frame_top, 8, 6, 50});
  c.rt.set_draw_width(5);

  // B first; A and C are placed from it.
  const double bx = 1, by = 1;
  const double ax = bx + 6, ay = by + 4;
  cw::lesson::set_grid_points(c, {{kB, bx, by}, {kA, ax, ay}, {kC, ax, by}});

  cw::lesson::draw_outline(c, {kA, kB, kC}, "A");
  cw::lesson::draw_mark(c, {kC, kA, kB, 25, -1});
  cw::lesson::draw_arc(c, {kA, kB, 20, 1, 5, 3, 3, cw::sj("c")});
  cw::lesson::draw_arc(c, {kB, kC, 20, 1, 8, 3, 3, cw::sj("a")});
  cw::lesson::draw_arc(c, {kC, kA, 20, 1, 9, 3, 3, cw::sj("b")});
}

}  // namespace ardwyn
