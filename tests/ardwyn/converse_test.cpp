// Ardwyn's item 3, the converse: the shared triangle generator, the congruence task, the
// right-triangle check, the statement, the proof, question 4 and the construction, and a walk and
// a random-key run through the item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;
using test::row_text;
using test::text_at;

// --- queued random values ----------------------------------------------------------------------

// The values that make the generator draw the pick p, the scale k (15 to 28) and the side b.
double pick_value(int p) {
  return (p - 0.5) / 9;
}
double scale_value(int k) {
  return (k - 15 + 0.5) / 14;
}
double side_value(int b) {
  return (b - 2 + 0.5) / 5;
}

// A scale k that gives BC = a with CA = b (a = INT(b * k / 10)).
int scale_for(int a, int b) {
  for (int k = 15; k <= 28; ++k)
    if (b * k / 10 == a) return k;
  ADD_FAILURE() << "no scale gives a = " << a << " with b = " << b;
  return 15;
}

// The pick that gives the tilt t on a fresh start (FMAESU 0).
int pick_for(int tilt) {
  switch (tilt) {
    case 0:
      return 5;
    case -1:
      return 3;
    case -2:
      return 4;
    default:
      return tilt;
  }
}

// Queues one problem: BC = a, CA = b, AB^2 = a^2 + b^2 + tilt (FMAESU not 1..4 before).
void queue_problem(Harness& h, int a, int b, int tilt) {
  h.rt().random().queue({pick_value(pick_for(tilt)), scale_value(scale_for(a, b)), side_value(b)});
}

// --- the generator -------------------------------------------------------------------------------

struct PickCase {
  int pick;
  float kept_before;
  int tilt;
  bool right;
  float kept_after;
};

void PrintTo(const PickCase& k, std::ostream* os) {
  *os << "pick " << k.pick << " after " << k.kept_before;
}

class ConversePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(ConversePick, TiltCongruenceAndTheKeptPick) {
  const PickCase& k = GetParam();
  Random random;
  random.queue({pick_value(k.pick), scale_value(20), side_value(4)});
  const ardwyn::ConverseTriangle t = ardwyn::pick_converse_triangle(random, k.kept_before);
  EXPECT_EQ(t.pick, k.pick);
  EXPECT_EQ(t.tilt, k.tilt);
  EXPECT_EQ(t.right, k.right);
  EXPECT_EQ(t.kept, k.kept_after);
  EXPECT_EQ(t.b, 4);
  EXPECT_EQ(t.a, 8);
}

INSTANTIATE_TEST_SUITE_P(Table, ConversePick,
                         ::testing::Values(
                             // A fresh start never raises: 1 and 2 tilt by themselves, 3 and 4 the
                             // other way, 5 to 9 give a right triangle.
                             PickCase{1, 0, 1, false, 1}, PickCase{2, 0, 2, false, 2},
                             PickCase{3, 0, -1, false, 3}, PickCase{4, 0, -2, false, 4},
                             PickCase{5, 0, 0, true, 5}, PickCase{9, 0, 0, true, 9},
                             // A repeat is raised by one, and the kept pick stays the raw one.
                             PickCase{1, 1, 2, false, 1}, PickCase{2, 2, -1, false, 2},
                             PickCase{3, 3, -2, false, 3}, PickCase{4, 4, 0, true, 4},
                             PickCase{9, 9, 0, true, 9},
                             // Another pick is kept as it is.
                             PickCase{4, 3, -2, false, 4}, PickCase{3, 4, -1, false, 3}));

TEST(ConversePick, ScaleAndSideGiveTheThirtyPairs) {
  // (k, b) -> a at the ends of each range of b.
  struct Sides {
    int k, b, a;
  };
  const Sides cases[] = {{15, 2, 3},  {28, 2, 5}, {15, 3, 4},  {28, 3, 8}, {15, 4, 6},
                         {28, 4, 11}, {15, 5, 7}, {28, 5, 14}, {15, 6, 9}, {28, 6, 16}};
  for (const Sides& s : cases) {
    Random random;
    random.queue({pick_value(5), scale_value(s.k), side_value(s.b)});
    const ardwyn::ConverseTriangle t = ardwyn::pick_converse_triangle(random, 0);
    EXPECT_EQ(t.b, s.b) << "k " << s.k;
    EXPECT_EQ(t.a, s.a) << "k " << s.k << ", b " << s.b;
  }
}

