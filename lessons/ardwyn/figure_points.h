// Small figure steps of Ardwyn's scenes: points set in grid units, triangles, right-angle marks
// and dimension arcs taken from the points in X() and Y().
#pragma once

#include "courseware/core/globals.h"

namespace ardwyn {

// A figure frame without graph paper: `columns` x `rows` units of `size` px from (left, top);
// its origin (GX0, GY0) is the bottom-left corner.
void set_plain_frame(cw::Ctx& c, double left, double top, double columns, double rows,
                     double size);

// Point k given in grid units (y upwards) and converted in place to px from the origin (ox, oy)
// with SIZE px per unit.
void set_grid_point(cw::Ctx& c, int k, double gx, double gy, double ox, double oy);

// The triangle through points p, q, r (rows 1 to 3 of G()), sides in pen width 5 and colour
// `sides`, the letters counting on from `first` ("A": A, B, C) 10 px outside each vertex in
// colour `letters`.
void draw_lettered_triangle(cw::Ctx& c, int p, int q, int r, const char* first, double sides,
                            double letters);

// The angle at point v between the rays towards points p and q, as the angle routines take it
// (ZX0, ZY0 the vertex; ZX1, ZY1 and ZX2, ZY2 on the rays).
void set_angle_points(cw::Ctx& c, int v, int p, int q);

// The right-angle mark of side `size` at point v between the rays towards points p and q, in
// colour `colour` at the current pen width.
void draw_corner_mark(cw::Ctx& c, int v, int p, int q, double size, double colour);

// A dimension arc over the segment from point p to point q: dots every `step` degrees in colour
// `dots`, `height` px from the segment (on the right of the way from p to q for side 1, on its
// left for side -1), the label `label` (markup) in colour `label_colour` beyond its apex.
struct ArcStyle {
  double dots = 3;
  double label_colour = 0;
  double height = 20;
  double side = 1;
};
void draw_side_arc(cw::Ctx& c, int p, int q, double step, const cw::Text& label,
                   const ArcStyle& style);

}  // namespace ardwyn
