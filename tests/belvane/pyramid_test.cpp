// The square pyramid: its points, its drawing, and the scene with Belvane's three rows and a
// caller's own opening.
#include "lessons/belvane/pyramid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/belvane/solids.h"
#include "tests/belvane/solids_checks.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using belvane::PyramidOpening;
using belvane::PyramidRow;
using test::Harness;
using test::text_at;
namespace pyr = belvane::pyramid;

// --- points ------------------------------------------------------------------------------------

struct ApexCase {
  double h;
  float apex_y;
};

class PyramidPoints : public ::testing::TestWithParam<ApexCase> {};

TEST_P(PyramidPoints, BaseIsFixedAndTheApexStandsOverH) {
  Harness h;
  Ctx& c = h.c();
  belvane::set_pyramid_points(c, GetParam().h);
  EXPECT_EQ(c.GX0, 748);
  EXPECT_EQ(c.GY0, 510);
  struct P {
    int i;
    float x, y;
  };
  const std::vector<P> expected = {{pyr::kA, 783, 440},  {pyr::kB, 1028, 527.5},
                                   {pyr::kC, 1203, 440}, {pyr::kD, 958, 352.5},
                                   {pyr::kH, 993, 440},  {pyr::kO, 993, GetParam().apex_y}};
  for (const P& p : expected) {
    EXPECT_EQ(c.X_a(p.i), p.x) << p.i;
    EXPECT_EQ(c.Y_a(p.i), p.y) << p.i;
  }
  // Nothing beyond H is touched; the frame draws nothing.
  EXPECT_EQ(c.X_a(6), 0);
  EXPECT_TRUE(h.rec().drawn().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, PyramidPoints,
                         ::testing::Values(ApexCase{10, 90}, ApexCase{7, 195}, ApexCase{6, 230}));

// --- the drawing -------------------------------------------------------------------------------

void set_pyramid(Ctx& c, double apex, const char* base, const char* lateral) {
  belvane::set_pyramid_points(c, apex);
  c.T_s_a(1) = sj(base);
  c.T_s_a(2) = sj(lateral);
}

TEST(DrawSquarePyramid, TwiceInARowDrawsWhatOnceDrawsAndLeavesPenFive) {
  Harness h;
  Ctx& c = h.c();
  set_pyramid(c, 10, "6", "9");
  h.clear();
  belvane::draw_square_pyramid(c);
  const std::string once = h.dump();
  EXPECT_EQ(h.rt().draw_width(), 5);
  h.clear();
  belvane::draw_square_pyramid(c);
  EXPECT_EQ(h.dump(), once);
  EXPECT_EQ(h.rt().draw_width(), 5);
  // The inputs survive the call.
  EXPECT_EQ(c.Y_a(pyr::kO), 90);
  EXPECT_EQ(c.T_s_a(1), sj("6"));
  EXPECT_EQ(c.T_s_a(2), sj("9"));
}

TEST(DrawSquarePyramid, PensEdgesAndLettersWhateverThePenBefore) {
  for (int pen_before : {3, 1, 8}) {
    Harness h;
    Ctx& c = h.c();
    set_pyramid(c, 10, "6", "9");
    h.rt().set_draw_width(pen_before);
    h.clear();
    belvane::draw_square_pyramid(c);
    const auto& cmds = h.cmds();

    // The labelled arcs' dots (colour 3) at pen 3, the hidden edges' dots (colour 0) at pen 5:
    // HABA 2 gives 91 dots per arc, HABA 7 on a collapsed arc 26 per edge.
    int labelled = 0, hidden = 0;
    for (const DrawCmd& d : test::arc_dots(cmds)) {
      if (d.color == 3) {
        ++labelled;
        EXPECT_EQ(d.pen, 3);
      } else {
        ++hidden;
        EXPECT_EQ(d.color, 0);
        EXPECT_EQ(d.pen, 5);
      }
    }
    EXPECT_EQ(labelled, 2 * 91);
    EXPECT_EQ(hidden, 3 * 26);

    // The five visible edges, solid, in order, at pen 5 (the runtime draws at whole pixels).
    std::vector<std::vector<double>> lines;
    for (const DrawCmd& d : h.of(Op::kLine)) {
      EXPECT_EQ(d.pen, 5);
      EXPECT_EQ(d.color, 0);
      lines.push_back({d.x1, d.y1, d.x2, d.y2});
    }
    const std::vector<std::vector<double>> edges = {{993, 90, 783, 440},
                                                    {993, 90, 1028, 528},
                                                    {993, 90, 1203, 440},
                                                    {783, 440, 1028, 528},
                                                    {1028, 528, 1203, 440}};
    EXPECT_EQ(lines, edges);

    // The letters, last, at their offsets from the vertices, in colour 0.
    struct L {
      const char* text;
      double x, y;
    };
    for (const L& l : {L{"A", 763, 392}, L{"B", 1004, 532}, L{"C", 1211, 416}, L{"D", 922, 313},
                       L{"O", 977, 42}}) {
      int colour = -1;
      EXPECT_EQ(text_at(cmds, l.x, l.y, &colour), l.text);
      EXPECT_EQ(colour, 0);
    }
    std::string last_text;
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText || d.op == Op::kLine || d.op == Op::kCircle) last_text = d.text;
    EXPECT_EQ(last_text, "O");
    EXPECT_EQ(h.rt().draw_width(), 5);
  }
}

