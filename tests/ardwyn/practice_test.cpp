// Ardwyn's item 2, the practice: the no-repeat pick, the four problem types with queued random
// values, the loops' exits and the closing line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

using test::count_key_waits;
using test::count_next_step_prompts;
using test::count_page_clears;
using test::Harness;
using test::row_text;
using test::row_text_in_colour;

// How many turns of each type were drawn: their labels "(1)" ... at (72, 90) or (725, 90).
std::vector<int> turns_by_type(const std::vector<DrawCmd>& cmds) {
  // Five slots so the type digit indexes the vector directly; slot 0 is never counted, which is
  // why the scene tests expect a leading 0.
  std::vector<int> n(5, 0);
  // The bound stops one short of the end, because a "(" as the last command has no text after it
  // to read.
  for (size_t i = 0; i + 1 < cmds.size(); ++i) {
    const DrawCmd& d = cmds[i];
    // A label starts with a "(" text at y 90, at x 72 (left half) or x 725 (right half); any other
    // "(" is skipped.
    if (d.op != Op::kText || d.text != "(" || d.y1 != 90 || (d.x1 != 72 && d.x1 != 725)) continue;
    for (size_t j = i + 1; j < cmds.size(); ++j)
      if (cmds[j].op == Op::kText) {
        // The first text after the "(" gives the type by its first character: "3" gives 3. An
        // empty text yields '\0', which falls outside 1 to 4 and is not counted.
        const int type = cmds[j].text[0] - '0';
        if (type >= 1 && type <= 4) ++n[static_cast<size_t>(type)];
        // Only the nearest text counts, so a digit further on cannot be taken for the type.
        break;
      }
  }
  return n;
}

// --- the no-repeat pick ----------------------------------------------------------------------

struct PickCase {
  double random;
  float kept_before;  // FMAESU
  float pick;         // P1, and FMAESU after
};

// The expected picks agree with 1 + INT(5r), e.g. 0.6 gives 4. Where that equals the kept pick,
// the expected value is 1, or 2 when 1 was kept: 0.4 after 3 gives 1, and 0.0 after 1 gives 2.
TEST(PracticePick, NeverThePickKeptLast) {
  const std::vector<PickCase> cases = {
      {0.0, 0, 1}, {0.2, 0, 2}, {0.99999994, 0, 5},  // the top of the range is never 6
      {0.4, 3, 1}, {0.0, 1, 2}, {0.8, 5, 1},
      {0.2, 2, 1}, {0.5, 4, 3}, {0.8, 7, 5},  // a converse task kept a pick above 5
      {0.0, 9, 1}, {0.6, 1, 4},
  };
  for (const PickCase& k : cases) {
    // A fresh harness for each case, so no kept pick or queued draw leaks into the next case.
    Harness h;
    h.c().FMAESU = k.kept_before;
    h.rt().random().queue(k.random);
    ardwyn::pick_no_repeat(h.c());
    EXPECT_EQ(h.c().P1, k.pick) << k.random << " after " << k.kept_before;
    // The pick is also stored as the kept one, which the next call must avoid.
    EXPECT_EQ(h.c().FMAESU, k.pick);
  }
}

// No draws are queued here, so the picks come from the runtime's own random source.
TEST(PracticePick, ManyPicksAllInRangeNoneRepeated) {
  Harness h;
  std::vector<int> seen(6, 0);
  // Starts from whatever pick the harness begins with, so even the first pick is checked against
  // it.
  float last = h.c().FMAESU;
  for (int i = 0; i < 2000; ++i) {
    ardwyn::pick_no_repeat(h.c());
    const float p = h.c().P1;
    ASSERT_GE(p, 1);
    ASSERT_LE(p, 5);
    ASSERT_NE(p, last);
    ++seen[static_cast<size_t>(p)];
    last = p;
  }
  // Each of the five values must appear more than 200 times in 2000 picks, so a pick that is never
  // or rarely reached fails.
  for (int p = 1; p <= 5; ++p) EXPECT_GT(seen[static_cast<size_t>(p)], 200) << p;
}

// --- types (1) and (3): whole sides ----------------------------------------------------------

struct WholeCase {
  lesson::Element turn;
  double random;
  std::vector<float> t;                       // T(1) to T(6)
  float left_end;                             // X(2), px
  std::string first_row, second_row, answer;  // as drawn
};

