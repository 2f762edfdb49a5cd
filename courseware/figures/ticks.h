// Equal-length ticks and chevrons on the segment (AX, AY)-(BX, BY), in CCC2 at the pen width in
// force.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// HONSU strokes (below 0 or above 6 taken as 1; 0 still draws one) of length 2 NAGASA across the
// segment, at AIDA, 2 AIDA, ... px beyond its midpoint moved ITI px towards B. AIDA of 0 or above
// 30 is taken as 8; it is left at (n + 1) times the spacing. Equal ends draw nothing.
void draw_equal_ticks(Ctx& c);
// HONSU chevrons (0 or less, or above 6, taken as 1) pointing towards B, 16 px apart, the first
// tip 16 px beyond the point that divides the segment in the ratio A : B; each NAGASA deep and
// NAGASA wide. Equal ends or A + B = 0 draw nothing.
void draw_chevrons(Ctx& c);

}  // namespace cw