TEST(DrawSquarePyramid, EdgeLabelsFollowTheEdgeTexts) {
  struct Case {
    const char *base, *lateral, *base_label, *lateral_label;
  };
  for (const Case& k : {Case{"6", "9", "6㎝", "9㎝"}, Case{"20", "20", "20㎝", "20㎝"},
                        Case{"8", "9", "8㎝", "9㎝"}}) {
    Harness h;
    set_pyramid(h.c(), 6, k.base, k.lateral);
    h.clear();
    belvane::draw_square_pyramid(h.c());
    // The label texts on the page, in colour 3: the lateral edge's first.
    std::string labels;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight && d.color == 3) labels += d.text;
    EXPECT_EQ(labels, std::string(k.lateral_label) + k.base_label);
  }
}

// --- the scene ---------------------------------------------------------------------------------

struct RowCase {
  const char* name;
  lesson::Element scene;
  int waits;
  int opening_waits;  // before the figure
  double first_line_y;
  double x;         // the text column
  int heading_pen;  // pen when the opening's first text is drawn (start pen 3); -1 no heading
  bool volume;
  bool closing;
};

void PrintTo(const RowCase& r, std::ostream* os) {
  *os << r.name;
}

const RowCase kRows[] = {
    {"example", belvane::square_pyramid_example, 13, 0, 80, 36, 3, true, true},
    {"exercise", belvane::square_pyramid_exercise, 12, 0, 80, 36, 5, true, false},
    {"practice", belvane::square_pyramid_practice, 11, 1, 90, 40, -1, false, false},
};

class PyramidScene : public ::testing::TestWithParam<RowCase> {};

// The rows' key waits are checked with every scene of the item (solids_test.cpp).

