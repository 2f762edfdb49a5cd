/*
 * Builds a scene's figure as data. Set the frame first, then enter points in grid units, which are
 * converted in place to pixels. The element calls then copy the indexed pixel points into the
 * globals the figure routines read (ZX0 … ZY2, G(), KAKU and the colours) and call them.
 */
#include "courseware/lesson/figure_steps.h"

#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/polygon.h"
#include "courseware/lesson/scene.h"

namespace cw::lesson {

void set_frame(Ctx& c, const Frame& f) {
  c.GGX = sng(f.x);
  c.GGY = sng(f.y);
  c.YOKO = sng(f.columns);
  c.TATE = sng(f.rows);
  c.SIZE = sng(f.size);
  // CCC2 = 15 selects a frame without graph paper.
  c.CCC2 = 15;
  set_figure_frame(c);
}

void set_grid_point(Ctx& c, int i, double gx, double gy) {
  c.X_a(i) = sng(gx);
  c.Y_a(i) = sng(gy);
  // Only point i is converted, straight away, so it needs no later convert_grid_points call.
  convert_grid_points(c, i, i);
}

// Each call scales the points again, so a range must be converted exactly once, after the frame it
// belongs to.
void convert_grid_points(Ctx& c, int first, int last) {
  for (int i = first; i <= last; ++i) {
    c.X_a(i) = sng(c.GX0 + static_cast<double>(c.SIZE) * c.X_a(i));
    c.Y_a(i) = sng(c.GY0 - static_cast<double>(c.SIZE) * c.Y_a(i));
  }
}

Point point(const Ctx& c, int i) {
  return {c.X_a(i), c.Y_a(i)};
}

void line_between(Ctx& c, int i, int j, double colour) {
  c.rt.line(c.X_a(i), c.Y_a(i), c.X_a(j), c.Y_a(j), colour);
}

void polygon(Ctx& c, const Polygon& p) {
  // Corners go into rows 1, 2, … of G() in the given order; KAKU tells draw_polygon how many rows
  // to read.
  int k = 1;
  for (int corner : p.corners) {
    c.G_a(k, 1) = c.X_a(corner);
    c.G_a(k, 2) = c.Y_a(corner);
    ++k;
  }
  c.KAKU = static_cast<float>(p.corners.size());
  c.SIZE1 = sng(p.pen);
  c.CCC2 = static_cast<float>(p.colour);
  c.CCC1 = static_cast<float>(p.label_colour);
  c.NAGASA = sng(p.label_distance);
  c.AAA_s = sj(p.labels);
  draw_polygon(c);
}

void dimension_arc(Ctx& c, const DimensionArc& a) {
  // The UTF-8 label is converted with sj, so both overloads hand draw_dimension_arc the same kind
  // of text.
  dimension_arc(c, a, sj(a.label));
}

void dimension_arc(Ctx& c, const DimensionArc& a, const Text& label) {
  c.ZX0 = c.X_a(a.from);
  c.ZY0 = c.Y_a(a.from);
  c.ZX1 = c.X_a(a.to);
  c.ZY1 = c.Y_a(a.to);
  c.TAKASA = sng(a.bulge);
  c.HOUKOU = sng(a.side);
  c.HABA = sng(a.step);
  c.CCC2 = static_cast<float>(a.dots);
  c.CCC1 = static_cast<float>(a.label_colour);
  // Only AAAX is set; AAAY keeps whatever value it held.
  c.AAAX = sng(a.label_dx);
  c.AAA_s = label;
  draw_dimension_arc(c);
}

void right_angle_mark(Ctx& c, const RightAngle& m) {
  c.ZX0 = c.X_a(m.vertex);
  c.ZY0 = c.Y_a(m.vertex);
  c.ZX1 = c.X_a(m.ray1);
  c.ZY1 = c.Y_a(m.ray1);
  c.ZX2 = c.X_a(m.ray2);
  c.ZY2 = c.Y_a(m.ray2);
  c.NAGASA = sng(m.side);
  c.CCC2 = static_cast<float>(m.colour);
  c.ITI = static_cast<float>(m.iti);
  draw_right_angle_mark(c);
}

void point_label(Ctx& c, const PointLabel& l) {
  draw_text(c, c.X_a(l.at) + l.dx, c.Y_a(l.at) + l.dy, l.colour, sj(l.text));
}

}  // namespace cw::lesson