TEST(ConversePick, ARepeatedRaisedPickIsRaisedAgain) {
  // FMAESU 4: a pick of 4 gives 5 (right) and FMAESU stays 4, so the next 4 is raised again.
  Harness h;
  Ctx& c = h.c();
  c.FMAESU = 4;
  for (int turn = 0; turn < 2; ++turn) {
    h.rt().random().queue({pick_value(4), scale_value(20), side_value(4)});
    ardwyn::generate_converse_triangle(c);
    EXPECT_EQ(c.T_a(1), 0) << "turn " << turn;
    EXPECT_EQ(c.T_a(2), 1);
    EXPECT_EQ(c.FMAESU, 4);
  }
  // The theorem's practice may leave 3: a first pick of 3 then gives the tilt -2.
  c.FMAESU = 3;
  h.rt().random().queue({pick_value(3), scale_value(20), side_value(4)});
  ardwyn::generate_converse_triangle(c);
  EXPECT_EQ(c.T_a(1), -2);
  EXPECT_EQ(c.T_a(2), 0);
}

// --- the side labels -----------------------------------------------------------------------------

struct LabelCase {
  int a, b, tilt;
  float ab_square;
  std::string ab;  // F$(3), UTF-8
};

void PrintTo(const LabelCase& k, std::ostream* os) {
  *os << k.a << "," << k.b << "," << k.tilt;
}

class ConverseLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ConverseLabel, AbIsTheRootOfItsSquareSimplified) {
  const LabelCase& k = GetParam();
  Harness h;
  queue_problem(h, k.a, k.b, k.tilt);
  ardwyn::generate_converse_triangle(h.c());
  Ctx& c = h.c();
  EXPECT_EQ(c.F_a(1), k.a);
  EXPECT_EQ(c.F_a(2), k.b);
  EXPECT_EQ(c.F_a(6), k.ab_square);
  EXPECT_EQ(c.F_a(16), k.a * k.a + k.b * k.b);
  EXPECT_EQ(to_utf8(c.F_s_a(3)), k.ab);
  // A perfect square is written as its root and the root end alone: no root sign opens.
  if (std::sqrt(k.ab_square) == std::floor(std::sqrt(k.ab_square))) {
    EXPECT_EQ(c.F_s_a(3).find('!'), std::string::npos);
    EXPECT_EQ(c.F_a(8), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConverseLabel,
    ::testing::Values(
        // No square factor, a square factor, and the seven perfect squares the generator makes.
        LabelCase{8, 3, 0, 73, "!73ﾝ"}, LabelCase{6, 3, 0, 45, "3!5ﾝ"},
        LabelCase{3, 2, -1, 12, "2!3ﾝ"}, LabelCase{10, 5, 1, 126, "3!14ﾝ"},
        LabelCase{4, 3, 0, 25, "5ﾝ"}, LabelCase{5, 3, 2, 36, "6ﾝ"}, LabelCase{7, 4, -1, 64, "8ﾝ"},
        LabelCase{8, 4, 1, 81, "9ﾝ"}, LabelCase{11, 5, -2, 144, "12ﾝ"},
        LabelCase{12, 5, 0, 169, "13ﾝ"}, LabelCase{13, 5, 2, 196, "14ﾝ"}));

TEST(ConverseLabel, RootLabelRule) {
  EXPECT_EQ(to_utf8(ardwyn::root_label(73, 1, 73)), "!73ﾝ");
  EXPECT_EQ(to_utf8(ardwyn::root_label(45, 3, 5)), "3!5ﾝ");
  EXPECT_EQ(to_utf8(ardwyn::root_label(25, 5, 1)), "5ﾝ");
  EXPECT_EQ(to_utf8(ardwyn::root_label(292, 2, 73)), "2!73ﾝ");
}

// --- the figure of ABC ---------------------------------------------------------------------------

struct TiltCase {
  int tilt;
  double ax, ay;
};

class ConverseTilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(ConverseTilt, ALeansFromTheVerticalThroughCByTheTilt) {
  const TiltCase& k = GetParam();
  Harness h;
  queue_problem(h, 8, 4, k.tilt);
  Ctx& c = h.c();
  ardwyn::generate_converse_triangle(c);
  c.SIZE = 50;
  c.PI = 3.14159f;
  ardwyn::draw_converse_abc(c, 72, 340);
  EXPECT_NEAR(c.X_a(1), k.ax, 0.01);
  EXPECT_NEAR(c.Y_a(1), k.ay, 0.01);
  // B and C stay put: C at (522, 290), B 150 a / b px to its left.
  EXPECT_EQ(c.X_a(3), 522);
  EXPECT_EQ(c.Y_a(3), 290);
  EXPECT_EQ(c.X_a(2), 222);
  EXPECT_EQ(c.Y_a(2), 290);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

INSTANTIATE_TEST_SUITE_P(Table, ConverseTilt,
                         ::testing::Values(TiltCase{0, 522, 140},
                                           TiltCase{2, 522 - 150 * std::sin(2 * M_PI / 180),
                                                    290 - 150 * std::cos(2 * M_PI / 180)},
                                           TiltCase{-2, 522 + 150 * std::sin(2 * M_PI / 180),
                                                    290 - 150 * std::cos(2 * M_PI / 180)},
                                           TiltCase{1, 522 - 150 * std::sin(M_PI / 180),
                                                    290 - 150 * std::cos(M_PI / 180)}));

TEST(ConverseFigure, WidestAndNarrowestTriangles) {
  struct Width {
    int a, b;
    double bx;
  };
  for (const Width& w : {Width{14, 5, 102}, Width{4, 3, 322}}) {
    Harness h;
    queue_problem(h, w.a, w.b, 0);
    Ctx& c = h.c();
    ardwyn::generate_converse_triangle(c);
    c.SIZE = 50;
    c.PI = 3.14159f;
    ardwyn::draw_converse_abc(c, 72, 340);
    EXPECT_NEAR(c.X_a(2), w.bx, 0.001) << w.a << "/" << w.b;
  }
}

// --- key waits of every scene ------------------------------------------------------------------

struct WaitCase {
  const char* name;
  void (*scene)(Ctx&);
  std::string keys;
  int problems;  // problems queued
  int key_waits;
  int prompts;
};

void PrintTo(const WaitCase& k, std::ostream* os) {
  *os << k.name << " \"" << k.keys << '"';
}

class ConverseKeyWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ConverseKeyWaits, EachSceneWaitsAsOftenAsItsStepsAndReturns) {
  const WaitCase& k = GetParam();
  Harness h(k.keys);
  for (int i = 0; i < k.problems; ++i) queue_problem(h, 8, 4, i % 2);
  EXPECT_TRUE(test::run_until_keys_end([&] { k.scene(h.c()); })) << "the scene did not return";
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(test::count_key_waits(h.cmds()), k.key_waits);
  EXPECT_EQ(test::count_next_step_prompts(h.cmds()), k.prompts);
  EXPECT_EQ(test::count_page_clears(h.cmds()), k.name == std::string("practice") ? k.prompts : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ConverseKeyWaits,
    ::testing::Values(
        // One key wait per pair, two in the explanation.
        WaitCase{"congruence", ardwyn::congruence_task_scene, "x1{enter}xx", 1, 3, 1},
        WaitCase{"congruence", ardwyn::congruence_task_scene, "x{enter}x2{enter}x2/2{enter}xx", 3,
                 5, 3},
        WaitCase{"statement", ardwyn::converse_statement_scene, "", 0, 0, 0},
        WaitCase{"proof", ardwyn::converse_proof_scene, "xxxxxxx", 0, 7, 0},
        // Five per problem; each problem clears the whole page.
        WaitCase{"practice", ardwyn::converse_right_triangle_practice, "xxxxx1{enter}", 1, 5, 1},
        WaitCase{"practice", ardwyn::converse_right_triangle_practice, "xxxxx0{enter}xxxxx1{enter}",
                 2, 10, 2},
        WaitCase{"q4", ardwyn::converse_q4_answers, "", 0, 0, 0},
        WaitCase{"construction", ardwyn::square_sum_construction, "xxxxxxxx", 0, 8, 0}));

// The fixed scenes draw the same picture on every visit, whatever the visit before left behind.
TEST(ConverseFixedScenes, ARepeatVisitDrawsTheSamePicture) {
  struct Fixed {
    const char* name;
    void (*scene)(Ctx&);
    const char* keys;
  };
  const Fixed scenes[] = {{"statement", ardwyn::converse_statement_scene, ""},
                          {"proof", ardwyn::converse_proof_scene, "xxxxxxx"},
                          {"q4", ardwyn::converse_q4_answers, ""},
                          {"construction", ardwyn::square_sum_construction, "xxxxxxxx"}};
  // What is drawn, without the pen and font settings between the drawings.
  auto drawn = [](const std::vector<DrawCmd>& cmds) {
    std::vector<DrawCmd> out;
    for (const DrawCmd& d : cmds)
      if (d.op != Op::kPen && d.op != Op::kFont) out.push_back(d);
    return out;
  };
  for (const Fixed& f : scenes) {
    Harness h(std::string(f.keys) + f.keys);
    f.scene(h.c());
    const std::vector<DrawCmd> first = drawn(h.cmds());
    h.clear();
    // Another scene in between leaves its text cursor, colours and pen width behind.
    h.c().XI1 = 500;
    h.c().YI1 = 600;
    h.c().CCC1 = 9;
    h.c().CCC2 = 9;
    h.rt().set_draw_width(3);
    f.scene(h.c());
    const std::vector<DrawCmd> second = drawn(h.cmds());
    ASSERT_EQ(second.size(), first.size()) << f.name;
    for (size_t i = 0; i < first.size(); ++i) {
      const DrawCmd &a = first[i], &b = second[i];
      ASSERT_TRUE(a.op == b.op && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                  a.color == b.color && a.pen == b.pen && a.text == b.text)
          << f.name << " command " << i;
    }
  }
}

// --- the congruence task -------------------------------------------------------------------------

struct AnswerCase {
  int tilt;
  std::string answer;
};

class CongruenceAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CongruenceAnswer, OnlyAfterTheKeyWaitAtTheTopLeftOfDef) {
  const AnswerCase& k = GetParam();
  {
    // No key: the scene stops at the key wait after the figures.
    Harness h;
    queue_problem(h, 8, 4, k.tilt);
    EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::congruence_task_scene(h.c()); }));
    EXPECT_EQ(test::count_key_waits(h.cmds()), 1);
    const std::string page = test::page_text(h.cmds());
    EXPECT_EQ(page.find("合同である"), std::string::npos);
    EXPECT_EQ(page.find("合同ではない"), std::string::npos);
    EXPECT_EQ(h.c().T_a(2), k.tilt == 0 ? 1 : 0);
  }
  Harness h("x");
  queue_problem(h, 8, 4, k.tilt);
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::congruence_task_scene(h.c()); }));
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 650, 140, &colour), k.answer);
  EXPECT_EQ(colour, 5);
}

