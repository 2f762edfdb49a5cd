// The equilateral-triangle scene: its texts for a side, the figure, the two layouts' text lines
// and key waits, and an instance with its own opening as another program runs it.
#include "lessons/belvane/equilateral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/core/prompts.h"
#include "courseware/lesson/scene.h"
#include "courseware/runtime/error.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"
#include "tests/belvane/belvane_screen.h"

namespace cw {
namespace {

using belvane::EquilateralLayout;
using test::Harness;
using test::text_at;

// Runs a scene on as many keys as it waits for; true when it returned after them.
bool run_scene(Harness& h, void (*scene)(Ctx&)) {
  return test::run_until_keys_end([&] { scene(h.c()); });
}

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// Positions are drawn in whole pixels.
bool near(double a, double b, double tol = 0.5) {
  return std::fabs(a - b) <= tol;
}

TEST(EquilateralTexts, EveryLengthIsAWholeNumberOfTheSide) {
  struct Case {
    int side;
    EquilateralLayout layout;
    std::vector<std::string> texts;  // side, half, square, sum, difference, root, height,
                                     // area formula, area, height answer, final answer
  };
  const Case cases[] = {
      {10,
       EquilateralLayout::kExample,
       {"10cm", "5cm", "10^2=", "5^2+h^2", "10^2-5^2=100-25=75", "h=!75ﾝ=", "5!3ﾝ",
        "ﾀ1/2ﾀ*10*5!3ﾝ=", "25!3ﾝ", "  高さ 5!3ﾝcm", "  面積 25!3ﾝcm^2"}},
      {4,
       EquilateralLayout::kAnswer,
       {"4cm", "2cm", "4^2=", "2^2+h^2", "4^2-2^2=16-4=12", "h=!12ﾝ=", "2!3ﾝ",
        "ﾀ1/2ﾀ*4*2!3ﾝ=", "4!3ﾝ", "", "  答 高さ 2!3ﾝcm  面積 4!3ﾝcm^2"}},
      {12,
       EquilateralLayout::kAnswer,
       {"12cm", "6cm", "12^2=", "6^2+h^2", "12^2-6^2=144-36=108", "h=!108ﾝ=", "6!3ﾝ",
        "ﾀ1/2ﾀ*12*6!3ﾝ=", "36!3ﾝ", "", "  答 高さ 6!3ﾝcm  面積 36!3ﾝcm^2"}},
      // Side 2: no coefficient 1 before a root.
      {2,
       EquilateralLayout::kExample,
       {"2cm", "1cm", "2^2=", "1^2+h^2", "2^2-1^2=4-1=3", "h=!3ﾝ=", "!3ﾝ", "ﾀ1/2ﾀ*2*!3ﾝ=", "!3ﾝ",
        "  高さ !3ﾝcm", "  面積 !3ﾝcm^2"}},
  };
  for (const Case& k : cases) {
    const belvane::EquilateralTexts t = belvane::equilateral_texts(k.side, k.layout);
    const std::vector<Text> got = {
        t.side_label, t.half_side_label, t.side_square, t.sum_of_squares, t.difference,  t.root,
        t.height,     t.area_formula,    t.area,        t.height_answer,  t.final_answer};
    ASSERT_EQ(got.size(), k.texts.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(to_utf8(got[i]), k.texts[i]) << "side " << k.side << ", text " << i;
  }
  for (int bad : {0, 3, -4})
    EXPECT_THROW(belvane::equilateral_texts(bad, EquilateralLayout::kExample), RuntimeError) << bad;
}

TEST(EquilateralScene, FigureOfTheWorkedExample) {
  Harness h(keys(15));
  ASSERT_TRUE(run_scene(h, belvane::equilateral_example));
  const auto& cmds = h.cmds();

  // The triangle: sides in colour 0 with pen width 5 through A, B, C (A at y 180.19).
  std::vector<DrawCmd> sides;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kLine && d.color == 0 && d.pen == 5 && d.x1 > 700) sides.push_back(d);
  ASSERT_EQ(sides.size(), 4u);  // three sides and the altitude
  EXPECT_TRUE(near(sides[0].x1, 992) && near(sides[0].y1, 180.19));
  EXPECT_TRUE(near(sides[0].x2, 842) && near(sides[0].y2, 440));
  EXPECT_TRUE(near(sides[1].x2, 1142) && near(sides[1].y2, 440));
  const DrawCmd& altitude = sides.back();
  EXPECT_TRUE(near(altitude.x1, 992) && near(altitude.y1, 180.19) && near(altitude.x2, 992) &&
              near(altitude.y2, 440));
  for (const char* letter : {"A", "B", "C"}) {
    int n = 0;
    for (const DrawCmd& d : cmds)
      n += d.op == Op::kText && d.text == letter && d.color == 0 && d.x1 > 700;
    EXPECT_EQ(n, 1) << letter;
  }

  // The right-angle mark in the angle ADB.
  std::vector<DrawCmd> marks;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kConnect && d.color == 5 && !d.pts.empty() && d.pts[0].x > 700)
      marks.push_back(d);
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(marks[0].pts.size(), 3u);
  const Point want[] = {{952, 440}, {952, 400}, {992, 400}};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(near(marks[0].pts[i].x, want[i].x) && near(marks[0].pts[i].y, want[i].y)) << i;
  EXPECT_EQ(marks[0].fill, -1);

