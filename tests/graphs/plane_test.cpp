/*
 * Tests the coordinate-plane routines: draw_coordinate_plane with its geometry, grid lines, axes
 * and labels; plot_labelled_point; draw_scaled_tick_labels; and draw_function_graph. set_plane
 * fills the inputs of draw_coordinate_plane. belvane_plane fills the state that call leaves for
 * the first worked case, so the later routines can be tested without drawing a plane first.
 * Recorded lines are sorted by pen and colour into thin grid lines, bold lines at every fifth
 * step, and axes. Labels are checked field by field, or as marks rebuilt through formula_marks and
 * label_marks. Several tests also check the state each routine sets back.
 */
#include "courseware/figures/plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/graphs/graphs_support.h"

namespace cw::test {
namespace {

// ---------------------------------------------------------------------------------------------
// draw_coordinate_plane

struct PlaneInput {
  // GGX and GGY are the top-left corner. AA1..AA2 and BB1..BB2 are the x and y ranges in steps,
  // and SIZE is pixels per step. As the cases show, CCC2 = 0 gives bare axes with no grid, and
  // NASI = -1 hides the step numbers.
  float ggx, ggy, aa1, aa2, bb1, bb2, size, ccc2, nasi;
};

void set_plane(Ctx& c, const PlaneInput& p) {
  c.GGX = p.ggx, c.GGY = p.ggy;
  c.AA1 = p.aa1, c.AA2 = p.aa2, c.BB1 = p.bb1, c.BB2 = p.bb2;
  c.SIZE = p.size, c.CCC2 = p.ccc2, c.NASI = p.nasi;
}

// One expected text command: its text, position, the fx and fy fields recorded with it, and its
// font.
struct DrawnText {
  std::string text;
  double x, y, fx, fy;
  std::string face;
  double size;
  bool bold, italic;
};

// The plane's origin (gx0, gy0), its corners (gx1, gy1) and (gx2, gy2), and the label size SIZE1.
struct PlaneGeometry {
  float gx0, gy0, gx1, gy1, gx2, gy2, size1;
};

struct PlaneCase {
  const char* name;
  PlaneInput in;
  PlaneGeometry out;
  int thin_lines;
  std::vector<Seg> bold_lines;  // colour 1, pen 3
  std::vector<DrawnText> texts;
};

const std::vector<PlaneCase>& plane_cases() {
  // First case: GX0 = 880 + 30 * 3 = 970, GY0 = 120 + 30 * 6 = 300, GX2 = 880 + 30 * 10 = 1180 and
  // GY2 = 120 + 30 * 11 = 450. There are 11 x steps and 12 y steps of thin lines. Bold lines stand
  // at x steps 0 and 5 and at y steps -5, 0 and 5. The x label is 0.8 of SIZE1 = 26, that is 20.8.
  static const std::vector<PlaneCase> cases = {
      // Belvane's worked example with A(5, 4) and B(-1, -3).
      {"Belvane",
       {880, 120, -3, 7, -5, 6, 30, 10, 1},
       {970, 300, 880, 120, 1180, 450, 26},
       11 + 12,
       {{970, 120, 970, 450},
        {1120, 120, 1120, 450},
        {880, 450, 1180, 450},
        {880, 300, 1180, 300},
        {880, 150, 1180, 150}},
       {{"5", 1107, 300, 2, 1, "ｺﾞｼｯｸ", 26, false, false},
        {"-5", 918, 433, 2, 1, "ｺﾞｼｯｸ", 26, false, false},
        {"5", 944, 133, 2, 1, "ｺﾞｼｯｸ", 26, false, false},
        {"x", 1159, 261, 3, 2, "Times New Roman", 20.8, true, true},
        {"0", 944, 300, 2, 1, "ゴシック", 26, true, false},
        {"y", 970, 107, 2, 1, "ゴシック", 26, true, false}}},
      // Corlith's end-of-chapter answer: bare axes.
      {"Corlith",
       {720, 60, -1, 9, -2, 4, 50, 0, 1},
       {770, 260, 720, 60, 1220, 360, 30},
       0,
       {},
       {{"x", 1196, 215, 3, 2, "Times New Roman", 24, true, true},
        {"0", 740, 260, 2, 1, "ゴシック", 30, true, false},
        {"y", 770, 45, 2, 1, "ゴシック", 30, true, false}}},
  };
  return cases;
}

class CoordinatePlane : public testing::TestWithParam<PlaneCase> {};

TEST_P(CoordinatePlane, GeometryLinesAndLabels) {
  const PlaneCase& p = GetParam();
  const PlaneGeometry& k = p.out;
  Harness h;
  Ctx& c = h.c();
  set_plane(c, p.in);
  draw_coordinate_plane(c);

  EXPECT_EQ(c.GX0, k.gx0);
  EXPECT_EQ(c.GY0, k.gy0);
  EXPECT_EQ(c.GX1, k.gx1);
  EXPECT_EQ(c.GY1, k.gy1);
  EXPECT_EQ(c.GX2, k.gx2);
  EXPECT_EQ(c.GY2, k.gy2);
  EXPECT_EQ(c.SIZE1, k.size1);
  // Scales that were left at zero come out as 1.
  EXPECT_EQ(c.BAIX, 1);
  EXPECT_EQ(c.BAIY, 1);

  std::vector<Seg> thin, bold, axes;
  for (const DrawCmd& d : h.of(Op::kLine)) {
    Seg s{d.x1, d.y1, d.x2, d.y2};
    // Any line that is neither a thin grid line, a bold fifth-step line nor an axis fails the
    // test.
    if (d.pen == 1 && d.color == 0)
      thin.push_back(s);
    else if (d.pen == 3 && d.color == 1)
      bold.push_back(s);
    else if (d.pen == 4 && d.color == 0)
      axes.push_back(s);
    else
      ADD_FAILURE() << to_string(d);
  }
  EXPECT_EQ(int(thin.size()), p.thin_lines);
  EXPECT_EQ(bold, p.bold_lines);
  // The y axis first, then the x axis, from edge to edge.
  EXPECT_EQ(axes, (std::vector<Seg>{{k.gx0, k.gy1, k.gx0, k.gy2}, {k.gx1, k.gy0, k.gx2, k.gy0}}));

  std::vector<DrawCmd> texts = h.of(Op::kText);
  // Texts are drawn in this order: the step numbers, then "x", "0" and "y".
  ASSERT_EQ(texts.size(), p.texts.size()) << h.dump();
  for (size_t i = 0; i < texts.size(); ++i) {
    const DrawCmd& d = texts[i];
    const DrawnText& e = p.texts[i];
    SCOPED_TRACE(to_string(d));
    EXPECT_EQ(d.text, e.text);
    EXPECT_EQ(d.x1, e.x);
    EXPECT_EQ(d.y1, e.y);
    EXPECT_EQ(d.fx, e.fx);
    EXPECT_EQ(d.fy, e.fy);
    EXPECT_EQ(d.color, 0);
    EXPECT_EQ(d.font.face, e.face);
    EXPECT_NEAR(d.font.size, e.size, 1e-4);
    EXPECT_EQ(d.font.bold, e.bold);
    EXPECT_EQ(d.font.italic, e.italic);
  }

  // What the last label leaves, and the state set back.
  EXPECT_EQ(c.CCC1, 0);
  // "y" is the last label drawn, so AA_s, X and Y keep its text and top-left. In the first case Y
  // = 120 - 26 / 2 = 107. NASI is reset to 0. DR and the draw width hold the width at the call,
  // and the font is set back to size 16.
  EXPECT_EQ(c.AA_s, "y");
  EXPECT_EQ(c.X, k.gx0);
  EXPECT_EQ(c.Y, k.gy1 - k.size1 / 2);
  EXPECT_EQ(c.NASI, 0);
  EXPECT_EQ(c.DR, 3);
  EXPECT_EQ(h.rt().draw_width(), 3);
  EXPECT_EQ(h.rt().font(), (Font{"ゴシック", 16, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Plane, CoordinatePlane, testing::ValuesIn(plane_cases()), CaseName());

TEST(CoordinatePlane, LabelSizeFollowsTheStep) {
  // A SIZE below 40 gives labels of 26, and a SIZE of 40 or more gives 30.
  for (auto [size, size1] : {std::pair{39.f, 26.f}, {40.f, 30.f}, {10.f, 26.f}, {50.f, 30.f}}) {
    Harness h;
    set_plane(h.c(), {100, 100, -1, 1, -1, 1, size, 0, 0});
    draw_coordinate_plane(h.c());
    EXPECT_EQ(h.c().SIZE1, size1) << size;
  }
}

// When GGX and GGY are both 0, (640, 180) is written into them. If only one is 0, both stay as
// given. With ranges -2..2 and -3..3 at 20 px, the origin is 40 and 60 px in from that corner.
TEST(CoordinatePlane, PlacedAtTheDefaultCornerOnlyWhenBothCoordinatesAre0) {
  struct Case {
    float ggx, ggy, gx1, gy1;
  };
  for (const Case& k : {Case{0, 0, 640, 180}, Case{0, 50, 0, 50}, Case{70, 0, 70, 0}}) {
    Harness h;
    Ctx& c = h.c();
    set_plane(c, {k.ggx, k.ggy, -2, 2, -3, 3, 20, 0, 0});
    draw_coordinate_plane(c);
    EXPECT_EQ(c.GGX, k.gx1);
    EXPECT_EQ(c.GGY, k.gy1);
    EXPECT_EQ(c.GX1, k.gx1);
    EXPECT_EQ(c.GY1, k.gy1);
    EXPECT_EQ(c.GX0, k.gx1 + 40);
    EXPECT_EQ(c.GY0, k.gy1 + 60);
  }
}

// Ranges are divided by the scale's absolute value and stored back, and a zero scale is stored as
// 1. For example, BAIY = -4 becomes 4 and turns -4..8 into -1..2. With BAIX = 2, GX0 = 100 + 20 *
// 6 / 2 = 160.
TEST(CoordinatePlane, ScalesDivideTheRangesInPlace) {
  struct Case {
    float baix, stored_baix;
  };
  for (const Case& k : {Case{2, 2}, Case{-2, 2}, Case{0, 1}}) {
    Harness h;
    Ctx& c = h.c();
    set_plane(c, {100, 100, -6, 10, -4, 8, 20, 0, 0});
    c.BAIX = k.baix;
    c.BAIY = -4;
    draw_coordinate_plane(c);
    EXPECT_EQ(c.BAIX, k.stored_baix);
    EXPECT_EQ(c.AA1, -6 / k.stored_baix);
    EXPECT_EQ(c.AA2, 10 / k.stored_baix);
    EXPECT_EQ(c.BAIY, 4);
    EXPECT_EQ(c.BB1, -1);
    EXPECT_EQ(c.BB2, 2);
    EXPECT_EQ(c.GX0, 100 + 20 * 6 / k.stored_baix);
  }
}

TEST(CoordinatePlane, StepNumbersCountStepsNotUnits) {
  Harness h;
  Ctx& c = h.c();
  set_plane(c, {100, 100, -12, 12, -1, 1, 20, 10, 1});
  c.BAIX = 2;  // steps -6 .. 6
  draw_coordinate_plane(c);
  // With x steps -6..6 the numbers are the step counts -5 and 5, not -10 and 10. The y range -1..1
  // has no fifth step.
  EXPECT_EQ(h.texts(), (std::vector<std::string>{"-5", "5", "x", "0", "y"}));
}

TEST(CoordinatePlane, Nasi) {
  struct Case {
    float nasi;
    std::vector<std::string> texts;
  };
  // Only -1 hides the numbers. 0, 1 and 7 all show "5".
  for (const Case& k : {Case{-1, {"x", "0", "y"}}, Case{1, {"5", "x", "0", "y"}},
                        Case{0, {"5", "x", "0", "y"}}, Case{7, {"5", "x", "0", "y"}}}) {
    Harness h;
    set_plane(h.c(), {100, 100, 0, 6, 0, 3, 20, 10, k.nasi});
    draw_coordinate_plane(h.c());
    EXPECT_EQ(h.texts(), k.texts) << k.nasi;
    // The bold lines are drawn all the same: x steps 0 and 5, y step 0.
    int bold = 0;
    for (const DrawCmd& d : h.of(Op::kLine)) bold += d.color == 1;
    EXPECT_EQ(bold, 3);
    EXPECT_EQ(h.c().NASI, 0);
  }
}

TEST(CoordinatePlane, WithoutGraphPaperTheLabelSizeIsStillSet) {
  Harness h;
  set_plane(h.c(), {720, 60, -1, 9, -2, 4, 50, 0, 1});
  draw_coordinate_plane(h.c());
  // The label font is set before anything else, even when no grid is drawn. Its size is 30 for
  // SIZE = 50, and the only lines are the two axes.
  ASSERT_FALSE(h.cmds().empty());
  EXPECT_EQ(h.cmds()[0].op, Op::kFont);
  EXPECT_EQ(h.cmds()[0].font.size, 30);
  EXPECT_EQ(h.of(Op::kLine).size(), 2u);
}

// AA1 = 5 is above AA2 = 3, so the x loop still runs once, at step 5. The y range 0..0 makes the
// vertical bold line zero length.
TEST(CoordinatePlane, ReversedRangeDrawsItsFirstStepOnce) {
  Harness h;
  Ctx& c = h.c();
  set_plane(c, {100, 100, 5, 3, 0, 0, 20, 10, 1});
  draw_coordinate_plane(c);
  // x: one thin line and one bold line at step 5 with its number; y: one of each at step 0.
  std::vector<Seg> vertical_bold, horizontal_bold;
  int thin = 0;
  for (const DrawCmd& d : h.of(Op::kLine)) {
    if (d.pen == 1) ++thin;
    if (d.color == 1)
      (d.x1 == d.x2 ? vertical_bold : horizontal_bold).push_back({d.x1, d.y1, d.x2, d.y2});
  }
  EXPECT_EQ(thin, 2);
  EXPECT_EQ(vertical_bold, (std::vector<Seg>{{300, 100, 300, 100}}));
  EXPECT_EQ(horizontal_bold.size(), 1u);
  EXPECT_EQ(h.texts(), (std::vector<std::string>{"5", "x", "0", "y"}));
  EXPECT_EQ(c.II, 1);  // the last loop, over the y steps, ran once from 0
}

// DR keeps the width of the call, and that width is set back at the end.
TEST(CoordinatePlane, SetsBackThePenWidthOfTheCall) {
  Harness h;
  h.rt().set_draw_width(7);
  set_plane(h.c(), {880, 120, -3, 7, -5, 6, 30, 10, 1});
  draw_coordinate_plane(h.c());
  EXPECT_EQ(h.rt().draw_width(), 7);
  EXPECT_EQ(h.c().DR, 7);
}

// At 1e9 a float counter plus one rounds back to itself. The test expects the loops to stop after
// a few lines instead of running on at that value.
TEST(CoordinatePlane, ACounterTooLargeToGrowEndsItsLoop) {
  Harness h;
  set_plane(h.c(), {0, 10, -1e9f, 1e9f, -1e9f, 1e9f, 1e-6f, 10, 1});
  draw_coordinate_plane(h.c());
  EXPECT_LT(h.of(Op::kLine).size(), 10u);
}

// ---------------------------------------------------------------------------------------------
// plot_labelled_point and draw_scaled_tick_labels

// Belvane's worked-example plane as draw_coordinate_plane leaves it.
void belvane_plane(Ctx& c) {
  // These are the values draw_coordinate_plane leaves for the first worked case.
  c.GX0 = 970, c.GY0 = 300, c.SIZE = 30, c.SIZE1 = 26;
  c.GX1 = 880, c.GY1 = 120, c.GX2 = 1180, c.GY2 = 450;
  c.BAIX = 1, c.BAIY = 1;
}

struct PointCase {
  const char* name;
  // xg and yg are in units and are divided by the scales. r is the dot radius, and kx and ky move
  // the label. gx and gy are the expected centre in pixels, and lx and ly the label's top-left.
  float xg, yg, baix, baiy, r, kx, ky;
  const char* label;
  float gx, gy, lx, ly;
};

class PlotLabelledPoint : public testing::TestWithParam<PointCase> {};

TEST_P(PlotLabelledPoint, DotAndLabel) {
  const PointCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  belvane_plane(c);
  c.BAIX = k.baix, c.BAIY = k.baiy;
  c.XG = k.xg, c.YG = k.yg, c.R = k.r, c.CCC3 = 3;
  c.AAA_s = k.label;
  c.KASANARIX = k.kx, c.KASANARIY = k.ky;
  plot_labelled_point(c);

  // "WorkedExampleA": GX = 970 + 30 * 5 = 1120 and GY = 300 - 30 * 4 = 180. The label stands 20 px
  // left of the dot and 40 px above it, plus the offsets.
  EXPECT_EQ(c.GX, k.gx);
  EXPECT_EQ(c.GY, k.gy);
  std::vector<DrawCmd> discs = h.of(Op::kCircle);
  if (k.r > 0) {
    ASSERT_EQ(discs.size(), 1u) << h.dump();
    EXPECT_EQ(discs[0].x1, k.gx);
    EXPECT_EQ(discs[0].y1, k.gy);
    EXPECT_EQ(discs[0].r, k.r);
    EXPECT_EQ(discs[0].color, 3);
    EXPECT_EQ(discs[0].fill, 3);
    EXPECT_EQ(discs[0].pen, 3);
  } else {
    EXPECT_TRUE(discs.empty()) << h.dump();
  }
  // Discs are left out, so only the label remains. It is drawn in CCC3 at (lx, ly). An empty label
  // leaves X and Y at that spot; a drawn one moves X past it.
  EXPECT_EQ(marks(h.cmds(), false), formula_marks(k.label, k.lx, k.ly, 3));
  if (std::string(k.label).empty()) {
    EXPECT_EQ(c.X, k.lx);
    EXPECT_EQ(c.Y, k.ly);
  } else {
    EXPECT_GT(c.X, k.lx);
  }
  EXPECT_EQ(c.CCC1, 3);
  // The offsets are used once and reset to 0. AAA_s is kept, and zero scales are stored as 1.
  EXPECT_EQ(c.KASANARIX, 0);
  EXPECT_EQ(c.KASANARIY, 0);
  EXPECT_EQ(c.AAA_s, k.label);
  EXPECT_TRUE(c.AA_s.empty());
  EXPECT_EQ(c.BAIX, k.baix == 0 ? 1 : k.baix);
  EXPECT_EQ(c.BAIY, k.baiy == 0 ? 1 : k.baiy);
  EXPECT_EQ(h.rt().draw_width(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Plane, PlotLabelledPoint,
    testing::Values(
        PointCase{"WorkedExampleA", 5, 4, 1, 1, 7, 0, 0, "A", 1120, 180, 1100, 140},
        PointCase{"PracticeOffsets", 5, 4, 1, 1, 7, 10, -10, "A", 1120, 180, 1110, 130},
        PointCase{"NoLabel", -1, -3, 1, 1, 7, 0, 0, "", 940, 390, 920, 350},
        PointCase{"TwoUnitsPerStep", 4, 2, 2, 2, 7, 0, 0, "B", 1030, 270, 1010, 230},
        PointCase{"ZeroScalesCountAsOne", 1, 1, 0, 0, 7, 0, 0, "B", 1000, 270, 980, 230},
        PointCase{"ZeroRadiusDrawsNoDot", 5, 4, 1, 1, 0, 0, 0, "A", 1120, 180, 1100, 140}),
    CaseName());

// The marks draw_scaled_tick_labels should draw for one label beside the x axis or the y axis.
std::vector<std::string> x_label(const Ctx& c, float step, const char* text) {
  const float w = label_width(text);
  // An x label is centred on its step and drawn 4 px below the axis.
  return label_marks(text, float(c.GX0 + c.SIZE * step - w / 2.0), c.GY0 + 4.f, 0);
}
std::vector<std::string> y_label(const Ctx& c, float step, const char* text) {
  const float w = label_width(text);
  // A y label ends 10 px left of the axis and is centred on its step by SIZE1 / 2.
  return label_marks(text, c.GX0 - w - 10, float(c.GY0 - c.SIZE * step - c.SIZE1 / 2.0), 0);
}

TEST(ScaledTickLabels, ValuesOfTheFifthStepsBesideTheAxes) {
  Harness h;
  Ctx& c = h.c();
  belvane_plane(c);
  // The fifth steps are -5, 0 and 5 on x and -5, 0, 5 and 10 on y. Step 0 gets no label. Each
  // value is step times scale, so x gives -10 and 10, and y gives -0.5, 0.5 and 1.
  c.AA1 = -5, c.AA2 = 5, c.BAIX = 2;
  c.BB1 = -5, c.BB2 = 10, c.BAIY = 0.1f;
  c.CCC1 = 9;
  draw_scaled_tick_labels(c);
  std::vector<std::string> expected = x_label(c, -5, "-10");
  expected = concat(expected, x_label(c, 5, "10"));
  expected = concat(expected, y_label(c, -5, "-0.5"));
  expected = concat(expected, y_label(c, 5, "0.5"));
  expected = concat(expected, y_label(c, 10, "1"));
  EXPECT_EQ(marks(h.cmds()), expected);
  EXPECT_EQ(c.CCC1, 0);
  EXPECT_TRUE(c.AA_s.empty());
  // P1_s keeps the last value text, and II ends one past the last y step.
  EXPECT_EQ(c.P1_s, "1");
  EXPECT_EQ(c.II, 11);
}

TEST(ScaledTickLabels, ValueTexts) {
  struct Case {
    float scale;
    const char* text;  // of step 5
  };
  // Only x step 5 is in range, since y 0..0 holds just step 0. 5 * 0.125 = 0.625 and 5 * 2.5 =
  // 12.5. Whole values print without a fraction.
  for (const Case& k : {Case{1, "5"}, Case{0.1f, "0.5"}, Case{0.125f, "0.625"}, Case{-0.1f, "-0.5"},
                        Case{2.5f, "12.5"}}) {
    Harness h;
    Ctx& c = h.c();
    belvane_plane(c);
    c.AA1 = 5, c.AA2 = 5, c.BAIX = k.scale;
    c.BB1 = 0, c.BB2 = 0;
    draw_scaled_tick_labels(c);
    EXPECT_EQ(marks(h.cmds()), x_label(c, 5, k.text)) << k.text;
  }
}

TEST(ScaledTickLabels, NoFifthStepNoLabel) {
  Harness h;
  Ctx& c = h.c();
  belvane_plane(c);
  // Neither range holds a nonzero multiple of 5. Nothing is drawn and CCC1 keeps its value.
  c.AA1 = 1, c.AA2 = 4, c.BB1 = -4, c.BB2 = 0;
  c.CCC1 = 9;
  draw_scaled_tick_labels(c);
  EXPECT_TRUE(h.cmds().empty()) << h.dump();
  EXPECT_EQ(c.CCC1, 9);
}

// ---------------------------------------------------------------------------------------------
// draw_function_graph

class FunctionGraph : public testing::Test {
 protected:
  FunctionGraph() {
    Ctx& c = h.c();
    // The origin is (500, 400) at 20 px per unit. The band from GY1 to GY2 is y -10..10 units, and
    // x runs from 300 to 700. Zero scales count as 1, and curves are drawn in CCC3 = 5.
    c.GX0 = 500, c.GY0 = 400, c.SIZE = 20, c.GY1 = 200, c.GY2 = 600;
    c.GX1 = 300, c.GX2 = 700;
    c.BAIX = 0, c.BAIY = 0;
    c.CCC3 = 5;
  }
  // IROIRO picks the kind of graph, AA and BB are its coefficients, and AA1..AA2 is the x range in
  // units.
  void graph(float kind, float aa, float bb, float x_from, float x_to) {
    Ctx& c = h.c();
    c.IROIRO = kind, c.AA = aa, c.BB = bb, c.AA1 = x_from, c.AA2 = x_to;
    draw_function_graph(c);
  }
  std::vector<DrawCmd> dots() { return h.of(Op::kCircle); }

  Harness h;
};

// Kind 3 with AA = 1 is y = x. The range 0..5 is cut into 5000 steps, which gives 5001 dots from
// (500, 400) to (600, 300). X and Y stay at the last point, II = 5001 and HABA = 5000.
TEST_F(FunctionGraph, StraightLineDots) {
  graph(3, 1, 0, 0, 5);
  std::vector<DrawCmd> d = dots();
  ASSERT_EQ(d.size(), 5001u);
  EXPECT_EQ(d.front().x1, 500);
  EXPECT_EQ(d.front().y1, 400);
  EXPECT_EQ(d.back().x1, 600);
  EXPECT_EQ(d.back().y1, 300);
  for (const DrawCmd& k : {d.front(), d.back()}) {
    EXPECT_EQ(k.r, 1);
    EXPECT_EQ(k.color, 5);
    EXPECT_EQ(k.fill, 5);
    EXPECT_EQ(k.pen, 3);
  }
  Ctx& c = h.c();
  EXPECT_NEAR(c.X, 600, 0.1);
  EXPECT_NEAR(c.Y, 300, 0.1);
  EXPECT_EQ(c.II, 5001);
  EXPECT_EQ(c.HABA, 5000);
  EXPECT_EQ(c.BAIX, 1);
  EXPECT_EQ(c.BAIY, 1);
  EXPECT_EQ(c.CCC1, 5);
}

TEST_F(FunctionGraph, FirstXMovesOffZeroExceptForTheStraightLine) {
  // The step here is 0.0002 units, 0.2 px.
  h.c().SIZE = 1000;  // 0.002 units are 2 px
  struct Case {
    float kind;
    double first_x;
  };
  // Kinds 1, 2 and 7 start 0.002 units off zero, at 502. Kind 3 starts at 0.
  for (const Case& k : {Case{1, 502}, Case{2, 502}, Case{3, 500}, Case{7, 502}}) {
    h.clear();
    // y = 0 everywhere for kinds 2, 3 and 7; kind 1 with AA = 0 too.
    graph(k.kind, 0, 0, 0, 1);
    ASSERT_FALSE(dots().empty());
    EXPECT_EQ(dots().front().x1, k.first_x) << k.kind;
  }
}

TEST_F(FunctionGraph, AStepLandingOnZeroIsPassedOver) {
  // A step of 2^-12 units, 1 px at this size: x runs exactly through 0.
  h.c().SIZE = 4096;
  // The step is 2 * half_range / 5000 = 1 / 4096 units, so from x = -2000 px one step lands
  // exactly on 500.
  const float half_range = 2500.f / 4096;
  struct Case {
    float kind;
    bool dot_at_zero;
    double last_x;
  };
  // Kinds 2 and 9 pass over x = 0, so no dot stands at 500 and the last dot lands one pixel
  // further, at 3001. Kind 3 draws a dot at 0 and ends at 3000.
  for (const Case& k : {Case{2, false, 3001}, Case{3, true, 3000}, Case{9, false, 3001}}) {
    h.clear();
    graph(k.kind, 0, 0, -half_range, half_range);
    std::vector<DrawCmd> d = dots();
    ASSERT_EQ(d.size(), 5001u);
    bool at_zero = false;
    for (const DrawCmd& p : d) at_zero |= p.x1 == 500;
    EXPECT_EQ(at_zero, k.dot_at_zero) << k.kind;
    EXPECT_EQ(d.back().x1, k.last_x) << k.kind;
  }
}

TEST_F(FunctionGraph, InverseProportionSkipsThePointsOutsideTheBand) {
  // For y = 4/x over -5..5, points with |y| above 10 fall outside 200..600 and are skipped.
  graph(1, 4, 0, -5, 5);
  std::vector<DrawCmd> d = dots();
  ASSERT_FALSE(d.empty());
  EXPECT_LT(d.size(), 5001u);
  for (const DrawCmd& p : d) {
    EXPECT_GE(p.y1, 200);
    EXPECT_LE(p.y1, 600);
  }
}

TEST_F(FunctionGraph, ParabolaLabelStandsAtTheLastDotDrawn) {
  Ctx& c = h.c();
  // With GY1 = 300, y = x^2 is drawn only up to 5, so the dots end near x = sqrt 5, at 544.7 px.
  c.GY1 = 300;  // y up to 5 units
  c.AAA_s = "y=x^2";
  c.KASANARIX = 6, c.KASANARIY = -30;
  graph(2, 1, 0, -3, 3);
  std::vector<DrawCmd> d = dots();
  ASSERT_FALSE(d.empty());
  for (const DrawCmd& p : d) EXPECT_GE(p.y1, 300);
  // The label's top-left is the last dot's centre moved by the offsets (x about sqrt 5).
  const double last_x = 500 + 20 * std::sqrt(5.0);
  EXPECT_NEAR(d.back().x1, last_x, 1);
  // A reference run of plot_function_curve with the same settings gives the X and Y the label is
  // placed from.
  Harness ref;
  ref.c().GX0 = 500, ref.c().GY0 = 400, ref.c().SIZE = 20, ref.c().GY1 = 300, ref.c().GY2 = 600;
  ref.c().BAIX = 1, ref.c().BAIY = 1, ref.c().CCC3 = 5;
  ref.c().IROIRO = 2, ref.c().AA = 1, ref.c().AA1 = -3, ref.c().AA2 = 3;
  plot_function_curve(ref.c());
  EXPECT_EQ(marks(h.cmds(), false), formula_marks("y=x^2", ref.c().X + 6, ref.c().Y - 30, 5));
  EXPECT_EQ(c.KASANARIX, 0);
  EXPECT_EQ(c.KASANARIY, 0);
  EXPECT_EQ(c.AAA_s, "y=x^2");
  EXPECT_TRUE(c.AA_s.empty());
}

TEST_F(FunctionGraph, RightToLeftEndsAtTheLeftEnd) {
  // The x range may run backwards: the dots go from 600 down to 500.
  graph(3, 0, 0, 5, 0);
  std::vector<DrawCmd> d = dots();
  ASSERT_EQ(d.size(), 5001u);
  EXPECT_EQ(d.front().x1, 600);
  EXPECT_EQ(d.back().x1, 500);
  EXPECT_NEAR(h.c().X, 500, 0.1);
}

TEST_F(FunctionGraph, EqualEndsPutEveryDotOnOnePoint) {
  // With a zero step, all 5001 dots land on x = 2, y = 1, at (540, 380).
  graph(3, 0, 1, 2, 2);
  std::vector<DrawCmd> d = dots();
  ASSERT_EQ(d.size(), 5001u);
  for (const DrawCmd& p : d) {
    EXPECT_EQ(p.x1, 540);
    EXPECT_EQ(p.y1, 380);
  }
}

TEST_F(FunctionGraph, BandEdgesAreDrawn) {
  struct Case {
    float bb;
    size_t dots;
  };
  // y = ±10 lies exactly on the band edges and is drawn. y = ±10.05 lies outside, and no dot is
  // drawn.
  for (const Case& k : {Case{10, 5001}, Case{-10, 5001}, Case{10.05f, 0}, Case{-10.05f, 0}}) {
    h.clear();
    graph(3, 0, k.bb, -1, 1);
    EXPECT_EQ(dots().size(), k.dots) << k.bb;
  }
}

TEST_F(FunctionGraph, NoDotInTheBandLabelsWhereXAndYStood) {
  Ctx& c = h.c();
  c.X = 123, c.Y = 45;
  c.KASANARIX = 5, c.KASANARIY = -3;
  c.AAA_s = "A";
  graph(3, 0, 50, -1, 1);
  EXPECT_TRUE(dots().empty());
  // With no dot drawn, the label goes at the X and Y found on entry plus the offsets: (123 + 5, 45
  // - 3).
  EXPECT_EQ(marks(h.cmds(), false), formula_marks("A", 128, 42, 5));
}

TEST_F(FunctionGraph, LinearEquationWithoutYIsAVerticalLine) {
  struct Case {
    float baix;
    double x;
  };
  // Kind 4 is AA x + BB y = CC. With BB = 0, x = CC / AA = 3, stored back in CC, and drawn at 500
  // + 20 * 3 / BAIX. The line runs from BB1 = -3 (460) to BB2 = 4 (320). X is left 10 px right of
  // its top end.
  for (const Case& k : {Case{1, 560}, Case{2, 530}, Case{0, 560}}) {
    h.clear();
    Ctx& c = h.c();
    c.BAIX = k.baix, c.BAIY = 1;
    c.CC = 6, c.BB1 = -3, c.BB2 = 4;
    c.AAA_s = "";
    graph(4, 2, 0, 0, 0);
    ASSERT_EQ(h.of(Op::kLine).size(), 1u) << h.dump();
    const DrawCmd line = h.of(Op::kLine)[0];
    EXPECT_EQ(line.x1, k.x);
    EXPECT_EQ(line.y1, 460);
    EXPECT_EQ(line.x2, k.x);
    EXPECT_EQ(line.y2, 320);
    EXPECT_EQ(line.pen, 5);
    EXPECT_EQ(line.color, 5);
    EXPECT_TRUE(dots().empty());
    EXPECT_EQ(c.CC, 3);
    EXPECT_EQ(c.X, k.x + 10);
    EXPECT_EQ(c.Y, 320);
    EXPECT_EQ(h.rt().draw_width(), 3);
    EXPECT_EQ(c.BAIX, 1);
  }
}

TEST_F(FunctionGraph, LinearEquationBecomesAStraightLine) {
  Ctx& c = h.c();
  c.CC = 4;
  // BB is nonzero, so the routine rewrites the Ctx as kind 3 with AA = -1/2 and BB = 4/2. Over
  // 0..4, y goes from 2 (360 px) down to 0 (400 px).
  graph(4, 1, 2, 0, 4);  // x + 2y = 4: y = -x/2 + 2
  EXPECT_EQ(c.IROIRO, 3);
  EXPECT_EQ(c.AA, -0.5);
  EXPECT_EQ(c.BB, 2);
  std::vector<DrawCmd> first = dots();
  ASSERT_EQ(first.size(), 5001u);
  EXPECT_EQ(first.front().y1, 360);
  EXPECT_EQ(first.back().y1, 400);
  // The same globals draw the same line again, as kind 3.
  h.clear();
  // Because the rewrite stays in the Ctx, a second call draws the same dots.
  draw_function_graph(c);
  std::vector<DrawCmd> again = dots();
  ASSERT_EQ(again.size(), first.size());
  EXPECT_EQ(to_string(again.back()), to_string(first.back()));
}

TEST_F(FunctionGraph, NoLineWhenBothCoefficientsAre0) {
  Ctx& c = h.c();
  c.CC = 6, c.BB1 = -3, c.BB2 = 4;
  c.X = 10, c.Y = 20;
  // 0x + 0y = CC gives no line: nothing is drawn, and CC, X and Y keep their values.
  ASSERT_NO_THROW(graph(4, 0, 0, 0, 0));
  EXPECT_TRUE(h.of(Op::kLine).empty());
  EXPECT_TRUE(dots().empty());
  EXPECT_EQ(c.CC, 6);
  EXPECT_EQ(c.X, 10);
  EXPECT_EQ(c.Y, 20);
  EXPECT_EQ(h.rt().draw_width(), 3);
}

TEST_F(FunctionGraph, SetsBackThePenWidthOfTheCall) {
  // The dots take the width of the call as their pen, and each kind sets that width back.
  h.rt().set_draw_width(2);
  Ctx& c = h.c();
  c.CC = 6, c.BB1 = -3, c.BB2 = 4;
  graph(4, 2, 0, 0, 0);
  EXPECT_EQ(h.rt().draw_width(), 2);
  graph(3, 1, 0, 0, 1);
  EXPECT_EQ(h.rt().draw_width(), 2);
  EXPECT_EQ(dots().back().pen, 2);
}

}  // namespace
}  // namespace cw::test
