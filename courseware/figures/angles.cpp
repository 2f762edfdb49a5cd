#include "courseware/figures/angles.h"

#include <cmath>

#include "courseware/core/text_line.h"
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"

namespace cw {
namespace {

constexpr float kPi = 3.14159f;

// Arc fraction of a direction: the form in which the runtime's circle takes start and end.
float arc_fraction(float theta, float pi) {
  return sng(1 - theta / (2.0 * pi));
}

}  // namespace

double ray_direction(float x0, float y0, float x1, float y1, float pi) {
  const double dx = static_cast<double>(x1) - x0;
  const double dy = static_cast<double>(y1) - y0;
  if (y1 > y0) return pi * 3.0 / 2.0 + std::atan(dx / dy);
  if (y1 < y0) return pi * 1.0 / 2.0 + std::atan(dx / dy);
  return x1 > x0 ? 0.0 : static_cast<double>(pi);
}

void compute_ray_angles(Ctx& c) {
  c.PI = kPi;
  c.HHP = sng(ray_direction(c.ZX0, c.ZY0, c.ZX1, c.ZY1, c.PI));
  c.HH1 = arc_fraction(c.HHP, c.PI);
  c.HH3 = c.HHP;
  c.HHP = sng(ray_direction(c.ZX0, c.ZY0, c.ZX2, c.ZY2, c.PI));
  c.HH2 = arc_fraction(c.HHP, c.PI);
  c.HH4 = c.HHP;
  if (c.ITI == -1) {
    swap_values(c.HH1, c.HH2);
    swap_values(c.HH3, c.HH4);
  }
  // The sweep runs counter-clockwise from HH3 to HH4; when it passes the direction 0 its
  // bisector lies opposite the mean of the two directions.
  c.HH5 = sng((static_cast<double>(c.HH3) + c.HH4) / 2);
  if (c.HH4 < c.HH3) c.HH5 = sng(c.PI + static_cast<double>(c.HH5));
}

void angle_degrees_text(Ctx& c) {
  compute_ray_angles(c);
  if (c.HH4 < c.HH3) c.HH4 = sng(2.0 * c.PI + c.HH4);
  c.HH5 = sng(static_cast<double>(c.HH4) - c.HH3);
  c.HH = sng(c.HH5 * 180.0 / c.PI);
  // Tenths of a degree as a whole number (at most 3600), then back to degrees as text.
  const int32_t tenths = to_int(10.0 * c.HH);
  c.A_s = num_to_text(tenths / 10.0);
  strip_blanks(c);
  c.KAKUDO_s = c.A_s;
}

void draw_vertex_label(Ctx& c) {
  c.A_s = c.AAA_s;
  measure_text_width(c);
  compute_ray_angles(c);
  const double theta = c.HH5;
  // Half the height of the label's box: a fraction stands taller than a line of text.
  c.N1 = kinstr(c.AAA_s, sj("ﾀ")) > 0 ? 40 : 22;
  const double ax = c.ZX0 + c.NAGASA * std::cos(theta);
  const double ay = c.ZY0 - c.NAGASA * std::sin(theta);
  // The box lies beyond the anchor in the direction theta, touching it with the edge that faces
  // the vertex.
  c.X = sng(ax - c.LLT * (1 - std::cos(theta)) / 2 + c.AAAX);
  c.Y = sng(ay - c.N1 * (1 + std::sin(theta)) + c.AAAY);
  c.AA_s = c.AAA_s;
  if (c.MU_DO == 1) {
    draw_label_text(c);
  } else {
    draw_formula(c);
  }
  c.ITI = 0;
  c.AAA_s.clear();
  c.AAAX = 0;
  c.AAAY = 0;
  c.NAGASA = 0;
  c.MU_DO = 0;
}

void draw_right_angle_mark(Ctx& c) {
  compute_ray_angles(c);
  const double n = c.NAGASA;
  c.ZX3 = sng(c.ZX0 + n * std::cos(c.HH3));
  c.ZY3 = sng(c.ZY0 - n * std::sin(c.HH3));
  c.ZX4 = sng(c.ZX0 + n * std::cos(c.HH4));
  c.ZY4 = sng(c.ZY0 - n * std::sin(c.HH4));
  c.ZX5 = sng(c.ZX3 + n * std::cos(c.HH4));
  c.ZY5 = sng(c.ZY3 - n * std::sin(c.HH4));
  c.rt.connect({{c.ZX4, c.ZY4}, {c.ZX5, c.ZY5}, {c.ZX3, c.ZY3}}, c.CCC2);
}

void draw_angle_arcs(Ctx& c) {
  compute_ray_angles(c);
  if (c.HONSU > 6) c.HONSU = 1;
  if (c.HONSU > 0) {
    // Arcs 8, 16, ... px inside the outer radius; the first pass always runs.
    c.NAGASA1 = c.NAGASA;
    const float count = c.HONSU;
    c.II = 1;
    do {
      c.NAGASA1 = sng(c.NAGASA1 - 8.0);
      c.rt.circle(c.ZX0, c.ZY0, c.NAGASA1, c.CCC3, c.HH2, c.HH1, 1);
      c.II = sng(c.II + 1.0);
    } while (c.II <= count);
  } else {
    c.rt.fill_circle(c.ZX0, c.ZY0, c.NAGASA, c.CCC2, c.CCC3, c.HH2, c.HH1, 1);
  }
  draw_vertex_label(c);
  c.ITI = 0;
  c.AAA_s.clear();
}

}  // namespace cw
