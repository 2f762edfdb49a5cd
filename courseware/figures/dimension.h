// Dotted dimension arcs with their labels, and directions between points.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// A dotted half ellipse over the segment (ZX0, ZY0)-(ZX1, ZY1), TAKASA across it (0 < TAKASA < 16
// counts 16 px units, a negative value its magnitude; stored back in px), on the right of the way
// from the first end to the second when HOUKOU > 0, else on its left; a dot of radius 0.5 in CCC2
// every HABA degrees of the ellipse's parameter; then the label AAA$ at the apex in CCC1.
// Leaves the apex in ZX0, ZY0, the first end in ZX1, ZY1, the second in ZX2, ZY2, and resets
// AAA$, ITI, NAGASA, AAAX, AAAY and MU_DO. Equal ends draw nothing; a step of 0 or less draws no
// dots.
void draw_dimension_arc(Ctx& c);
// HHP = the direction of (ZX1, ZY1) seen from (ZX0, ZY0), radians; HH = the same in degrees;
// PI = 3.14159.
void direction_angle(Ctx& c);

}  // namespace cw
