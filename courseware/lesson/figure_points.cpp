#include "courseware/lesson/figure_points.h"

#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/polygon.h"
#include "courseware/figures/ticks.h"
#include "courseware/lesson/scene.h"

namespace cw::lesson {

void set_frame(Ctx& c, const Frame& frame) {
  c.GGX = sng(frame.x);
  c.GGY = sng(frame.y);
  c.YOKO = sng(frame.columns);
  c.TATE = sng(frame.rows);
  c.SIZE = sng(frame.size);
  c.CCC2 = 15;
  set_figure_frame(c);
}

void set_grid_points(Ctx& c, std::initializer_list<GridPoint> points) {
  for (const GridPoint& p : points) {
    c.X_a(p.index) = sng(p.x);
    c.Y_a(p.index) = sng(p.y);
  }
  for (const GridPoint& p : points) {
    c.X_a(p.index) = sng(c.GX0 + static_cast<double>(c.SIZE) * c.X_a(p.index));
    c.Y_a(p.index) = sng(c.GY0 - static_cast<double>(c.SIZE) * c.Y_a(p.index));
  }
}

Point point(const Ctx& c, int i) {
  return {c.X_a(i), c.Y_a(i)};
}

void set_polygon_points(Ctx& c, std::initializer_list<int> points) {
  int row = 1;
  for (int i : points) {
    c.G_a(row, 1) = c.X_a(i);
    c.G_a(row, 2) = c.Y_a(i);
    ++row;
  }
}

void set_angle_points(Ctx& c, int v, int p, int q) {
  c.ZX0 = c.X_a(v);
  c.ZY0 = c.Y_a(v);
  c.ZX1 = c.X_a(p);
  c.ZY1 = c.Y_a(p);
  c.ZX2 = c.X_a(q);
  c.ZY2 = c.Y_a(q);
}

void draw_outline(Ctx& c, std::initializer_list<int> points, std::string_view labels,
                  double label_distance) {
  set_polygon_points(c, points);
  c.KAKU = static_cast<float>(points.size());
  c.SIZE1 = 5;
  c.CCC2 = 0;
  c.CCC1 = 0;
  c.NAGASA = sng(label_distance);
  c.AAA_s = sj(labels);
  draw_polygon(c);
}

void draw_segment(Ctx& c, int i, int j, double colour) {
  c.rt.line(c.X_a(i), c.Y_a(i), c.X_a(j), c.Y_a(j), colour);
}

void draw_label(Ctx& c, const PointLabel& label) {
  draw_text(c, c.X_a(label.at) + label.dx, c.Y_a(label.at) + label.dy, label.colour,
            sj(label.text));
}

void draw_arc(Ctx& c, const DimensionArc& arc) {
  c.ZX0 = c.X_a(arc.from);
  c.ZY0 = c.Y_a(arc.from);
  c.ZX1 = c.X_a(arc.to);
  c.ZY1 = c.Y_a(arc.to);
  c.TAKASA = sng(arc.height);
  c.HOUKOU = sng(arc.side);
  c.HABA = sng(arc.step);
  c.CCC2 = sng(arc.dots);
  c.CCC1 = sng(arc.label_colour);
  c.AAA_s = arc.label;
  c.AAAY = sng(arc.label_dy);
  c.AAAX = sng(arc.label_dx);
  draw_dimension_arc(c);
}

void draw_mark(Ctx& c, const RightAngleMark& mark) {
  set_angle_points(c, mark.vertex, mark.ray1, mark.ray2);
  c.NAGASA = sng(mark.size);
  c.CCC2 = sng(mark.colour);
  c.ITI = sng(mark.iti);
  draw_right_angle_mark(c);
}

void draw_sector(Ctx& c, const AngleSector& sector) {
  set_angle_points(c, sector.vertex, sector.ray1, sector.ray2);
  c.ITI = sng(sector.iti);
  c.HONSU = 0;
  c.NAGASA = sng(sector.radius);
  c.CCC2 = 0;
  c.CCC3 = sng(sector.fill);
  c.CCC1 = sng(sector.label_colour);
  c.AAA_s = sector.label;
  draw_angle_arcs(c);
}

void draw_tick(Ctx& c, int a, int b) {
  c.AX = c.X_a(a);
  c.AY = c.Y_a(a);
  c.BX = c.X_a(b);
  c.BY = c.Y_a(b);
  c.HONSU = 1;
  c.AIDA = 8;
  c.NAGASA = 8;
  c.ITI = 0;
  c.CCC2 = 3;
  draw_equal_ticks(c);
}

}  // namespace cw::lesson
