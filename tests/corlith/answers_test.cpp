// Corlith's first answer set: each answer's key waits, where its texts stand, its figure where it
// has one, and that it draws the same page every time it is chosen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/corlith/corlith.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;

using Answer = void (*)(Ctx&);
constexpr Answer kAnswers[] = {
    corlith::first_set_answer_1, corlith::first_set_answer_2, corlith::first_set_answer_3,
    corlith::first_set_answer_4, corlith::first_set_answer_5, corlith::first_set_answer_6,
    corlith::first_set_answer_7, corlith::first_set_answer_8, corlith::first_set_answer_9};

// Key waits of answers 1 to 9.
constexpr int kKeyWaits[] = {4, 19, 12, 6, 5, 6, 3, 3, 12};

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

bool run_answer(Harness& h, int k) {
  return test::run_until_keys_end([&] { kAnswers[k - 1](h.c()); });
}

bool near(double a, double b, double tol = 0.5) {
  return std::fabs(a - b) <= tol;
}

// Each answer waits exactly its count of keys and ends on its last text without a wait: one key
// fewer leaves it waiting, and with the right count it returns with nothing left to read.
TEST(CorlithFirstSet, KeyWaitsOfEveryAnswer) {
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("answer " + std::to_string(k));
    const int waits = kKeyWaits[k - 1];
    Harness cut(keys(waits - 1));
    EXPECT_FALSE(run_answer(cut, k));
    Harness h(keys(waits));
    ASSERT_TRUE(run_answer(h, k));
    EXPECT_EQ(test::count_key_waits(h.cmds()), waits);
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    // The page cleared once, by the frame; the pen left at 5.
    EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
    EXPECT_EQ(h.rt().draw_width(), 5);
    // The frame's number cell holds the answer's number.
    bool number = false;
    for (const DrawCmd& d : h.of(Op::kText))
      number |= d.text == std::to_string(k) && d.color == 13 && d.y1 < 100;
    EXPECT_TRUE(number);
  }
}

// A text line: the glyphs of its row from x on, left to right, and the colour of the first one
// (blanks take room only; "+", "-" and root signs are drawn as lines, so they do not show).
struct TextLine {
  double x, y;
  int colour;
  std::string glyphs;
};

// The glyphs drawn within 25 px of row y (an italic letter or an exponent stands a little higher)
// from x up to right_edge, left to right.
std::vector<DrawCmd> row_glyphs(const std::vector<DrawCmd>& cmds, double x, double y,
                                double right_edge) {
  std::vector<DrawCmd> row;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 >= x && d.x1 < right_edge && std::fabs(d.y1 - y) <= 25)
      row.push_back(d);
  std::stable_sort(row.begin(), row.end(),
                   [](const DrawCmd& a, const DrawCmd& b) { return a.x1 < b.x1; });
  return row;
}

// Each line's glyphs stand on its row from its x (the first glyph within 40 px of it: a sign
// drawn as lines may come first), and nothing of the row stands in the 40 px left of it.
void expect_lines(const std::vector<DrawCmd>& cmds, const std::vector<TextLine>& lines,
                  double right_edge = 1400) {
  for (const TextLine& l : lines) {
    SCOPED_TRACE("line at " + std::to_string(l.x) + ", " + std::to_string(l.y));
    const auto row = row_glyphs(cmds, l.x, l.y, right_edge);
    ASSERT_FALSE(row.empty()) << l.glyphs;
    EXPECT_LT(row.front().x1, l.x + 40) << l.glyphs;
    EXPECT_EQ(row.front().color, l.colour) << l.glyphs;
    std::string glyphs;
    for (const DrawCmd& d : row) glyphs += d.text;
    EXPECT_EQ(glyphs, l.glyphs);
    EXPECT_TRUE(row_glyphs(cmds, l.x - 40, l.y, l.x).empty()) << l.glyphs;
  }
}

// The last text line drawn in the text column: nothing is drawn below it.
double lowest_text(const std::vector<DrawCmd>& cmds, double right_edge) {
  double y = 0;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 < right_edge && d.y1 < 640) y = std::fmax(y, d.y1);
  return y;
}

TEST(CorlithFirstSet, AnswerOneBesideTheNumberCellUnderThePageCell) {
  Harness h(keys(4));
  ASSERT_TRUE(run_answer(h, 1));
  expect_lines(h.cmds(), {
                             {134, 90, 0, "R=PQだから、"},
                             {94, 150, 0, "R=6436"},
                             {110, 210, 0, "=100"},
                             {94, 270, 5, "答　100cm2"},
                         });
  EXPECT_EQ(lowest_text(h.cmds(), 2000), 270);
}

