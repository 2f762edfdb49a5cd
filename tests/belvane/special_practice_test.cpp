// The special-right-triangle practice: the working's texts for each type and length T, the
// figure of each type, the key waits and cleared areas, and the loop that ends on 1.
#include "lessons/belvane/special_practice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/belvane/belvane_screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// A random value that draws T (INT(RND * 9 + 1)).
double draws(int t) {
  return (t - 0.5) / 9;
}

// Key waits of one problem, by type.
constexpr int kWaits[] = {0, 5, 5, 6, 5};

// Runs one problem of `type` with T drawn; true when it ended after its key waits.
bool run_problem(Harness& h, int type, int t) {
  h.rt().random().queue(draws(t));
  h.keys(keys(kWaits[type]));
  return test::run_until_keys_end([&] { belvane::special_practice_problem(h.c(), type); });
}

TEST(SpecialPractice, WorkingOfEveryTypeByT) {
  struct Case {
    int type, t;
    std::string proportion, equation, x_line, value;
  };
  const Case cases[] = {
      // Type 1: x = T√2, no coefficient 1.
      {1, 1, "1:x=", "", "x=", "!2ﾝ"},
      {1, 7, "7:x=", "", "x=", "7!2ﾝ"},
      // Type 2: x = T/√2 = (T/2)√2; the working keeps the factor 1 and the unreduced fraction.
      {2, 1, "x:1=", "!2ﾝx=1", "x=ﾀ1/!2ﾝﾀ=ﾀ1*!2ﾝ/2ﾀ=", "ﾀ1/2ﾀ!2ﾝ"},
      {2, 6, "x:6=", "!2ﾝx=6", "x=ﾀ6/!2ﾝﾀ=ﾀ6*!2ﾝ/2ﾀ=", "3!2ﾝ"},
      {2, 2, "x:2=", "!2ﾝx=2", "x=ﾀ2/!2ﾝﾀ=ﾀ2*!2ﾝ/2ﾀ=", "!2ﾝ"},
      {2, 8, "x:8=", "!2ﾝx=8", "x=ﾀ8/!2ﾝﾀ=ﾀ8*!2ﾝ/2ﾀ=", "4!2ﾝ"},
      {2, 5, "x:5=", "!2ﾝx=5", "x=ﾀ5/!2ﾝﾀ=ﾀ5*!2ﾝ/2ﾀ=", "ﾀ5/2ﾀ!2ﾝ"},
      // Type 3: x = T/√3 = (T/3)√3.
      {3, 3, "x:3=", "!3ﾝx=3", "x=ﾀ3/!3ﾝﾀ=ﾀ3*!3ﾝ/3ﾀ=", "!3ﾝ"},
      {3, 9, "x:9=", "!3ﾝx=9", "x=ﾀ9/!3ﾝﾀ=ﾀ9*!3ﾝ/3ﾀ=", "3!3ﾝ"},
      {3, 7, "x:7=", "!3ﾝx=7", "x=ﾀ7/!3ﾝﾀ=ﾀ7*!3ﾝ/3ﾀ=", "ﾀ7/3ﾀ!3ﾝ"},
      {3, 1, "x:1=", "!3ﾝx=1", "x=ﾀ1/!3ﾝﾀ=ﾀ1*!3ﾝ/3ﾀ=", "ﾀ1/3ﾀ!3ﾝ"},
      {3, 6, "x:6=", "!3ﾝx=6", "x=ﾀ6/!3ﾝﾀ=ﾀ6*!3ﾝ/3ﾀ=", "2!3ﾝ"},
      // Type 4: 2x = T√3, x = (T/2)√3.
      {4, 5, "5:x=", "2x=5!3ﾝ", "x=", "ﾀ5/2ﾀ!3ﾝ"},
      {4, 1, "1:x=", "2x=!3ﾝ", "x=", "ﾀ1/2ﾀ!3ﾝ"},
      {4, 2, "2:x=", "2x=2!3ﾝ", "x=", "!3ﾝ"},
      {4, 6, "6:x=", "2x=6!3ﾝ", "x=", "3!3ﾝ"},
  };
  for (const Case& k : cases) {
    Harness h;
    ASSERT_TRUE(run_problem(h, k.type, k.t)) << "type " << k.type << ", T " << k.t;
    EXPECT_EQ(h.c().T_a(1), k.t);
    const belvane::PracticeWorking w = belvane::special_practice_working(h.c(), k.type);
    const std::string where = "type " + std::to_string(k.type) + ", T " + std::to_string(k.t);
    EXPECT_EQ(to_utf8(w.proportion), k.proportion) << where;
    EXPECT_EQ(to_utf8(w.equation), k.equation) << where;
    EXPECT_EQ(to_utf8(w.x_line), k.x_line) << where;
    EXPECT_EQ(to_utf8(w.value), k.value) << where;
    // The given side's label on the figure.
    EXPECT_NE(test::page_text(h.cmds()).find(std::to_string(k.t) + "cm"), std::string::npos)
        << where;
  }
}

