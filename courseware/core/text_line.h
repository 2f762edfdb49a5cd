// Character tables and plain glyph-by-glyph text.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// B_s (one character) through the two table pairs: half-width letters, digits and signs become
// their full-width forms or symbols; other characters stay as they are.
void to_full_width(Ctx& c);
// Removes every half-width blank from A_s.
void strip_blanks(Ctx& c);
// Draws the run A_s (blanks removed) from X, Y in CCC1, bold, one 16 px cell per glyph; "^"
// leaves the next glyph unconverted. The x after the run goes to XT; X is left alone.
void draw_glyph_run(Ctx& c);
// Draws AA_s one character at a time from X, Y in CCC1 and leaves X at its end and AA_s empty.
// A half-width blank takes an empty cell; a period takes none.
void draw_text_line(Ctx& c);

}  // namespace cw
