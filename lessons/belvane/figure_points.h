// Figure elements between the points of a figure, each point given by its index in X() and Y()
// (page pixels). The scenes enter and convert their points; these draw from them.
#pragma once

#include "courseware/core/globals.h"

namespace belvane {

// Point `from`, entered in grid units (y upwards), converted to px into point `to` (the same point
// or another): x -> GX0 + SIZE x, y -> GY0 - SIZE y.
void to_pixels(cw::Ctx& c, int from, int to);

// A coordinate plane with its grid and numbers (draw_coordinate_plane), one unit a grid step: x
// from `x_from` to `x_to`, y from `y_from` to `y_to`, its top-left corner at (left, top), `unit` px
// a step.
struct PlaneRange {
  double x_from, x_to, y_from, y_to;
  double left, top, unit;
};
void coordinate_plane(cw::Ctx& c, const PlaneRange& plane);

// A point of the plane at (x, y) in its units as a filled disc of radius 7 in colour 3, with its
// letter in colour 3 (plot_labelled_point), the letter moved by (dx, dy) from its usual place.
void plot_point(cw::Ctx& c, double x, double y, const char* name, double dx, double dy);

// How a dotted dimension arc is drawn (draw_dimension_arc): the side of the segment (HOUKOU), the
// dot colour, the label colour, the step between dots in degrees and the bulge (TAKASA).
struct ArcStyle {
  double side;
  int dots;
  int label_colour;
  double step;
  double bulge = 20;
};
// A dimension arc over the segment from point p to point q with its label (markup, code page 932).
void dimension_arc(cw::Ctx& c, int p, int q, const cw::Text& label, const ArcStyle& style);

// The right-angle mark at point `vertex` between the rays to points p and q, `size` px a side.
void right_angle_mark(cw::Ctx& c, int vertex, int p, int q, double size, int colour, double iti);

}  // namespace belvane