INSTANTIATE_TEST_SUITE_P(Table, CongruenceAnswer,
                         ::testing::Values(AnswerCase{0, "合同である"},
                                           AnswerCase{1, "合同ではない"},
                                           AnswerCase{-2, "合同ではない"}));

TEST(CongruenceTask, FiguresOfBothTriangles) {
  Harness h("x");
  queue_problem(h, 8, 4, 1);
  test::run_until_keys_end([&] { ardwyn::congruence_task_scene(h.c()); });
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 72, 30, &colour), "問　△ABCと△DEFは合同ですか。");
  EXPECT_EQ(colour, 0);
  // The question stays: a new pair erases from y 80 down only.
  EXPECT_TRUE(test::has_fill_box(cmds, 0, 80, 2250, 1880, 15));
  Ctx& c = h.c();
  // The origins kept, DEF's points and the answer's place.
  EXPECT_EQ(c.X_a(0), 72);
  EXPECT_EQ(c.Y_a(0), 340);
  EXPECT_EQ(c.X_a(10), 650);
  EXPECT_EQ(c.Y_a(10), 340);
  EXPECT_EQ(c.X_a(1), 1100);  // D
  EXPECT_EQ(c.Y_a(1), 140);
  EXPECT_EQ(c.X_a(2), 800);   // E: 1100 - 150 * 8 / 4
  EXPECT_EQ(c.X_a(3), 1100);  // F
  EXPECT_EQ(c.Y_a(3), 290);
  EXPECT_EQ(c.X_a(5), 650);
  EXPECT_EQ(c.Y_a(5), 140);
  EXPECT_EQ(c.GY2, 340);
  // The right-angle mark at F in colour 5; AB^2 = 81 shows 9cm, DE has no label.
  bool mark = false;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kConnect && d.color == 5 && d.pts.size() == 3 && d.pts[1].x == 1075 &&
        d.pts[1].y == 265)
      mark = true;
  EXPECT_TRUE(mark);
  const std::string page = test::page_text(cmds);
  EXPECT_NE(page.find("9cm"), std::string::npos);
  EXPECT_EQ(page.find("!"), std::string::npos);
  EXPECT_EQ(to_utf8(c.F_s_a(13)), "4!5ﾝ");
  // Letters A, B, C and D, E, F in colour 3.
  for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
    bool found = false;
    for (const DrawCmd& d : cmds) found |= d.op == Op::kText && d.text == letter && d.color == 3;
    EXPECT_TRUE(found) << letter;
  }
}

