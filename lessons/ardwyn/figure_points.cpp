/*
 * Places points in grid units and then draws from them, loading the Ctx globals and calling one
 * courseware routine per part: a triangle outline, a right-angle mark or a dimension arc. Points
 * in X() and Y() must be set before the drawing calls that index them. draw_corner_mark fills ZX0
 * to ZY2 through set_angle_points before it draws.
 */
#include "lessons/ardwyn/figure_points.h"

#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/polygon.h"

namespace ardwyn {

using cw::sng;

void set_plain_frame(cw::Ctx& c, double left, double top, double columns, double rows,
                     double size) {
  c.GGX = sng(left);
  c.GGY = sng(top);
  c.YOKO = sng(columns);
  c.TATE = sng(rows);
  c.SIZE = sng(size);
  c.CCC2 = 15;
  cw::set_figure_frame(c);
}

void set_grid_point(cw::Ctx& c, int k, double gx, double gy, double ox, double oy) {
  c.X_a(k) = sng(gx);
  c.Y_a(k) = sng(gy);
  // SIZE is the number of px per unit. For example, origin (72, 390), SIZE 50 and grid (1, 1) give
  // (122, 340).
  c.X_a(k) = sng(ox + c.SIZE * c.X_a(k));
  c.Y_a(k) = sng(oy - c.SIZE * c.Y_a(k));
}

void draw_lettered_triangle(cw::Ctx& c, int p, int q, int r, const char* first, double sides,
                            double letters) {
  // Rows 1 to 3 of G() take p, q and r in that order, so KAKU must stay 3 to match the rows
  // filled.
  const int points[] = {p, q, r};
  for (int row = 1; row <= 3; ++row) {
    c.G_a(row, 1) = c.X_a(points[row - 1]);
    c.G_a(row, 2) = c.Y_a(points[row - 1]);
  }
  c.KAKU = 3;
  c.SIZE1 = 5;
  c.CCC2 = sng(sides);
  c.CCC1 = sng(letters);
  c.NAGASA = 10;
  c.AAA_s = cw::sj(first);
  cw::draw_polygon(c);
}

void set_angle_points(cw::Ctx& c, int v, int p, int q) {
  c.ZX0 = c.X_a(v);
  c.ZY0 = c.Y_a(v);
  c.ZX1 = c.X_a(p);
  c.ZY1 = c.Y_a(p);
  c.ZX2 = c.X_a(q);
  c.ZY2 = c.Y_a(q);
}

void draw_corner_mark(cw::Ctx& c, int v, int p, int q, double size, double colour) {
  set_angle_points(c, v, p, q);
  c.NAGASA = sng(size);
  c.CCC2 = sng(colour);
  c.ITI = -1;
  cw::draw_right_angle_mark(c);
}

void draw_side_arc(cw::Ctx& c, int p, int q, double step, const cw::Text& label,
                   const ArcStyle& style) {
  c.ZX0 = c.X_a(p);
  c.ZY0 = c.Y_a(p);
  c.ZX1 = c.X_a(q);
  c.ZY1 = c.Y_a(q);
  c.TAKASA = sng(style.height);
  c.HOUKOU = sng(style.side);
  c.HABA = sng(step);
  c.CCC2 = sng(style.dots);
  c.CCC1 = sng(style.label_colour);
  c.AAA_s = label;
  cw::draw_dimension_arc(c);
}

}  // namespace ardwyn
