// Dotted dimension arcs with their labels, and directions between points.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_dimension_arc(Ctx& c);
void direction_angle(Ctx& c);

}  // namespace cw
