/*
 * Each call loads the Ctx globals that one courseware figure routine reads, then calls that
 * routine. set_plain_frame comes first, because the grid-point calls read SIZE and the short form
 * also reads the GX0, GY0 origin. Polygons, marks and arcs take points by their index in X() and
 * Y(), so those points must be set before the shapes that use them.
 */
#include "lessons/ardwyn/figure_parts.h"

#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/polygon.h"

namespace ardwyn {

using cw::Ctx;
using cw::sng;

void set_plain_frame(Ctx& c, double left, double top, double cols, double rows, double size) {
  c.GGX = sng(left);
  c.GGY = sng(top);
  c.YOKO = sng(cols);
  c.TATE = sng(rows);
  c.SIZE = sng(size);
  c.CCC2 = 15;
  cw::set_figure_frame(c);
}

// Reads GX0 and GY0 at call time, so changing the frame later does not move a point that is
// already set.
void set_grid_point(Ctx& c, int k, double gx, double gy) {
  set_grid_point(c, k, gx, gy, c.GX0, c.GY0);
}

void set_grid_point(Ctx& c, int k, double gx, double gy, double ox, double oy) {
  // The grid values are stored first and then converted in place. For example, SIZE 16, origin
  // (48, 690) and grid (2, 3) give (80, 642).
  c.X_a(k) = sng(gx);
  c.Y_a(k) = sng(gy);
  c.X_a(k) = sng(ox + static_cast<double>(c.SIZE) * c.X_a(k));
  c.Y_a(k) = sng(oy - static_cast<double>(c.SIZE) * c.Y_a(k));
}

void draw_point_polygon(Ctx& c, std::initializer_list<int> points, double sides, double letters,
                        std::string_view labels) {
  int row = 0;
  for (int k : points) {
    ++row;
    c.G_a(row, 1) = c.X_a(k);
    c.G_a(row, 2) = c.Y_a(k);
  }
  // An empty list leaves KAKU at 0.
  c.KAKU = static_cast<float>(row);
  c.SIZE1 = 5;
  c.CCC2 = sng(sides);
  c.CCC1 = sng(letters);
  c.NAGASA = 10;
  c.AAA_s = cw::sj(labels);
  cw::draw_polygon(c);
}

void mark_right_angle(Ctx& c, int v, int p, int q, double colour, double size) {
  set_angle_points(c, v, p, q);
  c.NAGASA = sng(size);
  c.CCC2 = sng(colour);
  c.ITI = -1;
  cw::draw_right_angle_mark(c);
}

void dimension_arc(Ctx& c, int p, int q, double step, const cw::Text& label, double dots,
                   double letters, ArcShape shape) {
  c.ZX0 = c.X_a(p);
  c.ZY0 = c.Y_a(p);
  c.ZX1 = c.X_a(q);
  c.ZY1 = c.Y_a(q);
  c.HOUKOU = sng(shape.side);
  c.TAKASA = sng(shape.height);
  c.HABA = sng(step);
  c.CCC2 = sng(dots);
  c.CCC1 = sng(letters);
  c.AAA_s = label;
  cw::draw_dimension_arc(c);
}

void dimension_arc(Ctx& c, int p, int q, double step, const char* label, double dots,
                   double letters, ArcShape shape) {
  // Converts the label with sj and then delegates, so both overloads set the same globals.
  dimension_arc(c, p, q, step, cw::sj(label), dots, letters, shape);
}

}  // namespace ardwyn