struct ExplainCase {
  int a, b;
  std::string row2;  // after its two blanks
  std::string de;    // F$(13)
};

void PrintTo(const ExplainCase& k, std::ostream* os) {
  *os << "a " << k.a << ", b " << k.b;
}

class CongruenceExplanation : public ::testing::TestWithParam<ExplainCase> {};

TEST_P(CongruenceExplanation, WorksOutDeForThePairOnThePage) {
  const ExplainCase& k = GetParam();
  Harness h("x1{enter}xx");
  // The tilt does not matter: the explanation gives DE only.
  queue_problem(h, k.a, k.b, 2);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::congruence_task_scene(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  // ("+" is drawn as two strokes: it is no glyph.)
  EXPECT_EQ(row_text(cmds, 72, 400, &colour),
            "DE2=" + std::to_string(k.a) + "2" + std::to_string(k.b) + "2");
  EXPECT_EQ(colour, 0);
  std::string row2 = k.row2;
  std::erase(row2, '+');
  EXPECT_EQ(row_text(cmds, 72, 460), row2);
  EXPECT_EQ(to_utf8(h.c().F_s_a(13)), k.de);
  // Row 3 in colour 0, DE behind it in colour 5.
  std::string row3 = row_text(cmds, 72, 520, &colour);
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(row3.rfind("DE>0だからDE=", 0), 0u) << row3;
  int answer_colour = -1;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.y1 >= 500 && d.y1 <= 545 && d.x1 > 400 && d.x1 < 700)
      answer_colour = d.color;
  EXPECT_EQ(answer_colour, 5);
  // The key wait comes after rows 1 and 2, none after the answer.
  EXPECT_EQ(test::count_key_waits(cmds), 3);
}

INSTANTIATE_TEST_SUITE_P(Table, CongruenceExplanation,
                         ::testing::Values(ExplainCase{4, 3, "=16+9=25", "5ﾝ"},
                                           ExplainCase{12, 5, "=144+25=169", "13ﾝ"},
                                           ExplainCase{16, 6, "=256+36=292", "2!73ﾝ"},
                                           ExplainCase{8, 3, "=64+9=73", "!73ﾝ"}));

// --- the right-triangle check -------------------------------------------------------------------

TEST(RightTriangleCheck, WorkedCaseTenFiveOffsetOne) {
  Harness h("xxxxx1{enter}");
  queue_problem(h, 10, 5, 1);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::converse_right_triangle_practice(h.c()); }));
  const auto& cmds = h.cmds();
  Ctx& c = h.c();
  EXPECT_EQ(to_utf8(c.F_s_a(3)), "3!14ﾝ");
  EXPECT_EQ(c.F_a(6), 126);
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 72, 30, &colour), "問　△ABCは直角三角形ですか。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(text_at(cmds, 684, 90, &colour), "直角三角形ではない");
  EXPECT_EQ(colour, 5);
  // ("+" is drawn as two strokes, the root sign as a polyline: neither is a glyph.)
  EXPECT_EQ(row_text(cmds, 684, 150), "10252");
  EXPECT_EQ(row_text(cmds, 684, 210), "=10025=125");
  EXPECT_EQ(row_text(cmds, 684, 270), "(314)2=126");
  EXPECT_EQ(row_text(cmds, 684, 330), "10252≠(314)2");
  EXPECT_EQ(text_at(cmds, 44, 590, &colour), "教科書P186問4　をしなさい。");
  EXPECT_EQ(colour, 7);
  // A leans 1 degree towards B; AB's arc carries its length.
  EXPECT_NEAR(c.X_a(1), 522 - 150 * std::sin(M_PI / 180), 0.01);
  EXPECT_NE(test::page_text(cmds).find("314cm"), std::string::npos);
}