// For the hypotenuse type, T(4) to T(6) are the squares of T(1) to T(3). For the leg type they are
// the squares of hypotenuse, leg and answer (25, 16, 9). The expected rows omit the "+" and "-"
// strokes.
TEST(PracticeWhole, TriplesRowsAndAnswers) {
  const std::vector<WholeCase> cases = {
      {ardwyn::practice_hypotenuse_whole,
       0.0,
       {3, 4, 5, 9, 16, 25},
       322,
       "x2=3242",
       "=916=25",
       "5"},
      {ardwyn::practice_hypotenuse_whole,
       0.2,
       {6, 8, 10, 36, 64, 100},
       322,
       "x2=6282",
       "=3664=100",
       "10"},
      {ardwyn::practice_hypotenuse_whole,
       0.4,
       {9, 12, 15, 81, 144, 225},
       322,
       "x2=92122",
       "=81144=225",
       "15"},
      {ardwyn::practice_hypotenuse_whole,
       0.6,
       {5, 12, 13, 25, 144, 169},
       162,
       "x2=52122",
       "=25144=169",
       "13"},
      {ardwyn::practice_hypotenuse_whole,
       0.8,
       {10, 24, 26, 100, 576, 676},
       162,
       "x2=102242",
       "=100576=676",
       "26"},
      {ardwyn::practice_leg_whole, 0.0, {3, 4, 5, 25, 16, 9}, 322, "52=x242", "x2=2516=9", "3"},
      {ardwyn::practice_leg_whole,
       0.4,
       {9, 12, 15, 225, 144, 81},
       322,
       "152=x2122",
       "x2=225144=81",
       "9"},
      {ardwyn::practice_leg_whole,
       0.8,
       {10, 24, 26, 676, 576, 100},
       162,
       "262=x2242",
       "x2=676576=100",
       "10"},
  };
  for (const WholeCase& k : cases) {
    // Three keys, one for each of the turn's three key waits.
    Harness h("xxx");
    h.rt().random().queue(k.random);
    ASSERT_TRUE(test::run_until_keys_end([&] { k.turn(h.c()); }));
    const Ctx& c = h.c();
    // k.t is counted from 0 while T is counted from 1.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(c.T_a(i), k.t[static_cast<size_t>(i - 1)]) << i;
    // The right angle sits at (522, 240) under the top vertex (522, 90); only the left end moves
    // with the triple.
    EXPECT_EQ(c.X_a(1), 522);
    EXPECT_EQ(c.Y_a(1), 90);
    EXPECT_EQ(c.X_a(2), k.left_end);
    EXPECT_EQ(c.Y_a(2), 240);
    EXPECT_EQ(c.X_a(3), 522);
    EXPECT_EQ(c.Y_a(3), 240);
    EXPECT_EQ(count_key_waits(h.cmds()), 3);
    const auto& cmds = h.cmds();
    EXPECT_EQ(row_text(cmds, 72, 350), k.first_row);
    EXPECT_EQ(row_text(cmds, 72, 410), k.second_row);
    EXPECT_EQ(row_text_in_colour(cmds, 72, 470, 5), k.answer);
    // lround makes 25.0f print as "25", where std::to_string of a float would give "25.000000".
    EXPECT_EQ(row_text_in_colour(cmds, 72, 470, 0),
              "x>0だからx=" + std::to_string(lround(k.t[5])) + "=");
  }
}

TEST(PracticeWhole, FigureOfTheLeftHalf) {
  Harness h("xxx");
  // 0.8 selects the 10, 24, 26 triangle, whose labels are checked below.
  h.rt().random().queue(0.8);
  ardwyn::practice_hypotenuse_whole(h.c());
  const auto& cmds = h.cmds();
  // The triangle in colour 0 at pen 5, its right-angle mark, the arcs' dots in 3.
  int sides = 0, dots = 0;
  for (const DrawCmd& d : cmds) {
    sides += d.op == Op::kLine && d.color == 0 && d.pen == 5 &&
             std::hypot(d.x2 - d.x1, d.y2 - d.y1) >= 150;  // not the strokes of "+" and "="
    dots += d.op == Op::kCircle && d.r == 0.5 && d.color == 3;
  }
  EXPECT_EQ(sides, 3);
  // The dots of all arcs are counted together, so a change to any one arc shows only as a
  // different total.
  EXPECT_EQ(dots, 37 + 23 + 21);
  bool mark = false;
  // The mark is a three-point polyline from (522, 215) to (497, 215) to (497, 240), a 25 px corner
  // inside the right angle at (522, 240).
  for (const DrawCmd& d : cmds)
    mark = mark || (d.op == Op::kConnect && d.color == 5 && d.pts.size() == 3 &&
                    d.pts[0].x == 522 && d.pts[0].y == 215 && d.pts[1].x == 497 &&
                    d.pts[1].y == 215 && d.pts[2].x == 497 && d.pts[2].y == 240);
  EXPECT_TRUE(mark);
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 72, 90, &colour), "(1)");
  EXPECT_EQ(colour, 0);
  // The labels: x cm on the hypotenuse, 24cm under the horizontal leg, 10cm right of the
  // vertical one, in colour 0.
  const std::string all = test::page_text(cmds);
  for (const char* label : {"xcm", "24cm", "10cm"})
    EXPECT_NE(all.find(label), std::string::npos) << label;
  EXPECT_EQ(h.rt().draw_width(), 5);
}