TEST_P(PyramidScene, StripClearsAndRedrawsInOrder) {
  const RowCase& r = GetParam();
  Harness h(std::string(static_cast<size_t>(r.waits), 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { r.scene(h.c()); }));
  const auto& cmds = h.cmds();
  // One page clear; three strip clears right of x 748 (steps 3, 4 and 7).
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  std::vector<size_t> strips;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].op == Op::kFillBox && cmds[i].x1 == 748 && cmds[i].y1 == 0 &&
        cmds[i].x2 == 748 + 1760 && cmds[i].y2 == 1800 && cmds[i].fill == 15)
      strips.push_back(i);
  ASSERT_EQ(strips.size(), 3u);
  // The shaded triangle OHA after the first strip clear and after the last, not between the
  // second and the third; the AH label (colour 7 on the figure) after the last one again.
  auto shaded_between = [&](size_t from, size_t to) {
    int n = 0;
    for (size_t i = from; i < to; ++i)
      n += cmds[i].op == Op::kConnect && cmds[i].fill == 11 && cmds[i].color == 0;
    return n;
  };
  EXPECT_EQ(shaded_between(0, strips[0]), 0);
  EXPECT_EQ(shaded_between(strips[0], strips[1]), 1);
  EXPECT_EQ(shaded_between(strips[1], strips[2]), 0);
  EXPECT_EQ(shaded_between(strips[2], cmds.size()), 1);
  int labels_after_last = 0;
  for (size_t i = strips[2]; i < cmds.size(); ++i)
    labels_after_last += cmds[i].op == Op::kText && cmds[i].color == 7 && cmds[i].x1 > 748 &&
                         cmds[i].y1 < kPageHeight;
  EXPECT_GT(labels_after_last, 0);
  // Every figure state ends with the pyramid: the letter O is the last text before each strip
  // clear and at the end of the figure steps.
  int pyramids = 0;
  for (const DrawCmd& d : cmds)
    pyramids += d.op == Op::kText && d.text == "O" && d.x1 == 977 && d.y1 < kPageHeight;
  EXPECT_EQ(pyramids, 5);  // steps 1, 2, 3, 4, 7
  // The text column is never erased: all strip clears start at 748.
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST_P(PyramidScene, OpeningFirstLineAndEnd) {
  const RowCase& r = GetParam();
  Harness h(std::string(static_cast<size_t>(r.waits), 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { r.scene(h.c()); }));
  const auto& cmds = h.cmds();
  EXPECT_EQ(text_at(cmds, r.x, r.first_line_y), "正方形ABCDの対角線の交点をHとすると、");
  // Before the figure's first key wait nothing is drawn right of the text column but by the
  // figure's step (the opening draws no figure).
  const auto opening = test::step_cmds(cmds, 0);
  bool figure_in_opening = false;
  for (const DrawCmd& d : opening) figure_in_opening |= d.op == Op::kLine && d.x1 >= 748;
  EXPECT_EQ(figure_in_opening, r.opening_waits == 0);
  // The volume where the row has it, the closing line only in the example; the last text is
  // the scene's last line.
  EXPECT_EQ(h.joined_text().find("体積") != std::string::npos, r.volume);
  EXPECT_EQ(text_at(cmds, 44, h.c().YI1).rfind("教科書P196", 0) == 0, r.closing);
  if (r.heading_pen > 0) {
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.x1 == 36 && d.y1 == 30) {
        EXPECT_EQ(d.pen, r.heading_pen);
        EXPECT_EQ(d.color, 3);
      }
  }
}

TEST(PyramidSceneRows, HeadingRows) {
  struct Case {
    lesson::Element scene;
    int keys;
    const char* heading;
    float apex_y;
  };
  for (const Case& k :
       {Case{belvane::square_pyramid_example, 13, "例題5正四角錐OABCDの高さと体積は？", 90},
        Case{belvane::square_pyramid_exercise, 12, "問11解答", 195}}) {
    Harness h(std::string(static_cast<size_t>(k.keys), 'x'));
    ASSERT_TRUE(test::run_until_keys_end([&] { k.scene(h.c()); }));
    EXPECT_EQ(text_at(h.cmds(), 36, 30), k.heading);
    EXPECT_EQ(h.c().Y_a(pyr::kO), k.apex_y);
  }
}

