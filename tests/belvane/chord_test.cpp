// The chord scene: Belvane's three rows (the example, questions 6 and 7) and an opening of the
// caller's own.
#include "lessons/belvane/chord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"
#include "tests/belvane/formula_match.h"

namespace cw {
namespace {

using test::count_key_waits;
using test::find_formula;
using test::Harness;

struct Pt {
  double x, y;
};

struct ChordCase {
  const char* name;
  lesson::Element scene;
  int waits;
  Pt o, a, b, h;
  double margin;    // XI1
  double answer_y;  // the answer line, in colour 5
  const char* answer;
  const char* reference;  // at (44, 590) in colour 0; empty for none
  std::set<int> dot_colours;
};

// A and B on the circle of 280 px about O: at 230 and 310 degrees in the example, at 225 and -45
// in the answers.
const double kEx = 280 * std::cos(230 * M_PI / 180), kEy = -280 * std::sin(230 * M_PI / 180);
const double kAn = 280 * std::cos(225 * M_PI / 180);

const ChordCase kCases[] = {
    {"example",
     belvane::chord_example_scene,
     12,
     {940, 150},
     {940 + kEx, 150 + kEy},
     {940 - kEx, 150 + kEy},
     {940, 150 + kEy},
     67,
     470,
     "答　8!2ﾝcm",
     "教科書P193 問6　をしなさい。",
     {0, 3, 7}},
    {"question 6",
     belvane::chord_q6_scene,
     9,
     {900, 110},
     {900 + kAn, 110 - kAn},
     {900 - kAn, 110 - kAn},
     {900, 110 - kAn},
     108,
     420,
     "答　2!7ﾝcm",
     "教科書P193 問7　をしなさい。",
     {7}},
    {"question 7",
     belvane::chord_q7_scene,
     6,
     {900, 110},
     {900 + kAn, 110 - kAn},
     {900 - kAn, 110 - kAn},
     {900, 110 - kAn},
     108,
     360,
     "答　!7ﾝcm",
     "",
     {9}},
};

// The dots of the dimension arcs: filled circles of radius 0.5.
std::set<int> dot_colours(const std::vector<DrawCmd>& cmds) {
  std::set<int> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5) out.insert(d.color);
  return out;
}

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

TEST(ChordScene, EveryRowEndsOnItsLastLineAfterItsKeyWaits) {
  for (const ChordCase& k : kCases) {
    SCOPED_TRACE(k.name);
    Harness h(keys(k.waits));
    ASSERT_TRUE(test::run_until_keys_end([&] { k.scene(h.c()); })) << "the scene wants more keys";
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    EXPECT_EQ(count_key_waits(h.cmds()), k.waits);
    EXPECT_EQ(test::count_page_clears(h.cmds()), 1);

    Ctx& c = h.c();
    const Pt pts[] = {k.o, k.a, k.b, k.h};
    for (int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(c.X_a(i), pts[i - 1].x, 0.01) << "point " << i;
      EXPECT_NEAR(c.Y_a(i), pts[i - 1].y, 0.01) << "point " << i;
    }
    EXPECT_EQ(c.R1, 280);
    EXPECT_EQ(h.rt().draw_width(), 5);
    EXPECT_EQ(c.XI1, k.margin);

    // The answer line, the last of the text column.
    EXPECT_EQ(find_formula(h.cmds(), k.answer_y, 5, k.answer), k.margin);
    EXPECT_EQ(c.YI1, std::string(k.reference).empty() ? k.answer_y : 590);
    if (std::string(k.reference).empty())
      EXPECT_FALSE(find_formula(h.cmds(), 590, 0, "教科書P193 問7　をしなさい。"));
    else
      EXPECT_EQ(find_formula(h.cmds(), 590, 0, k.reference), 44);
    EXPECT_EQ(dot_colours(h.cmds()), k.dot_colours);
  }
}

TEST(ChordScene, OneKeyLessLeavesTheSceneWaiting) {
  for (const ChordCase& k : kCases) {
    SCOPED_TRACE(k.name);
    Harness h(keys(k.waits - 1));
    EXPECT_FALSE(test::run_until_keys_end([&] { k.scene(h.c()); }));
  }
}

TEST(ChordScene, ExampleWorkingColumn) {
  Harness h(keys(12));
  test::run_until_keys_end([&] { belvane::chord_example_scene(h.c()); });
  struct Row {
    double y;
    int colour;
    const char* markup;
    std::optional<double> x;  // nothing: after the text before it on its row
  };
  const Row rows[] = {
      {30, 3, "例題2　弦ABの長さを求めなさい。", 40},
      {80, 0, "垂線OHをひくと、", 67},
      {80, 0, "OA=OB だから", std::nullopt},
      {130, 3, "AB=2AH、", 67},
      {130, 0, "AH=xcm　とすると", std::nullopt},
      {180, 0, "9^2=x^2+7^2", 67},
      {240, 0, "x^2=", 67},
      {240, 0, "9^2-7^2=81-49=32", std::nullopt},
      {290, 0, "x>0 だから", 67},
      {350, 0, "x=!32ﾝ=", 67},
      {350, 3, "4!2ﾝ", std::nullopt},
      {410, 0, "したがって AB=", 67},
      {410, 0, "2*4!2ﾝ=", std::nullopt},
      {410, 3, "8!2ﾝ", std::nullopt},
  };
  double last_x = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.markup);
    auto x = find_formula(h.cmds(), r.y, r.colour, r.markup);
    ASSERT_TRUE(x);
    if (r.x)
      EXPECT_EQ(*x, *r.x);
    else
      EXPECT_GT(*x, last_x);
    last_x = *x;
  }
}

