/*
 * Tests draw_equal_ticks and draw_chevrons, both on the segment from (AX,AY) to (BX,BY). The tick
 * marks are strokes across the segment, each 2 * NAGASA long, placed from the midpoint shifted by
 * ITI and spaced AIDA apart, and AIDA is left scaled by the count. The chevrons are open
 * arrowheads pointing towards B, starting at the point that divides the segment in the ratio A : B
 * and set 16 px apart. Both take the count from HONSU and clamp it, and draw in colour CCC2.
 */
#include <gtest/gtest.h>

#include <vector>

#include "courseware/figures/ticks.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// Sets the two ends of the segment that both drawing calls read.
void set_segment(Ctx& c, float ax, float ay, float bx, float by) {
  c.AX = ax, c.AY = ay, c.BX = bx, c.BY = by;
}

struct TickCase {
  const char* name;
  float aida, iti, honsu;
  // On the segment from x 100 to 300 the midpoint is 200, and stroke i (from 1) lands at 200 + ITI
  // + i * AIDA. With AIDA 8 and ITI -12 this gives 196 and 204.
  std::vector<double> xs;  // where the strokes cross the segment y = 200
  // AIDA becomes the spacing used times (count + 1): 8 with two strokes leaves 24, and 8 with six
  // leaves 56.
  float aida_after, honsu_after;
};

TEST(EqualTicks, StrokesAcrossAHorizontalSegment) {
  // Counts below 0 or above 6 become 1. A count of 0 draws one stroke but stays 0, and 2.5 draws
  // its whole part. Spacings of 0, 31 and 32 are replaced by 8, while 30 and -8 are kept; -8 steps
  // back towards A.
  const TickCase cases[] = {
      {"two", 8, 0, 2, {208, 216}, 24, 2},
      {"two, centred", 8, -12, 2, {196, 204}, 24, 2},
      {"zero still draws one", 8, 0, 0, {208}, 16, 0},
      {"below 0", 8, 0, -1, {208}, 16, 1},
      {"above 6", 8, 0, 7, {208}, 16, 1},
      {"whole part of the count", 8, 0, 2.5, {208, 216}, 24, 2.5},
      {"six", 8, 0, 6, {208, 216, 224, 232, 240, 248}, 56, 6},
      {"spacing 0", 0, 0, 1, {208}, 16, 1},
      {"spacing 31", 31, 0, 1, {208}, 16, 1},
      {"spacing 30", 30, 0, 1, {230}, 60, 1},
      {"negative spacing", -8, 0, 2, {192, 184}, -24, 2},
  };
  for (const TickCase& k : cases) {
    SCOPED_TRACE(k.name);
    Harness h;
    Ctx& c = h.c();
    set_segment(c, 100, 200, 300, 200);
    c.AIDA = k.aida, c.ITI = k.iti, c.HONSU = k.honsu, c.NAGASA = 10, c.CCC2 = 3;
    draw_equal_ticks(c);
    const auto lines = h.of(Op::kLine);
    ASSERT_EQ(lines.size(), k.xs.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].x1, k.xs[i]);
      EXPECT_EQ(lines[i].x2, k.xs[i]);
      // Each stroke reaches NAGASA = 10 to either side of the segment, from y 190 to 210, with the
      // harness's pen 3.
      EXPECT_EQ(lines[i].y1, 190);
      EXPECT_EQ(lines[i].y2, 210);
      EXPECT_EQ(lines[i].color, 3);
      EXPECT_EQ(lines[i].pen, 3);
    }
    EXPECT_EQ(c.AIDA, k.aida_after);
    EXPECT_EQ(c.HONSU, k.honsu_after);
    // Nothing is reset and the pen is untouched.
    EXPECT_EQ(c.ITI, k.iti);
    EXPECT_EQ(c.NAGASA, 10);
    EXPECT_EQ(c.CCC2, 3);
    EXPECT_TRUE(h.of(Op::kPen).empty());
  }
}

// The spacing that is left over feeds the next call. 24 places the strokes at 224 and 248. 32 is
// above 30, so it falls back to 8 and the stroke sits at 208.
TEST(EqualTicks, SecondCallUsesTheSpacingTheFirstLeft) {
  Harness h;
  Ctx& c = h.c();
  set_segment(c, 100, 200, 300, 200);
  c.AIDA = 8, c.ITI = 0, c.HONSU = 2, c.NAGASA = 10;
  draw_equal_ticks(c);
  h.clear();
  draw_equal_ticks(c);  // AIDA is 24 now
  auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, 224);
  EXPECT_EQ(lines[1].x1, 248);

  // After three strokes of 8 the spacing is 32, which the next call replaces by 8.
  c.AIDA = 8, c.HONSU = 3;
  draw_equal_ticks(c);
  EXPECT_EQ(c.AIDA, 32);
  h.clear();
  c.HONSU = 1;
  draw_equal_ticks(c);
  lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 208);
}