// Where each type works: its figure and the lines of its working.
TEST(SpecialPractice, FigureAndLinesOfEachType) {
  struct Case {
    int type;
    Point mark[3];  // the right-angle mark, 25 px, legs exchanged
    Point vertex;   // the angle's sector
    double radius, start, end;
    double label_x;    // the problem label at (GX0, 90)
    double margin;     // XI1 of the working
    double last_line;  // y of the line of x
  };
  const Case cases[] = {
      {1, {{272, 265}, {297, 265}, {297, 290}}, {472, 290}, 50, 0.5, 0.625, 72, 72, 410},
      {2, {{850, 265}, {875, 265}, {875, 290}}, {1050, 290}, 50, 0.5, 0.625, 650, 750, 470},
      {3, {{422, 215}, {397, 215}, {397, 240}}, {422, 90}, 50, 0.25, 5.0 / 12, 72, 72, 470},
      // An arc ending at exactly 1 is the short arc up to the direction 0.
      {4, {{1000, 215}, {975, 215}, {975, 240}}, {740.19, 240}, 70, 11.0 / 12, 1, 650, 750, 470},
  };
  for (const Case& k : cases) {
    Harness h;
    ASSERT_TRUE(run_problem(h, k.type, 4));
    const auto& cmds = h.cmds();
    std::vector<DrawCmd> marks, sectors;
    for (const DrawCmd& d : cmds) {
      if (d.op == Op::kConnect && d.color == 5 && d.pts.size() == 3 && d.pts[0].y < 300)
        marks.push_back(d);
      if (d.op == Op::kCircle && d.fill == 9) sectors.push_back(d);
    }
    ASSERT_EQ(marks.size(), 1u) << k.type;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(marks[0].pts[i].x, k.mark[i].x, 0.5) << k.type << " " << i;
      EXPECT_NEAR(marks[0].pts[i].y, k.mark[i].y, 0.5) << k.type << " " << i;
    }
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_NEAR(sectors[0].x1, k.vertex.x, 0.5) << k.type;
    EXPECT_NEAR(sectors[0].y1, k.vertex.y, 0.5) << k.type;
    EXPECT_EQ(sectors[0].r, k.radius);
    EXPECT_NEAR(sectors[0].start, k.start, 1e-5) << k.type;
    EXPECT_NEAR(sectors[0].end, k.end, 1e-5) << k.type;
    EXPECT_EQ(sectors[0].color, 0);
    int colour = -1;
    EXPECT_EQ(test::text_at(cmds, k.label_x, 90, &colour), "(" + std::to_string(k.type) + ")");
    EXPECT_EQ(colour, 0);
    // The proportion from (XI1, 350) and the line of x from (XI1, 410 or 470); an italic x
    // stands a little higher than the line.
    EXPECT_NE(test::row_text(cmds, k.margin, 350, &colour), "") << k.type;
    EXPECT_EQ(colour, 0);
    EXPECT_EQ(test::row_text(cmds, k.margin, k.last_line).substr(0, 2), "x=") << k.type;
    // The value of x in colour 5 on the line of x.
    int answers = 0;
    for (const DrawCmd& d : cmds)
      answers += d.op == Op::kText && d.color == 5 && std::fabs(d.y1 - k.last_line) <= 25;
    EXPECT_GT(answers, 0) << k.type;
    EXPECT_EQ(h.rt().draw_width(), 5);
  }
}

