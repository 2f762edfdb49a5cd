// The plain label renderer and label cells.
//
// A label knows no markup: each character is drawn bold at size 15 by a fixed rule with a fixed
// advance (20 for a half-width character, 30 for a double-byte one, 8 for ".", "," and ")", 12
// for "("), with "a", "x" and "c" in italic Times New Roman. The renderer leaves bold off, size 16
// and the pen width as it found it.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// Draws AA$ at (X, Y) in CCC1; AA$ is used up, X ends behind the last glyph.
void draw_label_text(Ctx& c);
// The label rules in which a program's label renderer may differ from the library's own
// (LabelStyle{}): "." drawn `period_lift` px higher than ",", with the same advance.
struct LabelStyle {
  double period_lift = 0;
};
void draw_label_text_styled(Ctx& c, const LabelStyle& style);
// LLT = the width of A$ as a label; X and Y kept, AA$ left holding the text.
void measure_label_text(Ctx& c);
// A filled box at (X, Y), HABA x TATE, with A$ centred in it; X ends at the right edge.
void draw_label_cell(Ctx& c);
// The same with A1$ above A2$, 30 pixels apart (a lone A1$ 15 pixels lower).
void draw_label_cell_two_lines(Ctx& c);
// A$ holding a "-" anywhere becomes "(" + A$ + ")".
void parenthesize_if_negative(Ctx& c);

}  // namespace cw
