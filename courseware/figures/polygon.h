// Polygons with vertex labels.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_polygon(Ctx& c);
void label_polygon_letters(Ctx& c);
void label_polygon_names(Ctx& c);

}  // namespace cw
