#include "courseware/figures/ticks.h"

#include <cmath>

namespace cw {
namespace {

// The segment's vector (CX, CY), its length D and, for a segment of some length, the unit vector
// (DX, DY) from A towards B. False for equal ends, which have no direction.
bool segment_direction(Ctx& c) {
  c.CX = sng(static_cast<double>(c.BX) - c.AX);
  c.CY = sng(static_cast<double>(c.BY) - c.AY);
  c.D = sng(std::sqrt(static_cast<double>(c.CX) * c.CX + static_cast<double>(c.CY) * c.CY));
  if (c.D == 0) return false;
  c.DX = sng(c.CX / static_cast<double>(c.D));
  c.DY = sng(c.CY / static_cast<double>(c.D));
  return true;
}

}  // namespace

void draw_equal_ticks(Ctx& c) {
  if (c.AIDA == 0 || c.AIDA > 30) c.AIDA = 8;
  const bool drawable = segment_direction(c);
  if (c.HONSU < 0 || c.HONSU > 6) c.HONSU = 1;
  if (!drawable) return;
  c.EX = sng((static_cast<double>(c.AX) + c.BX) / 2 + static_cast<double>(c.ITI) * c.DX);
  c.EY = sng((static_cast<double>(c.AY) + c.BY) / 2 + static_cast<double>(c.ITI) * c.DY);
  c.AIDA1 = c.AIDA;
  // Stroke k crosses the segment at k spacings from E; AIDA counts the distance on.
  const float count = c.HONSU;
  c.II = 1;
  do {
    const double px = c.EX + static_cast<double>(c.AIDA) * c.DX;
    const double py = c.EY + static_cast<double>(c.AIDA) * c.DY;
    c.AX1 = sng(px + static_cast<double>(c.NAGASA) * c.DY);
    c.AY1 = sng(py - static_cast<double>(c.NAGASA) * c.DX);
    c.AX2 = sng(px - static_cast<double>(c.NAGASA) * c.DY);
    c.AY2 = sng(py + static_cast<double>(c.NAGASA) * c.DX);
    c.rt.line(c.AX1, c.AY1, c.AX2, c.AY2, c.CCC2);
    c.AIDA = sng(static_cast<double>(c.AIDA) + c.AIDA1);
    c.II = sng(c.II + 1.0);
  } while (c.II <= count);
}

void draw_chevrons(Ctx& c) {
  const bool drawable = segment_direction(c) && static_cast<double>(c.A) + c.B != 0;
  if (c.HONSU <= 0 || c.HONSU > 6) c.HONSU = 1;
  if (!drawable) return;
  const double ratio = c.A / (static_cast<double>(c.A) + c.B);
  c.BX1 = sng(c.AX + c.CX * ratio);
  c.BY1 = sng(c.AY + c.CY * ratio);
  const double n = c.NAGASA;
  c.EX = sng(c.BX1 - n * c.DX);
  c.EY = sng(c.BY1 - n * c.DY);
  c.AX1 = sng(c.EX - n / 2 * c.DY);
  c.AY1 = sng(c.EY + n / 2 * c.DX);
  c.AX2 = sng(c.EX + n / 2 * c.DY);
  c.AY2 = sng(c.EY - n / 2 * c.DX);
  // Each pass moves the tip and both stroke ends 16 px on towards B, then draws the chevron.
  const float count = c.HONSU;
  c.II = 1;
  do {
    const double sx = 16.0 * c.DX, sy = 16.0 * c.DY;
    c.BX1 = sng(c.BX1 + sx);
    c.BY1 = sng(c.BY1 + sy);
    c.AX1 = sng(c.AX1 + sx);
    c.AY1 = sng(c.AY1 + sy);
    c.AX2 = sng(c.AX2 + sx);
    c.AY2 = sng(c.AY2 + sy);
    c.rt.line(c.AX1, c.AY1, c.BX1, c.BY1, c.CCC2);
    c.rt.line(c.AX2, c.AY2, c.BX1, c.BY1, c.CCC2);
    c.II = sng(c.II + 1.0);
  } while (c.II <= count);
}

}  // namespace cw
