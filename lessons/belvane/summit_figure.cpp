/*
 * Sets up and draws the summit scenes' shared figure in the point arrays X() and Y(), and writes
 * their text lines at the cursor XI0, XI1, YI1 that open_scene sets. open_figure must come before
 * set_earth_and_summit, which takes R1 from SIZE. set_midpoint then needs O and A.
 * find_points_of_contact needs R2 set by the caller, and tangent_end reads a point of contact
 * already stored.
 */
#include "lessons/belvane/summit_figure.h"

#include <cmath>

#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/circles.h"

namespace belvane::summit {

using cw::Ctx;
using cw::sj;
using cw::sng;

using cw::lesson::point;

namespace {

constexpr double kPen = 5;

}  // namespace

void open_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI0 = 30;
  c.XI1 = sng(c.XI0 + 36);
  c.YI1 = 20;
  c.rt.set_draw_width(kPen);
}

void write_line_at(Ctx& c, Place at, int colour, const cw::Text& text, double step) {
  switch (at) {
    // kLineEnd ignores step and continues after the text already written.
    case Place::kLineEnd:
      cw::lesson::write_on(c, colour, text);
      break;
    case Place::kMargin:
      cw::lesson::write_at(c, c.XI1, c.YI1 + step, colour, text);
      break;
    case Place::kColumn:
      cw::lesson::write_at(c, c.XI0, c.YI1 + step, colour, text);
      break;
  }
}

void write_lines(Ctx& c, std::span<const SummitLine> lines) {
  for (const SummitLine& line : lines) {
    write_line_at(c, line.at, line.colour, sj(line.text), line.step);
    if (line.wait) cw::lesson::reveal_step(c);
  }
}

void open_figure(Ctx& c, const cw::lesson::Frame& frame) {
  cw::lesson::set_frame(c, frame);
  c.rt.set_draw_width(kPen);
}

void earth_point(Ctx& c, int i, double degrees) {
  const double radians = degrees * c.PI / 180;
  // Y is subtracted so that growing angles turn counterclockwise on the page.
  c.X_a(i) = sng(c.X_a(kCentre) + double(c.R1) * std::cos(radians));
  c.Y_a(i) = sng(c.Y_a(kCentre) - double(c.R1) * std::sin(radians));
}

void set_earth_and_summit(Ctx& c) {
  cw::lesson::set_grid_points(c, {{kCentre, 10, 0}, {kSummit, 10, 12}});
  // O is at grid row 0 and A at row 12, so the summit stands 2 units above the top of this 10-unit
  // circle.
  c.R1 = sng(c.SIZE * 10.0);
  earth_point(c, kLeftFoot, 100);
  earth_point(c, kRightFoot, 80);
}

void draw_mountain(Ctx& c) {
  c.rt.connect_fill(
      {point(c, kLeftFoot), point(c, kSummit), point(c, kRightFoot), point(c, kLeftFoot)}, 0, 3);
}

void draw_earth(Ctx& c) {
  c.rt.circle(c.X_a(kCentre), c.Y_a(kCentre), c.R1, 0, 0.5, 0, 1);
}

void draw_centre_and_summit(Ctx& c) {
  cw::lesson::draw_dot(c, kCentre, 6, 0);
  cw::lesson::draw_label(c, {kCentre, 10, -25, "O", 3});
  cw::lesson::draw_dot(c, kSummit, 6, 0);
  cw::lesson::draw_label(c, {kSummit, -14, -50, "A", 3});
}

void set_midpoint(Ctx& c) {
  // O and A share grid column 10, so O' only needs the mean of their y values.
  c.X_a(kMidpoint) = c.X_a(kCentre);
  c.Y_a(kMidpoint) = sng((double(c.Y_a(kCentre)) + c.Y_a(kSummit)) / 2);
}

double distance(Ctx& c, int p, int q) {
  const double dx = double(c.X_a(p)) - c.X_a(q), dy = double(c.Y_a(p)) - c.Y_a(q);
  return cw::sqr(dx * dx + dy * dy);
}

void find_points_of_contact(Ctx& c) {
  c.X1 = c.X_a(kCentre);
  c.Y1 = c.Y_a(kCentre);
  // These are the inputs of the circle routines called below: circle 1 is the earth, circle 2 has
  // radius R2 around O'.
  c.RR1 = c.R1;
  c.X2 = c.X_a(kMidpoint);
  c.Y2 = c.Y_a(kMidpoint);
  c.RR2 = c.R2;
  radical_line(c);
  circle_line_points(c);
}

void tangent_end(Ctx& c, int end, int contact) {
  c.C1 = 3;
  c.C2 = 2;
  c.C3 = sng(double(c.C1) + c.C2);
  // With A = (0, 0) and B = (3, 0), this gives (5·3 − 2·0) / 3 = 5, which is 2 units (two thirds
  // of AB) beyond B.
  c.X_a(end) = sng(cw::divide(double(c.C3) * c.X_a(contact) - double(c.C2) * c.X_a(kSummit), c.C1));
  c.Y_a(end) = sng(cw::divide(double(c.C3) * c.Y_a(contact) - double(c.C2) * c.Y_a(kSummit), c.C1));
}

}  // namespace belvane::summit
