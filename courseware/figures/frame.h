// The figure frame: origin, corners and graph paper.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void set_figure_frame(Ctx& c);

}  // namespace cw