// --- types (2) and (4): roots ----------------------------------------------------------------

struct RootCase {
  lesson::Element turn;
  std::vector<double> random;
  // In type (4), F(1) is a root such as 5.65685, hence the near comparison below.
  float vertical, horizontal, hypotenuse;  // F(1), F(2), F(3) (F(3) only in type (4))
  float radicand, coefficient, left;       // F(6), F(7), F(8)
  std::string answer;                      // markup
  float left_end;                          // X(2), px
};

// Strips the markup that is not drawn as text: every '!' and the three-byte ﾝ, so "!20ﾝ=2!5ﾝ"
// becomes "20=25".
std::string drawn_answer(const std::string& markup) {
  std::string out;
  for (size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] == '!') continue;
    if (markup.compare(i, 3, "ﾝ") == 0) {
      // Skipping 2 here, plus the loop's own step, passes all three bytes of the mark.
      i += 2;
      continue;
    }
    out += markup[i];
  }
  return out;
}

TEST(PracticeRoot, PairsAndTheirSimplifiedAnswers) {
  const std::vector<RootCase> cases = {
      // Type (2): F(1) = 2 + INT(4r), F(2) = 4 + INT(4r).
      {ardwyn::practice_hypotenuse_root, {0.0, 0.0}, 2, 4, 0, 20, 2, 5, "!20ﾝ=2!5ﾝ", 800},
      {ardwyn::practice_hypotenuse_root, {0.25, 0.0}, 3, 4, 0, 25, 5, 1, "!25ﾝ=5ﾝ", 900},
      {ardwyn::practice_hypotenuse_root, {0.0, 0.75}, 2, 5, 0, 29, 1, 29, "!29ﾝ", 725},  // 2, 7
      {ardwyn::practice_hypotenuse_root, {0.0, 0.25}, 2, 5, 0, 29, 1, 29, "!29ﾝ", 725},
      {ardwyn::practice_hypotenuse_root, {0.75, 0.0}, 4, 5, 0, 41, 1, 41, "!41ﾝ", 912.5},  // 5, 4
      {ardwyn::practice_hypotenuse_root, {0.0, 0.5}, 2, 6, 0, 40, 2, 10, "!40ﾝ=2!10ﾝ", 650},
      {ardwyn::practice_hypotenuse_root, {0.5, 0.0}, 4, 4, 0, 32, 4, 2, "!32ﾝ=4!2ﾝ", 950},
      {ardwyn::practice_hypotenuse_root, {0.75, 0.25}, 5, 5, 0, 50, 5, 2, "!50ﾝ=5!2ﾝ", 950},
      {ardwyn::practice_hypotenuse_root, {0.99999994, 0.99999994}, 5, 7, 0, 74, 1, 74, "!74ﾝ", 890},
      // Type (4): F(3) = 5 + INT(5r), the leg F(3) - (1 + INT(3r)).
      {ardwyn::practice_leg_root, {0.8, 0.34}, 5.65685f, 7, 9, 32, 4, 2, "!32ﾝ=4!2ﾝ", 0},
      {ardwyn::practice_leg_root, {0.2, 0.0}, 3.31662f, 5, 6, 11, 1, 11, "!11ﾝ", 0},
      {ardwyn::practice_leg_root, {0.0, 0.0}, 3, 4, 5, 9, 3, 1, "!9ﾝ=3ﾝ", 0},
      {ardwyn::practice_leg_root, {0.0, 0.34}, 4, 3, 5, 16, 4, 1, "!16ﾝ=4ﾝ", 0},
      {ardwyn::practice_leg_root, {0.2, 0.34}, 4.47214f, 4, 6, 20, 2, 5, "!20ﾝ=2!5ﾝ", 0},
      {ardwyn::practice_leg_root, {0.0, 0.67}, 4.58258f, 2, 5, 21, 1, 21, "!21ﾝ", 0},
      {ardwyn::practice_leg_root, {0.8, 0.0}, 4.12311f, 8, 9, 17, 1, 17, "!17ﾝ", 0},
  };
  for (const RootCase& k : cases) {
    Harness h("xxx");
    for (double r : k.random) h.rt().random().queue(r);
    ASSERT_TRUE(test::run_until_keys_end([&] { k.turn(h.c()); }));
    const Ctx& c = h.c();
    // Only type (4) cases carry a hypotenuse; type (2) cases put 0 there.
    const bool leg = k.hypotenuse > 0;
    SCOPED_TRACE(k.answer);
    EXPECT_NEAR(c.F_a(1), k.vertical, 1e-4);
    EXPECT_EQ(c.F_a(2), k.horizontal);
    if (leg) {
      EXPECT_EQ(c.F_a(3), k.hypotenuse);
    }
    EXPECT_EQ(c.F_a(6), k.radicand);
    EXPECT_EQ(c.F_a(7), k.coefficient);
    EXPECT_EQ(c.F_a(8), k.left);
    EXPECT_EQ(ardwyn::practice_root_answer(c), sj(k.answer));
    // The figure in the right half: right angle at (1100, 240), the left end inside the frame.
    EXPECT_EQ(c.X_a(3), 1100);
    EXPECT_EQ(c.Y_a(3), 240);
    if (!leg) {
      EXPECT_EQ(c.X_a(2), k.left_end);
    }
    // These bounds hold for every case; an exact left end is checked only for type (2).
    EXPECT_GE(c.X_a(2), 650);
    EXPECT_LE(c.X_a(2), 1100);
    // Rows at 350 to 530 from x 750; the answer in colour 5 after "x=".
    const auto& cmds = h.cmds();
    EXPECT_EQ(row_text_in_colour(cmds, 750, 470, 0), "x>0だから");
    EXPECT_EQ(row_text_in_colour(cmds, 750, 530, 0), "x=");
    EXPECT_EQ(row_text_in_colour(cmds, 750, 530, 5), drawn_answer(k.answer));
    EXPECT_EQ(count_key_waits(cmds), 3);
  }
}