TEST(ChordScene, ExampleBuildsItsFigureStepByStep) {
  // Keys given before the scene waits for more: 0 ends it at the first wait, and so on.
  struct Stage {
    int keys;
    bool oh_solid, ob, letter_h, double_ticks;
  };
  const Stage stages[] = {
      {0, false, false, false, false},
      {1, true, false, true, false},
      {2, true, true, true, true},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.keys);
    Harness h(keys(s.keys));
    EXPECT_FALSE(test::run_until_keys_end([&] { belvane::chord_example_scene(h.c()); }));
    const Ctx& c = h.c();
    // Drawn positions are whole pixels.
    auto px = [&c](int i) { return Pt{std::round(c.X_a(i)), std::round(c.Y_a(i))}; };
    const Pt o = px(1), b = px(3), hh = px(4);
    bool oh = false, ob = false;
    int ticks = 0;
    for (const DrawCmd& d : h.of(Op::kLine)) {
      oh |= d.x1 == o.x && d.y1 == o.y && d.x2 == hh.x && d.y2 == hh.y && d.color == 0;
      ob |= d.x1 == o.x && d.y1 == o.y && d.x2 == b.x && d.y2 == b.y && d.color == 0;
      ticks += d.color == 3;
    }
    EXPECT_EQ(oh, s.oh_solid);
    EXPECT_EQ(ob, s.ob);
    EXPECT_EQ(test::text_at(h.cmds(), hh.x - 20, hh.y + 8) == "H", s.letter_h);
    EXPECT_EQ(ticks, s.double_ticks ? 4 : 0);  // two on OA and two on OB
    // The given distance OH stands from the start, as dots in colour 0 on the segment.
    EXPECT_TRUE(dot_colours(h.cmds()).contains(0));
  }
}

TEST(ChordScene, TakesItsOpeningFromTheCaller) {
  // A caller with its own frame: it clears the page, sets the cursor and draws a cell; the
  // scene clears nothing itself and writes its column from the caller's margin.
  const belvane::ChordRow row{
      .figure = belvane::ChordFigure::kAnswer,
      .radius_text = "5cm",
      .given = belvane::ChordSide::kAH,
      .given_text = "4cm",
      .arc_colour = 9,
      .equation = "5^2=x^2+4^2",
      .difference = "5^2-4^2=25-16=9",
      .root_line = "x=!9ﾝ=",
      .value = "3",
      .double_text = "",
      .chord_value = "",
      .answer_line = "答　3cm",
      .reference = "",
  };
  int openings = 0;
  auto frame = [&openings](Ctx& c) {
    ++openings;
    lesson::clear_page(c);
    c.XI0 = 40;
    c.XI1 = 121;
    c.YI1 = 30;
    c.rt.set_draw_width(5);
    lesson::write_at(c, 40, 30, 5, sj("P199 解答"));
  };
  Harness h(keys(6));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::chord_scene(h.c(), row, frame); }));
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
  EXPECT_EQ(count_key_waits(h.cmds()), 6);
  EXPECT_EQ(find_formula(h.cmds(), 80, 0, "OH=xcm　とすると"), 121);
  EXPECT_EQ(find_formula(h.cmds(), 360, 5, "答　3cm"), 121);
  EXPECT_EQ(h.c().XI0, 40);
}

}  // namespace
}  // namespace cw
