#include "courseware/figures/lines.h"

#include <cmath>

#include "courseware/figures/dimension.h"

namespace cw {
namespace {

// The slope stored for a vertical line by intersect_lines.
constexpr float kVerticalSlope = 1000;

// One line of intersect_lines in slope-intercept form. A horizontal line (also two equal points)
// has slope 0; a vertical line has the marker slope 1000, no intercept, and puts its x into AX2.
// Whether the line is vertical is kept apart from the slope, so that a line whose slope happens to
// be 1000 is not taken for a vertical one.
bool line_slope(Ctx& c, float x1, float y1, float x2, float y2, float& slope, float& intercept) {
  if (y2 == y1) {
    slope = 0;
    intercept = y1;
    return false;
  }
  if (x2 == x1) {
    slope = kVerticalSlope;
    c.AX2 = x1;
    return true;
  }
  slope = sng(divide(double(y2) - y1, double(x2) - x1));
  intercept = sng(double(y1) - double(slope) * x1);
  return false;
}

}  // namespace

void intersect_lines(Ctx& c) {
  const bool ab_vertical = line_slope(c, c.AX, c.AY, c.BX, c.BY, c.A1, c.B1);
  const bool cd_vertical = line_slope(c, c.CX, c.CY, c.DX, c.DY, c.A2, c.B2);
  // Parallel lines (two vertical ones included) have no crossing point: AX2 and AY2 are left as
  // they are.
  if (ab_vertical && cd_vertical) return;
  if (!ab_vertical && !cd_vertical && c.A1 == c.A2) return;
  if (ab_vertical) {
    c.AY2 = sng(double(c.A2) * c.AX2 + c.B2);
    return;
  }
  if (cd_vertical) {
    c.AY2 = sng(double(c.A1) * c.AX2 + c.B1);
    return;
  }
  const double db = double(c.B2) - c.B1;
  const double da = double(c.A2) - c.A1;
  c.AX2 = sng(divide(-db, da));
  c.AY2 = sng(divide(-double(c.A1) * db + double(c.B1) * da, da));
}

void mark_perpendicular_foot(Ctx& c) {
  if (c.BX == c.AX) {
    c.EX = c.AX;
    c.EY = c.CY;
  } else if (c.BY == c.AY) {
    c.EX = c.CX;
    c.EY = c.AY;
  } else {
    c.AA1 = sng(divide(double(c.BY) - c.AY, double(c.BX) - c.AX));
    c.BB1 = sng(double(c.AY) - double(c.AA1) * c.AX);
    c.AA2 = sng(divide(-1.0, c.AA1));
    c.BB2 = sng(double(c.CY) - double(c.AA2) * c.CX);
    const double da = double(c.AA1) - c.AA2;
    c.EX = sng(divide(-(double(c.BB1) - c.BB2), da));
    c.EY = sng(divide(double(c.AA1) * c.BB2 - double(c.AA2) * c.BB1, da));
  }
  c.rt.fill_circle(c.EX, c.EY, 2, 15, 15);
}

void point_on_line_at(Ctx& c) {
  if (c.BX == c.AX) {
    c.X1 = c.AX;
    c.Y1 = c.CY;
    return;
  }
  if (c.AY == c.BY) {
    c.X1 = c.CX;
    c.Y1 = c.AY;
    return;
  }
  c.A = sng(divide(double(c.BY) - c.AY, double(c.BX) - c.AX));
  c.B = sng(double(c.AY) - double(c.A) * c.AX);
  if (c.CX < 0) {
    c.X1 = sng(divide(double(c.CY) - c.B, c.A));
    c.Y1 = c.CY;
  }
  if (c.CY < 0) {
    c.Y1 = sng(double(c.A) * c.CX + c.B);
    c.X1 = c.CX;
  }
}

void point_on_segment_ellipse(Ctx& c) {
  c.ZX11 = c.ZX0;
  c.ZY11 = c.ZY0;
  c.ZX12 = c.ZX1;
  c.ZY12 = c.ZY1;
  c.CX = sng(double(c.ZX1) - c.ZX0);
  c.CY = sng(double(c.ZY1) - c.ZY0);
  c.RR = sng(std::sqrt(double(c.CX) * c.CX + double(c.CY) * c.CY) / 2);
  c.ZX2 = sng(double(c.ZX0) + c.RR);
  c.ZY2 = c.ZY0;
  direction_angle(c);  // of the second end seen from the first
  c.H = c.HHP;
  c.HH = sng(double(c.KAKUDO) * c.PI / 180);
  // The half axis across the segment; a segment of length 0 collapses the ellipse onto its
  // first end.
  const double across = c.RR == 0 ? 0.0 : double(c.TAKASA) / c.RR * c.RR;
  c.ZX3 = sng(double(c.ZX2) + double(c.RR) * std::cos(c.HH));
  c.ZY3 = sng(double(c.ZY2) - across * std::sin(c.HH));
  c.ZX1 = c.ZX3;
  c.ZY1 = c.ZY3;
  direction_angle(c);  // of that point seen from the first end
  const double dx = double(c.ZX3) - c.ZX0;
  const double dy = double(c.ZY3) - c.ZY0;
  c.R = sng(std::sqrt(dx * dx + dy * dy));
  const double turn = double(c.H) + c.HHP;
  c.ZX = sng(double(c.ZX0) + double(c.R) * std::cos(turn));
  c.ZY = sng(double(c.ZY0) - double(c.R) * std::sin(turn));
}

}  // namespace cw