// Each block has its own harness, so the two types share no state or draws.
TEST(PracticeRoot, RowsOfTheSecondAndFourthTypes) {
  {
    Harness h("xxx");
    h.rt().random().queue({0.0, 0.0});
    ardwyn::practice_hypotenuse_root(h.c());
    EXPECT_EQ(row_text(h.cmds(), 750, 350), "x2=2242");
    EXPECT_EQ(row_text(h.cmds(), 750, 410), "=416=20");
    int colour = -1;
    EXPECT_EQ(test::text_at(h.cmds(), 725, 90, &colour), "(2)");
    EXPECT_EQ(colour, 0);
  }
  {
    Harness h("xxx");
    h.rt().random().queue({0.8, 0.34});
    ardwyn::practice_leg_root(h.c());
    // 9² = x² + 7², then x² = 81 - 49 = 32; row_text shows neither operator.
    EXPECT_EQ(row_text(h.cmds(), 750, 350), "92=x272");
    EXPECT_EQ(row_text(h.cmds(), 750, 410), "x2=8149=32");
    EXPECT_EQ(test::text_at(h.cmds(), 725, 90), "(4)");
    // The left end of the horizontal leg: grid x 9 - 3 * 7 / sqrt(32), about 3.29.
    EXPECT_NEAR(h.c().X_a(2), 650 + 50 * (9 - 21 / std::sqrt(32.0)), 0.01);
  }
}

// --- the scene: loops, exits, closing -------------------------------------------------------

struct ExitCase {
  std::string typed;
  bool ends;
};

// Makes the test output name each case by what was typed.
void PrintTo(const ExitCase& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

class PracticeExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(PracticeExit, OnlyExactlyOneEndsAType) {
  const ExitCase& k = GetParam();
  // Three keys for the first turn, the entry and Enter, then three for the next turn, which runs
  // out of keys at its prompt.
  Harness h("xxx" + k.typed + "{enter}xxx");
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::theorem_practice_scene(h.c()); }));
  const std::vector<int> turns = turns_by_type(h.cmds());
  if (k.ends) {
    EXPECT_EQ(turns[1], 1);
    EXPECT_EQ(turns[2], 1) << "type (2) follows at once";
  } else {
    EXPECT_EQ(turns[1], 2) << "another turn of type (1)";
    EXPECT_EQ(turns[2], 0);
  }
  EXPECT_EQ(count_next_step_prompts(h.cmds()), 2) << "the second turn ends at its prompt";
}

