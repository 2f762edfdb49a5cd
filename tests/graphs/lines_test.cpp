/*
 * Tests the line geometry routines: the crossing of two lines, the foot of a perpendicular, the
 * point of a line at a given coordinate, and a point on a half ellipse over a segment. Most tests
 * are parameterised by named case structs. Each case presets the outputs to kUnset, so it can show
 * which fields a routine writes and which it leaves alone. Floats are compared with
 * EXPECT_FLOAT_EQ or EXPECT_NEAR. Only mark_perpendicular_foot is expected to draw anything.
 */
#include "courseware/figures/lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/graphs/graphs_support.h"

namespace cw::test {
namespace {

// Outputs are preset to this value. An expectation of kUnset therefore means "not written".
constexpr float kUnset = -7777;  // a value the routine must leave alone

// AB and CD are the two lines. (a1, b1) and (a2, b2) are each line's slope and intercept. As the
// cases show, a vertical line gets a slope of 1000 and its intercept is left alone.
struct CrossingCase {
  const char* name;
  float ax, ay, bx, by, cx, cy, dx, dy;
  float a1, b1, a2, b2;  // kUnset: the routine does not set it
  float x, y;            // the crossing; kUnset where it is left alone
};

class IntersectLines : public testing::TestWithParam<CrossingCase> {};

TEST_P(IntersectLines, CrossingPointSlopesAndIntercepts) {
  const CrossingCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.AX = k.ax, c.AY = k.ay, c.BX = k.bx, c.BY = k.by;
  c.CX = k.cx, c.CY = k.cy, c.DX = k.dx, c.DY = k.dy;
  c.A1 = c.B1 = c.A2 = c.B2 = kUnset;
  c.AX2 = c.AY2 = kUnset;
  intersect_lines(c);
  EXPECT_FLOAT_EQ(c.A1, k.a1);
  EXPECT_FLOAT_EQ(c.B1, k.b1);
  EXPECT_FLOAT_EQ(c.A2, k.a2);
  EXPECT_FLOAT_EQ(c.B2, k.b2);
  EXPECT_FLOAT_EQ(c.AX2, k.x);
  EXPECT_FLOAT_EQ(c.AY2, k.y);
  EXPECT_TRUE(h.cmds().empty()) << h.dump();
}

// "Slanted": AB gives slope 1 and intercept 0, and CD gives slope -1 and intercept 10, so x = 10 /
// 2 = 5 and y = 5. "AbVertical": CD has slope 100/200 = 0.5, so at x = 100 the crossing is y = 50.
// "SlopeOfAThousand": AB really has slope 1000 and meets x = 5 at y = 5000.
INSTANTIATE_TEST_SUITE_P(
    Lines, IntersectLines,
    testing::Values(
        // y = x and the line through (0, 10) and (10, 0).
        CrossingCase{"Slanted", 0, 0, 10, 10, 0, 10, 10, 0, 1, 0, -1, 10, 5, 5},
        CrossingCase{"AbVertical", 100, 50, 100, 300, 0, 0, 200, 100, 1000, kUnset, 0.5, 0, 100,
                     50},
        CrossingCase{"AbHorizontalCdVertical", 0, 40, 50, 40, 30, 0, 30, 90, 0, 40, 1000, kUnset,
                     30, 40},
        // A equal to B is the horizontal line through A.
        CrossingCase{"EqualPointsAreHorizontal", 20, 30, 20, 30, 0, 0, 10, 10, 0, 30, 1, 0, 30, 30},
        // A slanted line whose slope is 1000 is still told from a vertical one.
        CrossingCase{"SlopeOfAThousand", 0, 0, 1, 1000, 5, 0, 5, 10, 1000, 0, 1000, kUnset, 5,
                     5000},
        // Parallel lines: no crossing point; two vertical lines have put CX into AX2.
        CrossingCase{"ParallelSlanted", 0, 0, 10, 10, 0, 5, 10, 15, 1, 0, 1, 5, kUnset, kUnset},
        CrossingCase{"ParallelHorizontal", 0, 1, 9, 1, 0, 4, 9, 4, 0, 1, 0, 4, kUnset, kUnset},
        CrossingCase{"ParallelVertical", 3, 0, 3, 9, 7, 0, 7, 9, 1000, kUnset, 1000, kUnset, 7,
                     kUnset}),
    CaseName());

// (ex, ey) is the foot of the perpendicular from C to AB. aa1 and bb1 describe AB, and aa2 and bb2
// describe the perpendicular through C. Only a slanted AB sets them.
struct FootCase {
  const char* name;
  float ax, ay, bx, by, cx, cy;
  float ex, ey;
  float aa1, bb1, aa2, bb2;  // kUnset: the plane's ranges are left alone
};

class PerpendicularFoot : public testing::TestWithParam<FootCase> {};

TEST_P(PerpendicularFoot, FootAndItsMark) {
  const FootCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.AX = k.ax, c.AY = k.ay, c.BX = k.bx, c.BY = k.by, c.CX = k.cx, c.CY = k.cy;
  c.AA1 = c.BB1 = c.AA2 = c.BB2 = kUnset;
  mark_perpendicular_foot(c);
  EXPECT_FLOAT_EQ(c.EX, k.ex);
  EXPECT_FLOAT_EQ(c.EY, k.ey);
  EXPECT_FLOAT_EQ(c.AA1, k.aa1);
  EXPECT_FLOAT_EQ(c.BB1, k.bb1);
  EXPECT_FLOAT_EQ(c.AA2, k.aa2);
  EXPECT_FLOAT_EQ(c.BB2, k.bb2);
  // A disc of radius 2 in the page colour on the foot.
  ASSERT_EQ(h.of(Op::kCircle).size(), 1u) << h.dump();
  const DrawCmd d = h.of(Op::kCircle)[0];
  EXPECT_EQ(d.x1, std::round(k.ex));
  EXPECT_EQ(d.y1, std::round(k.ey));
  EXPECT_EQ(d.r, 2);
  // Colour 15 both outlines and fills the disc.
  EXPECT_EQ(d.color, 15);
  EXPECT_EQ(d.fill, 15);
  EXPECT_EQ(d.start, 0);
  EXPECT_EQ(d.end, 0);
}

// "HalfSlope": AB is y = 0.5x and the perpendicular through (0, 10) is y = -2x + 10, so they meet
// at x = 4, y = 2. For vertical or horizontal lines the foot takes the line's fixed coordinate and
// C's other one. Equal points count as vertical.
INSTANTIATE_TEST_SUITE_P(
    Lines, PerpendicularFoot,
    testing::Values(
        FootCase{"Diagonal", 0, 0, 10, 10, 0, 10, 5, 5, 1, 0, -1, 10},
        FootCase{"HalfSlope", 0, 0, 4, 2, 0, 10, 4, 2, 0.5, 0, -2, 10},
        FootCase{"Vertical", 100, 0, 100, 200, 40, 70, 100, 70, kUnset, kUnset, kUnset, kUnset},
        FootCase{"Horizontal", 0, 50, 90, 50, 30, 10, 30, 50, kUnset, kUnset, kUnset, kUnset},
        FootCase{"EqualPointsAreVertical", 20, 20, 20, 20, 5, 7, 20, 7, kUnset, kUnset, kUnset,
                 kUnset}),
    CaseName());

// A -1 in CX or CY marks the coordinate to find from the other. On a vertical or horizontal line
// the result takes the line's fixed coordinate and copies the other from C, even when that is -1.
struct LinePointCase {
  const char* name;
  float ax, ay, bx, by, cx, cy;
  float x1, y1;  // kUnset: left as it was
};

class PointOnLineAt : public testing::TestWithParam<LinePointCase> {};

TEST_P(PointOnLineAt, ThePointAtTheGivenCoordinate) {
  const LinePointCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.AX = k.ax, c.AY = k.ay, c.BX = k.bx, c.BY = k.by, c.CX = k.cx, c.CY = k.cy;
  c.X1 = c.Y1 = kUnset;
  point_on_line_at(c);
  EXPECT_FLOAT_EQ(c.X1, k.x1);
  EXPECT_FLOAT_EQ(c.Y1, k.y1);
  EXPECT_TRUE(h.cmds().empty());
}

// On y = x/2, CY = 25 gives x = 50 and CX = 40 gives y = 20. When both are -1, CY is the one
// solved for, so x = -4 gives y = -2. With no -1, X1 and Y1 are left alone.
INSTANTIATE_TEST_SUITE_P(
    Lines, PointOnLineAt,
    testing::Values(LinePointCase{"VerticalYGiven", 200, 100, 200, 400, -1, 250, 200, 250},
                    LinePointCase{"VerticalXGiven", 200, 100, 200, 400, 50, -1, 200, -1},
                    LinePointCase{"HorizontalXGiven", 100, 300, 500, 300, 250, -1, 250, 300},
                    LinePointCase{"HorizontalYGiven", 100, 300, 500, 300, -1, 7, -1, 300},
                    LinePointCase{"EqualPointsAreVertical", 60, 60, 60, 60, -1, 9, 60, 9},
                    LinePointCase{"SlantedYGiven", 0, 0, 100, 50, -1, 25, 50, 25},
                    LinePointCase{"SlantedXGiven", 0, 0, 100, 50, 40, -1, 40, 20},
                    LinePointCase{"BothMarkedTheXWins", 0, 0, 100, 50, -4, -1, -4, -2},
                    LinePointCase{"NeitherMarked", 0, 0, 100, 50, 10, 10, kUnset, kUnset}),
    CaseName());

// Slope (60 - 20) / (30 - 10) = 2 and intercept 20 - 2 * 10 = 0 stay in A and B, and x = 15 gives
// y = 30.
TEST(PointOnLineAt, LeavesSlopeAndInterceptOfASlantedLine) {
  Harness h;
  Ctx& c = h.c();
  c.AX = 10, c.AY = 20, c.BX = 30, c.BY = 60, c.CX = 15, c.CY = -1;
  point_on_line_at(c);
  EXPECT_FLOAT_EQ(c.A, 2);
  EXPECT_FLOAT_EQ(c.B, 0);
  EXPECT_FLOAT_EQ(c.Y1, 30);
}

// The segment runs from (zx0, zy0) to (zx1, zy1). TAKASA is the ellipse's height off the segment
// and KAKUDO the angle in degrees. The expected point carries its own tolerance.
struct EllipseCase {
  const char* name;
  float zx0, zy0, zx1, zy1, takasa, kakudo;
  float zx, zy, tolerance;
};

class PointOnSegmentEllipse : public testing::TestWithParam<EllipseCase> {};

TEST_P(PointOnSegmentEllipse, PointAtTheAngle) {
  const EllipseCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  // PI is zeroed so the check below shows that the routine sets it itself.
  c.PI = 0;
  c.ZX0 = k.zx0, c.ZY0 = k.zy0, c.ZX1 = k.zx1, c.ZY1 = k.zy1;
  c.TAKASA = k.takasa;
  c.KAKUDO = k.kakudo;
  point_on_segment_ellipse(c);
  EXPECT_NEAR(c.ZX, k.zx, k.tolerance);
  EXPECT_NEAR(c.ZY, k.zy, k.tolerance);
  // The ends on entry are kept; (ZX1, ZY1) now holds the point before the turn.
  EXPECT_EQ(c.ZX11, k.zx0);
  EXPECT_EQ(c.ZY11, k.zy0);
  EXPECT_EQ(c.ZX12, k.zx1);
  EXPECT_EQ(c.ZY12, k.zy1);
  EXPECT_EQ(c.ZX1, c.ZX3);
  EXPECT_EQ(c.ZY1, c.ZY3);
  EXPECT_FLOAT_EQ(c.RR, std::hypot(k.zx1 - k.zx0, k.zy1 - k.zy0) / 2);
  EXPECT_FLOAT_EQ(c.PI, 3.14159f);
  EXPECT_TRUE(h.cmds().empty());
}

// The segment from 100 to 300 at y = 500 has its centre at (200, 500). At 90 degrees the point is
// 50 px up the screen, at (200, 450). A negative height or a right-to-left segment puts it below,
// at (200, 550). "CircleAt45": 200 + 100 cos 45 = 270.71 and 500 - 70.71 = 429.29.
INSTANTIATE_TEST_SUITE_P(
    Lines, PointOnSegmentEllipse,
    testing::Values(EllipseCase{"At0", 100, 500, 300, 500, 50, 0, 300, 500, 1e-3},
                    EllipseCase{"At90", 100, 500, 300, 500, 50, 90, 200, 450, 1e-3},
                    EllipseCase{"At180", 100, 500, 300, 500, 50, 180, 100, 500, 1e-3},
                    EllipseCase{"At270", 100, 500, 300, 500, 50, 270, 200, 550, 1e-3},
                    EllipseCase{"NegativeHeightMirrors", 100, 500, 300, 500, -50, 90, 200, 550,
                                1e-3},
                    EllipseCase{"CircleAt45", 100, 500, 300, 500, 100, 45, 270.71, 429.29, 1e-2},
                    EllipseCase{"DownTheScreen", 100, 100, 100, 300, 30, 90, 130, 200, 1e-3},
                    EllipseCase{"RightToLeft", 300, 500, 100, 500, 50, 90, 200, 550, 1e-3}),
    CaseName());

// A zero-length segment must not throw at any of the four angles. It gives the first end, with RR
// and R at 0.
TEST(PointOnSegmentEllipse, EqualEndsGiveTheFirstEndWithoutAFault) {
  for (float kakudo : {0.f, 90.f, 180.f, 270.f}) {
    Harness h;
    Ctx& c = h.c();
    c.ZX0 = c.ZX1 = 150;
    c.ZY0 = c.ZY1 = 250;
    c.TAKASA = 40;
    c.KAKUDO = kakudo;
    ASSERT_NO_THROW(point_on_segment_ellipse(c));
    EXPECT_EQ(c.ZX, 150) << kakudo;
    EXPECT_EQ(c.ZY, 250) << kakudo;
    EXPECT_EQ(c.RR, 0);
    EXPECT_EQ(c.R, 0);
  }
}

}  // namespace
}  // namespace cw::test
