// Line intersections, perpendicular feet and points on lines and half ellipses.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void intersect_lines(Ctx& c);
void mark_perpendicular_foot(Ctx& c);
void point_on_line_at(Ctx& c);
void point_on_segment_ellipse(Ctx& c);

}  // namespace cw