TEST(RightTriangleCheck, RightTriangleHasTheEqualSign) {
  Harness h("xxxxx1{enter}");
  queue_problem(h, 4, 3, 0);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::converse_right_triangle_practice(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 684, 90, &colour), "直角三角形である");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(row_text(cmds, 684, 330), "4232=(5)2");
  EXPECT_NEAR(h.c().X_a(1), 522, 0.01);
  EXPECT_NEAR(h.c().Y_a(1), 140, 0.01);
}

TEST(RightTriangleCheck, EveryProblemIsNewAndTheAnswerWaitsForItsKey) {
  // The first problem ends at a non-1 entry; the second is shown up to its figure only.
  Harness h("xxxxx{enter}");
  queue_problem(h, 4, 3, 0);
  queue_problem(h, 8, 4, 1);
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::converse_right_triangle_practice(h.c()); }));
  const auto page = test::since_last_page_clear(h.cmds());
  EXPECT_EQ(test::count_page_clears(h.cmds()), 2);
  EXPECT_EQ(test::page_text(page).find("直角三角形である"), std::string::npos);
  EXPECT_EQ(test::page_text(page).find("直角三角形ではない"), std::string::npos);
  EXPECT_EQ(h.c().F_a(1), 8);
}

// --- the fixed scenes ---------------------------------------------------------------------------

TEST(ConverseStatement, WordsFormulaAndSymbolsAroundTheTriangle) {
  Harness h;
  ardwyn::converse_statement_scene(h.c());
  const auto& cmds = h.cmds();
  struct At {
    double x, y;
    int colour;
    std::string text;
  };
  const At texts[] = {{108, 30, 3, "<三平方の定理の逆>"},
                      {72, 80, 0, "三角形の3辺の長さa,b,cの間に、"},
                      {72, 130, 3, "a2b2=c2"},
                      {72, 180, 0, "という関係が成り立てば、その三角形は"},
                      {72, 230, 0, "長さcの辺を斜辺とする直角三角形で"},
                      {504, 380, 5, "a2b2=c2ならば∠C=90°"}};
  // (Rows are read 600 px wide: a longer one is compared by its start.)
  for (const At& t : texts) {
    int colour = -1;
    EXPECT_EQ(row_text(cmds, t.x, t.y, &colour).rfind(t.text, 0), 0u) << t.text;
    EXPECT_EQ(colour, t.colour) << t.y;
  }
  // The statement triangle 50 px lower than the theorem's.
  Ctx& c = h.c();
  EXPECT_EQ(c.X_a(1), 422);
  EXPECT_EQ(c.Y_a(1), 350);
  EXPECT_EQ(c.X_a(2), 122);
  EXPECT_EQ(c.Y_a(2), 550);
  EXPECT_EQ(c.X_a(3), 422);
  EXPECT_EQ(c.Y_a(3), 550);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST(ConverseProof, BoxesOnTheirRowsAndRefilledInOrder) {
  Harness h("xxxxxxx");
  ardwyn::converse_proof_scene(h.c());
  const auto& cmds = h.cmds();
  Ctx& c = h.c();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 36, 30, &colour).rfind("問3", 0), 0u);
  EXPECT_EQ(colour, 3);
  // Box rows, and box 4 right of the margin because its row's text is empty.
  const float rows[] = {190, 250, 310, 370, 490};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.F_a(k), rows[k - 1]) << "box " << k;
  EXPECT_EQ(c.T_a(4), 82);
  EXPECT_EQ(text_at(cmds, 272, 370, &colour), "がそれぞれ等しいので");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(row_text(cmds, 72, 430), "△ABC≡△DEF");
  // The points of both triangles.
  const float px[] = {1175, 955, 1175, 1175, 955, 1175};
  const float py[] = {115, 280, 280, 390, 555, 555};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(c.X_a(k), px[k - 1]) << k;
    EXPECT_EQ(c.Y_a(k), py[k - 1]) << k;
  }
  // The answers, in colour 5, each over its blank box.
  const std::vector<std::string> answers = {"a2b2", "c2", "c", "3組の辺", "∠F=90°"};
  for (int k = 1; k <= 5; ++k) {
    std::string found;
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.color == 5 && d.x1 >= c.T_a(k) && std::fabs(d.y1 - c.F_a(k)) < 25)
        found += d.text;
    EXPECT_NE(found.find(answers[static_cast<size_t>(k - 1)]), std::string::npos) << "box " << k;
  }
}

