#include "courseware/figures/dimension.h"

#include <cmath>

#include "courseware/figures/angles.h"

namespace cw {
namespace {

// The point of parameter t (degrees) of the half ellipse, left in ZX3, ZY3. The ellipse is first
// set up on the reference segment running from P0 = (ZX0, ZY0) horizontally to the right, centre
// (CX, CY), semi-axes RR along it and TAKASA across it; that point (ZX, ZY) is then turned about
// P0 by the segment's direction H.
void ellipse_point(Ctx& c, double t) {
  const double phi = t * c.PI / 180;
  c.ZX = sng(c.CX + c.RR * std::cos(phi));
  c.ZY = sng(c.CY - c.TAKASA * std::sin(phi));
  c.ZX1 = c.ZX;
  c.ZY1 = c.ZY;
  direction_angle(c);
  c.R = sng(std::hypot(static_cast<double>(c.ZX) - c.ZX0, static_cast<double>(c.ZY) - c.ZY0));
  const double beta = static_cast<double>(c.H) + c.HHP;
  c.ZX3 = sng(c.ZX0 + c.R * std::cos(beta));
  c.ZY3 = sng(c.ZY0 - c.R * std::sin(beta));
}

}  // namespace

void direction_angle(Ctx& c) {
  c.PI = 3.14159f;
  c.HHP = sng(ray_direction(c.ZX0, c.ZY0, c.ZX1, c.ZY1, c.PI));
  c.HH = sng(c.HHP * 180.0 / c.PI);
}

void draw_dimension_arc(Ctx& c) {
  if (c.TAKASA > 0 && c.TAKASA < 16) {
    c.TAKASA = sng(16.0 * c.TAKASA);
  } else if (c.TAKASA < 0) {
    c.TAKASA = -c.TAKASA;
  }
  c.ZX11 = c.ZX0;
  c.ZY11 = c.ZY0;
  c.ZX12 = c.ZX1;
  c.ZY12 = c.ZY1;
  c.RR =
      sng(std::hypot(static_cast<double>(c.ZX1) - c.ZX0, static_cast<double>(c.ZY1) - c.ZY0) / 2);
  c.CX = sng(c.ZX0 + static_cast<double>(c.RR));
  c.CY = c.ZY0;
  direction_angle(c);
  c.H = c.HHP;

  // A segment of length 0 has no arc to draw and nothing to label.
  const bool drawable = c.RR > 0;
  if (c.HOUKOU > 0) {
    c.D1 = 180;
    c.D2 = 360;
  } else {
    c.D1 = 0;
    c.D2 = 180;
  }
  if (drawable && c.HABA > 0) {
    // The dot at D1 is always drawn; the step is read once. A step too small to move the
    // parameter on ends the dots.
    const float step = c.HABA;
    c.II = c.D1;
    do {
      ellipse_point(c, c.II);
      c.rt.fill_circle(c.ZX3, c.ZY3, 0.5, c.CCC2, c.CCC2);
      const float next = sng(static_cast<double>(c.II) + step);
      if (next == c.II) break;
      c.II = next;
    } while (c.II <= c.D2);
  }

  if (drawable) {
    ellipse_point(c, (static_cast<double>(c.D1) + c.D2) / 2);
    c.ZX0 = c.ZX3;
    c.ZY0 = c.ZY3;
  }
  c.ZX1 = c.ZX11;
  c.ZY1 = c.ZY11;
  c.ZX2 = c.ZX12;
  c.ZY2 = c.ZY12;
  c.NAGASA = 0;
  c.ITI = c.HOUKOU;
  if (drawable) {
    draw_vertex_label(c);
  } else {
    c.ITI = 0;
    c.AAAX = 0;
    c.AAAY = 0;
    c.MU_DO = 0;
  }
  c.AAA_s.clear();
}

}  // namespace cw
