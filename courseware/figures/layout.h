// Equation layout helpers: sign edits, left braces and two-row layouts.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void flip_leading_sign(Ctx& c);
void strip_leading_plus(Ctx& c);
void strip_leading_sign(Ctx& c);
void draw_left_brace(Ctx& c);
void draw_two_row_layout(Ctx& c);

}  // namespace cw
