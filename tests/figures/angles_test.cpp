/*
 * Checks the angle routines against a test harness's context and recorded draw commands.
 * compute_ray_angles reads the vertex (ZX0, ZY0), the ends of the first and second rays and the
 * exchange flag ITI, and writes the ray directions HH3 and HH4, the fractions HH1 and HH2 and the
 * bisector HH5. angle_degrees_text, draw_vertex_label, draw_right_angle_mark and draw_angle_arcs
 * work from those same fields. Each case fills the shared Ctx with set_angle, calls one routine
 * and compares the fields it leaves behind, the drawing it records and which inputs it resets to
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "courseware/figures/angles.h"
#include "tests/figures/figure_checks.h"

namespace cw {
namespace {

using test::Harness;

// Holds the float value 3.14159f widened to double, so expected angles carry the same rounding as
// the lessons' single-precision PI, not a more exact pi.
constexpr double kPi = 3.14159f;  // the lessons' PI as stored

// Writes the vertex, the first ray's end, the second ray's end and ITI. The cases use ITI -1 to
// exchange the two rays, and 0 or 1 to keep their order.
void set_angle(Ctx& c, float x0, float y0, float x1, float y1, float x2, float y2, float iti) {
  c.ZX0 = x0, c.ZY0 = y0, c.ZX1 = x1, c.ZY1 = y1, c.ZX2 = x2, c.ZY2 = y2, c.ITI = iti;
}

// Expected values are listed in the order HH3, HH4, HH1, HH2, HH5. The fractions follow 1 minus
// the direction over a full turn: direction 0 gives 1, π/2 gives 0.75, and 3π/2 gives 0.25.
struct RayCase {
  const char* name;
  float x1, y1, x2, y2, iti;
  double hh3, hh4, hh1, hh2, hh5;
  const char* degrees;
};

TEST(RayAngles, DirectionsFractionsBisectorAndDegrees) {
  // The bisector is the mean of HH3 and HH4, with HH4 raised by a full turn when it lies below
  // HH3. In "down, right", 3π/2 and 0 become 3π/2 and 2π, giving 7π/4. A zero-length ray counts as
  // direction π.
  const RayCase cases[] = {
      {"right, up", 528, 300, 400, 172, 0, 0, kPi / 2, 1, 0.75, kPi / 4, "90"},
      {"right, up exchanged", 528, 300, 400, 172, -1, kPi / 2, 0, 0.75, 1, kPi * 5 / 4, "270"},
      {"down, right", 400, 428, 528, 300, 0, kPi * 3 / 2, 0, 0.25, 1, kPi * 7 / 4, "90"},
      {"up right, left", 432, 172, 240, 300, 0, 1.325816, kPi, 0.788990, 0.5, 2.233703, "104"},
      {"one direction", 528, 300, 528, 300, 0, 0, 0, 1, 1, 0, "0"},
      {"zero length", 400, 300, 528, 300, 0, kPi, 0, 0.5, 1, kPi * 3 / 2, "180"},
      {"ITI 1 keeps the order", 528, 300, 400, 172, 1, 0, kPi / 2, 1, 0.75, kPi / 4, "90"},
  };
  for (const RayCase& k : cases) {
    SCOPED_TRACE(k.name);
    Harness h;
    Ctx& c = h.c();
    // compute_ray_angles sets PI itself, so PI is zeroed first to show that the routine writes it.
    c.PI = 0;
    set_angle(c, 400, 300, k.x1, k.y1, k.x2, k.y2, k.iti);
    compute_ray_angles(c);
    EXPECT_EQ(c.PI, 3.14159f);
    EXPECT_NEAR(c.HH3, k.hh3, 2e-6);
    EXPECT_NEAR(c.HH4, k.hh4, 2e-6);
    EXPECT_NEAR(c.HH1, k.hh1, 2e-6);
    EXPECT_NEAR(c.HH2, k.hh2, 2e-6);
    EXPECT_NEAR(c.HH5, k.hh5, 2e-6);
    EXPECT_EQ(c.ITI, k.iti);

    // The degrees are the sweep from the first ray round to the second. For "up right, left" that
    // is π − 1.325816 ≈ 1.8158 rad ≈ 104.04°, which is written as "104".
    angle_degrees_text(c);
    EXPECT_EQ(c.KAKUDO_s, k.degrees);
    EXPECT_EQ(c.A_s, k.degrees);
    EXPECT_EQ(c.ITI, k.iti);
    // These two routines only compute and must record no drawing.
    EXPECT_TRUE(h.cmds().empty());
  }
}

// Axis rays must give exact float quarter turns of the stored PI, not values carrying an
// arctangent's rounding error.
TEST(RayAngles, AxisRaysGiveExactQuarterTurnsOfPi) {
  Harness h;
  Ctx& c = h.c();
  set_angle(c, 400, 300, 400, 172, 400, 428, 0);  // up, down
  compute_ray_angles(c);
  EXPECT_EQ(c.HH3, static_cast<float>(kPi * 1 / 2));
  EXPECT_EQ(c.HH4, static_cast<float>(kPi * 3 / 2));
  // HHP keeps the second ray's direction as computed before any exchange, so under ITI -1 it still
  // reads 3π/2 while HH3 also takes that value.
  EXPECT_EQ(c.HHP, c.HH4);  // the second ray's direction, before any exchange
  c.ITI = -1;
  compute_ray_angles(c);
  EXPECT_EQ(c.HHP, static_cast<float>(kPi * 3 / 2));
  EXPECT_EQ(c.HH3, static_cast<float>(kPi * 3 / 2));
}

TEST(RayAngles, DegreesRoundToATenth) {
  Harness h;
  Ctx& c = h.c();
  set_angle(c, 240, 240, 400, 240, 400, 112, 0);
  angle_degrees_text(c);
  EXPECT_NEAR(c.HH, 38.6598, 1e-4);
  EXPECT_NEAR(c.HH5, 0.674740, 1e-6);
  EXPECT_EQ(c.KAKUDO_s, "38.7");
  EXPECT_EQ(c.A_s, "38.7");
}

// angle_degrees_text leaves the sweep in HH5. With the exchange, π/2 runs round to 0 + 2π, a sweep
// of 3π/2, or 270°.
TEST(RayAngles, ExchangedRaysGiveTheOtherAngle) {
  Harness h;
  Ctx& c = h.c();
  set_angle(c, 400, 300, 528, 300, 400, 172, -1);
  angle_degrees_text(c);
  EXPECT_NEAR(c.HH4, 2 * kPi, 2e-6);
  EXPECT_NEAR(c.HH5, kPi * 3 / 2, 2e-6);
  EXPECT_NEAR(c.HH, 270, 1e-4);
}

TEST(RayAngles, BisectorPastAFullTurnWhenTheSweepCrossesZero) {
  Harness h;
  Ctx& c = h.c();
  // First ray at about 6.0 rad (just below the right), the second at about 5.9: the sweep runs
  // nearly all the way round, and its bisector lies opposite their mean.
  set_angle(c, 0, 0, 1000 * std::cos(6.0), -1000 * std::sin(6.0), 1000 * std::cos(5.9),
            -1000 * std::sin(5.9), 0);
  compute_ray_angles(c);
  EXPECT_NEAR(c.HH3, 6.0, 1e-5);
  EXPECT_NEAR(c.HH4, 5.9, 1e-5);
  // (6.0 + 5.9 + 2π) / 2 = 9.09159. The bisector can exceed 2π and is not reduced into a single
  // turn.
  EXPECT_NEAR(c.HH5, 9.09159, 1e-5);
}

// --- vertex labels

struct LabelCase {
  const char* name;
  float x1, y1, x2, y2, iti, nagasa, aaax, aaay;
  const char* label;
  // The label's direction from the vertex: the bisector after any exchange.
  double theta;  // the expected bisector
  // The fraction label is expected to stand 40 high on each side of its centre line; every other
  // label stands 22.
  double half_height;
};

TEST(VertexLabel, StandsBeyondTheAnchorOnTheBisector) {
  // Rays along the left and right lines give the bisector 3π/2 (down), or π/2 once exchanged. Rays
  // pointing up and down give π, or 2π when exchanged. The rays at 0 and π/4 give π/8.
  const LabelCase cases[] = {
      {"down", 300, 300, 500, 300, 0, 0, 0, 0, "AB", kPi * 3 / 2, 22},
      {"up, exchanged", 300, 300, 500, 300, -1, 10, 0, 0, "AB", kPi / 2, 22},
      {"left", 400, 200, 400, 400, 0, 15, 0, 0, "C", kPi, 22},
      {"right", 400, 200, 400, 400, -1, 15, 0, 0, "C", 2 * kPi, 22},
      {"right, fraction", 400, 200, 400, 400, -1, 0, 0, 0, "ﾀ1/2ﾀ", 2 * kPi, 40},
      {"offset", 300, 300, 500, 300, 0, 0, 5, -3, "x", kPi * 3 / 2, 22},
      {"trail byte like the fraction mark", 300, 300, 500, 300, 0, 0, 0, 0, "ぢ", kPi * 3 / 2,
       22},
      {"diagonal", 528, 300, 528, 172, 0, 50, 0, 0, "45%", kPi / 8, 22},
  };
  for (const LabelCase& k : cases) {
    SCOPED_TRACE(k.name);
    const test::GlyphOffset g = test::glyph_offset(k.label);
    Harness h;
    Ctx& c = h.c();
    set_angle(c, 400, 300, k.x1, k.y1, k.x2, k.y2, k.iti);
    // CCC1 is the label colour, checked on each drawn glyph below.
    c.NAGASA = k.nagasa, c.AAAX = k.aaax, c.AAAY = k.aaay, c.CCC1 = 5;
    // Label text goes through sj, the same conversion glyph_offset applies, so the drawn glyph and
    // the measured offset come from one label string.
    c.AAA_s = sj(k.label);
    draw_vertex_label(c);
    EXPECT_NEAR(c.HH5, k.theta, 2e-6);
    EXPECT_EQ(c.LLT, g.width);
    const test::Corner at =
        test::label_corner(400, 300, k.theta, k.nagasa, g.width, k.half_height);
    // Y stays at the label's top; X ends the label.
    EXPECT_NEAR(c.Y, at.y + k.aaay, 1e-3);
    EXPECT_NEAR(c.X - c.LLT, at.x + k.aaax, 1e-3);
    const auto texts = test::page_texts(h);
    ASSERT_FALSE(texts.empty());
    // Drawn positions are compared within half a pixel, because the page receives whole-pixel
    // coordinates.
    EXPECT_NEAR(texts.front().x1, at.x + k.aaax + g.dx, 0.501);
    EXPECT_NEAR(texts.front().y1, at.y + k.aaay + g.dy, 0.501);
    for (const DrawCmd& d : texts) EXPECT_EQ(d.color, 5);
    // After drawing, the routine clears ITI, NAGASA, AAAX, AAAY, MU_DO and the label text, so the
    // next figure starts from the defaults.
    EXPECT_EQ(c.ITI, 0);
    EXPECT_EQ(c.NAGASA, 0);
    EXPECT_EQ(c.AAAX, 0);
    EXPECT_EQ(c.AAAY, 0);
    EXPECT_EQ(c.MU_DO, 0);
    EXPECT_EQ(c.AAA_s, "");
  }
}

// Under the vertex (3π/2, distance 0): x = 400 − 30·(1 − 0)/2 = 385, and y = 300 − 22·(1 − 1) =
// 300. Over the vertex (π/2, distance 10): the anchor is at y 290, so the top is 290 − 22·2 = 246.
TEST(VertexLabel, TextOfThirtyPixelsStandsCentredUnderOrOverTheVertex) {
  // The worked example: a label 30 px wide, its box 44 px high.
  EXPECT_NEAR(test::label_corner(400, 300, kPi * 3 / 2, 0, 30).x, 385, 1e-3);
  EXPECT_NEAR(test::label_corner(400, 300, kPi * 3 / 2, 0, 30).y, 300, 1e-3);
  EXPECT_NEAR(test::label_corner(400, 300, kPi / 2, 10, 30).y, 246, 1e-3);
}

TEST(VertexLabel, EmptyLabelDrawsNothingButResetsEverything) {
  Harness h;
  Ctx& c = h.c();
  // LLT, II and TII are given values that the routine must either clear (LLT) or leave alone (II,
  // TII).
  set_angle(c, 400, 300, 300, 300, 500, 300, -1);
  c.NAGASA = 12, c.AAAX = 3, c.AAAY = 4, c.MU_DO = 1, c.LLT = 99;
  c.II = 7, c.TII = 9;
  draw_vertex_label(c);
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(c.LLT, 0);
  EXPECT_EQ(c.ITI, 0);
  EXPECT_EQ(c.NAGASA, 0);
  EXPECT_EQ(c.AAAX, 0);
  EXPECT_EQ(c.AAAY, 0);
  EXPECT_EQ(c.MU_DO, 0);
  // The polygon labels' loop counters survive.
  EXPECT_EQ(c.II, 7);
  EXPECT_EQ(c.TII, 9);
}

// MU_DO 1 switches to a renderer that draws 15-size glyphs, one text command per character of
// "AB". It clears MU_DO afterwards and leaves the draw width at 3.
TEST(VertexLabel, MuDoOneUsesThePlainLabelRenderer) {
  Harness h;
  Ctx& c = h.c();
  set_angle(c, 400, 300, 300, 300, 500, 300, 0);
  c.MU_DO = 1;
  c.AAA_s = "AB";
  c.CCC1 = 3;
  draw_vertex_label(c);
  const auto texts = test::page_texts(h);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].font.size, 15);  // the label renderer's glyphs
  EXPECT_EQ(c.MU_DO, 0);
  EXPECT_EQ(c.rt.draw_width(), 3);
}

// --- right-angle marks

struct MarkCase {
  const char* name;
  float x1, y1, x2, y2, iti, nagasa;
  // Points of the expected polyline: NAGASA out along the HH4 ray, the square's far corner, then
  // NAGASA out along HH3.
  Point first, corner, last;  // the polyline: along the HH4 ray, opposite corner, along HH3
};

TEST(RightAngleMark, TwoStrokesCloseASquareInTheCorner) {
  // The far corner is the vertex plus both ray directions scaled by NAGASA. At 45° and 135° with
  // NAGASA 25, this is (400, 300 − 2·17.68) = (400, 264.64). Exchanging the rays reverses the
  // order of the points.
  const MarkCase cases[] = {
      {"right, up", 528, 300, 400, 172, 0, 25, {400, 275}, {425, 275}, {425, 300}},
      {"exchanged", 528, 300, 400, 172, -1, 25, {425, 300}, {425, 275}, {400, 275}},
      {"turned by 45 degrees", 464, 236, 336, 236, 0, 25, {382.32, 282.32}, {400, 264.64},
       {417.68, 282.32}},
      {"down, left", 400, 428, 272, 300, 0, 40, {360, 300}, {360, 340}, {400, 340}},
  };
  for (const MarkCase& k : cases) {
    SCOPED_TRACE(k.name);
    Harness h;
    Ctx& c = h.c();
    set_angle(c, 400, 300, k.x1, k.y1, k.x2, k.y2, k.iti);
    c.NAGASA = k.nagasa;
    c.CCC2 = 5;
    draw_right_angle_mark(c);
    EXPECT_NEAR(c.ZX4, k.first.x, 0.01);
    EXPECT_NEAR(c.ZY4, k.first.y, 0.01);
    EXPECT_NEAR(c.ZX5, k.corner.x, 0.01);
    EXPECT_NEAR(c.ZY5, k.corner.y, 0.01);
    EXPECT_NEAR(c.ZX3, k.last.x, 0.01);
    EXPECT_NEAR(c.ZY3, k.last.y, 0.01);
    const auto polylines = h.of(Op::kConnect);
    ASSERT_EQ(polylines.size(), 1u);
    const DrawCmd& d = polylines[0];
    EXPECT_EQ(d.color, 5);
    EXPECT_EQ(d.fill, -1);
    ASSERT_EQ(d.pts.size(), 3u);
    // Polyline points are the computed ZX/ZY values rounded to whole pixels.
    EXPECT_EQ(d.pts[0].x, std::round(k.first.x));
    EXPECT_EQ(d.pts[0].y, std::round(k.first.y));
    EXPECT_EQ(d.pts[1].x, std::round(k.corner.x));
    EXPECT_EQ(d.pts[1].y, std::round(k.corner.y));
    EXPECT_EQ(d.pts[2].x, std::round(k.last.x));
    EXPECT_EQ(d.pts[2].y, std::round(k.last.y));
    // Nothing is reset, and the pen is untouched.
    EXPECT_EQ(c.ITI, k.iti);
    EXPECT_EQ(c.NAGASA, k.nagasa);
    EXPECT_TRUE(h.of(Op::kPen).empty());
  }
}

// --- angle arcs

struct ArcCase {
  float honsu;
  // Expected arc radii, outermost first.
  std::vector<double> radii;  // empty: the filled sector
  float honsu_after;
};

TEST(AngleArcs, ArcsOrSectorThenTheLabel) {
  // HONSU 0 or below draws one filled sector of radius NAGASA, outlined in CCC2 and filled with
  // CCC3. A positive count draws arcs stepping 8 px inward from NAGASA − 8. Per the cases, 2.5
  // draws two arcs, 0.5 draws one, and 7 is set back to 1.
  const ArcCase cases[] = {
      {0, {}, 0},         {-2, {}, -2},           {3, {42, 34, 26}, 3},
      {2.5, {42, 34}, 2.5}, {0.5, {42}, 0.5},     {7, {42}, 1},
      {6, {42, 34, 26, 18, 10, 2}, 6},
  };
  for (const ArcCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "HONSU " << k.honsu);
    Harness h;
    Ctx& c = h.c();
    set_angle(c, 400, 300, 528, 300, 528, 172, 0);
    c.HONSU = k.honsu, c.NAGASA = 50, c.CCC1 = 5, c.CCC2 = 0, c.CCC3 = 3;
    c.AAA_s = sj("45%");
    c.AAAX = 2, c.AAAY = -1, c.MU_DO = 0;
    draw_angle_arcs(c);
    const auto arcs = h.of(Op::kCircle);
    if (k.radii.empty()) {
      ASSERT_EQ(arcs.size(), 1u);
      EXPECT_EQ(arcs[0].r, 50);
      EXPECT_EQ(arcs[0].color, 0);
      EXPECT_EQ(arcs[0].fill, 3);
    } else {
      ASSERT_EQ(arcs.size(), k.radii.size());
      for (size_t i = 0; i < arcs.size(); ++i) {
        EXPECT_EQ(arcs[i].r, k.radii[i]);
        EXPECT_EQ(arcs[i].color, 3);
        EXPECT_EQ(arcs[i].fill, -1);
      }
      // NAGASA1 is left at the innermost radius drawn.
      EXPECT_EQ(c.NAGASA1, k.radii.back());
    }
    for (const DrawCmd& d : arcs) {
      EXPECT_EQ(d.x1, 400);
      EXPECT_EQ(d.y1, 300);
      // Arcs run from the HH2 fraction (π/4 → 0.875) to the HH1 fraction (0 → 1).
      EXPECT_NEAR(d.start, 0.875, 1e-6);  // from the upper right ...
      EXPECT_NEAR(d.end, 1, 1e-6);        // ... round to the right
      EXPECT_EQ(d.aspect, 1);
      EXPECT_EQ(d.pen, 3);
    }
    EXPECT_EQ(c.HONSU, k.honsu_after);
    // The label on the bisector at 22.5 degrees, beyond the point 50 px out: (446.19, 280.87).
    const test::Corner at = test::label_corner(400, 300, kPi / 8, 50, c.LLT);
    EXPECT_NEAR(400 + 50 * std::cos(kPi / 8), 446.19, 0.005);
    EXPECT_NEAR(300 - 50 * std::sin(kPi / 8), 280.87, 0.005);
    // The label is placed by the vertex-label rule on the bisector π/8, shifted by AAAY −1 and
    // AAAX 2.
    EXPECT_NEAR(c.Y, at.y - 1, 1e-3);
    EXPECT_NEAR(c.X - c.LLT, at.x + 2, 1e-3);
    EXPECT_FALSE(test::page_texts(h).empty());
    // Resets, and what keeps its value.
    EXPECT_EQ(c.ITI, 0);
    EXPECT_EQ(c.NAGASA, 0);
    EXPECT_EQ(c.AAAX, 0);
    EXPECT_EQ(c.AAAY, 0);
    EXPECT_EQ(c.MU_DO, 0);
    EXPECT_EQ(c.AAA_s, "");
    // Colours and the draw width are kept; only the per-figure inputs are reset.
    EXPECT_EQ(c.CCC1, 5);
    EXPECT_EQ(c.CCC2, 0);
    EXPECT_EQ(c.CCC3, 3);
    EXPECT_EQ(c.rt.draw_width(), 3);
  }
}

TEST(AngleArcs, ExchangedRaysMarkTheOtherAngle) {
  Harness h;
  Ctx& c = h.c();
  // The 45 degrees at (1, 1) of the right isosceles triangle (1, 1), (6, 1), (6, 6) in units of
  // 20 px: first ray to (6, 6), second to (6, 1), exchanged.
  set_angle(c, 120, 280, 220, 180, 220, 280, -1);
  c.HONSU = 1, c.NAGASA = 40, c.CCC3 = 3;
  draw_angle_arcs(c);
  const auto arcs = h.of(Op::kCircle);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].start, 0.875, 1e-6);
  EXPECT_NEAR(arcs[0].end, 1, 1e-6);
  EXPECT_EQ(arcs[0].r, 32);
  EXPECT_EQ(c.ITI, 0);
}

TEST(AngleArcs, EmptyLabelDrawsOnlyTheArcs) {
  Harness h;
  Ctx& c = h.c();
  set_angle(c, 400, 300, 528, 300, 400, 172, 0);
  c.HONSU = 2, c.NAGASA = 30, c.CCC3 = 3;
  // With no label text set, only the two arcs are drawn.
  draw_angle_arcs(c);
  EXPECT_EQ(h.of(Op::kCircle).size(), 2u);
  EXPECT_TRUE(h.of(Op::kText).empty());
}

}  // namespace
}  // namespace cw