TEST(ConverseQ4, OnePageInTwoColumns) {
  Harness h;
  ardwyn::converse_q4_answers(h.c());
  const auto& cmds = h.cmds();
  struct At {
    double x, y;
    int colour;
    std::string text;
  };
  const At texts[] = {{72, 90, 3, "ア52"},       {72, 330, 3, "イ72"},
                      {612, 110, 3, "ウ0.72"},   {612, 360, 3, "エ(2)2(3)2"},
                      {108, 140, 0, "=2536=61"}, {648, 420, 0, "=23=5"},
                      {108, 200, 0, "72=49"},    {648, 230, 0, "1.22=1.44"}};
  for (const At& t : texts) {
    int colour = -1;
    EXPECT_EQ(row_text(cmds, t.x, t.y, &colour).rfind(t.text, 0), 0u) << t.x << "," << t.y;
    EXPECT_EQ(colour, t.colour) << t.text;
  }
  int colour = -1;
  EXPECT_EQ(row_text(cmds, 108, 30, &colour), "教科書P186問4解答イとエ");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::count_key_waits(cmds), 0);
}

TEST(SquareSumConstruction, SquaresLettersAndHypotenuses) {
  Harness h("xxxxxxxx");
  ardwyn::square_sum_construction(h.c());
  const auto& cmds = h.cmds();
  struct At {
    double x, y;
    const char* letter;
  };
  for (const At& l : {At{756, 140, "A"}, At{756, 450, "B"}, At{1006, 450, "C"}, At{1006, 140, "D"},
                      At{1030, 240, "E"}, At{1156, 450, "F"}, At{1156, 240, "G"}})
    EXPECT_EQ(text_at(cmds, l.x, l.y), l.letter) << l.letter;
  // BE and DF in colour 5.
  int hypotenuses = 0;
  for (const DrawCmd& d : cmds)
    hypotenuses += d.op == Op::kLine && d.color == 5 &&
                   ((d.x1 == 770 && d.y1 == 440 && d.x2 == 1020 && d.y2 == 290) ||
                    (d.x1 == 1020 && d.y1 == 190 && d.x2 == 1170 && d.y2 == 440));
  EXPECT_EQ(hypotenuses, 2);
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 40, 30, &colour), "教科書P187作図し、理由を説明しよう");
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(row_text(cmds, 40, 450, &colour), "a2b2=c2");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(row_text(cmds, 40, 500, &colour).rfind("a2b2は2つの正方形の面積の和だ", 0), 0u);
  EXPECT_EQ(colour, 0);
}

// --- the item from the main menu ----------------------------------------------------------------

// Where the item menu's line is drawn: from (16, 666), its leading blank an empty cell, so its
// first glyph "①" stands at (32, 666).
bool is_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.x1 == 32 && d.y1 == 666 && d.text == "①";
}

TEST(ConverseItem, GoalThenMenuLineWithoutAKeyWaitAndOutOfRangeRedraws) {
  Harness h("0{enter}8{enter}{enter}7{enter}");
  ardwyn::converse_item(h.c());
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(cmds, 44, 305, &colour), "1三平方の定理の逆を考えよう。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(text_at(cmds, 44, 370, &colour), "2三平方の定理の逆を使って、問題を解こう。");
  EXPECT_EQ(test::count_key_waits(cmds), 0);
  int lines = 0;
  for (const DrawCmd& d : cmds) lines += is_menu_line(d);
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(test::count_page_clears(cmds), 0);
  EXPECT_EQ(h.rec().script.remaining(), 0u);
}

