// Figure points of a scene and the short calls that hand them to the figure routines.
//
// A scene enters its points in grid units (y upwards) into X(), Y() and converts exactly those
// points in place to page pixels of the current frame: x -> GX0 + SIZE x, y -> GY0 - SIZE y.
// The figure routines then take the pixel points through ZX0 ... ZY2, AX ... BY and G(); the
// calls below set those inputs from point indexes right before each call, with the other inputs
// the call names, so that a figure reads as a short list of marks.
#pragma once

#include <initializer_list>
#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/runtime/canvas.h"

namespace cw::lesson {

// set_figure_frame without graph paper (CCC2 = 15): YOKO x TATE units of SIZE px with the
// top-left corner at (GGX, GGY).
struct Frame {
  double x, y;
  double columns, rows;
  double size;
};
void set_frame(Ctx& c, const Frame& frame);

// A figure point: its index in X(), Y() and its place in grid units.
struct GridPoint {
  int index;
  double x, y;
};

// Enters the points (each value stored as a single-precision number), then converts them, and
// only them, to pixels of the frame set last.
void set_grid_points(Ctx& c, std::initializer_list<GridPoint> points);
// The same from a kept origin (the bottom-left corner of a frame set before) instead of GX0, GY0,
// for a scene with two frames.
void set_grid_points(Ctx& c, std::initializer_list<GridPoint> points, Point origin);
// Point `from`, entered in grid units, converted to pixels of the frame set last into point `to`
// (the same point or another).
void to_pixels(Ctx& c, int from, int to);
// Point i in pixels.
Point point(const Ctx& c, int i);
// Rows 1, 2, ... of G() = the points listed, in order (the vertices of draw_polygon).
void set_polygon_points(Ctx& c, std::initializer_list<int> points);
// The angle at vertex v with its rays through p and q: ZX0, ZY0 = v; ZX1, ZY1 = p; ZX2, ZY2 = q.
void set_angle_points(Ctx& c, int v, int p, int q);

// The colours of an outline: its sides (CCC2) and its labels (CCC1).
struct OutlineColours {
  int sides = 0;
  int labels = 0;
};
// draw_polygon over the listed points with sides of pen width 5 and the labels of `labels` (""
// none, "1" the names X$(k), a letter counting on from it) `label_distance` px out, both in
// colour 0 unless `colours` says otherwise.
void draw_outline(Ctx& c, std::initializer_list<int> points, std::string_view labels,
                  double label_distance = 10, OutlineColours colours = {});

// A filled circle of radius r around point i, outline and inside in `colour`.
void draw_dot(Ctx& c, int i, double r, int colour);

// LINE from point i to point j in `colour`, with the pen width in force.
void draw_segment(Ctx& c, int i, int j, double colour);

// A label (UTF-8 markup) with its top-left corner at point `at` moved by (dx, dy), drawn with
// draw_formula in `colour`; the text cursor is kept.
struct PointLabel {
  int at;
  double dx, dy;
  std::string_view text;
  int colour;
};
void draw_label(Ctx& c, const PointLabel& label);

// draw_dimension_arc from point `from` to point `to`.
struct DimensionArc {
  int from, to;
  double height;        // TAKASA: 0 puts the dots on the segment itself
  double side;          // HOUKOU: > 0 right of the way from `from` to `to`, else left
  double step;          // HABA, degrees between dots
  int dots;             // CCC2
  int label_colour;     // CCC1
  Text label;           // AAA$, markup in code page 932 (empty: none)
  double label_dy = 0;  // AAAY
  double label_dx = 0;  // AAAX
};
void draw_arc(Ctx& c, const DimensionArc& arc);
// A side drawn as dots only: the flat arc (TAKASA 0) over the segment from point a to point b,
// a dot of radius 0.5 in colour 0 every `step` degrees of the arc, no label.
void draw_dotted_side(Ctx& c, int a, int b, double step);

// draw_right_angle_mark at vertex v between the rays through p and q, in colour 5 unless given.
struct RightAngleMark {
  int vertex, ray1, ray2;
  double size;     // NAGASA
  double iti;      // -1 exchanges the rays (the same mark)
  int colour = 5;  // CCC2
};
void draw_mark(Ctx& c, const RightAngleMark& mark);

// draw_angle_arcs with HONSU = 0: one filled sector of radius NAGASA over the sweep from the ray
// through ray1 to the ray through ray2 (the other sweep for ITI = -1), outlined in colour 0, and
// its label beyond the sector on the bisector. With `arcs` 1 to 6, that many arcs instead, of
// radii NAGASA - 8, NAGASA - 16, ... in the colour `fill`.
struct AngleSector {
  int vertex, ray1, ray2;
  double iti;
  double radius;  // NAGASA
  int fill;       // CCC3
  int label_colour;
  Text label;    // markup in code page 932
  int arcs = 0;  // HONSU
};
void draw_sector(Ctx& c, const AngleSector& sector);

// draw_equal_ticks with `count` ticks (one by default) in colour 3 across the segment from point a
// to point b, 8, 16, ... px past its midpoint towards b, each reaching `half_length` px to either
// side (16 px long by default).
void draw_tick(Ctx& c, int a, int b, double half_length = 8, int count = 1);

// draw_coordinate_plane: x from `x_from` to `x_to`, y from `y_from` to `y_to`, one unit a step of
// `unit` px, its top-left corner at (left, top); graph paper with its step numbers (NASI = 1) for
// any `grid` (CCC2) but 0, bare axes for 0. CCC1, the axis letters' colour, is not set here.
struct Plane {
  double x_from, x_to, y_from, y_to;
  double left, top, unit;
  int grid = 10;
};
void draw_plane(Ctx& c, const Plane& plane);

// A point of the plane drawn last at (x, y) in its units as a filled disc of radius 7 in colour
// 3, with its name (UTF-8) in colour 3 (plot_labelled_point), moved by (dx, dy) from its usual
// place.
struct PlanePoint {
  double x, y;
  std::string_view name;
  double dx = 0, dy = 0;
};
void plot_point(Ctx& c, const PlanePoint& p);

}  // namespace cw::lesson