  // One 16-px tick in colour 3 on each half of the base, 8 px past its midpoint.
  std::vector<DrawCmd> ticks;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kLine && d.color == 3 && d.x1 > 700) ticks.push_back(d);
  ASSERT_EQ(ticks.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const double x = i == 0 ? 925 : 1075;
    EXPECT_TRUE(near(ticks[i].x1, x) && near(ticks[i].x2, x)) << i;
    EXPECT_TRUE(near(std::fmin(ticks[i].y1, ticks[i].y2), 432) &&
                near(std::fmax(ticks[i].y1, ticks[i].y2), 448))
        << i;
  }

  // The dot at D and its letter, 20 px left of and 4 px below the foot.
  int dots = 0;
  for (const DrawCmd& d : cmds)
    dots += d.op == Op::kCircle && d.r == 5 && d.x1 == 992 && d.y1 == 440 && d.color == 0 &&
            d.fill == 0;
  EXPECT_EQ(dots, 1);
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 972, 444, &colour), "D");
  EXPECT_EQ(colour, 0);

  // Three dotted arcs of 37 dots in colour 3, in the order side, half side, height; the middle
  // dot of each is its apex.
  std::vector<DrawCmd> arc_dots;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5) arc_dots.push_back(d);
  ASSERT_EQ(arc_dots.size(), 3u * 37);
  const Point apex[] = {{899.7, 300.1}, {917, 460}, {1012, 310.1}};
  for (int a = 0; a < 3; ++a) {
    const DrawCmd& mid = arc_dots[static_cast<size_t>(37 * a + 18)];
    EXPECT_TRUE(near(mid.x1, apex[a].x) && near(mid.y1, apex[a].y))
        << "arc " << a << " apex at " << mid.x1 << ", " << mid.y1;
    EXPECT_EQ(mid.color, 3);
  }
  // The labels: the lengths in colour 0, "hcm" in colour 3.
  std::string lengths, height;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 > 780 && d.y1 > 60 && d.y1 < 640)
      (d.color == 3 ? height : lengths) += d.text;
  EXPECT_EQ(lengths, "ABC10cm5cmD");
  EXPECT_EQ(height, "hcm");
}

// A text line: its first glyph at (x, y) in `colour`, and the glyphs of its row from there, left
// of the figure ("-", "+" and the root sign are drawn as lines and half-width blanks take room
// only, so they do not show; a fraction's digits and an exponent do).
struct TextLine {
  double x, y;
  int colour;
  std::string glyphs;
};

// The glyphs of the text column's row y from x on (left of the figure), left to right.
std::string row_glyphs(const std::vector<DrawCmd>& cmds, double x, double y) {
  std::vector<DrawCmd> column;
  for (const DrawCmd& d : cmds)
    if (d.x1 < 780) column.push_back(d);
  return test::row_text(column, x, y);
}

void expect_lines(const std::vector<DrawCmd>& cmds, const std::vector<TextLine>& lines) {
  for (const TextLine& l : lines) {
    int colour = -1;
    EXPECT_NE(text_at(cmds, l.x, l.y, &colour), "") << "nothing starts at " << l.x << ", " << l.y;
    EXPECT_EQ(colour, l.colour) << l.glyphs;
    EXPECT_EQ(row_glyphs(cmds, l.x, l.y), l.glyphs) << "at " << l.x << ", " << l.y;
  }
}

TEST(EquilateralScene, TextLinesOfTheExampleLayout) {
  Harness h(keys(15));
  ASSERT_TRUE(run_scene(h, belvane::equilateral_example));
  // The subheading starts at x -32, off the page: its six blanks bring "<" to x 130.
  expect_lines(h.cmds(), {
                             {40, 30, 3, "例題1　1辺が10cmの正三角形の高さ"},
                             {130, 90, 3, "<解答>"},
                             {40, 140, 0, "AD=hcmとすると102=52h2"},
                             {40, 200, 0, "h2=10252=10025=75"},
                             {40, 250, 0, "h>0だから"},
                             {40, 310, 0, "h=75=53高さ53cm"},
                             {40, 360, 3, "面積は、"},
                             {40, 510, 7, "教科書P191問3　をしなさい。"},
                         });
  // The area formula stands on a line of its own, 80 px below "面積は、"; its fraction's
  // numerator is drawn higher than the line.
  const auto page = h.cmds();
  int on_line = 0;
  for (const DrawCmd& d : page)
    on_line += d.op == Op::kText && std::fabs(d.y1 - 440) <= 25 && d.x1 < 700;
  EXPECT_GT(on_line, 5);
  EXPECT_NE(test::row_text(page, 0, 440).find("面積25"), std::string::npos)
      << test::row_text(page, 0, 440);
  EXPECT_NE(test::row_text(page, 0, 310).find("高さ5"), std::string::npos);
  EXPECT_EQ(h.c().CCC1, 7);
  EXPECT_EQ(h.rt().draw_width(), 5);

  // A text starting left of the page is drawn there, clipped by the page, never an error.
  Harness edge;
  EXPECT_NO_THROW(lesson::draw_text(edge.c(), -32, 90, 3, sj("<解答>")));
  EXPECT_EQ(text_at(edge.cmds(), -32, 90), "<解答>");
}

