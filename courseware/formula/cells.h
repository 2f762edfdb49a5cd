// Boxed table cells with a markup text.
//
// Each cell is one filled box (outline CCC2 at the current pen width, inside CCC3) of HABA x TATE
// pixels with its text centred across it, drawn by draw_formula in CCC1. Afterwards X is the box's
// right edge and Y the Y given, so a line of texts and cells goes on from X. The text is centred
// as 44 pixels high, 50 when it holds a fraction. KAKKO is taken into the measuring and the
// drawing as the caller gave it.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// (X, Y) is the box's top-left corner; A$ is centred both ways, shifted by AAAX, AAAY, which are
// set to 0.
void draw_cell_centered(Ctx& c);
// (X, Y) is the top-left corner of A$ on its text row; the box stands around a 44-pixel row.
void draw_cell_on_row(Ctx& c);
// (X, Y) is the box's top-left corner; A1$ centred in the upper half (25 pixels lower when A2$ is
// empty), A2$ one text height below that place.
void draw_cell_two_lines(Ctx& c);

}  // namespace cw
