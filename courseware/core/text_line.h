// Character tables and plain glyph-by-glyph text.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void to_full_width(Ctx& c);
void strip_blanks(Ctx& c);
void draw_glyph_run(Ctx& c);
void draw_text_line(Ctx& c);

}  // namespace cw