TEST(CorlithFirstSet, AnswerTwoInTwoColumns) {
  Harness h(keys(19));
  ASSERT_TRUE(run_answer(h, 2));
  const auto& cmds = h.cmds();
  // Left column: (1) from x 0 with a leading blank, so "(" at 27; (2) at the column edge 30.
  // The sentences after (1) and (2) reach past x 600, on rows the right column leaves free.
  expect_lines(cmds,
               {
                   {27, 80, 3, "(1)求める辺の長さをxcmとすると、"},
                   {30, 365, 3, "(2)求める辺の長さをxcmとすると、"},
               },
               640);
  std::vector<TextLine> left = {
      {84, 135, 0, "3242=x2"},      {84, 190, 0, "x2=916=25"}, {84, 245, 0, "x>0だからx=5"},
      {84, 305, 5, "答　5cm"},      {84, 420, 0, "32x2=42"},   {84, 475, 0, "x2=169=7"},
      {84, 530, 0, "x>0だからx=7"}, {84, 585, 5, "答　7cm"},
  };
  expect_lines(cmds, left, 600);
  std::vector<TextLine> right = {
      {600, 30, 3, "(3)求める辺の長さをxcmとすると、"},
      {654, 85, 0, "22(14)2=x2"},
      {654, 140, 0, "x2=414=18"},
      {654, 195, 0, "x>0だからx=18=32"},
      {654, 250, 5, "答　32cm"},
      {600, 310, 3, "(4)求める辺の長さをxcmとすると、"},
      {654, 365, 0, "x222=(14)2"},
      {654, 420, 0, "x2=144=10"},
      {654, 475, 0, "x>0だからx=10"},
      {654, 530, 5, "答　10cm"},
  };
  expect_lines(cmds, right);
  // The right column starts without clearing anything: the left column's texts stay.
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  // Only "(1)" has a leading blank: the labels (2) to (4) start at their column edge.
  EXPECT_EQ(test::text_at(cmds, 0, 80), "");
}

// The right column starts in the same step as the wait after "答　!7ﾝcm": at that wait the left
// column is complete and nothing of the right one stands yet.
TEST(CorlithFirstSet, AnswerTwoRightColumnAfterTheTenthWait) {
  Harness h(keys(19));
  bool right_at_tenth = true, left_done_at_tenth = false;
  h.rec().script.on_key([&](size_t i) {
    if (i != 9) return;
    right_at_tenth = false;
    for (const DrawCmd& d : h.cmds()) {
      right_at_tenth |= d.op == Op::kText && d.x1 >= 640 && d.y1 < 640;
      left_done_at_tenth |= d.op == Op::kText && d.y1 == 585 && d.color == 5;
    }
  });
  ASSERT_TRUE(run_answer(h, 2));
  EXPECT_FALSE(right_at_tenth);
  EXPECT_TRUE(left_done_at_tenth);
}

TEST(CorlithFirstSet, AnswerThreeTheConverseForThreeTriangles) {
  Harness h(keys(12));
  ASSERT_TRUE(run_answer(h, 3));
  expect_lines(h.cmds(), {
                             {40, 90, 0, "(ｱ)62=36"},
                             {121, 140, 0, "4252=1625=41"},
                             {121, 190, 0, "4252≠62だから、直角三角形ではない。"},
                             {40, 250, 0, "(ｲ)22=4"},
                             {121, 305, 0, "12(3)2=13=4"},
                             {121, 360, 0, "12(3)2=22だから、直角三角形である。"},
                             {40, 420, 0, "(ｳ)(26)2=24"},
                             {121, 475, 0, "(22)242=816=24"},
                             {121, 530, 0, "(22)242=(26)2だから、直角三角形である。"},
                         });
  // The verdicts in colour 5, each on its comparison's line.
  for (double y : {190.0, 360.0, 530.0})
    EXPECT_NE(test::row_text_in_colour(h.cmds(), 121, y, 5, 900).find("直角三角形"),
              std::string::npos)
        << y;
}

