// Table cells of a scene: a box with its outline, fill and the colour of its text, handed to the
// cell routines (draw_cell_centered, draw_label_cell) through X, Y, HABA, TATE, A$ and CCC1 ...
// CCC3.
#pragma once

#include "courseware/core/globals.h"

namespace cw::lesson {

// A cell: its top-left corner, its size, its outline and fill colours and the colour of its text.
struct Cell {
  double x, y, width, height;
  int border, fill;
  int text_colour = 0;
};

// draw_cell_centered (the routine the program installed): a markup text centred in the box, an
// empty text an empty box. AAAX and AAAY are not set here: the routine takes them as they stand.
void centred_cell(Ctx& c, const Cell& cell, const Text& text);
// draw_label_cell: a plain label centred in the box.
void label_cell(Ctx& c, const Cell& cell, const Text& text);

}  // namespace cw::lesson
