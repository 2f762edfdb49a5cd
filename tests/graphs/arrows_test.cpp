/*
 * Checks arrow figures on the drawing harness. The draw_arrow cases put the two ends, NAGASA, MUKI
 * and YA on the context, then compare the segments drawn and the globals the call leaves,
 * including the ends and the working values of the last head. The RunRise fixture calls
 * draw_run_rise_arrows on two points with a SIZE and a switch text. It splits the commands at the
 * first font command into arrow lines before it and label marks from it, and checks the value
 * texts X_s and Y_s. label_run and label_rise are also called on their own.
 */
#include "courseware/figures/arrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/graphs/graphs_support.h"

namespace cw::test {
namespace {

// ---------------------------------------------------------------------------------------------
// draw_arrow

struct Ends {
  float x0, y0, x, y;  // (ZX0, ZY0) and (ZX, ZY)
};

// One draw_arrow case: the ends before, head length, MUKI and YA, the expected segments, the ends
// afterwards and YA afterwards, which is 0 except where YA started at 1.
struct ArrowCase {
  const char* name;
  Ends in;
  float nagasa, muki, ya;
  std::vector<Seg> lines;  // shaft, then the two strokes, per head
  Ends out;
  float ya_after;
};

class DrawArrow : public testing::TestWithParam<ArrowCase> {};

// Every command must use CCC2's colour and pen 3, and the call must leave MUKI 0 and the draw
// width at 3 whatever the case passed in.
TEST_P(DrawArrow, ShaftHeadsAndEnds) {
  const ArrowCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.ZX0 = k.in.x0, c.ZY0 = k.in.y0, c.ZX = k.in.x, c.ZY = k.in.y;
  c.NAGASA = k.nagasa, c.MUKI = k.muki, c.YA = k.ya, c.CCC2 = 6;
  draw_arrow(c);
  std::vector<Seg> lines = segments(h.cmds());
  EXPECT_EQ(lines, k.lines) << h.dump();
  for (const DrawCmd& d : h.cmds()) {
    EXPECT_EQ(d.color, 6);
    EXPECT_EQ(d.pen, 3);
  }
  EXPECT_EQ(c.ZX0, k.out.x0);
  EXPECT_EQ(c.ZY0, k.out.y0);
  EXPECT_EQ(c.ZX, k.out.x);
  EXPECT_EQ(c.ZY, k.out.y);
  EXPECT_EQ(c.MUKI, 0);
  EXPECT_EQ(c.YA, k.ya_after);
  EXPECT_EQ(h.rt().draw_width(), 3);
}

// Head geometry for a 100-long shaft along x: with NAGASA 16 each stroke starts 16 back from the
// tip and 8 to either side, so the right-hand head runs from (184, 108) and (184, 92) to (200,
// 100).
const Ends kRight{100, 100, 200, 100};  // from (100, 100) to (200, 100)
const Ends kLeft{200, 100, 100, 100};
const std::vector<Seg> kHeadRight = {{184, 108, 200, 100}, {184, 92, 200, 100}};
const std::vector<Seg> kHeadLeft = {{116, 92, 100, 100}, {116, 108, 100, 100}};

std::vector<Seg> join(std::initializer_list<std::vector<Seg>> parts) {
  std::vector<Seg> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// One head at the second end swaps the ends, one head at the first end keeps them, and with YA 2
// it is the reverse. Upwards shows the half-length spread for NAGASA 10, with strokes from x 45
// and 55 at y 20. HeadLongerThanTheShaft starts its strokes at x 94, 16 behind the tip of a
// 10-long shaft.
INSTANTIATE_TEST_SUITE_P(
    Arrows, DrawArrow,
    testing::Values(
        ArrowCase{"HeadAtTheSecondEnd", kRight, 16, 0, 0,
                  join({{{100, 100, 200, 100}}, kHeadRight}), kLeft, 0},
        ArrowCase{"HeadAtTheFirstEnd", kRight, 16, -1, 0, join({{{200, 100, 100, 100}}, kHeadLeft}),
                  kRight, 0},
        // (ZX0, ZY0) holds the end that MUKI did not choose.
        ArrowCase{"BothEnds", kRight, 16, 0, 2,
                  join({{{100, 100, 200, 100}}, kHeadRight, {{200, 100, 100, 100}}, kHeadLeft}),
                  kRight, 0},
        ArrowCase{"BothEndsFirstEndChosen", kRight, 16, -1, 2,
                  join({{{200, 100, 100, 100}}, kHeadLeft, {{100, 100, 200, 100}}, kHeadRight}),
                  kLeft, 0},
        ArrowCase{"OtherYaKeepsOneHead", kRight, 16, 0, 1,
                  join({{{100, 100, 200, 100}}, kHeadRight}), kLeft, 1},
        ArrowCase{"Upwards",
                  {50, 50, 50, 10},
                  10,
                  0,
                  0,
                  {{50, 50, 50, 10}, {55, 20, 50, 10}, {45, 20, 50, 10}},
                  {50, 10, 50, 50},
                  0},
        // A head longer than the arrow starts its strokes behind the tail.
        ArrowCase{"HeadLongerThanTheShaft",
                  {100, 100, 110, 100},
                  16,
                  0,
                  0,
                  {{100, 100, 110, 100}, {94, 108, 110, 100}, {94, 92, 110, 100}},
                  {110, 100, 100, 100},
                  0},
        // Degenerate input: nothing of the degenerate part is drawn.
        ArrowCase{"EqualEnds", {100, 100, 100, 100}, 16, 0, 0, {}, {100, 100, 100, 100}, 0},
        ArrowCase{
            "EqualEndsBothHeads", {100, 100, 100, 100}, 16, 0, 2, {}, {100, 100, 100, 100}, 0},
        ArrowCase{"HeadOfSize0", kRight, 0, 0, 0, {{100, 100, 200, 100}}, kLeft, 0}),
    CaseName());

// Worked values for (100, 100) to (200, 100) with NAGASA 16: CX 100 and CY 0 equal the end
// differences, D 100 the length, DX 1 and DY 0 the unit direction, EX 184 the tip less 16 along
// it, and the stroke ends lie 8 either side of (184, 100).
TEST(DrawArrowGlobals, StrokeEndsAndDirectionOfTheLastHead) {
  Harness h;
  Ctx& c = h.c();
  c.ZX0 = 100, c.ZY0 = 100, c.ZX = 200, c.ZY = 100, c.NAGASA = 16, c.CCC2 = 1;
  draw_arrow(c);
  EXPECT_EQ(c.ZX1, 184);
  EXPECT_EQ(c.ZY1, 108);
  EXPECT_EQ(c.ZX2, 184);
  EXPECT_EQ(c.ZY2, 92);
  EXPECT_EQ(c.CX, 100);
  EXPECT_EQ(c.CY, 0);
  EXPECT_EQ(c.D, 100);
  EXPECT_EQ(c.DX, 1);
  EXPECT_EQ(c.DY, 0);
  EXPECT_EQ(c.EX, 184);
  EXPECT_EQ(c.EY, 100);
}

// At zero length D comes out 0, every working value stays finite and nothing is drawn, even with
// YA 2 asking for both heads.
TEST(DrawArrowGlobals, EqualEndsLeaveNoNaN) {
  Harness h;
  Ctx& c = h.c();
  c.ZX0 = c.ZX = 40, c.ZY0 = c.ZY = 60, c.NAGASA = 16, c.YA = 2;
  ASSERT_NO_THROW(draw_arrow(c));
  for (float v : {c.CX, c.CY, c.D, c.DX, c.DY, c.EX, c.EY, c.ZX1, c.ZY1, c.ZX2, c.ZY2})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(c.D, 0);
  EXPECT_TRUE(h.cmds().empty());
}

// ---------------------------------------------------------------------------------------------
// draw_run_rise_arrows

class RunRise : public testing::Test {
 protected:
  // Sets the two points, SIZE (40 unless given) and the label switches, then draws.
  void arrows(float x3, float y3, float x4, float y4, const char* switches, float size = 40) {
    Ctx& c = h.c();
    c.GX3 = x3, c.GY3 = y3, c.GX4 = x4, c.GY4 = y4;
    c.SIZE = size;
    c.HYOUJI_s = switches;
    draw_run_rise_arrows(c);
  }
  // The arrows' lines in one colour: everything drawn before the first label sets its font.
  std::vector<DrawCmd> lines_in(int colour) {
    std::vector<DrawCmd> out;
    for (const DrawCmd& d : h.cmds()) {
      // The first font command marks where the labels begin; stopping there keeps any lines the
      // labels draw out of the arrow lines.
      if (d.op == Op::kFont) break;
      if (d.op == Op::kLine && d.color == colour) out.push_back(d);
    }
    return out;
  }
  // What the labels drew.
  std::vector<std::string> label_marks_drawn() {
    std::vector<DrawCmd> labels;
    bool in_labels = false;
    for (const DrawCmd& d : h.cmds()) {
      in_labels |= d.op == Op::kFont;
      if (in_labels) labels.push_back(d);
    }
    return marks(labels);
  }
  Harness h;
};

// Both point orders give the same figure, and GX3..GY4 come back as the left point (100, 400) and
// the right point (300, 300). The run of 200 and rise of 100 divided by SIZE 40 give "5" and
// "2.5"; the run label sits at (186, 356), 14 left of the run's midpoint and 44 above it, and the
// rise label 16 above the rise's midpoint.
TEST_F(RunRise, RunRightAndRiseUpWithLabels) {
  for (bool reversed : {false, true}) {
    h.clear();
    if (reversed) {
      arrows(300, 300, 100, 400, "yy");
    } else {
      arrows(100, 400, 300, 300, "yy");
    }
    Ctx& c = h.c();
    // The run in colour 7 to below the right point, the rise in colour 3 up to it.
    EXPECT_EQ(segments(lines_in(7)),
              (std::vector<Seg>{{100, 400, 300, 400}, {284, 408, 300, 400}, {284, 392, 300, 400}}))
        << h.dump();
    EXPECT_EQ(segments(lines_in(3)),
              (std::vector<Seg>{{300, 400, 300, 300}, {308, 316, 300, 300}, {292, 316, 300, 300}}));
    for (const DrawCmd& d : h.of(Op::kLine)) EXPECT_EQ(d.pen, 5);
    EXPECT_EQ(c.X_s, "5");
    EXPECT_EQ(c.Y_s, "2.5");
    EXPECT_EQ(label_marks_drawn(),
              concat(formula_marks("5", 186, 356, 7), formula_marks("2.5", 300, 334, 3)));
    EXPECT_EQ(c.GX3, 100);
    EXPECT_EQ(c.GY3, 400);
    EXPECT_EQ(c.GX4, 300);
    EXPECT_EQ(c.GY4, 300);
    EXPECT_EQ(h.rt().draw_width(), 5);
    EXPECT_EQ(c.CCC2, 3);
    EXPECT_EQ(c.NAGASA, 16);
    EXPECT_EQ(c.MUKI, 0);
    EXPECT_EQ(c.CCC1, 3);
    EXPECT_TRUE(c.AA_s.empty());
  }
}

// With the right point lower, the rise arrow points down to (300, 400) and Y_s gets a minus sign;
// the run label now sits at the run's y of 300 instead of 44 above it.
TEST_F(RunRise, RiseDownwards) {
  arrows(100, 300, 300, 400, "yy");
  Ctx& c = h.c();
  EXPECT_EQ(segments(lines_in(3)),
            (std::vector<Seg>{{300, 300, 300, 400}, {292, 384, 300, 400}, {308, 384, 300, 400}}));
  EXPECT_EQ(c.Y_s, "-2.5");
  // The run's label hangs from the run's line.
  EXPECT_EQ(label_marks_drawn(),
            concat(formula_marks("5", 186, 300, 7), formula_marks("-2.5", 300, 334, 3)));
}

// Run texts drop the leading zero while rise texts keep it: a run of 20 over SIZE 40 gives ".5", a
// rise of 20 gives "0.5", and a rise of 1 gives "0.025". With empty switches no text is drawn.
TEST_F(RunRise, ValueTexts) {
  struct Case {
    float x3, y3, x4, y4;
    const char* run;
    const char* rise;
  };
  for (const Case& k :
       {Case{100, 400, 120, 380, ".5", "0.5"}, Case{100, 380, 120, 400, ".5", "-0.5"},
        Case{100, 400, 300, 320, "5", "2"}, Case{100, 400, 104, 399, ".1", "0.025"},
        Case{100, 300, 180, 400, "2", "-2.5"}}) {
    h.clear();
    arrows(k.x3, k.y3, k.x4, k.y4, "");
    EXPECT_EQ(h.c().X_s, k.run);
    EXPECT_EQ(h.c().Y_s, k.rise);
    EXPECT_TRUE(h.texts().empty());
  }
}

// The first switch labels the run and the second the rise; only a lowercase y turns one on, so
// "YY" and "n" draw nothing, and with no label drawn CCC1 keeps the caller's 12.
TEST_F(RunRise, LabelSwitches) {
  struct Case {
    const char* switches;
    std::string text;
  };
  for (const Case& k : {Case{"yy", "52.5"}, Case{"y", "5"}, Case{"yn", "5"}, Case{"ny", "2.5"},
                        Case{"", ""}, Case{"YY", ""}, Case{"n", ""}}) {
    h.clear();
    h.c().CCC1 = 12;
    arrows(100, 400, 300, 300, k.switches);
    EXPECT_EQ(h.joined_text(), k.text) << k.switches;
    if (k.text.empty()) {
      EXPECT_EQ(h.c().CCC1, 12);
    }
  }
}

// YA 2 from the caller gives the run arrow two heads, so two shafts and four strokes make six
// lines, while the rise gets one head and YA ends 0.
TEST_F(RunRise, LeavesYaToTheRunArrow) {
  h.c().YA = 2;
  arrows(100, 400, 300, 300, "");
  EXPECT_EQ(lines_in(7).size(), 6u);
  EXPECT_EQ(lines_in(3).size(), 3u);
  EXPECT_EQ(h.c().YA, 0);
}

// An arrow of zero length draws no lines, yet its value text is still made and labelled, e.g.
// EqualX gives run text "0"; with SIZE 0 both arrows draw but both texts stay empty. The pen is
// left at 5 in every case.
TEST_F(RunRise, DegenerateArrowsDrawNothingAndNeverFault) {
  struct Case {
    const char* name;
    float x3, y3, x4, y4, size;
    size_t run_lines, rise_lines;
    const char* run;
    const char* rise;
  };
  for (const Case& k : {Case{"EqualX", 100, 400, 100, 300, 40, 0, 3, "0", "2.5"},
                        Case{"EqualY", 100, 400, 300, 400, 40, 3, 0, "5", "0"},
                        Case{"EqualPoints", 100, 400, 100, 400, 40, 0, 0, "0", "0"},
                        Case{"Size0", 100, 400, 300, 300, 0, 3, 3, "", ""}}) {
    h.clear();
    ASSERT_NO_THROW(arrows(k.x3, k.y3, k.x4, k.y4, "yy", k.size)) << k.name;
    EXPECT_EQ(lines_in(7).size(), k.run_lines) << k.name;
    EXPECT_EQ(lines_in(3).size(), k.rise_lines) << k.name;
    EXPECT_EQ(h.c().X_s, k.run) << k.name;
    EXPECT_EQ(h.c().Y_s, k.rise) << k.name;
    EXPECT_EQ(h.joined_text(), std::string(k.run) + k.rise) << k.name;
    EXPECT_EQ(h.rt().draw_width(), 5);
  }
}

// Calls the labels directly for a run from x 100 to 200 at y 300: the run label lands at (136,
// 256) in colour 7, the rise label at (200, 234) in colour 3, and Y is left at the last label's y.
TEST(RunRiseLabels, EntriesOfTheirOwn) {
  Harness h;
  Ctx& c = h.c();
  c.GX3 = 100, c.GY3 = 300, c.GX4 = 200, c.GY4 = 200;
  c.X_s = "3";
  c.Y_s = "4";
  label_run(c);
  EXPECT_EQ(c.CCC1, 7);
  label_rise(c);
  EXPECT_EQ(c.CCC1, 3);
  EXPECT_EQ(marks(h.cmds()),
            concat(formula_marks("3", 136, 256, 7), formula_marks("4", 200, 234, 3)));
  EXPECT_EQ(c.Y, 234);
}

}  // namespace
}  // namespace cw::test
