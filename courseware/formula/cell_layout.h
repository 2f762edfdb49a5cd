// What the markup cells and the label cells share: centring across the cell and the cell's box.
#pragma once

#include "courseware/core/globals.h"

namespace cw::cell_layout {

// LT1 = the offset that centres a text of width LLT in a cell HABA wide; 0 when the text is
// wider than the cell. Not rounded.
inline void centre_offset(Ctx& c) {
  c.LT1 = sng((c.HABA - static_cast<double>(c.LLT)) / 2.0);
  if (c.LT1 < 0) c.LT1 = 0;
}

// The cell's box from X1 across HABA, outlined in CCC2 at the current pen width, filled with CCC3.
inline void cell_box(Ctx& c, double top, double bottom) {
  c.rt.fill_box(c.X1, top, c.X1 + static_cast<double>(c.HABA), bottom, c.CCC2, c.CCC3);
}

}  // namespace cw::cell_layout
