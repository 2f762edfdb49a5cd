// Arrows and the run and rise arrows of a slope.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_arrow(Ctx& c);
void draw_run_rise_arrows(Ctx& c);
void label_run(Ctx& c);
void label_rise(Ctx& c);

}  // namespace cw