// "1", "1.0", "2/2" and "01" all evaluate to one and end the type; "11", "1.5", "0", "-1" and an
// empty entry do not.
INSTANTIATE_TEST_SUITE_P(Entries, PracticeExit,
                         ::testing::Values(ExitCase{"1", true}, ExitCase{"1.0", true},
                                           ExitCase{"2/2", true}, ExitCase{"01", true},
                                           ExitCase{"0", false}, ExitCase{"", false},
                                           ExitCase{"2", false}, ExitCase{"-1", false},
                                           ExitCase{"1.5", false}, ExitCase{"3/0", false},
                                           ExitCase{"11", false}));

TEST(PracticeScene, OneTurnOfEachTypeThenTheClosingLine) {
  Harness h("xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}");
  // Draws in order: (1) 0.8 gives pick 5, (2) takes 0.0 and 0.0, (3) 0.8 gives 5 again, which
  // becomes 1, and (4) takes 0.8 and 0.34, giving radicand 32.
  h.rt().random().queue({0.8, 0.0, 0.0, 0.8, 0.8, 0.34});
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::theorem_practice_scene(h.c()); }));
  const auto& cmds = h.cmds();
  EXPECT_EQ(turns_by_type(cmds), (std::vector<int>{0, 1, 1, 1, 1}));
  // Twelve waits: three for each of the four turns.
  EXPECT_EQ(count_key_waits(cmds), 12);
  EXPECT_EQ(count_next_step_prompts(cmds), 4);
  // One page clear in total; the turns erase only their half, so the heading at y 30 stays.
  EXPECT_EQ(count_page_clears(cmds), 1);
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 72, 30, &colour), "問　xの値を求めなさい。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::text_at(cmds, 44, 590, &colour), "教科書P184問1,問2　をしなさい。");
  EXPECT_EQ(colour, 7);
  // The halves: (1) and (3) erase the left one, (2) and (4) the right one, never the heading.
  int left = 0, right = 0;
  for (const DrawCmd& d : cmds) {
    // The erase boxes start at y 80, below the heading, in page colour 15.
    left += test::has_fill_box({d}, 0, 80, 700, 1880, 15);
    right += test::has_fill_box({d}, 650, 80, 1350, 1880, 15);
  }
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 2);
  const Ctx& c = h.c();
  // Pick 5 in (1), so (3)'s pick 5 became 1.
  EXPECT_EQ(c.FMAESU, 1);
  EXPECT_EQ(c.T_a(1), 3);
  EXPECT_EQ(c.T_a(3), 5);
  EXPECT_EQ(c.F_a(6), 32);
  // CCC1 and YI1 are left at the closing line's colour and row.
  EXPECT_EQ(c.CCC1, 7);
  EXPECT_EQ(c.AINP, 1);
  EXPECT_EQ(c.YI1, 590);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

// The second visit draws 0.0, which gives 1; 1 is the kept pick, so the visit becomes 2 and uses
// the 6, 8, 10 triple.
TEST(PracticeScene, TheKeptPickCarriesOverToTheNextVisit) {
  Harness h("xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}");
  // Visit 1: (1) picks 2, (3) picks 2 -> 1. Visit 2: (1) picks 1 -> 2.
  h.rt().random().queue({0.2, 0.0, 0.0, 0.2, 0.0, 0.0, 0.0});
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::theorem_practice_scene(h.c()); }));
  EXPECT_EQ(h.c().FMAESU, 1);
  // The second visit has no keys left after its first turn, so it stops part way.
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::theorem_practice_scene(h.c()); }));
  EXPECT_EQ(h.c().FMAESU, 2);
  EXPECT_EQ(h.c().T_a(1), 6);
  EXPECT_EQ(h.c().T_a(3), 10);
}

TEST(PracticeScene, ManyTurnsStayInTheirHalvesWithoutAnError) {
  // Seeded draws: the figure and rows of every turn stay on the page and inside their half.
  Harness h;
  // A fixed seed makes the many draws repeat from run to run.
  h.rt().randomize(1234);
  std::string keys;
  for (int type = 1; type <= 4; ++type) {
    // Forty entries of 2 keep each type going and a final 1 ends it, giving 41 turns per type.
    for (int i = 0; i < 40; ++i) keys += "xxx2{enter}";
    keys += "xxx1{enter}";
  }
  h.keys(keys);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::theorem_practice_scene(h.c()); }));
  EXPECT_EQ(turns_by_type(h.cmds()), (std::vector<int>{0, 41, 41, 41, 41}));
  // (The prompts' texts and the number field below y 640 are not the turns'.)
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kText && d.y1 < kPageHeight && d.color != 9 && d.x1 < 1008) {
      EXPECT_GE(d.x1, 0);
      EXPECT_LT(d.x1, 1350);
      EXPECT_LT(d.y1, 640);
    }
}

}  // namespace
}  // namespace cw
