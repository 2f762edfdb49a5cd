// What the four scenes of the summit item share: their opening and text lines, and the elements
// of their figures (the earth circle O with the mountain, the summit A, the points of contact B of
// the tangents from A). Figure points are kept in X() and Y() by index, in page pixels.
#pragma once

#include <span>
#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/figure_points.h"

namespace belvane::summit {

// Point indexes shared by the figures.
inline constexpr int kCentre = 0;     // O, the centre of the earth circle
inline constexpr int kMidpoint = 1;   // O', the midpoint of OA
inline constexpr int kLeftFoot = 11;  // the mountain's feet, on the earth circle
inline constexpr int kRightFoot = 12;
inline constexpr int kSummit = 13;  // A

// --- texts

// Where a text of a summit scene starts: right after the text before, or on a new line at the
// margin XI1 or at the column XI0, `step` px below the line before.
enum class Place { kLineEnd, kMargin, kColumn };

struct SummitLine {
  Place at;
  int colour;
  std::string_view text;  // markup, UTF-8
  double step = 50;
  bool wait = false;  // a key wait after it
};

// The opening of every summit scene: the page cleared, the text cursor XI0 = 30, XI1 = 66,
// YI1 = 20, and the pen width 5.
void open_scene(cw::Ctx& c);
// Writes one line (markup, code page 932) and moves the cursor after it; no key wait.
void write_line_at(cw::Ctx& c, Place at, int colour, const cw::Text& text, double step = 50);
// Writes the lines in order, with a key wait after each line that asks for one.
void write_lines(cw::Ctx& c, std::span<const SummitLine> lines);

// --- the figure

// The lesson library's figure frame (no graph paper), with the pen width 5 again after it.
void open_figure(cw::Ctx& c, const cw::lesson::Frame& frame);
// Point i on the circle of radius R1 around point 0, at `degrees` counterclockwise from the right.
void earth_point(cw::Ctx& c, int i, double degrees);
// O at grid (10, 0), A at grid (10, 12), R1 = 10 SIZE and the mountain's feet at 100 and 80
// degrees on the earth circle.
void set_earth_and_summit(cw::Ctx& c);
// The mountain: the filled triangle of its feet and the summit, outline 0, fill 3.
void draw_mountain(cw::Ctx& c);
// The upper half of the earth circle (radius R1 around point 0) in colour 0.
void draw_earth(cw::Ctx& c);
// The dots at O and A with their letters.
void draw_centre_and_summit(cw::Ctx& c);

// O' = the midpoint of OA (point 1).
void set_midpoint(cw::Ctx& c);
// The distance from point p to point q.
double distance(cw::Ctx& c, int p, int q);
// The points of contact of the tangents from A: where the circle of radius R2 around O' meets the
// earth circle (the circle routines' inputs set from them). (X3, Y3) the left one, (X4, Y4) the
// right one.
void find_points_of_contact(cw::Ctx& c);
// Point `end` on the tangent from A through point `contact`, two thirds of AB beyond it:
// (C3 B - C2 A) / C1 with C1 = 3, C2 = 2, C3 = 5.
void tangent_end(cw::Ctx& c, int end, int contact);

}  // namespace belvane::summit