TEST(EquilateralScene, TextLinesOfTheAnswerLayout) {
  Harness h(keys(7));
  ASSERT_TRUE(run_scene(h, belvane::equilateral_q3_answer));
  expect_lines(h.cmds(), {
                             {40, 30, 3, "問3解答"},
                             {40, 80, 0, "AD=hcmとすると42=22h2"},
                             {40, 140, 0, "h2=4222=164=12"},
                             {40, 190, 0, "h>0だから"},
                             {40, 250, 0, "h=12=23"},
                             {40, 330, 3, "面積は、1×4×23=43"},
                             {40, 500, 7, "正三角形の高さは、1辺の3倍"},
                         });
  // The answer line at (40, 390): two blanks, then "答".
  EXPECT_NE(test::row_text(h.cmds(), 40, 390).find("答高さ2"), std::string::npos);
  // No subheading in this layout.
  EXPECT_EQ(test::page_text(h.cmds()).find("解答>"), std::string::npos);
  EXPECT_EQ(h.c().CCC1, 5);
}

// Key waits of each layout, and how the picture grows between them: the example reveals its
// figure in four key-separated steps, the answer draws it whole before its first wait.
TEST(EquilateralScene, KeyWaitsOfBothLayouts) {
  struct Case {
    void (*scene)(Ctx&);
    int waits;
    int dots_at_first_wait;  // the side arc's 37 dots in the example; all three arcs but the
                             // height's in the answer
  };
  const Case cases[] = {{belvane::equilateral_example, 15, 37},
                        {belvane::equilateral_q3_answer, 7, 74}};
  for (const Case& k : cases) {
    // One key fewer than the scene waits for: the scene is cut off at its last wait.
    Harness cut(keys(k.waits - 1));
    EXPECT_FALSE(run_scene(cut, k.scene));
    Harness h(keys(k.waits));
    int dots_at_first = -1;
    h.rec().script.on_key([&](size_t i) {
      if (i != 0) return;
      dots_at_first = 0;
      for (const DrawCmd& d : h.cmds()) dots_at_first += d.op == Op::kCircle && d.r == 0.5;
    });
    ASSERT_TRUE(run_scene(h, k.scene));
    EXPECT_EQ(test::count_key_waits(h.cmds()), k.waits);
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    EXPECT_EQ(dots_at_first, k.dots_at_first_wait);
  }
}

// Another program's instance: its own opening in place of the heading, an indent of 81 px, no
// key wait after the answer line and no closing texts.
TEST(EquilateralScene, AnInstanceWithItsOwnOpening) {
  int openings = 0;
  float cursor_at_opening = -1;
  const belvane::EquilateralScene scene{
      .side = 12,
      .layout = EquilateralLayout::kAnswer,
      .opening =
          [&](Ctx& c) {
            ++openings;
            cursor_at_opening = c.XI1;
            lesson::clear_page(c);
            c.rt.fill_box(40, 27, 350, 77, 3, 13);  // the program's header cells
            c.XI2 = 350;
          },
      .indent = 81,
      .wait_after_answer = false,
  };
  Harness h(keys(6));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::equilateral_triangle_scene(h.c(), scene); }));
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(cursor_at_opening, 121);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
  EXPECT_EQ(test::count_key_waits(h.cmds()), 6);
  expect_lines(h.cmds(), {
                             {121, 80, 0, "AD=hcmとすると122=62h2"},
                             {121, 140, 0, "h2=12262=14436=108"},
                             {121, 190, 0, "h>0だから"},
                             {121, 250, 0, "h=108=63"},
                             {40, 330, 3, "面積は、1×12×63=363"},
                         });
  EXPECT_NE(test::row_text(h.cmds(), 40, 390).find("答高さ6"), std::string::npos);
  EXPECT_NE(test::row_text(h.cmds(), 40, 390).find("面積36"), std::string::npos);
  // Nothing below the answer line.
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kText && d.x1 < 700 && d.y1 < 640) {
      EXPECT_LE(d.y1, 420) << d.text;
    }
  EXPECT_EQ(h.c().XI0, 40);
  EXPECT_EQ(h.c().XI1, 121);
}

TEST(EquilateralScene, RepeatedRunsDrawTheSamePicture) {
  Harness h(keys(15 + 7 + 15));
  ASSERT_TRUE(run_scene(h, belvane::equilateral_example));
  const auto first = test::since_last_page_clear(h.cmds());
  ASSERT_TRUE(run_scene(h, belvane::equilateral_q3_answer));
  ASSERT_TRUE(run_scene(h, belvane::equilateral_example));
  const auto third = test::since_last_page_clear(h.cmds());
  ASSERT_EQ(first.size(), third.size());
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(to_string(first[i]), to_string(third[i]));
}

}  // namespace
}  // namespace cw
