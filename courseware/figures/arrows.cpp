#include "courseware/figures/arrows.h"

#include <cmath>
#include <utility>

#include "courseware/core/text_line.h"
#include "courseware/formula/formula.h"

namespace cw {
namespace {

// One shaft and the head at its tip (ZX0, ZY0), the tail at (ZX, ZY). Two equal ends give no
// direction: nothing is drawn and the head's globals keep their values.
void draw_shaft_and_head(Ctx& c) {
  c.CX = sng(double(c.ZX0) - c.ZX);
  c.CY = sng(double(c.ZY0) - c.ZY);
  c.D = sng(std::sqrt(double(c.CX) * c.CX + double(c.CY) * c.CY));
  if (c.D == 0) return;
  c.rt.line(c.ZX, c.ZY, c.ZX0, c.ZY0, to_int(c.CCC2));
  c.DX = sng(double(c.CX) / c.D);
  c.DY = sng(double(c.CY) / c.D);
  c.EX = sng(c.ZX0 - double(c.NAGASA) * c.DX);
  c.EY = sng(c.ZY0 - double(c.NAGASA) * c.DY);
  const double half = c.NAGASA / 2.0;
  c.ZX1 = sng(c.EX - half * c.DY);
  c.ZY1 = sng(c.EY + half * c.DX);
  c.ZX2 = sng(c.EX + half * c.DY);
  c.ZY2 = sng(c.EY - half * c.DX);
  // A head of size 0 has no strokes to draw.
  if (c.NAGASA == 0) return;
  c.rt.line(c.ZX1, c.ZY1, c.ZX0, c.ZY0, to_int(c.CCC2));
  c.rt.line(c.ZX2, c.ZY2, c.ZX0, c.ZY0, to_int(c.CCC2));
}

void exchange_ends(Ctx& c) {
  std::swap(c.ZX0, c.ZX);
  std::swap(c.ZY0, c.ZY);
}

// The rise as text: "0" goes before the point of a magnitude below 1, after a minus sign.
void rise_text(Ctx& c, float rise) {
  c.A_s = num_to_text(rise);
  strip_blanks(c);
  c.Y_s = c.A_s;
  const float magnitude = std::fabs(rise);
  if (magnitude > 0 && magnitude < 1) {
    if (!c.Y_s.empty() && c.Y_s[0] == '-')
      c.Y_s.insert(1, "0");
    else
      c.Y_s.insert(0, "0");
  }
}

}  // namespace

void draw_arrow(Ctx& c) {
  c.routines.draw_arrow(c);
}

void shared::draw_arrow(Ctx& c) {
  if (c.MUKI != -1) exchange_ends(c);
  draw_shaft_and_head(c);
  if (c.YA == 2) {
    c.YA = 0;
    exchange_ends(c);
    draw_shaft_and_head(c);
  }
  c.MUKI = 0;
}

void draw_run_rise_arrows(Ctx& c) {
  if (c.GX3 > c.GX4) {
    std::swap(c.GX3, c.GX4);
    std::swap(c.GY3, c.GY4);
  }
  c.rt.set_draw_width(5);

  c.ZX0 = c.GX3;
  c.ZY0 = c.GY3;
  c.ZX = c.GX4;
  c.ZY = c.GY3;
  c.MUKI = 1;
  c.CCC2 = 7;
  c.NAGASA = 16;
  draw_arrow(c);

  c.ZX0 = c.GX4;
  c.ZY0 = c.GY3;
  c.ZX = c.GX4;
  c.ZY = c.GY4;
  c.MUKI = 1;
  c.CCC2 = 3;
  c.NAGASA = 16;
  draw_arrow(c);

  // Run and rise in grid units; without a grid unit there is nothing to label.
  if (c.SIZE == 0) {
    c.X_s.clear();
    c.Y_s.clear();
    return;
  }
  c.A_s = num_to_text(sng((double(c.GX4) - c.GX3) / c.SIZE));
  strip_blanks(c);
  c.X_s = c.A_s;
  rise_text(c, sng((double(c.GY3) - c.GY4) / c.SIZE));

  if (mid(c.HYOUJI_s + "  ", 1, 1) == "y") label_run(c);
  if (mid(c.HYOUJI_s + "  ", 2, 1) == "y") label_rise(c);
}

void label_run(Ctx& c) {
  c.Y = c.GY3 > c.GY4 ? sng(c.GY3 - 44.0) : c.GY3;
  c.CCC1 = 7;
  c.X = sng((double(c.GX3) + c.GX4) / 2 - 14);
  c.AA_s = c.X_s;
  draw_formula(c);
}

void label_rise(Ctx& c) {
  c.CCC1 = 3;
  c.X = c.GX4;
  c.Y = sng((double(c.GY3) + c.GY4) / 2 - 16);
  c.AA_s = c.Y_s;
  draw_formula(c);
}

}  // namespace cw
