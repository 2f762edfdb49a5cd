/*
 * Typed wrappers over the drawing routines that work on shared globals: each function copies its
 * arguments into the globals its cw routine reads, rounded to single precision, and then calls
 * that routine, so the globals are always set before the call.
 */
#include "lessons/belvane/figure_points.h"

#include "courseware/figures/angles.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/plane.h"

namespace belvane {

using cw::sng;

void to_pixels(cw::Ctx& c, int from, int to) {
  // Screen y grows downward, so y is subtracted: with GY0 = 500 and SIZE = 50, grid y 2 lands at
  // pixel 400.
  c.X_a(to) = sng(c.GX0 + double(c.SIZE) * c.X_a(from));
  c.Y_a(to) = sng(c.GY0 - double(c.SIZE) * c.Y_a(from));
}

void coordinate_plane(cw::Ctx& c, const PlaneRange& plane) {
  c.AA1 = sng(plane.x_from);
  c.AA2 = sng(plane.x_to);
  c.BB1 = sng(plane.y_from);
  c.BB2 = sng(plane.y_to);
  c.GGX = sng(plane.left);
  c.GGY = sng(plane.top);
  c.SIZE = sng(plane.unit);
  // Colour 10 and NASI = 1 are the same for every plane.
  c.CCC2 = 10;
  c.NASI = 1;
  cw::draw_coordinate_plane(c);
}

void plot_point(cw::Ctx& c, double x, double y, const char* name, double dx, double dy) {
  c.XG = sng(x);
  c.YG = sng(y);
  c.R = 7;
  c.CCC3 = 3;
  c.AAA_s = cw::sj(name);
  c.KASANARIX = sng(dx);
  c.KASANARIY = sng(dy);
  cw::plot_labelled_point(c);
}

void dimension_arc(cw::Ctx& c, int p, int q, const cw::Text& label, const ArcStyle& style) {
  c.ZX0 = c.X_a(p);
  c.ZY0 = c.Y_a(p);
  c.ZX1 = c.X_a(q);
  c.ZY1 = c.Y_a(q);
  c.AAA_s = label;
  c.CCC1 = sng(style.label_colour);
  c.CCC2 = sng(style.dots);
  c.HOUKOU = sng(style.side);
  c.HABA = sng(style.step);
  c.TAKASA = sng(style.bulge);
  cw::draw_dimension_arc(c);
}

void right_angle_mark(cw::Ctx& c, int vertex, int p, int q, double size, int colour, double iti) {
  // The vertex and ray points are set before the size and colour, ahead of the mark routine that
  // reads them.
  cw::lesson::set_angle_points(c, vertex, p, q);
  c.NAGASA = sng(size);
  c.CCC2 = sng(colour);
  c.ITI = sng(iti);
  cw::draw_right_angle_mark(c);
}

}  // namespace belvane
