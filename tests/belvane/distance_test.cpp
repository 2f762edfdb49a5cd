// Belvane's item 3 beside the chord scene: the aims and the item menu, the distance between two
// points on a coordinate plane, the answers to question 8 and the two-point practice.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "courseware/runtime/number.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"
#include "tests/belvane/formula_match.h"

namespace cw {
namespace {

using test::count_key_waits;
using test::find_formula;
using test::Harness;

struct TextRow {
  double x, y;
  int colour;
  const char* markup;
};

void expect_rows(const std::vector<DrawCmd>& cmds, const std::vector<TextRow>& rows, int pen = 5) {
  for (const TextRow& r : rows) {
    SCOPED_TRACE(r.markup);
    EXPECT_EQ(find_formula(cmds, r.y, r.colour, r.markup, pen), r.x);
  }
}

int count_menu_reads(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 657 && d.x2 == 992 && d.y2 == 720;
  return n;
}

// --- the item

TEST(ChordDistanceItem, AimsThenMenuUntilItsLastChoice) {
  // 8, 0 and Enter alone are refused without a message; 7 leaves the item.
  Harness h("8{enter}0{enter}{enter}7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::chord_distance_item(h.c()); }));
  expect_rows(h.cmds(),
              {{44, 240, 3, "<めあて>"},
               {44, 305, 0, "1 三平方の定理を利用して弦の長さを求めよう。"},
               {44, 370, 0, "2 三平方の定理を利用して2点間の距離を求めよう。"}},
              3);
  EXPECT_EQ(count_key_waits(h.cmds()), 0);
  EXPECT_EQ(count_menu_reads(h.cmds()), 4);
  // The menu line, glyph by glyph from 16 (its leading blank an empty cell), digits full-width.
  int colour = -1;
  EXPECT_EQ(test::text_at(h.cmds(), 32, 666, &colour),
            "①弦の長さ　②問６　③問７　④２点距離　⑤練習　⑥問８　⑦終了");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 0);  // the main menu cleared it before
  EXPECT_EQ(h.c().SENTAKU, 7);
}

TEST(ChordDistanceItem, AimsLeaveTheCursorAfterTheirLastLine) {
  Harness h;
  belvane::chord_distance_aims(h.c());
  EXPECT_EQ(h.c().XI1, 44);
  EXPECT_EQ(h.c().YI1, 370);
  EXPECT_GT(h.c().XI2, 44);
  EXPECT_EQ(h.c().CCC1, 0);
}

// --- the distance between A(5, 4) and B(-1, -3)

TEST(TwoPointDistanceExample, PlanePointsAndWorking) {
  Harness h(std::string(10, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::two_point_distance_example(h.c()); }));
  EXPECT_EQ(count_key_waits(h.cmds()), 10);
  const Ctx& c = h.c();
  EXPECT_EQ(c.GX0, 970);
  EXPECT_EQ(c.GY0, 300);
  // A, B and C in px.
  const double px[][2] = {{1120, 180}, {940, 390}, {1120, 390}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(c.X_a(k), px[k - 1][0]) << k;
    EXPECT_EQ(c.Y_a(k), px[k - 1][1]) << k;
  }
  EXPECT_EQ(h.rt().draw_width(), 5);
  expect_rows(h.cmds(), {{36, 30, 3, "例題 2点A(5,4),B(-1,-3)の間の距離を求めなさい。"},
                         {72, 90, 0, "   <解答>"},
                         {72, 150, 0, "BC="},
                         {72, 210, 0, "AC="},
                         {72, 270, 0, "AB=d　とすると"},
                         {72, 330, 0, "d^2="},
                         {72, 390, 0, "d>0 だから"},
                         {72, 450, 5, "答　!85ﾝ"}});
  for (const TextRow& r : std::vector<TextRow>{{0, 150, 0, "5-(-1)=5+1="},
                                               {0, 150, 3, "6"},
                                               {0, 210, 3, "7"},
                                               {0, 330, 3, "85"},
                                               {0, 390, 3, "!85ﾝ"}}) {
    SCOPED_TRACE(r.markup);
    auto x = find_formula(h.cmds(), r.y, r.colour, r.markup);
    ASSERT_TRUE(x);
    EXPECT_GT(*x, 72);
  }
  // The plotted letters A and B in colour 3, 20 px left of and 40 px above their points; the
  // polygon adds C only.
  EXPECT_EQ(test::text_at(h.cmds(), 1100, 140), "A");
  EXPECT_EQ(test::text_at(h.cmds(), 920, 350), "B");
  int letters = 0;
  for (const DrawCmd& d : h.of(Op::kText))
    letters += (d.text == "A" || d.text == "B") && d.x1 > 800 && d.y1 > 100;
  EXPECT_EQ(letters, 2);
}

// --- the answers to question 8

TEST(TwoPointDistanceAnswers, LinesAndTheirPlaces) {
  Harness h(std::string(6, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::two_point_distance_answers(h.c()); }));
  EXPECT_EQ(count_key_waits(h.cmds()), 6);
  expect_rows(h.cmds(),
              {{36, 30, 3, "問8 解答"},
               {36, 80, 0, "(1) x座標:4-2=2 ,y座標:8-1=7"},
               {108, 140, 0, "AB^2=2^2+7^2=4+49=53"},
               {108, 200, 0, "AB>0 だから AB="},
               {36, 260, 0, "(2) x座標:3-(-2)=3+2=5 ,y座標:9-4=5"},
               {108, 320, 0, "CD^2=5^2+5^2=2*5^2"},
               {108, 380, 0, "CD>0 だから CD="},
               {36, 440, 0, "(3) x座標:-3-(-9)=-3+9=6 ,y座標:5-(-3)=5+3=8"},
               {108, 500, 0, "EF^2=6^2+8^2=36+64=100"},
               {108, 560, 0, "EF>0 だから EF=!100ﾝ="}},
              3);
  for (auto [y, markup] : {std::pair{200.0, "!53ﾝ"}, {380.0, "5!2ﾝ"}, {560.0, "10"}})
    EXPECT_TRUE(find_formula(h.cmds(), y, 5, markup, 3)) << markup;
  EXPECT_EQ(h.c().YI1, 560);
  EXPECT_TRUE(h.of(Op::kCircle).empty());  // no figure
}