TEST(ConverseItem, AnEntryOfValueOneChoosesTheCongruenceTaskAndEndsItsLoop) {
  // 2/2 at the item menu starts choice 1; 2/2 at the next-step prompt ends the task.
  Harness h("2/2{enter}x2/2{enter}xx7{enter}");
  queue_problem(h, 8, 4, 0);
  ardwyn::converse_submenu(h.c());
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(text_at(h.cmds(), 72, 30), "問　△ABCと△DEFは合同ですか。");
  EXPECT_EQ(test::count_next_step_prompts(h.cmds()), 1);
  EXPECT_EQ(test::count_key_waits(h.cmds()), 3);
}

TEST(ConverseWalk, EveryChoiceFromTheMainMenuWithItsKeyWaits) {
  // Item 3, then choices 1 to 6 with the keys each needs, ⑦, and 5 at the main menu.
  const std::string keys =
      "3{enter}"
      "1{enter}x2{enter}x1{enter}xx"
      "2{enter}"
      "3{enter}xxxxxxx"
      "4{enter}xxxxx1{enter}"
      "5{enter}"
      "6{enter}xxxxxxxx"
      "1{enter}x1{enter}xx"
      "7{enter}5{enter}x";
  Harness h(keys);
  run_program(h.c(), sj("Ardwyn"), ardwyn::ardwyn_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 5";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);
  // Split the recording at each drawing of the item menu's line: what lies between two lines is
  // one scene.
  std::vector<std::vector<DrawCmd>> parts(1);
  for (const DrawCmd& d : h.cmds()) {
    if (is_menu_line(d)) parts.emplace_back();
    parts.back().push_back(d);
  }
  // Before the first line: the main menu and the goal (no key wait); then each line with the
  // scene chosen there: the six scenes, the first one again, and the line where ⑦ is typed.
  ASSERT_EQ(parts.size(), 9u);
  EXPECT_EQ(test::count_key_waits(parts[0]), 0);
  const int key_waits[] = {4, 0, 7, 5, 0, 8, 3, 0};
  const int prompts[] = {2, 0, 0, 1, 0, 0, 1, 0};
  for (size_t i = 1; i < parts.size(); ++i) {
    EXPECT_EQ(test::count_key_waits(parts[i]), key_waits[i - 1]) << "part " << i;
    EXPECT_EQ(test::count_next_step_prompts(parts[i]), prompts[i - 1]) << "part " << i;
  }
  // The goal is drawn once, on entry from the main menu; every scene clears the page.
  int goals = 0;
  for (const DrawCmd& d : h.cmds())
    goals += d.op == Op::kText && d.x1 == 44 && d.y1 == 240 && d.text == "<";
  EXPECT_EQ(goals, 1);
  // The main menu twice and before the item, and the seven scenes.
  EXPECT_EQ(test::count_page_clears(h.cmds()), 3 + 7);
}

TEST(ConverseRandomKeys, ManyKeysInsideTheItemNeverTheErrorScreen) {
  // Entries of 1 to 7 most: the item's scenes, their practice loops and its way out; 3 at the
  // main menu enters the item.
  const std::vector<Text> keys = test::random_keys(7110322, 10000, "1123334456677");
  int pairs = 0, checks = 0, proofs = 0, constructions = 0;
  const test::RandomRun run =
      test::run_random_keys(sj("Ardwyn"), ardwyn::ardwyn_main_menu, keys, [&](const DrawCmd& d) {
        if (d.op != Op::kText) return;
        // The answer of a pair, of a check; the proof's heading; the construction's heading.
        if (d.x1 == 650 && d.y1 == 140 && d.color == 5) ++pairs;
        if (d.x1 == 684 && d.y1 == 90 && d.color == 5) ++checks;
        if (d.x1 == 36 && d.y1 == 30 && d.color == 3 && d.text == "問") ++proofs;
        if (d.x1 == 40 && d.y1 == 30 && d.color == 7) ++constructions;
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(pairs, 30) << "the keys seldom reached the congruence task's answer";
  EXPECT_GT(checks, 30) << "the keys seldom reached the right-triangle check's answer";
  EXPECT_GT(proofs, 10);
  EXPECT_GT(constructions, 10);
}

}  // namespace
}  // namespace cw
