// Boxed table cells with a markup text.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_cell_centered(Ctx& c);
void draw_cell_on_row(Ctx& c);
void draw_cell_two_lines(Ctx& c);

}  // namespace cw