// --- the practice

// The random value that makes INT(RND * count + lowest) give `value`.
double rnd_for(double value, double lowest, double count) {
  return (value - lowest + 0.5) / count;
}

// Queues one problem's five draws: T(1), F(1), T(2), F(2) as drawn (before their signs) and the
// case.
void queue_problem(Harness& h, int t1, int f1, int t2, int f2, int p) {
  h.rt().random().queue({rnd_for(t1, 2, 4), rnd_for(f1, 1, 5), rnd_for(t2, 1, 5), rnd_for(f2, 2, 4),
                         rnd_for(p, 1, 2)});
}

// One problem with its three key waits; the prompt that follows finds no key.
Harness one_problem(int t1, int f1, int t2, int f2, int p) {
  Harness h("xxx");
  queue_problem(h, t1, f1, t2, f2, p);
  EXPECT_FALSE(test::run_until_keys_end([&] { belvane::two_point_distance_practice(h.c()); }));
  return h;
}

TEST(TwoPointPractice, WorkedProblemInCaseOne) {
  Harness h = one_problem(3, 2, 4, 5, 1);
  const Ctx& c = h.c();
  EXPECT_EQ(count_key_waits(h.cmds()), 3);
  EXPECT_EQ(c.P, 1);
  EXPECT_EQ(c.T_a(1), -3);
  EXPECT_EQ(c.F_a(1), 2);
  EXPECT_EQ(c.T_a(2), 4);
  EXPECT_EQ(c.F_a(2), -5);
  EXPECT_EQ(c.T_a(8), 98);
  // A, B, C in plane units and in px (origin (988, 360), 40 px a unit).
  const double units[][2] = {{-3, 2}, {4, -5}, {-3, -5}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(c.X_a(k), units[k - 1][0]);
    EXPECT_EQ(c.Y_a(k), units[k - 1][1]);
    EXPECT_EQ(c.X_a(10 + k), 988 + 40 * units[k - 1][0]);
    EXPECT_EQ(c.Y_a(10 + k), 360 - 40 * units[k - 1][1]);
  }
  EXPECT_EQ(c.GX0, 988);
  EXPECT_EQ(c.GY0, 360);
  expect_rows(h.cmds(), {{72, 30, 0, "問　２点A(-3,2)、B(4,-5)の距離を求めなさい。"},
                         {72, 110, 0, "BC=4-(-3)=7"},
                         {72, 170, 0, "AC=2-(-5)=7"},
                         {72, 230, 0, "AB=xとすると、"},
                         {72, 290, 0, "x^2=7^2+7^2"},
                         {72, 350, 0, "  =49+49"},
                         {72, 410, 0, "  =98"},
                         {72, 470, 0, "x>0 だから、x=!98ﾝ="}});
  auto x = find_formula(h.cmds(), 470, 5, "7!2ﾝ");
  ASSERT_TRUE(x);
  EXPECT_GT(*x, 72);
  EXPECT_EQ(c.XI2, *x) << "the answer keeps the cursor";
  // The letters: A 10 px left of and 50 px above its point, B likewise, C lower left of its
  // corner, all in colour 3.
  int colour = -1;
  EXPECT_EQ(test::text_at(h.cmds(), 988 - 120 - 10, 280 - 50, &colour), "A");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(h.cmds(), 988 + 160 - 10, 560 - 50), "B");
  bool c_lower_left = false;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.text == "C" && d.color == 3) c_lower_left = d.x1 < 868 && d.y1 > 560 - 10;
  EXPECT_TRUE(c_lower_left);
}

