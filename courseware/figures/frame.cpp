#include "courseware/figures/frame.h"

namespace cw {
namespace {

// Grid line i: every fifth one, counted from the left or bottom edge, thick in CCC3.
void set_grid_pen(Ctx& c, float& colour) {
  if (mod32(c.II, 5) == 0) {
    c.rt.set_draw_width(3);
    colour = c.CCC3;
  } else {
    c.rt.set_draw_width(1);
    colour = c.CCC2;
  }
}

}  // namespace

void set_figure_frame(Ctx& c) {
  c.routines.set_figure_frame(c);
}

void shared::set_figure_frame(Ctx& c) {
  set_figure_frame_styled(c, FrameStyle{});
}

void set_figure_frame_styled(Ctx& c, const FrameStyle& style) {
  c.DR = static_cast<float>(c.rt.draw_width());
  c.PI = 3.14159f;
  c.GX1 = c.GGX;
  c.GY1 = c.GGY;
  c.GX2 = sng(c.GX1 + static_cast<double>(c.SIZE) * c.YOKO);
  c.GY2 = sng(c.GY1 + static_cast<double>(c.SIZE) * c.TATE);
  c.GX0 = c.GX1;
  c.GY0 = c.GY2;

  if (c.CCC2 != 15 || style.page_colour_grid) {
    c.CCC3 = c.CCC2 == 15 ? 15 : 14;
    float colour = 0;
    // Column lines from the left edge, then row lines from the bottom edge; each counted loop
    // makes its first pass whatever its limit.
    const float columns = c.YOKO;
    c.II = 0;
    do {
      set_grid_pen(c, colour);
      const double x = c.GX1 + static_cast<double>(c.SIZE) * c.II;
      c.rt.line(x, c.GY1, x, c.GY2, colour);
      c.II = sng(c.II + 1.0);
    } while (c.II <= columns);

    const float rows = c.TATE;
    c.II = 0;
    do {
      set_grid_pen(c, colour);
      const double y = c.GY2 - static_cast<double>(c.SIZE) * c.II;
      c.rt.line(c.GX1, y, c.GX2, y, colour);
      c.II = sng(c.II + 1.0);
    } while (c.II <= rows);
  }
  c.rt.set_draw_width(c.DR);
}

}  // namespace cw
