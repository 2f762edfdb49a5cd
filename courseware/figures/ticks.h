// Equal-length ticks and chevrons.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_equal_ticks(Ctx& c);
void draw_chevrons(Ctx& c);

}  // namespace cw
