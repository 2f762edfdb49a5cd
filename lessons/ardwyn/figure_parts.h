// Short calls for Ardwyn's figures: a frame without graph paper, points given in grid units,
// polygons, right-angle marks and dimension arcs between numbered points of X() and Y().
//
// Each call sets the globals its figure routine takes and calls it; nothing else is kept, so a
// figure reads as the list of its parts.
#pragma once

#include <initializer_list>
#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/figure_points.h"

namespace ardwyn {

// The figure frame of cols x rows units of `size` px with its top-left corner at (left, top), no
// graph paper (CCC2 = 15): leaves the origin GX0, GY0 (bottom-left corner) and GX2, GY2.
void set_plain_frame(cw::Ctx& c, double left, double top, double cols, double rows, double size);

// Point k at (gx, gy) in grid units (y upwards), converted in place to px:
// X(k) = GX0 + SIZE * gx, Y(k) = GY0 - SIZE * gy.
void set_grid_point(cw::Ctx& c, int k, double gx, double gy);
// The same from a kept origin (ox, oy) instead of GX0, GY0 (a scene with two frames).
void set_grid_point(cw::Ctx& c, int k, double gx, double gy, double ox, double oy);

// The outline through the given points (rows 1.. of G(), KAKU their count) in `sides`, pen width
// 5 (SIZE1), labels NAGASA = 10 px out in `letters`. `labels` is the label mode of draw_polygon:
// "" none, "1" the names X$(k), "A" (or any other letter) letters counting on from it.
void draw_point_polygon(cw::Ctx& c, std::initializer_list<int> points, double sides, double letters,
                        std::string_view labels);

// The angle input of the angle routines (ZX0 … ZY2): the lesson library's.
using cw::lesson::set_angle_points;

// The right-angle mark at point v between the rays towards points p and q: NAGASA = `size` px,
// ITI = -1, drawn in `colour` at the current pen width.
void mark_right_angle(cw::Ctx& c, int v, int p, int q, double colour = 5, double size = 25);

// How far a dimension arc bulges (TAKASA, px; 0 puts the dots on the segment itself) and to
// which side of the way from its first end to its second (HOUKOU: 1 right, -1 left).
struct ArcShape {
  double height = 20;
  double side = 1;
};

// The dotted dimension arc from point p to point q, 20 px high (TAKASA), bulging to the right of
// the way from p to q (HOUKOU = 1), unless `shape` says otherwise; a dot every `step` degrees in
// `dots`, the markup label (code page 932) beyond its apex in `letters`.
void dimension_arc(cw::Ctx& c, int p, int q, double step, const cw::Text& label, double dots,
                   double letters, ArcShape shape = {});
// The same with a UTF-8 label (a source literal).
void dimension_arc(cw::Ctx& c, int p, int q, double step, const char* label, double dots,
                   double letters, ArcShape shape = {});

}  // namespace ardwyn
