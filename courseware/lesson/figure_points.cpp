/*
 * Turns figure points from grid units into page pixels in X() and Y(). Each drawing call copies
 * the points it names, by index, into the globals its figure routine reads, then calls that
 * routine. Pixel conversion reads SIZE, GX0 and GY0 as the last frame left them. A point must be
 * entered in grid units before it is converted, and it is converted only once.
 */
#include "courseware/lesson/figure_points.h"

#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/plane.h"
#include "courseware/figures/polygon.h"
#include "courseware/figures/ticks.h"
#include "courseware/lesson/scene.h"

namespace cw::lesson {

// CCC2 = 15 asks set_figure_frame for a frame without graph paper; SIZE set here is the scale
// every later conversion uses.
void set_frame(Ctx& c, const Frame& frame) {
  c.GGX = sng(frame.x);
  c.GGY = sng(frame.y);
  c.YOKO = sng(frame.columns);
  c.TATE = sng(frame.rows);
  c.SIZE = sng(frame.size);
  c.CCC2 = 15;
  set_figure_frame(c);
}

namespace {

// Pixel y grows downwards, so grid y is subtracted. Example: origin (100, 400), SIZE 20 and grid
// point (3, 2) give (160, 360). This reads `from` and writes `to`, so with from == to the grid
// value is lost.
void convert(Ctx& c, int from, int to, Point origin) {
  c.X_a(to) = sng(origin.x + static_cast<double>(c.SIZE) * c.X_a(from));
  c.Y_a(to) = sng(origin.y - static_cast<double>(c.SIZE) * c.Y_a(from));
}

}  // namespace

void set_grid_points(Ctx& c, std::initializer_list<GridPoint> points) {
  set_grid_points(c, points, {c.GX0, c.GY0});
}

// All points are stored first (each through sng), then each listed index is converted in place
// from the given origin.
void set_grid_points(Ctx& c, std::initializer_list<GridPoint> points, Point origin) {
  for (const GridPoint& p : points) {
    c.X_a(p.index) = sng(p.x);
    c.Y_a(p.index) = sng(p.y);
  }
  for (const GridPoint& p : points) convert(c, p.index, p.index, origin);
}

// With to != from, point `from` keeps its grid units.
void to_pixels(Ctx& c, int from, int to) {
  convert(c, from, to, {c.GX0, c.GY0});
}

Point point(const Ctx& c, int i) {
  return {c.X_a(i), c.Y_a(i)};
}

// Rows count from 1; rows past the listed points keep whatever they held, so callers set KAKU to
// the count.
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
                  double label_distance, OutlineColours colours) {
  set_polygon_points(c, points);
  // KAKU tells draw_polygon how many rows of G() to use; SIZE1 = 5 is the side pen width.
  c.KAKU = static_cast<float>(points.size());
  c.SIZE1 = 5;
  c.CCC2 = sng(colours.sides);
  c.CCC1 = sng(colours.labels);
  c.NAGASA = sng(label_distance);
  c.AAA_s = sj(labels);
  draw_polygon(c);
}

void draw_dot(Ctx& c, int i, double r, int colour) {
  c.rt.fill_circle(c.X_a(i), c.Y_a(i), r, colour, colour);
}

void draw_segment(Ctx& c, int i, int j, double colour) {
  c.rt.line(c.X_a(i), c.Y_a(i), c.X_a(j), c.Y_a(j), colour);
}

// This goes through draw_text, not write_at, so XI2 and YI1 do not move.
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

// Fields in order: from a to b, TAKASA 0, HOUKOU 1, HABA step, dots in colour 0, label colour 0,
// no label, label offsets 0.
void draw_dotted_side(Ctx& c, int a, int b, double step) {
  draw_arc(c, {a, b, 0, 1, step, 0, 0, {}});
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
  c.HONSU = sng(sector.arcs);
  c.NAGASA = sng(sector.radius);
  // CCC2 = 0 gives the sector outline colour 0.
  c.CCC2 = 0;
  c.CCC3 = sng(sector.fill);
  c.CCC1 = sng(sector.label_colour);
  c.AAA_s = sector.label;
  draw_angle_arcs(c);
}

void draw_tick(Ctx& c, int a, int b, double half_length, int count) {
  c.AX = c.X_a(a);
  c.AY = c.Y_a(a);
  c.BX = c.X_a(b);
  c.BY = c.Y_a(b);
  c.HONSU = sng(count);
  // AIDA = 8 is the px spacing between ticks; ITI 0 and CCC2 3 are fixed for every tick.
  c.AIDA = 8;
  c.NAGASA = sng(half_length);
  c.ITI = 0;
  c.CCC2 = 3;
  draw_equal_ticks(c);
}

void draw_plane(Ctx& c, const Plane& plane) {
  c.AA1 = sng(plane.x_from);
  c.AA2 = sng(plane.x_to);
  c.BB1 = sng(plane.y_from);
  c.BB2 = sng(plane.y_to);
  c.GGX = sng(plane.left);
  c.GGY = sng(plane.top);
  c.SIZE = sng(plane.unit);
  c.CCC2 = sng(plane.grid);
  // NASI = 1 asks draw_coordinate_plane for step numbers beside the grid.
  c.NASI = 1;
  draw_coordinate_plane(c);
}

void plot_point(Ctx& c, const PlanePoint& p) {
  c.XG = sng(p.x);
  c.YG = sng(p.y);
  // Every plotted point gets radius 7 and colour 3; only its place, name and label offset vary.
  c.R = 7;
  c.CCC3 = 3;
  c.AAA_s = sj(p.name);
  c.KASANARIX = sng(p.dx);
  c.KASANARIY = sng(p.dy);
  plot_labelled_point(c);
}

}  // namespace cw::lesson
