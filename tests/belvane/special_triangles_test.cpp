// Belvane's item 2: its goal screen and menu, and the side ratios of the special right
// triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"
#include "tests/belvane/belvane_screen.h"

namespace cw {
namespace {

using test::Harness;
using test::text_at;

// The item menu line as drawn: the plain text call draws the half-width 3 full-width.
const std::string kMenuLine = "①正三角形　②問３　③３辺の比　④練習　⑤問４　⑥問５　⑦終了";

bool near(double a, double b, double tol = 0.5) {
  return std::fabs(a - b) <= tol;
}

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// How often the item menu's line was drawn (its first glyph, after the leading blank).
int menu_lines(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kText && d.text == "①" && d.y1 == 666;
  return n;
}

TEST(SpecialTrianglesItem, MainMenuChoiceTwoShowsTheGoalsAndTheMenuLine) {
  Harness h("2{enter}");
  run_program(h.c(), sj("Belvane"), belvane::belvane_main_menu);
  const auto page = test::since_last_page_clear(h.cmds());
  int colour = -1;
  EXPECT_EQ(text_at(page, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(page, 44, 305, &colour),
            "1三平方の定理を利用して、正三角形の高さと面積を求めよう。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(text_at(page, 44, 370, &colour),
            "2特別な角をもつ直角三角形の3辺の比を使って問題を解こう。");
  EXPECT_EQ(colour, 0);
  // The menu line starts with a half-width blank: its first glyph stands one cell in.
  EXPECT_EQ(text_at(page, 32, 666), kMenuLine);
  EXPECT_EQ(test::count_key_waits(page), 0);
}

TEST(SpecialTrianglesItem, OutOfRangeRedrawsTheLineAndSevenReturns) {
  // 8, 0 and 7.5 are taken silently; 3 starts the ratios, whose picture stays under the line;
  // 7 returns to the main menu.
  Harness h("8{enter}0{enter}7.5{enter}3{enter}" + keys(12) + "7{enter}");
  float ainp_in_scene = -1;
  h.rec().script.on_key([&](size_t i) {
    if (i == 22) ainp_in_scene = h.c().AINP;  // the ratios' first key wait
  });
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_triangles_item(h.c()); }));
  EXPECT_EQ(menu_lines(h.cmds()), 5);
  EXPECT_EQ(ainp_in_scene, 10);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);  // the scene's own; the goals are not redrawn
  const auto scene = test::since_last_page_clear(h.cmds());
  EXPECT_EQ(menu_lines(scene), 1);
  EXPECT_EQ(text_at(scene, 40, 30), "<特別な角をもつ直角三角形の3辺の比>");
  int goals = 0;
  for (const DrawCmd& d : scene) goals += d.op == Op::kText && d.x1 == 44 && d.y1 == 240;
  EXPECT_EQ(goals, 0);
}

// The side ratios: what the figures hold.
class RatioScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_triangle_ratios(h.c()); }));
  }
  Harness h{keys(12)};
};

TEST_F(RatioScene, SectorsFillTheInteriorAngles) {
  struct Sector {
    double x, y, r, start, end;
    std::string label;
  };
  // An arc ending at exactly 1 is the short arc up to the direction 0.
  const Sector want[] = {{122, 440, 50, 0.875, 1, "45°"},
                         {372, 190, 50, 0.25, 0.375, "45°"},
                         {572, 440, 50, 5.0 / 6, 1, "60°"},
                         {772, 93.59, 70, 0.25, 1.0 / 3, "30°"}};
  std::vector<DrawCmd> sectors;
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kCircle && d.fill >= 0 && d.r > 1) sectors.push_back(d);
  ASSERT_EQ(sectors.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const DrawCmd& s = sectors[i];
    EXPECT_TRUE(near(s.x1, want[i].x) && near(s.y1, want[i].y)) << i;
    EXPECT_EQ(s.r, want[i].r) << i;
    EXPECT_NEAR(s.start, want[i].start, 1e-5) << i;
    EXPECT_NEAR(s.end, want[i].end, 1e-5) << i;
    EXPECT_LT(s.start, s.end) << i;  // never the reflex sweep
    EXPECT_EQ(s.color, 0);
    EXPECT_EQ(s.fill, 3);
  }
  int labels = 0;
  for (const DrawCmd& d : h.cmds())
    labels += d.op == Op::kText && d.color == 5 && (d.text == "°") && d.y1 < 500;
  EXPECT_EQ(labels, 4);
}

