/*
 * Checks direction_angle and draw_dimension_arc. direction_angle gives the direction from (ZX0,
 * ZY0) to (ZX1, ZY1) in HHP as radians, counted upward on the screen, and in HH as degrees.
 * draw_dimension_arc draws a dotted half ellipse between the two ends: TAKASA sets the bulge,
 * HOUKOU the side and HABA the dot step. It then rewrites ZX0/ZY0 as the apex and ZX1/ZY1, ZX2/ZY2
 * as the ends, places the label AAA_s at the apex by the vertex-label rule at distance 0, and
 * clears the per-figure inputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "courseware/figures/dimension.h"
#include "tests/figures/figure_checks.h"

namespace cw {
namespace {

using test::Harness;

// Uses the float value 3.14159f widened to double, matching the lessons' stored PI.
constexpr double kPi = 3.14159f;

struct DirectionCase {
  float x, y;
  double radians, degrees;
};

TEST(DirectionAngle, AxesDiagonalAndTheOrigin) {
  // Screen y grows downward, so (0, −10) is π/2 and (10, 10) is 3π/2 + π/4 = 315°. A zero vector
  // gives π.
  const DirectionCase cases[] = {
      {10, 0, 0, 0},
      {0, -10, kPi / 2, 90},
      {-10, 0, kPi, 180},
      {0, 10, kPi * 3 / 2, 270},
      {10, 10, kPi * 3 / 2 + std::atan(1.0), 315},
      {-10, -10, kPi / 2 + std::atan(1.0), 135},
      {0, 0, kPi, 180},
  };
  for (const DirectionCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << k.x << ", " << k.y << ")");
    Harness h;
    Ctx& c = h.c();
    // PI is zeroed to show that direction_angle sets it.
    c.PI = 0;
    c.ZX0 = 0, c.ZY0 = 0, c.ZX1 = k.x, c.ZY1 = k.y;
    direction_angle(c);
    EXPECT_EQ(c.PI, 3.14159f);
    EXPECT_NEAR(c.HHP, k.radians, 2e-6);
    EXPECT_NEAR(c.HH, k.degrees, 1e-3);
    EXPECT_EQ(c.ZX1, k.x);  // nothing else changes
    EXPECT_TRUE(h.cmds().empty());
  }
}

// Sets up the segment and the arc's options; the label colour is 5, the dots' 0.
void set_arc(Ctx& c, Point p0, Point p1, float takasa, float houkou, float haba,
             const char* label = "") {
  c.ZX0 = static_cast<float>(p0.x), c.ZY0 = static_cast<float>(p0.y);
  c.ZX1 = static_cast<float>(p1.x), c.ZY1 = static_cast<float>(p1.y);
  c.TAKASA = takasa, c.HOUKOU = houkou, c.HABA = haba;
  c.CCC1 = 5, c.CCC2 = 0;
  c.AAA_s = sj(label);
}

// The arc routine draws its dots as circles, so every circle command is one dot.
std::vector<DrawCmd> dots(const Harness& h) { return h.of(Op::kCircle); }

struct ArcCase {
  const char* name;
  Point p0, p1;
  float houkou, haba;
  size_t dots;
  Point first_dot, last_dot, apex;
  // The cases expect HOUKOU 1 to put the apex on the right-hand side of the direction from the
  // first end to the second, and −1 on the left. HOUKOU −1 and 0 draw from the second end back to
  // the first, and 0 places the label down on the inner side.
  double label_theta;  // direction of the label from the apex
};

TEST(DimensionArc, DotsApexAndLabel) {
  const ArcCase cases[] = {
      {"below, step 30", {100, 300}, {300, 300}, 1, 30, 7, {100, 300}, {300, 300}, {200, 320},
       kPi * 3 / 2},
      {"above, step 30", {100, 300}, {300, 300}, -1, 30, 7, {300, 300}, {100, 300}, {200, 280},
       kPi / 2},
      {"above, label inside", {100, 300}, {300, 300}, 0, 30, 7, {300, 300}, {100, 300},
       {200, 280}, kPi * 3 / 2},
      {"step 5", {100, 300}, {300, 300}, 1, 5, 37, {100, 300}, {300, 300}, {200, 320},
       kPi * 3 / 2},
      {"step 8 stops short", {100, 300}, {300, 300}, 1, 8, 23, {100, 300}, {299.76, 301.40},
       {200, 320}, kPi * 3 / 2},
      {"step 40 stops short", {100, 300}, {300, 300}, -1, 40, 5, {300, 300}, {106.03, 293.16},
       {200, 280}, kPi / 2},
      // Going down the page, the right-hand side is the screen's left.
      {"vertical, right side", {300, 100}, {300, 300}, 1, 30, 7, {300, 100}, {300, 300},
       {280, 200}, kPi},
      {"vertical, left side", {300, 100}, {300, 300}, -1, 30, 7, {300, 300}, {300, 100},
       {320, 200}, 0},
  };
  for (const ArcCase& k : cases) {
    SCOPED_TRACE(k.name);
    const test::GlyphOffset g = test::glyph_offset("5cm");
    Harness h;
    Ctx& c = h.c();
    set_arc(c, k.p0, k.p1, 20, k.houkou, k.haba, "5cm");
    c.AAAX = 3, c.AAAY = -2;
    draw_dimension_arc(c);

    // Dot counts grow as the step shrinks (30 → 7, 8 → 23, 5 → 37). A step that does not divide
    // the path stops short of the second end.
    const auto d = dots(h);
    ASSERT_EQ(d.size(), k.dots);
    for (const DrawCmd& dot : d) {
      EXPECT_EQ(dot.r, 0.5);
      EXPECT_EQ(dot.color, 0);
      EXPECT_EQ(dot.fill, 0);
      EXPECT_EQ(dot.start, 0);
      EXPECT_EQ(dot.end, 0);
    }
    EXPECT_NEAR(d.front().x1, k.first_dot.x, 0.501);
    EXPECT_NEAR(d.front().y1, k.first_dot.y, 0.501);
    EXPECT_NEAR(d.back().x1, k.last_dot.x, 0.501);
    EXPECT_NEAR(d.back().y1, k.last_dot.y, 0.501);
    // Every dot lies on the half ellipse over the segment, on the apex's side.
    const double mx = (k.p0.x + k.p1.x) / 2, my = (k.p0.y + k.p1.y) / 2;
    for (const DrawCmd& dot : d) {
      // This is the dot product of a dot's offset and the apex's offset from the midpoint. It
      // stays at or above −1 when the dot is on the apex's side, allowing a pixel of rounding.
      const double off = (dot.x1 - mx) * (k.apex.x - mx) + (dot.y1 - my) * (k.apex.y - my);
      EXPECT_GE(off, -1) << to_string(dot);
    }

    // The apex moves into ZX0/ZY0, which shifts the ends into ZX1/ZY1 and ZX2/ZY2.
    EXPECT_NEAR(c.ZX0, k.apex.x, 1e-3);
    EXPECT_NEAR(c.ZY0, k.apex.y, 1e-3);
    EXPECT_EQ(c.ZX1, k.p0.x);
    EXPECT_EQ(c.ZY1, k.p0.y);
    EXPECT_EQ(c.ZX2, k.p1.x);
    EXPECT_EQ(c.ZY2, k.p1.y);
    EXPECT_EQ(c.TAKASA, 20);

    const test::Corner at = test::label_corner(k.apex.x, k.apex.y, k.label_theta, 0, g.width);
    // The label's corner follows label_corner at distance 0 from the apex, shifted by AAAY −2 and
    // AAAX 3.
    EXPECT_NEAR(c.Y, at.y - 2, 1e-2);
    EXPECT_NEAR(c.X - c.LLT, at.x + 3, 1e-2);
    const auto texts = test::page_texts(h);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().color, 5);

    EXPECT_EQ(c.AAA_s, "");
    EXPECT_EQ(c.ITI, 0);
    EXPECT_EQ(c.NAGASA, 0);
    EXPECT_EQ(c.AAAX, 0);
    EXPECT_EQ(c.AAAY, 0);
    EXPECT_EQ(c.MU_DO, 0);
    EXPECT_EQ(c.HOUKOU, k.houkou);
    EXPECT_EQ(c.HABA, k.haba);
    EXPECT_EQ(c.rt.draw_width(), 3);
  }
}

// Below the apex: 200 − 30/2 = 185, with the top at 320. Above it: 280 − 22·2 = 236.
TEST(DimensionArc, LabelOfThirtyPixelsCentredUnderOrOverTheApex) {
  // The worked example: a label 30 px wide.
  const test::Corner below = test::label_corner(200, 320, kPi * 3 / 2, 0, 30);
  EXPECT_NEAR(below.x, 185, 1e-3);
  EXPECT_NEAR(below.y, 320, 1e-3);
  const test::Corner above = test::label_corner(200, 280, kPi / 2, 0, 30);
  EXPECT_NEAR(above.x, 185, 1e-3);
  EXPECT_NEAR(above.y, 236, 1e-3);
}

TEST(DimensionArc, BulgeConversion) {
  struct Case {
    float takasa, px;
  };
  // Per the cases, values under 16 are multiplied by 16 (1 → 16, 15 → 240), while 16 and 20 stay
  // as pixels. −10 becomes 10 and 0 stays flat.
  const Case cases[] = {{1, 16}, {0.5, 8}, {15, 240}, {16, 16}, {20, 20}, {-10, 10}, {0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.takasa);
    Harness h;
    Ctx& c = h.c();
    // A step of 90 leaves three dots, so the middle dot sits at the apex.
    set_arc(c, {100, 500}, {300, 500}, k.takasa, 1, 90);
    draw_dimension_arc(c);
    EXPECT_EQ(c.TAKASA, k.px);
    EXPECT_NEAR(c.ZY0, 500 + k.px, 1e-3);  // the apex, below the segment
    const auto d = dots(h);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_NEAR(d[1].y1, 500 + k.px, 0.501);
  }
}

TEST(DimensionArc, FlatArcIsADottedLineCrowdedAtTheEnds) {
  Harness h;
  Ctx& c = h.c();
  set_arc(c, {100, 300}, {300, 300}, 0, 1, 10, "x");
  draw_dimension_arc(c);
  const auto d = dots(h);
  ASSERT_EQ(d.size(), 19u);
  for (const DrawCmd& dot : d) EXPECT_EQ(dot.y1, 300);
  // From the first end to the second; the gaps grow towards the middle.
  EXPECT_EQ(d.front().x1, 100);
  EXPECT_EQ(d.back().x1, 300);
  // Flat arcs do not space dots evenly: the first gap is smaller than the gap by the middle.
  EXPECT_LT(d[1].x1 - d[0].x1, d[9].x1 - d[8].x1);
  EXPECT_NEAR(c.ZX0, 200, 1e-3);
  EXPECT_NEAR(c.ZY0, 300, 1e-3);
  EXPECT_NEAR(c.Y, 300, 1e-3);  // the label under the midpoint
}

TEST(DimensionArc, PageColouredDotsAndNoLabel) {
  Harness h;
  Ctx& c = h.c();
  set_arc(c, {100, 300}, {300, 300}, 20, 1, 30);
  c.CCC2 = 15;
  draw_dimension_arc(c);
  for (const DrawCmd& dot : dots(h)) EXPECT_EQ(dot.color, 15);
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(dots(h).size(), 7u);
}

TEST(DimensionArc, EqualEndsDrawNothing) {
  Harness h;
  Ctx& c = h.c();
  set_arc(c, {150, 150}, {150, 150}, 20, 1, 30, "5cm");
  c.ITI = 1, c.NAGASA = 5, c.AAAX = 4, c.AAAY = 4, c.MU_DO = 1;
  ASSERT_NO_THROW(draw_dimension_arc(c));
  EXPECT_TRUE(h.cmds().empty());
  EXPECT_EQ(c.ZX0, 150);
  EXPECT_EQ(c.ZY0, 150);
  EXPECT_EQ(c.ZX2, 150);
  EXPECT_EQ(c.AAA_s, "");
  EXPECT_EQ(c.ITI, 0);
  EXPECT_EQ(c.NAGASA, 0);
  EXPECT_EQ(c.AAAX, 0);
  EXPECT_EQ(c.AAAY, 0);
  EXPECT_EQ(c.MU_DO, 0);
}

TEST(DimensionArc, StepOfZeroOrLessDrawsOnlyTheLabel) {
  // NaN fails the positive test, like 0 and −5, so it draws no dots. 1e-30 is positive but too
  // small to advance, leaving one dot. The label is still drawn in every case.
  for (float haba : {0.0f, -5.0f, std::nanf(""), 1e-30f}) {
    SCOPED_TRACE(haba);
    Harness h;
    Ctx& c = h.c();
    set_arc(c, {100, 300}, {300, 300}, 20, 1, haba, "a");
    ASSERT_NO_THROW(draw_dimension_arc(c));
    // A step too small to move on draws its first dot only.
    EXPECT_EQ(dots(h).size(), haba > 0 ? 1u : 0u);
    EXPECT_NEAR(c.ZY0, 320, 1e-3);
    EXPECT_FALSE(test::page_texts(h).empty());
    EXPECT_EQ(c.AAA_s, "");
  }
}

}  // namespace
}  // namespace cw
