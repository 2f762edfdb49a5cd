// Belvane's two routines for circles in the plane: the line through the common points of two
// circles, and the points where a line meets a circle. The summit scenes find the points of
// contact of the tangents from the summit with them: where the earth circle meets the circle
// drawn on the segment from its centre to the summit as diameter.
//
// The geometry is in pure functions on single-precision values (each statement's result is
// stored in single precision, as the shared globals hold it); the routines of the lessons take
// and leave the same values in the shared globals.
#pragma once

#include "courseware/core/globals.h"

namespace belvane {

struct Circle {
  float x, y, r;
};

// The line a x + b y + c = 0.
struct LineCoefficients {
  float a, b, c;
};

// Where a line meets a circle. d is the distance from the centre to the line times |(a, b)|,
// positive when (a, b) points from the centre towards the line. (x3, y3) lies to the left of
// (a, b) as seen on the screen (x right, y down), (x4, y4) to its right; for a line that only
// touches the circle both are the point of contact.
struct LinePoints {
  float d;
  float x3, y3, x4, y4;
};

// The line of equal power to both circles: for circles that meet, the line through their common
// points. (a, b) = 2 (second centre - first centre) points from the first centre to the second.
LineCoefficients radical_line(const Circle& first, const Circle& second);

// The two points where the line meets the circle, on either side of the foot of the
// perpendicular from the centre. A line that misses the circle, or (a, b) = (0, 0) (the line of
// two concentric circles), raises the run-time error; a line that touches the circle within the
// rounding of single precision counts as touching.
LinePoints circle_line_points(const Circle& circle, const LineCoefficients& line);

// radical_line on the circles (X1, Y1, RR1) and (X2, Y2, RR2): sets A, B, C.
void radical_line(cw::Ctx& c);
// circle_line_points on the circle (X1, Y1, RR1) and the line A, B, C: sets D, X3, Y3, X4, Y4.
void circle_line_points(cw::Ctx& c);

}  // namespace belvane
