// The figure frame: origin, corners and graph paper.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// The frame of YOKO x TATE units of SIZE px with its top-left corner at (GGX, GGY): leaves the
// corners GX1, GY1 (top-left) and GX2, GY2 (bottom-right), the origin GX0, GY0 (bottom-left)
// and PI = 3.14159. Unless CCC2 = 15 it draws graph paper over the frame (every fifth line thick
// in colour 14, the others thin in CCC2) and leaves CCC3 = 14. The pen width is kept.
void set_figure_frame(Ctx& c);
// The frame drawn by a program's rule: with page_colour_grid, CCC2 = 15 draws the whole graph
// paper in colour 15 too (cutting white lines through what is there) and leaves CCC3 = 15.
struct FrameStyle {
  bool page_colour_grid = false;
};
void set_figure_frame_styled(Ctx& c, const FrameStyle& style);

}  // namespace cw