// Answer 4: the equilateral triangle of side 12; the apex A at (992, 180.19), B (842, 440),
// C (1142, 440); the working left of the figure.
TEST(CorlithFirstSet, AnswerFourTriangleAndLines) {
  Harness h(keys(6));
  int arcs_at_first_wait = -1;
  h.rec().script.on_key([&](size_t i) {
    if (i != 0) return;
    arcs_at_first_wait = 0;
    for (const DrawCmd& d : h.cmds()) arcs_at_first_wait += d.op == Op::kCircle && d.r == 0.5;
  });
  ASSERT_TRUE(run_answer(h, 4));
  const auto& cmds = h.cmds();
  std::vector<DrawCmd> sides;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kLine && d.color == 0 && d.pen == 5 && d.x1 > 700) sides.push_back(d);
  ASSERT_EQ(sides.size(), 4u);  // AB, BC, CA and the height AD
  EXPECT_TRUE(near(sides[0].x1, 992) && near(sides[0].y1, 180.19)) << sides[0].y1;
  EXPECT_TRUE(near(sides[0].x2, 842) && near(sides[0].y2, 440));
  EXPECT_TRUE(near(sides[1].x2, 1142) && near(sides[1].y2, 440));
  EXPECT_TRUE(near(sides[3].x1, 992) && near(sides[3].y1, 180.19) && near(sides[3].y2, 440));
  EXPECT_NEAR(h.c().Y_a(1), 490 - 50 * (1 + 3 * std::sqrt(3.0)), 0.01);
  // The letters A, B, C and the D, 20 px left of and 4 px below the foot.
  std::string letters;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 > 780 && d.color == 0 && d.text >= "A" && d.text <= "D" &&
        d.text.size() == 1)
      letters += d.text;
  EXPECT_EQ(letters, "ABCD");
  EXPECT_EQ(test::text_at(cmds, 972, 444), "D");
  // Before the first key: the arcs over AB and BD (37 dots each), not yet the one over AD.
  EXPECT_EQ(arcs_at_first_wait, 2 * 37);

  // The working: lines at y 80, 140, 190, 250, 330 and 390.
  expect_lines(cmds,
               {
                   {121, 80, 0, "AD=hcmとすると122=62h2"},
                   {121, 140, 0, "h2=12262=14436=108"},
                   {121, 190, 0, "h>0だから"},
                   {121, 250, 0, "h=108=63"},
                   {40, 330, 3, "面積は、1×12×63=363"},
               },
               780);
  // The answer line: two blanks, then both results in colour 5.
  int colour = -1;
  EXPECT_NE(test::text_at(cmds, 94, 390, &colour), "");
  EXPECT_EQ(colour, 5);
  std::string answer;
  for (const DrawCmd& d : row_glyphs(cmds, 40, 390, 780)) answer += d.text;
  EXPECT_EQ(answer, "答高さ63cm面積363cm2");
  EXPECT_EQ(lowest_text(cmds, 780), 390);
}

TEST(CorlithFirstSet, AnswersFiveSevenAndEight) {
  {
    Harness h(keys(5));
    ASSERT_TRUE(run_answer(h, 5));
    expect_lines(h.cmds(), {
                               {40, 90, 3, "(1)x:5=2:1"},
                               {121, 145, 5, "x=52"},
                               {40, 215, 3, "(2)3:x=1:2"},
                               {121, 270, 5, "x=6"},
                               {121, 325, 0, "3:y=1:3"},
                               {121, 380, 5, "y=33"},
                           });
  }
  {
    Harness h(keys(3));
    ASSERT_TRUE(run_answer(h, 7));
    expect_lines(h.cmds(), {
                               {94, 90, 0, "x座標:91=8,y座標:62=4"},
                               {94, 150, 0, "AB2=8242=6416=80"},
                               {94, 210, 0, "AB>0だからAB=80=45"},
                           });
    EXPECT_EQ(test::row_text_in_colour(h.cmds(), 94, 210, 5), "45");
  }
  {
    Harness h(keys(3));
    ASSERT_TRUE(run_answer(h, 8));
    expect_lines(h.cmds(), {
                               {94, 90, 0, "直方体の対角線の長さは、"},
                               {94, 150, 0, "(縦)2(横)2(高さ)2だから、"},
                               {94, 210, 0, "223242=29"},
                               {94, 270, 0, "直方体の対角線の長さは、29cm"},
                           });
    EXPECT_EQ(test::row_text_in_colour(h.cmds(), 94, 270, 5), "29cm");
  }
}