TEST_F(RatioScene, RightAngleMarksAndDottedSides) {
  std::vector<std::vector<Point>> marks;
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kConnect && d.color == 5 && d.pts.size() == 3 &&
        std::fabs(d.pts[0].x - d.pts[1].x) + std::fabs(d.pts[0].y - d.pts[1].y) == 40)
      marks.push_back(d.pts);
  ASSERT_EQ(marks.size(), 2u);
  const Point want[2][3] = {{{372, 400}, {332, 400}, {332, 440}},
                            {{732, 440}, {732, 400}, {772, 400}}};
  for (size_t m = 0; m < 2; ++m)
    for (size_t i = 0; i < 3; ++i)
      EXPECT_TRUE(near(marks[m][i].x, want[m][i].x) && near(marks[m][i].y, want[m][i].y))
          << m << " " << i;

  // The dotted sides in colour 0: on the square's top and left sides and the equilateral
  // triangle's right side every 5 degrees (37 dots), on the right half of its base every 7 (26).
  struct Dotted {
    Point from, to;
    int dots;
  };
  const Dotted dotted[] = {{{122, 190}, {372, 190}, 37},
                           {{122, 190}, {122, 440}, 37},
                           {{772, 93.59}, {972, 440}, 37},
                           {{772, 440}, {972, 440}, 26}};
  std::vector<DrawCmd> dots;
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == 0) dots.push_back(d);
  size_t next = 0;
  for (const Dotted& side : dotted) {
    ASSERT_LE(next + static_cast<size_t>(side.dots), dots.size());
    for (int k = 0; k < side.dots; ++k) {
      const DrawCmd& d = dots[next + static_cast<size_t>(k)];
      // On the segment: the cross product with its direction is (nearly) 0.
      const double cross = (d.x1 - side.from.x) * (side.to.y - side.from.y) -
                           (d.y1 - side.from.y) * (side.to.x - side.from.x);
      const double length = std::hypot(side.to.x - side.from.x, side.to.y - side.from.y);
      EXPECT_LE(std::fabs(cross) / length, 1.0) << "dot " << k;
    }
    next += static_cast<size_t>(side.dots);
  }
  EXPECT_EQ(next, dots.size());
}

TEST_F(RatioScene, SideLengthArcsHaveTheirApexesAndLabels) {
  std::vector<DrawCmd> dots;
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == 3) dots.push_back(d);
  ASSERT_EQ(dots.size(), 6u * 37);
  const Point apex[] = {{247, 460},     {392, 315}, {232.9, 300.9},
                        {654.7, 256.8}, {672, 460}, {792, 266.8}};
  for (size_t a = 0; a < 6; ++a) {
    const DrawCmd& mid = dots[37 * a + 18];
    EXPECT_TRUE(near(mid.x1, apex[a].x) && near(mid.y1, apex[a].y))
        << "arc " << a << " apex at " << mid.x1 << ", " << mid.y1;
  }
  // The labels in colour 5 below the figures' top (the reasons' texts stand lower).
  std::string labels;
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kText && d.color == 5 && d.y1 > 60 && d.y1 < 500 && d.text != "°" &&
        d.text.find_first_of("0123456789") != std::string::npos)
      labels += d.text;
  EXPECT_EQ(labels, "45451126030213");
}

TEST_F(RatioScene, TwelveKeyWaitsAndTheReasons) {
  EXPECT_EQ(test::count_key_waits(h.cmds()), 12);
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 40, 30, &colour), "<特別な角をもつ直角三角形の3辺の比>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(h.cmds(), 40, 80, &colour), "下のような比になる理由を説明しよう。");
  EXPECT_EQ(colour, 7);
  // Each reason's two lines, the first from x 40, the second from x 600 (the rows' glyphs; the
  // signs and the root are drawn as lines).
  struct Row {
    double x, y;
    int colour;
    std::string glyphs;
  };
  const Row rows[] = {{40, 520, 3, "AC2=1212=11=2"},
                      {40, 570, 0, "AC>0だからAC=2"},
                      {600, 520, 3, "AC2=2212=41=3"},
                      {600, 570, 0, "AC>0だからAC=3"}};
  for (const Row& r : rows) {
    EXPECT_EQ(text_at(h.cmds(), r.x, r.y, &colour).substr(0, 2), "AC") << r.x << ", " << r.y;
    EXPECT_EQ(colour, r.colour);
    EXPECT_EQ(test::row_text(h.cmds(), r.x, r.y).substr(0, r.glyphs.size()), r.glyphs);
  }
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST(RatioSceneSteps, OutlinesAndMarksComeBeforeTheFirstKey) {
  Harness h(keys(12));
  int sides = -1, marks = -1, sectors = -1;
  h.rec().script.on_key([&](size_t i) {
    if (i != 0) return;
    sides = marks = sectors = 0;
    for (const DrawCmd& d : h.cmds()) {
      sides += d.op == Op::kLine && d.color == 0 && d.pen == 5;
      marks += d.op == Op::kConnect && d.color == 5;
      sectors += d.op == Op::kCircle && d.fill == 3;
    }
  });
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_triangle_ratios(h.c()); }));
  EXPECT_EQ(sides, 6);
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(sectors, 0);
  // Twice in a row: the same picture (after the page clear, which carries the pen in force).
  const auto first = h.cmds();
  h.clear();
  h.keys(keys(12));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_triangle_ratios(h.c()); }));
  ASSERT_EQ(first.size(), h.cmds().size());
  for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(to_string(first[i]), to_string(h.cmds()[i]));
}

}  // namespace
}  // namespace cw