// Types 1 and 3 show the ratio on the figure in colour 7 before writing it; 2 and 4 do not.
TEST(SpecialPractice, RatioOnTheFigureInTypesOneAndThree) {
  const std::string want[] = {"", "12", "", "13", ""};
  for (int type = 1; type <= 4; ++type) {
    Harness h;
    ASSERT_TRUE(run_problem(h, type, 3));
    std::string labels;
    for (const DrawCmd& d : h.cmds())
      if (d.op == Op::kText && d.color == 7 && d.y1 < kPageHeight) labels += d.text;
    EXPECT_EQ(labels, want[type]) << type;
  }
}

TEST(SpecialPractice, KeyWaitsPerType) {
  for (int type = 1; type <= 4; ++type) {
    Harness cut;
    cut.rt().random().queue(draws(5));
    cut.keys(keys(kWaits[type] - 1));
    EXPECT_FALSE(test::run_until_keys_end([&] {
      belvane::special_practice_problem(cut.c(), type);
    })) << type;
    Harness h;
    ASSERT_TRUE(run_problem(h, type, 5));
    EXPECT_EQ(test::count_key_waits(h.cmds()), kWaits[type]) << type;
  }
}

// A whole run: every type repeats until 1 is entered (2, 0, an empty entry, 3/2 and 3/0, whose
// zero denominator reads as no number, set a new problem; 2/2 is worth 1 and ends the type),
// each problem clearing its type's area below the heading.
TEST(SpecialPractice, EachTypeLoopsUntilOne) {
  Harness h;
  for (int t : {3, 8, 1, 4, 9, 7, 2, 5, 6, 4}) h.rt().random().queue(draws(t));
  const std::string x5 = keys(5), x6 = keys(6);
  h.keys(x5 + "2{enter}" + x5 + "1{enter}" +                   // type 1: two
         x5 + "0{enter}" + x5 + "{enter}" + x5 + "1{enter}" +  // type 2: three
         x6 + "3/2{enter}" + x6 + "2/2{enter}" +               // type 3: two
         x5 + "3/0{enter}" + x5 + "1{enter}");                 // type 4: two
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_triangle_practice(h.c()); }));
  const auto& cmds = h.cmds();
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(test::count_key_waits(cmds), 5 * 2 + 5 * 3 + 6 * 2 + 5 * 2);
  EXPECT_EQ(test::count_next_step_boxes(cmds), 2 + 3 + 2 + 2);
  EXPECT_EQ(test::page_text(cmds).find(test::kErrorText), std::string::npos);

  // The cleared areas, one per problem.
  struct Area {
    double x1, x2;
    int problems;
  };
  const Area areas[] = {{0, 700, 2}, {650, 1350, 3 + 2}, {0, 600, 2}};
  for (const Area& a : areas) {
    int n = 0;
    for (const DrawCmd& d : cmds)
      n += d.op == Op::kFillBox && d.x1 == a.x1 && d.y1 == 80 && d.x2 == a.x2 && d.y2 == 1880 &&
           d.fill == 15;
    EXPECT_EQ(n, a.problems) << a.x1 << "-" << a.x2;
  }
  // Nothing but the page clear erases the heading's band.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kFillBox && d.fill == 15 && !test::is_page_clear(d)) {
      EXPECT_FALSE(d.y1 < 80 && d.y2 > 30 && d.x1 < 500) << to_string(d);
    }
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 72, 30, &colour), "問　xの値を求めなさい。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::text_at(cmds, 44, 590, &colour), "教科書P192問4,問5　をしなさい。");
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(h.c().AINP, 1);
  EXPECT_EQ(h.c().CCC1, 7);
  EXPECT_EQ(h.c().T_a(1), 6);  // the last draw was never needed
}

}  // namespace
}  // namespace cw
