// The figure of a scene given as data: points of X(), Y() by their index, segments between
// them, dotted dimension arcs, right-angle marks and letters beside a point.
//
// A scene enters its points in grid units (y upwards) after setting its figure frame and turns
// them into pixels in place; every element below then names its points by index.
#pragma once

#include <span>
#include <string_view>

#include "courseware/core/globals.h"

namespace cw::lesson {

// The figure frame of YOKO x TATE units of SIZE px from (x, y), without graph paper (CCC2 15).
struct Frame {
  double x, y, columns, rows, size;
};
void set_frame(Ctx& c, const Frame& f);

// Point i entered in grid units and converted in place: x -> GX0 + SIZE x, y -> GY0 - SIZE y.
void set_grid_point(Ctx& c, int i, double gx, double gy);
// Converts points first..last, already entered in grid units, in place.
void convert_grid_points(Ctx& c, int first, int last);
Point point(const Ctx& c, int i);

// LINE from point i to point j.
void line_between(Ctx& c, int i, int j, double colour);

// The closed outline through the points `corners` (draw_polygon: pen `pen`, colour `colour`),
// with the vertex labels AAA$ = `labels` ("" none, "1" the names in X$(), else letters counting
// on from the first) `label_distance` px out in `label_colour`.
struct Polygon {
  std::span<const int> corners;
  double pen;
  int colour;
  std::string_view labels;
  double label_distance;
  int label_colour;
};
void polygon(Ctx& c, const Polygon& p);

// A dotted dimension arc from point `from` to point `to` (TAKASA, HOUKOU, HABA as the library
// takes them; TAKASA 0 lays the dots on the segment itself), dots in `dots`, the label in
// `label_colour`, moved `label_dx` px across. Drawn with the pen width in force.
struct DimensionArc {
  int from, to;
  std::string_view label;
  double bulge;      // TAKASA
  double side;       // HOUKOU
  double step;       // HABA, degrees
  int dots;          // CCC2
  int label_colour;  // CCC1
  double label_dx = 0;
};
void dimension_arc(Ctx& c, const DimensionArc& a);
// The same with its label given as a code page 932 text (built at run time).
void dimension_arc(Ctx& c, const DimensionArc& a, const Text& label);

// The right-angle mark at point `vertex` between the rays to points `ray1` and `ray2`.
struct RightAngle {
  int vertex, ray1, ray2;
  double side;  // NAGASA
  int colour;   // CCC2
  int iti;      // ITI
};
void right_angle_mark(Ctx& c, const RightAngle& m);

// A letter or label (markup) with its top-left at point i moved by (dx, dy); the text cursor is
// kept.
struct PointLabel {
  int at;
  double dx, dy;
  std::string_view text;
  int colour;
};
void point_label(Ctx& c, const PointLabel& l);

}  // namespace cw::lesson
