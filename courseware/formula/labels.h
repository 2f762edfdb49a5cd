// The plain label renderer and label cells.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_label_text(Ctx& c);
void measure_label_text(Ctx& c);
void draw_label_cell(Ctx& c);
void draw_label_cell_two_lines(Ctx& c);
void parenthesize_if_negative(Ctx& c);

}  // namespace cw