// What stands before the first key: answer 5 its first relation, answer 7 only the cells,
// answer 8 the cells and two lines.
TEST(CorlithFirstSet, WhatStandsBeforeTheFirstKey) {
  struct Case {
    int k;
    int texts_below_cells;  // text lines started below y 80 before the first wait
  };
  for (const Case& k : {Case{1, 0}, Case{5, 1}, Case{7, 0}, Case{8, 2}, Case{3, 0}}) {
    Harness h(keys(kKeyWaits[k.k - 1]));
    std::vector<double> rows;
    h.rec().script.on_key([&](size_t i) {
      if (i != 0) return;
      for (const DrawCmd& d : h.cmds())
        // (The digit of answer 1's number cell, colour 13, stands under its page cell.)
        if (d.op == Op::kText && d.y1 > 80 && d.y1 < 640 && d.color != 13 &&
            (rows.empty() || std::fabs(rows.back() - d.y1) > 25))
          rows.push_back(d.y1);
    });
    ASSERT_TRUE(run_answer(h, k.k));
    EXPECT_EQ(static_cast<int>(rows.size()), k.texts_below_cells)
        << "answer " << k.k << ", first row at " << (rows.empty() ? 0 : rows[0]);
  }
}

// Answer 6: the chord scene with Corlith's row under Corlith's frame.
TEST(CorlithFirstSet, AnswerSixTheChordUnderTheFrame) {
  Harness h(keys(6));
  ASSERT_TRUE(run_answer(h, 6));
  const auto& cmds = h.cmds();
  EXPECT_TRUE(test::has_fill_box(cmds, 40, 30, 296, 78, 13)) << "the page cell";
  EXPECT_TRUE(test::has_fill_box(cmds, 306, 30, 350, 78, 3)) << "the number cell";
  expect_lines(cmds,
               {
                   {121, 80, 0, "OH=xcm　とすると"},
                   {121, 130, 0, "52=x242"},
                   {121, 360, 5, "答　3cm"},
               },
               640);
  EXPECT_EQ(lowest_text(cmds, 640), 360);
  EXPECT_EQ(h.c().XI0, 40);
  EXPECT_EQ(h.c().XI1, 121);
}

// Answer 9: the square-pyramid scene with Corlith's row under Corlith's frame.
TEST(CorlithFirstSet, AnswerNineThePyramidUnderTheFrame) {
  Harness h(keys(12));
  ASSERT_TRUE(run_answer(h, 9));
  const auto& cmds = h.cmds();
  EXPECT_TRUE(test::has_fill_box(cmds, 30, 30, 286, 78, 13)) << "the page cell";
  EXPECT_TRUE(test::has_fill_box(cmds, 296, 30, 340, 78, 3)) << "the number cell";
  // The first line 60 px under the cells' row; AC and AH on one line; the volume last, in
  // colour 5.
  expect_lines(cmds,
               {
                   {30, 90, 0, "正方形ABCDの対角線の交点をHとすると、"},
               },
               748);
  // The apex for the height 6: 35 px a unit above H (993, 440).
  EXPECT_EQ(h.c().X_a(0), 993);
  EXPECT_EQ(h.c().Y_a(0), 230);
  // The last text of the column is the volume's value, in colour 5, on the line of "(体積) ".
  const DrawCmd* last = nullptr;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 < 748 && d.y1 < 640) last = &d;
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->color, 5);
  EXPECT_EQ(test::text_at(cmds, 30, 570), "(体積)");
  // The height's line keeps this answer's own exponent sign after the parenthesis: the 2 is drawn
  // small and raised, as "^2" would be.
  EXPECT_EQ(test::row_text(cmds, 30, 450), "OH2=62(32)2=3618=18");
}

// Choosing an answer again draws the same page again; another answer in between changes nothing.
TEST(CorlithFirstSet, RepeatedVisitsDrawTheSamePage) {
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("answer " + std::to_string(k));
    const int other = k == 4 ? 6 : 4;
    Harness h(keys(kKeyWaits[k - 1] * 2 + kKeyWaits[other - 1]));
    ASSERT_TRUE(run_answer(h, k));
    const auto first = test::since_last_page_clear(h.cmds());
    ASSERT_TRUE(run_answer(h, other));
    ASSERT_TRUE(run_answer(h, k));
    const auto again = test::since_last_page_clear(h.cmds());
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(to_string(first[i]), to_string(again[i]));
  }
}

}  // namespace
}  // namespace cw
