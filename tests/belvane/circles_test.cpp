// Belvane's circle routines: the line through the common points of two circles and the points
// where it meets the first circle.
#include "lessons/belvane/circles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using belvane::Circle;
using belvane::LineCoefficients;
using belvane::LinePoints;

double dist(double x1, double y1, double x2, double y2) {
  return std::hypot(x1 - x2, y1 - y2);
}

// The summit scenes' call: the earth circle and the circle on OA as diameter, through O.
TEST(CircleRoutines, TheScenesCallThroughTheSharedGlobals) {
  test::Harness h;
  Ctx& c = h.c();
  c.X1 = 840;
  c.Y1 = 610;
  c.RR1 = 400;
  c.X2 = 840;
  c.Y2 = 370;
  c.RR2 = 240;
  belvane::radical_line(c);
  EXPECT_EQ(c.A, 0);
  EXPECT_EQ(c.B, -480);
  EXPECT_EQ(c.C, 132800);
  belvane::circle_line_points(c);
  EXPECT_EQ(c.D, 160000);
  // Each statement stores its result in single precision; the square root of
  // RR1^2 (A^2 + B^2) - D^2 is taken in double from the stored values.
  const double s = std::sqrt(400.0 * 400.0 * 230400.0 - 160000.0 * 160000.0);
  EXPECT_EQ(c.X3, static_cast<float>(840 + (-480 * s) / 230400));
  EXPECT_EQ(c.Y3, static_cast<float>(610 + (-480.0 * 160000) / 230400));
  EXPECT_EQ(c.X4, static_cast<float>(840 - (-480 * s) / 230400));
  EXPECT_EQ(c.Y4, c.Y3);
  EXPECT_NEAR(c.X3, 618.89, 0.005);
  EXPECT_NEAR(c.Y3, 276.67, 0.005);
  EXPECT_NEAR(c.X4, 1061.11, 0.005);
  for (auto [x, y] : {std::pair{c.X3, c.Y3}, std::pair{c.X4, c.Y4}}) {
    EXPECT_NEAR(dist(x, y, 840, 610), 400, 0.001);
    EXPECT_NEAR(dist(x, y, 840, 370), 240, 0.001);
  }
  // The inputs are left as they were.
  EXPECT_EQ(c.X1, 840);
  EXPECT_EQ(c.Y1, 610);
  EXPECT_EQ(c.RR1, 400);
  EXPECT_EQ(c.X2, 840);
  EXPECT_EQ(c.Y2, 370);
  EXPECT_EQ(c.RR2, 240);
}

struct MeetingCase {
  std::string name;
  Circle first, second;
  float x3, y3, x4, y4;  // (x3, y3) left of the way from the first centre to the second
};

void PrintTo(const MeetingCase& k, std::ostream* os) {
  *os << k.name;
}

class CirclesThatMeet : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(CirclesThatMeet, GiveTheCommonPoints) {
  const MeetingCase& k = GetParam();
  const LineCoefficients line = belvane::radical_line(k.first, k.second);
  const LinePoints p = belvane::circle_line_points(k.first, line);
  EXPECT_NEAR(p.x3, k.x3, 1e-4);
  EXPECT_NEAR(p.y3, k.y3, 1e-4);
  EXPECT_NEAR(p.x4, k.x4, 1e-4);
  EXPECT_NEAR(p.y4, k.y4, 1e-4);
  for (auto [x, y] : {std::pair{p.x3, p.y3}, std::pair{p.x4, p.y4}}) {
    EXPECT_NEAR(dist(x, y, k.first.x, k.first.y), k.first.r, 1e-4);
    EXPECT_NEAR(dist(x, y, k.second.x, k.second.y), k.second.r, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Belvane, CirclesThatMeet,
    ::testing::Values(
        // The second centre to the right: (x3, y3) is the upper point on the screen.
        MeetingCase{"SideBySide", {0, 0, 5}, {6, 0, 5}, 3, -4, 3, 4},
        // Touching from outside and from inside: both points are the point of contact.
        MeetingCase{"TouchingOutside", {0, 0, 5}, {8, 0, 3}, 5, 0, 5, 0},
        MeetingCase{"TouchingInside", {0, 0, 5}, {2, 0, 3}, 5, 0, 5, 0},
        // Touching with values that single precision does not hold exactly.
        MeetingCase{
            "TouchingNotExact", {0.1f, 0.2f, 0.3f}, {0.6f, 0.2f, 0.2f}, 0.4f, 0.2f, 0.4f, 0.2f},
        MeetingCase{
            "TouchingSlanted", {1.7f, -2.3f, 2.5f}, {3.2f, -0.3f, 5}, 0.2f, -4.3f, 0.2f, -4.3f},
        // The common chord lies beyond the first centre, on the side away from the second (the
        // line's value at the first centre is positive): x = -0.75.
        MeetingCase{"ChordBehindTheFirstCentre",
                    {0, 0, 3},
                    {2, 0, 4},
                    -0.75f,
                    -2.9047375f,
                    -0.75f,
                    2.9047375f}));

// A line given directly: either orientation of its coefficients gives the same two points, the
// order following the normal (a, b).
TEST(CircleLinePoints, EitherSideOfTheCentreGivesThePointsOnTheLine) {
  struct Case {
    LineCoefficients line;
    float x3, y3, x4, y4;
  };
  const std::vector<Case> cases = {
      {{1, 0, -3}, 3, -4, 3, 4},   // x = 3, normal to the right: its value at O is -3
      {{-1, 0, 3}, 3, 4, 3, -4},   // the same line, normal to the left: +3
      {{0, 2, 6}, 4, -3, -4, -3},  // y = -3, value +6
      {{0, -2, -6}, -4, -3, 4, -3}, {{1, 0, -5}, 5, 0, 5, 0},  // a tangent
  };
  for (const Case& k : cases) {
    const LinePoints p = belvane::circle_line_points({0, 0, 5}, k.line);
    EXPECT_FLOAT_EQ(p.x3, k.x3) << k.line.a << " " << k.line.b << " " << k.line.c;
    EXPECT_FLOAT_EQ(p.y3, k.y3);
    EXPECT_FLOAT_EQ(p.x4, k.x4);
    EXPECT_FLOAT_EQ(p.y4, k.y4);
  }
}

// Circles that do not meet fault like the square root of a negative number; concentric circles
// have no line. Never a NaN coordinate.
TEST(CircleLinePoints, CirclesThatDoNotMeetRaiseTheRunTimeError) {
  struct Case {
    const char* name;
    Circle first, second;
    int error;
  };
  const std::vector<Case> cases = {
      {"apart", {0, 0, 1}, {5, 0, 1}, kIllegalFunctionCall},
      {"one inside the other", {0, 0, 5}, {1, 0, 1}, kIllegalFunctionCall},
      {"nearly touching", {0, 0, 5}, {8.001f, 0, 3}, kIllegalFunctionCall},
      {"concentric", {2, 3, 1}, {2, 3, 2}, kIllegalFunctionCall},
      {"the same circle", {2, 3, 1}, {2, 3, 1}, kDivisionByZero},
  };
  for (const Case& k : cases) {
    const LineCoefficients line = belvane::radical_line(k.first, k.second);
    try {
      const LinePoints p = belvane::circle_line_points(k.first, line);
      ADD_FAILURE() << k.name << ": no error, " << p.x3 << " " << p.y3;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), k.error) << k.name;
    }
  }
}

}  // namespace
}  // namespace cw