// On the segment from (100,100) to (100,300) the stroke crosses at y 200 + 8. It runs from x 110
// to 90, perpendicular to the segment.
TEST(EqualTicks, StrokeOnAVerticalSegment) {
  Harness h;
  Ctx& c = h.c();
  set_segment(c, 100, 100, 100, 300);
  c.AIDA = 8, c.ITI = 0, c.HONSU = 1, c.NAGASA = 10, c.CCC2 = 3;
  draw_equal_ticks(c);
  const auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 110);
  EXPECT_EQ(lines[0].y1, 208);
  EXPECT_EQ(lines[0].x2, 90);
  EXPECT_EQ(lines[0].y2, 208);
}

// With both ends equal, D is 0 and no command is issued; the call is expected not to throw.
TEST(EqualTicks, EqualEndsDrawNothing) {
  Harness h;
  Ctx& c = h.c();
  set_segment(c, 150, 150, 150, 150);
  c.AIDA = 8, c.ITI = 0, c.HONSU = 2, c.NAGASA = 10;
  ASSERT_NO_THROW(draw_equal_ticks(c));
  EXPECT_TRUE(h.cmds().empty());
  EXPECT_EQ(c.D, 0);
}

struct ChevronCase {
  const char* name;
  float a, b, honsu;
  // For ratio 1 : 3 the dividing point is 100 + 200 * 1/4 = 150, so the first tip is at 166. For 1
  // : 1 it is 200 + 16 = 216.
  double first_tip;  // x of the first tip on the segment y = 200
  size_t count;
  float honsu_after;
};

TEST(Chevrons, OpenArrowheadsSixteenPixelsApart) {
  // Counts of 0, below 0 or above 6 all draw one chevron and leave HONSU at 1, unlike
  // draw_equal_ticks, where 0 stays 0.
  const ChevronCase cases[] = {
      {"two from the midpoint", 1, 1, 2, 216, 2, 2},
      {"zero draws one", 1, 1, 0, 216, 1, 1},
      {"below 0", 1, 1, -3, 216, 1, 1},
      {"above 6", 1, 1, 7, 216, 1, 1},
      {"ratio 1 : 3", 1, 3, 3, 166, 3, 3},
  };
  for (const ChevronCase& k : cases) {
    SCOPED_TRACE(k.name);
    Harness h;
    Ctx& c = h.c();
    set_segment(c, 100, 200, 300, 200);
    c.A = k.a, c.B = k.b, c.NAGASA = 10, c.HONSU = k.honsu, c.CCC2 = 7;
    draw_chevrons(c);
    const auto lines = h.of(Op::kLine);
    ASSERT_EQ(lines.size(), 2 * k.count);
    for (size_t i = 0; i < k.count; ++i) {
      const double tip = k.first_tip + 16.0 * i;
      const DrawCmd& lower = lines[2 * i];
      const DrawCmd& upper = lines[2 * i + 1];
      // Each arm starts NAGASA back along the segment and 5 px to one side, and the arm below the
      // segment is drawn first.
      EXPECT_EQ(lower.x1, tip - 10);
      EXPECT_EQ(lower.y1, 205);
      EXPECT_EQ(upper.x1, tip - 10);
      EXPECT_EQ(upper.y1, 195);
      for (const DrawCmd* d : {&lower, &upper}) {
        EXPECT_EQ(d->x2, tip);
        EXPECT_EQ(d->y2, 200);
        EXPECT_EQ(d->color, 7);
      }
    }
    EXPECT_EQ(c.HONSU, k.honsu_after);
    EXPECT_EQ(c.NAGASA, 10);
  }
}

// On an upward segment the midpoint is y 200, so the tip sits at 184 and both arms start at 194, 5
// px to either side of x 300.
TEST(Chevrons, PointTowardsTheSecondEndOnAnySegment) {
  Harness h;
  Ctx& c = h.c();
  set_segment(c, 300, 300, 300, 100);  // upwards
  c.A = 1, c.B = 1, c.NAGASA = 10, c.HONSU = 1, c.CCC2 = 0;
  draw_chevrons(c);
  const auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x2, 300);
  EXPECT_EQ(lines[0].y2, 184);  // the tip, 16 px above the midpoint
  EXPECT_EQ(lines[0].y1, 194);  // the stroke ends 10 px behind it
  EXPECT_EQ(lines[1].y1, 194);
  EXPECT_EQ(std::abs(lines[0].x1 - lines[1].x1), 10);
}

// Equal ends, A + B = 0 and 0 : 0 each draw nothing. HONSU still goes from 0 to 1, so the count is
// clamped before these cases return.
TEST(Chevrons, DegenerateSegmentOrRatioDrawsNothing) {
  struct Case {
    float ax, bx, a, b;
  };
  for (const Case& k : {Case{150, 150, 1, 1}, Case{100, 300, 1, -1}, Case{100, 300, 0, 0}}) {
    Harness h;
    Ctx& c = h.c();
    set_segment(c, k.ax, 200, k.bx, 200);
    c.A = k.a, c.B = k.b, c.NAGASA = 10, c.HONSU = 0;
    ASSERT_NO_THROW(draw_chevrons(c));
    EXPECT_TRUE(h.cmds().empty());
    EXPECT_EQ(c.HONSU, 1);
  }
}

}  // namespace
}  // namespace cw