TEST(TwoPointPractice, CaseTwoNamesTheLegsTheOtherWayRound) {
  // The same draws in case 2: A(3, -2) in quadrant IV, B(-4, 5) in quadrant II, C(-4, -2).
  Harness h = one_problem(3, 2, 4, 5, 2);
  const Ctx& c = h.c();
  EXPECT_EQ(c.P, 2);
  const double units[][2] = {{3, -2}, {-4, 5}, {-4, -2}};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(c.X_a(k), units[k - 1][0]);
    EXPECT_EQ(c.Y_a(k), units[k - 1][1]);
  }
  expect_rows(h.cmds(), {{72, 30, 0, "問　２点A(3,-2)、B(-4,5)の距離を求めなさい。"},
                         {72, 110, 0, "AC=3-(-4)=7"},
                         {72, 170, 0, "BC=5-(-2)=7"},
                         {72, 470, 0, "x>0 だから、x=!98ﾝ="}});
  bool c_lower_left = false;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.text == "C" && d.color == 3) c_lower_left = d.x1 < 988 - 160 && d.y1 > 440 - 10;
  EXPECT_TRUE(c_lower_left);
}

TEST(TwoPointPractice, SimplifiedRoots) {
  struct Case {
    int t1, f1, t2, f2;      // draws giving the legs t1 + t2 and f1 + f2
    const char* root_given;  // RABM$(1): empty when nothing comes out of the root
    const char* root;        // RAB$(1), in colour 5
  };
  const Case cases[] = {
      {2, 2, 1, 5, "", "!58ﾝ"},         // legs 3 and 7
      {2, 2, 1, 2, "!25ﾝ=", "5ﾝ"},      // legs 3 and 4
      {2, 1, 2, 2, "!25ﾝ=", "5ﾝ"},      // legs 4 and 3
      {3, 3, 3, 5, "!100ﾝ=", "10ﾝ"},    // legs 6 and 8
      {5, 5, 5, 5, "!200ﾝ=", "10!2ﾝ"},  // the largest, legs 10 and 10
      {2, 1, 1, 2, "!18ﾝ=", "3!2ﾝ"},    // the smallest, legs 3 and 3
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.root);
    Harness h = one_problem(k.t1, k.f1, k.t2, k.f2, 1);
    EXPECT_EQ(to_utf8(h.c().RABM_s_a(1)), k.root_given);
    EXPECT_EQ(to_utf8(h.c().RAB_s_a(1)), k.root);
    const std::string line = std::string("x>0 だから、x=") + k.root_given;
    EXPECT_EQ(find_formula(h.cmds(), 470, 0, line), 72);
    EXPECT_TRUE(find_formula(h.cmds(), 470, 5, k.root));
  }
}

TEST(TwoPointPractice, OnlyAnEntryWorthOneEndsIt) {
  struct Case {
    const char* entry;
    int problems;
  };
  // A fraction over 0 reads as an entry without a number: another problem, not the error screen.
  const Case cases[] = {{"1", 1}, {"2/2", 1}, {"1.0", 1}, {"0", 2}, {"", 2},
                        {"2", 2}, {"-1", 2},  {"1/0", 2}, {"11", 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.entry);
    // The entry after the first problem, then 1 after a second problem if there is one.
    Harness h(std::string("xxx") + k.entry + "{enter}xxx1{enter}");
    ASSERT_TRUE(test::run_until_keys_end([&] { belvane::two_point_distance_practice(h.c()); }));
    EXPECT_EQ(test::count_page_clears(h.cmds()), k.problems);
    EXPECT_EQ(count_key_waits(h.cmds()), 3 * k.problems);
    EXPECT_EQ(h.rec().script.remaining() > 0, k.problems == 1);
    // The closing line stands under the last problem's picture.
    const auto last = test::since_last_page_clear(h.cmds());
    EXPECT_EQ(find_formula(last, 590, 7, "教科書P184 問8　をしなさい。"), 44);
  }
}

TEST(TwoPointPractice, RandomProblemsStayInTheirQuadrants) {
  Harness h;
  h.rt().randomize(12345);
  Ctx& c = h.c();
  for (int n = 0; n < 400; ++n) {
    h.keys("xxx");
    belvane::two_point_distance_problem(c);
    h.clear();
    const float ax = c.X_a(1), ay = c.Y_a(1), bx = c.X_a(2), by = c.Y_a(2);
    ASSERT_TRUE(c.P == 1 || c.P == 2);
    const float sign = c.P == 1 ? 1 : -1;  // case 1: A in quadrant II, B in IV
    ASSERT_GT(-sign * ax, 0);
    ASSERT_GT(sign * ay, 0);
    ASSERT_GT(sign * bx, 0);
    ASSERT_GT(-sign * by, 0);
    ASSERT_LT(c.X_a(3), 0);
    ASSERT_LT(c.Y_a(3), 0);
    ASSERT_GE(c.T_a(4), 3);
    ASSERT_LE(c.T_a(4), 10);
    ASSERT_GE(c.T_a(5), 3);
    ASSERT_LE(c.T_a(5), 10);
    ASSERT_EQ(c.R1A * c.R1A * c.R1B, c.T_a(8));
  }
}

}  // namespace
}  // namespace cw