TEST(PyramidSceneRows, ExampleLines) {
  Harness h(std::string(13, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::square_pyramid_example(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(test::row_text(cmds, 36, 140, &colour), "OHが正四角錐の高さになる。");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::row_text(cmds, 36, 200, &colour).rfind("(高さ)△ABCは直角二等辺三角形", 0), 0u);
  EXPECT_EQ(colour, 7);
  // AC and "AH=" are one text on the line of "AC="; the AH value in colour 3.
  EXPECT_NE(test::row_text(cmds, 36, 260).find("AC=6"), std::string::npos);
  EXPECT_NE(test::row_text(cmds, 36, 260).find("cm,AH=6"), std::string::npos);
  // The step-7 line starts with its empty text at the margin.
  EXPECT_EQ(text_at(cmds, 36, 320), "");
  EXPECT_EQ(test::row_text(cmds, 36, 320), "直角三角形OAHにおいて");
  // The volume and the closing line at x 44, 60 px under it, in colour 3.
  EXPECT_NE(test::row_text(cmds, 36, 560, &colour).find("(体積)"), std::string::npos);
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(text_at(cmds, 44, 620, &colour), "教科書P196問10　をやろう。");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(h.c().YI1, 620);
}

TEST(PyramidSceneRows, PracticeOpensWithItemFivesCellsAndAWait) {
  Harness h(std::string(11, 'x'));
  h.rt().set_draw_width(2);
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::square_pyramid_practice(h.c()); }));
  const auto& cmds = h.cmds();
  // The two cells, drawn at the pen width the previous screen left, before the first wait.
  const auto opening = test::step_cmds(cmds, 0);
  std::vector<DrawCmd> cells;
  for (const DrawCmd& d : opening)
    if (d.op == Op::kFillBox && d.fill >= 0 && d.fill != 15) cells.push_back(d);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].x1, 72);
  EXPECT_EQ(cells[0].x2, 72 + 484);
  EXPECT_EQ(cells[0].color, 3);
  EXPECT_EQ(cells[0].fill, 13);
  EXPECT_EQ(cells[0].pen, 2);
  EXPECT_EQ(cells[1].x1, 72 + 484 + 44);
  EXPECT_EQ(cells[1].x2, 72 + 484 + 44 + 40);
  EXPECT_EQ(cells[1].color, 4);
  EXPECT_EQ(cells[1].fill, 3);
  int number_glyphs = 0;
  for (const DrawCmd& d : opening)
    number_glyphs += d.op == Op::kText && d.text == "3" && d.y1 == 30 && d.x1 > cells[1].x1 &&
                     d.x1 < cells[1].x2 && d.color == 13;
  EXPECT_EQ(number_glyphs, 1);
  for (const DrawCmd& d : opening) EXPECT_FALSE(d.op == Op::kLine || d.op == Op::kConnect);
  // The figure's step starts at pen 5.
  for (const DrawCmd& d : test::step_cmds(cmds, 1)) {
    if (d.op == Op::kLine) {
      EXPECT_EQ(d.pen, 5);
    }
  }
  // "AH=" on a new line under "AC=20√2cm,"; no volume: the height's value is the last text.
  EXPECT_EQ(text_at(cmds, 40, 330), "AH=");
  int colour = -1;
  EXPECT_NE(test::row_text(cmds, 40, 570, &colour).find("OH>0"), std::string::npos);
  EXPECT_EQ(h.c().YI1, 570);
  EXPECT_EQ(h.c().Y_a(pyr::kO), 230);
  EXPECT_EQ(h.joined_text().find("体積"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Rows, PyramidScene, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

// A row of another program: its own answer frame, "AH=" on the line of the AC text.
int frames_drawn = 0;
void test_frame(Ctx& c) {
  ++frames_drawn;
  lesson::clear_page(c);
  c.XI0 = 30;
  c.XI1 = 30;
  c.YI1 = 30;
  c.rt.set_draw_width(5);
  lesson::write_at(c, 30, 30, 5, sj("枠"));
}

const PyramidRow kFramedRow{
    .opening = {.kind = PyramidOpening::Kind::kAnswerFrame, .draw = test_frame},
    .apex_height = 6,
    .base_edge = "6",
    .lateral_edge = "6",
    .first_gap = 60,
    .lead_in = "",
    .ac_text = {{0, "6!2ﾝcm,", 0, true}, {0, "AH=", 0, true}},
    .ah_working = "6!2ﾝ/2=",
    .ah_value = "3!2ﾝ(cm)",
    .ah_label = "3!2ﾝ㎝",
    .pythagoras = "6^2=OH^2+",
    .ah_squared = "(3!2ﾝ)^2",
    .oh_squared_line = "OH^2=6^2-(3!2ﾝ)\\2=36-18=18",
    .oh_root = "OH=!18ﾝ=",
    .oh_value = "3!2ﾝ(cm)",
    .volume_working = "ﾀ1/3ﾀ*6*6*3!2ﾝ=",
    .volume_value = "36!2ﾝ(cm^3)",
};

TEST(PyramidSceneRows, CallersFrameOpensWithoutAWait) {
  frames_drawn = 0;
  Harness h(std::string(12, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::square_pyramid_scene(h.c(), kFramedRow); }));
  EXPECT_EQ(frames_drawn, 1);
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(test::count_key_waits(h.cmds()), 12);
  const auto& cmds = h.cmds();
  // The frame clears the page itself (once); the figure follows it before the first wait.
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  EXPECT_EQ(text_at(test::step_cmds(cmds, 0), 30, 30), "枠");
  EXPECT_EQ(text_at(cmds, 30, 90), "正方形ABCDの対角線の交点をHとすると、");
  // "AH=" stays on the line of the AC text.
  EXPECT_NE(test::row_text(cmds, 30, 270).find("cm,AH=6"), std::string::npos);
  EXPECT_EQ(text_at(cmds, 30, 330), "");
}

}  // namespace
}  // namespace cw
