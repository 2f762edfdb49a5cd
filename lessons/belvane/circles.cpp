#include "lessons/belvane/circles.h"

#include <cfloat>
#include <cmath>

namespace belvane {

using cw::divide;
using cw::sng;

LineCoefficients radical_line(const Circle& first, const Circle& second) {
  const double x1 = first.x, y1 = first.y, r1 = first.r;
  const double x2 = second.x, y2 = second.y, r2 = second.r;
  LineCoefficients line{};
  line.a = sng(2 * (x2 - x1));
  line.b = sng(2 * (y2 - y1));
  // x1^2 - x2^2 + y1^2 - y2^2 + r2^2 - r1^2, as products of sums and differences.
  line.c = sng((x1 + x2) * (x1 - x2) + (y1 + y2) * (y1 - y2) + (r1 + r2) * (r2 - r1));
  return line;
}

LinePoints circle_line_points(const Circle& circle, const LineCoefficients& line) {
  const double x1 = circle.x, y1 = circle.y, r1 = circle.r;
  const double a = line.a, b = line.b, c = line.c;
  LinePoints p{};
  // The line's value at the centre, with its sign turned: (x1, y1) + d (a, b) / n is the foot of
  // the perpendicular from the centre, whichever side of the centre the line lies on.
  p.d = sng(-(a * x1 + b * y1 + c));
  const double d = p.d;
  const double n = a * a + b * b;
  double radicand = r1 * r1 * n - d * d;
  // A line that touches the circle gives 0 only up to the rounding of the stored values: d carries
  // the rounding of the terms it is summed from.
  const double terms = std::fabs(a * x1) + std::fabs(b * y1) + std::fabs(c) + std::fabs(d);
  if (radicand < 0 && -radicand <= 4 * FLT_EPSILON * std::fabs(d) * terms) radicand = 0;
  const double s = cw::sqr(radicand);  // a line that misses the circle faults here
  p.x3 = sng(x1 + divide(a * d + b * s, n));
  p.y3 = sng(y1 + divide(b * d - a * s, n));
  p.x4 = sng(x1 + divide(a * d - b * s, n));
  p.y4 = sng(y1 + divide(b * d + a * s, n));
  return p;
}

void radical_line(cw::Ctx& c) {
  const LineCoefficients line = radical_line({c.X1, c.Y1, c.RR1}, {c.X2, c.Y2, c.RR2});
  c.A = line.a;
  c.B = line.b;
  c.C = line.c;
}

void circle_line_points(cw::Ctx& c) {
  const LinePoints p = circle_line_points({c.X1, c.Y1, c.RR1}, {c.A, c.B, c.C});
  c.D = p.d;
  c.X3 = p.x3;
  c.Y3 = p.y3;
  c.X4 = p.x4;
  c.Y4 = p.y4;
}

}  // namespace belvane
