// Ardwyn's item 4, the answers to the practice problems of page 187: the item menu, the header
// cells, each answer's texts with the key wait they follow, and the figures of answers 2 and 3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/belvane/formula_match.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::find_formula;
using test::Harness;

bool is_key_wait(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 657 && d.x2 == 400 && d.y2 == 693 &&
         d.fill == 4;
}

// What the scene drew between its key waits: piece k is what stood new on the screen after the
// learner's k-th key (piece 0 before the first key wait).
std::vector<std::vector<DrawCmd>> pieces(const std::vector<DrawCmd>& cmds) {
  std::vector<std::vector<DrawCmd>> out(1);
  for (const DrawCmd& d : cmds) {
    if (is_key_wait(d)) out.emplace_back();
    out.back().push_back(d);
  }
  return out;
}

// A text of an answer: its markup, where draw_formula put it (x = kOn: right where the text
// before it ended, on the same row), its colour, and after how many of the learner's keys it
// appears.
constexpr double kOn = -1;
struct TextRow {
  double x, y;
  int colour;
  const char* markup;
  size_t after_keys;
};

// Where draw_formula leaves X after `markup` drawn from x.
double end_of(double x, double y, int colour, const char* markup, int pen) {
  Harness h;
  h.rt().set_draw_width(pen);
  lesson::draw_text(h.c(), x, y, colour, sj(markup));
  return h.c().X;
}

using Scene = void (*)(Ctx&);

struct AnswerCase {
  const char* name;
  Scene scene;
  int key_waits;
  int pen;  // the pen width the texts are drawn with
  std::vector<TextRow> rows;
};

void PrintTo(const AnswerCase& k, std::ostream* os) {
  *os << k.name;
}

// Runs an answer scene with as many keys as it has key waits; it must return by itself.
Harness run_answer(Scene scene, int keys, int pen_before = 3) {
  Harness h(std::string(static_cast<size_t>(keys), 'x'));
  h.rt().set_draw_width(pen_before);
  h.clear();
  EXPECT_TRUE(test::run_until_keys_end([&] { scene(h.c()); })) << "the scene asked for more keys";
  EXPECT_EQ(h.rec().script.remaining(), 0u) << "the scene ended before its last key wait";
  return h;
}

class ExerciseAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ExerciseAnswer, EachTextInItsPlaceAfterItsKey) {
  const AnswerCase& k = GetParam();
  Harness h = run_answer(k.scene, k.key_waits);
  EXPECT_EQ(test::count_key_waits(h.cmds()), k.key_waits);
  const auto piece = pieces(h.cmds());
  ASSERT_EQ(piece.size(), static_cast<size_t>(k.key_waits) + 1);
  double end = 0;
  for (const TextRow& r : k.rows) {
    SCOPED_TRACE(r.markup);
    ASSERT_LT(r.after_keys, piece.size());
    const double x = r.x == kOn ? end : r.x;
    EXPECT_EQ(find_formula(piece[r.after_keys], r.y, r.colour, r.markup, k.pen), x);
    end = end_of(x, r.y, r.colour, r.markup, k.pen);
  }
  // The last text comes after the last key: the item menu's line follows it at once.
  EXPECT_EQ(k.rows.back().after_keys, piece.size() - 1);
  EXPECT_EQ(h.c().CCC1, 5);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExerciseAnswer,
    ::testing::Values(
        // Answer 1: each label after a key, its working together with the next label; (ｱ) to
        // (ｴ) in the left column, (ｵ) in the right one.
        AnswerCase{"Answer1",
                   ardwyn::exercise1_answers,
                   5,
                   3,
                   {{38, 100, 3, "(ｱ)", 0},
                    {kOn, 100, 0, "b^2=5^2-3^2=25-9=16", 1},
                    {114, 160, 0, "b>0だから b=!16ﾝ=", 1},
                    {kOn, 160, 5, "4", 1},
                    {38, 230, 3, "(ｲ)", 1},
                    {kOn, 230, 0, "a^2=13^2-5^2=169-25=144", 2},
                    {114, 290, 0, "a>0だから a=!144ﾝ=", 2},
                    {kOn, 290, 5, "12", 2},
                    {38, 360, 3, "(ｳ)", 2},
                    {kOn, 360, 0, "b^2=17^2-8^2=289-64=225", 3},
                    {114, 420, 0, "b>0だから b=!225ﾝ=", 3},
                    {kOn, 420, 5, "15", 3},
                    {38, 490, 3, "(ｴ)", 3},
                    {kOn, 490, 0, "c^2=10^2+10^2=2*10^2", 4},
                    {114, 550, 0, "c>0だから c=!2*10^2ﾝ=", 4},
                    {kOn, 550, 5, "10!2ﾝ", 4},
                    {684, 100, 3, "(ｵ)", 4},
                    {kOn, 100, 0, "a^2=10^2-5^2", 5},
                    {760, 160, 0, "=100-25=75", 5},
                    {760, 220, 0, "a>0だから a=!75ﾝ=", 5},
                    {kOn, 220, 5, "5!3ﾝ", 5}}},
        // Answer 2: the figure first, the diagonal after a key, then "x^2=", "14^2+7^2" and the
        // rest of the working after one key each.
        AnswerCase{"Answer2",
                   ardwyn::exercise2_answer,
                   4,
                   5,
                   {{72, 90, 0, "BD=xcm とすると", 1},
                    {72, 150, 0, "x^2=", 2},
                    {kOn, 150, 0, "14^2+7^2", 3},
                    {72, 210, 0, "  =196+49", 4},
                    {72, 270, 0, "  =245", 4},
                    {72, 330, 0, "x>0 だから ", 4},
                    {72, 390, 5, "x=", 4},
                    {kOn, 390, 0, "!245ﾝ=", 4},
                    {kOn, 390, 5, "7!5ﾝ(cm)", 4}}},
        // Answer 3: figure (ア) first, (イ) after a key, then the two workings in four pieces.
        AnswerCase{"Answer3",
                   ardwyn::exercise3_answers,
                   5,
                   5,
                   {{800, 50, 3, "(ア)", 0},
                    {800, 320, 3, "(イ)", 1},
                    {40, 100, 3, "(ア)のとき ", 2},
                    {94, 150, 3, "c^2=", 2},
                    {kOn, 150, 0, "6^2+8^2=36+64=100", 2},
                    {94, 210, 0, "c>0 だから ", 3},
                    {94, 270, 5, "c=", 3},
                    {kOn, 270, 0, "!100ﾝ=", 3},
                    {kOn, 270, 5, "10(cm)", 3},
                    {40, 340, 3, "(イ)のとき ", 4},
                    {94, 390, 3, "b^2=", 4},
                    {kOn, 390, 0, "8^2-6^2=64-36=28", 4},
                    {94, 450, 0, "b>0 だから ", 5},
                    {94, 510, 5, "b=", 5},
                    {kOn, 510, 0, "!28ﾝ=", 5},
                    {kOn, 510, 5, "2!7ﾝ(cm)", 5}}}));

// --- the header cells

// Every answer opens with the page cell and the number cell, the boxes drawn with the pen width
// in force (answer 1 sets none; answers 2 and 3 set 5 first), the texts centred on row 30.
TEST(ExerciseHeader, PageCellThenNumberCellOnRow30) {
  struct Case {
    Scene scene;
    int keys;
    const char* number;
    int pen_before, pen;
  };
  for (const Case& k : {Case{ardwyn::exercise1_answers, 5, "1", 3, 3},
                        Case{ardwyn::exercise1_answers, 5, "1", 5, 5},
                        Case{ardwyn::exercise2_answer, 4, "2", 3, 5},
                        Case{ardwyn::exercise3_answers, 5, "3", 3, 5}}) {
    SCOPED_TRACE(k.number);
    Harness h = run_answer(k.scene, k.keys, k.pen_before);
    std::vector<DrawCmd> boxes;
    for (const DrawCmd& d : h.of(Op::kFillBox))
      if (d.fill != 15 && d.y1 < 100) boxes.push_back(d);
    ASSERT_EQ(boxes.size(), 2u);
    const DrawCmd& page = boxes[0];
    const DrawCmd& number = boxes[1];
    EXPECT_EQ(std::vector<double>({page.x1, page.y1, page.x2, page.y2}),
              std::vector<double>({72, 28, 392, 76}));
    EXPECT_EQ(page.color, 3);
    EXPECT_EQ(page.fill, 13);
    EXPECT_EQ(page.pen, k.pen);
    EXPECT_EQ(std::vector<double>({number.x1, number.y1, number.x2, number.y2}),
              std::vector<double>({436, 27, 476, 77}));
    EXPECT_EQ(number.color, 4);
    EXPECT_EQ(number.fill, 3);
    EXPECT_EQ(number.pen, k.pen);
    // Centred: the page text is 298 px wide, from 72 + 11; a digit is 27 px wide, from
    // 436 + 6.5, drawn on the whole pixel 443.
    EXPECT_EQ(find_formula(h.cmds(), 30, 0, "P187(練習問題)", k.pen), 83);
    EXPECT_EQ(find_formula(h.cmds(), 30, 13, k.number, k.pen), 443);
  }
}

// --- the figures

// A label drawn by the figure routines: its first glyph (or line) within `tolerance` px of where
// draw_formula draws the label from (x, y).
bool label_near(const std::vector<DrawCmd>& cmds, double x, double y, int colour,
                const char* markup, double tolerance = 1) {
  const std::vector<DrawCmd> want = test::formula_commands(x, y, colour, markup);
  if (want.empty()) return false;
  for (const DrawCmd& d : cmds)
    if (d.op == want[0].op && d.text == want[0].text && d.color == colour &&
        std::fabs(d.x1 - want[0].x1) <= tolerance && std::fabs(d.y1 - want[0].y1) <= tolerance)
      return true;
  return false;
}

struct FigurePoint {
  int k;
  float x, y;
};

struct Label {
  double x, y;
  int colour;
  const char* markup;
  size_t after_keys;
};

struct Polyline {
  std::vector<Point> pts;
  int colour;
  size_t after_keys;
};

struct FigureCase {
  const char* name;
  Scene scene;
  int keys;
  std::vector<FigurePoint> points;
  std::vector<Polyline> outlines;  // the polygons' sides and the right-angle marks
  std::vector<Label> labels;
};

void PrintTo(const FigureCase& k, std::ostream* os) {
  *os << k.name;
}

class ExerciseFigure : public ::testing::TestWithParam<FigureCase> {};

bool has_polyline(const std::vector<DrawCmd>& cmds, const Polyline& p) {
  for (const DrawCmd& d : cmds) {
    if (d.op != Op::kConnect || d.color != p.colour || d.pts.size() != p.pts.size()) continue;
    bool same = true;
    for (size_t i = 0; i < d.pts.size() && same; ++i)
      same = d.pts[i].x == p.pts[i].x && d.pts[i].y == p.pts[i].y;
    if (same) return true;
  }
  return false;
}

bool has_segment(const std::vector<DrawCmd>& cmds, Point a, Point b, int colour) {
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kLine && d.color == colour &&
        ((d.x1 == a.x && d.y1 == a.y && d.x2 == b.x && d.y2 == b.y) ||
         (d.x1 == b.x && d.y1 == b.y && d.x2 == a.x && d.y2 == a.y)))
      return true;
  return false;
}

TEST_P(ExerciseFigure, PointsMarksAndLabels) {
  const FigureCase& k = GetParam();
  Harness h = run_answer(k.scene, k.keys);
  for (const FigurePoint& p : k.points) {
    SCOPED_TRACE(p.k);
    EXPECT_EQ(h.c().X_a(p.k), p.x);
    EXPECT_EQ(h.c().Y_a(p.k), p.y);
  }
  const auto piece = pieces(h.cmds());
  for (const Polyline& p : k.outlines) {
    SCOPED_TRACE(std::to_string(p.pts[0].x) + "," + std::to_string(p.pts[0].y));
    ASSERT_LT(p.after_keys, piece.size());
    if (p.pts.size() == 2)
      EXPECT_TRUE(has_segment(piece[p.after_keys], p.pts[0], p.pts[1], p.colour));
    else
      EXPECT_TRUE(has_polyline(piece[p.after_keys], p));
  }
  for (const Label& l : k.labels) {
    SCOPED_TRACE(l.markup);
    ASSERT_LT(l.after_keys, piece.size());
    EXPECT_TRUE(label_near(piece[l.after_keys], l.x, l.y, l.colour, l.markup));
  }
  EXPECT_EQ(h.rt().draw_width(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExerciseFigure,
    ::testing::Values(
        // The rectangle ABCD in the frame of origin (684, 390), 60 px a unit; the side lengths
        // on arcs 20 px out, below BC and right of CD; after a key the diagonal BD, the right
        // angle at C and the arc x on A's side of BD.
        FigureCase{"Answer2",
                   ardwyn::exercise2_answer,
                   4,
                   {{1, 744, 150}, {2, 744, 330}, {3, 1104, 330}, {4, 1104, 150}},
                   {{{{744, 150}, {744, 330}}, 0, 0},
                    {{{744, 330}, {1104, 330}}, 0, 0},
                    {{{1104, 330}, {1104, 150}}, 0, 0},
                    {{{1104, 150}, {744, 150}}, 0, 0},
                    {{{744, 330}, {1104, 150}}, 0, 1},
                    {{{1104, 290}, {1064, 290}, {1064, 330}}, 5, 1}},
                   {{870, 350, 0, "14cm", 0},
                    {1124, 218, 0, "7cm", 0},
                    {895.5, 180.4, 3, "x", 1}}},
        // (ア) in the frame of origin (800, 320), (イ) in the one below it, of origin (800, 620),
        // both 30 px a unit; the side lengths on arcs 16 px out, outside each triangle.
        FigureCase{"Answer3",
                   ardwyn::exercise3_answers,
                   5,
                   {{1, 1070, 80},
                    {2, 830, 260},
                    {3, 1070, 260},
                    {4, 800, 50},
                    {11, 1070, 380},
                    {12, 830, 560},
                    {13, 1070, 560}},
                   {{{{1070, 80}, {830, 260}}, 0, 0},
                    {{{830, 260}, {1070, 260}}, 0, 0},
                    {{{1070, 260}, {1070, 80}}, 0, 0},
                    {{{1040, 260}, {1040, 230}, {1070, 230}}, 5, 0},
                    {{{1070, 380}, {830, 560}}, 0, 1},
                    {{{830, 560}, {1070, 560}}, 0, 1},
                    {{{1070, 560}, {1070, 380}}, 0, 1},
                    {{{1040, 560}, {1040, 530}, {1070, 530}}, 5, 1}},
                   {{918.8, 117.6, 3, "c", 0},
                    {909.5, 276, 3, "8cm", 0},
                    {1086, 148, 3, "6cm", 0},
                    {875.6, 417.6, 3, "8cm", 1},
                    {909.5, 576, 3, "6cm", 1},
                    {1086, 448, 3, "b", 1}}}));

// The vertex letters stand outside their polygons, in colour 0.
TEST(ExerciseFigure, VertexLetters) {
  struct Case {
    Scene scene;
    int keys;
    const char* letters;
  };
  for (const Case& k : {Case{ardwyn::exercise2_answer, 4, "ABCD"},
                        Case{ardwyn::exercise3_answers, 5, "ABCDEF"}}) {
    Harness h = run_answer(k.scene, k.keys);
    std::string letters;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.color == 0 && d.text.size() == 1 && d.text[0] >= 'A' && d.text[0] <= 'F' &&
          d.x1 > 684 && d.y1 < 640)
        letters += d.text;
    EXPECT_EQ(letters, k.letters);
  }
}

// --- the item and its menu

int count_menu_reads(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 657 && d.x2 == 992 && d.y2 == 720;
  return n;
}

// Which answers a run of the item shows: the number cells' texts, in order.
std::string answers_shown(const std::vector<DrawCmd>& cmds) {
  std::string out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.color == 13 && d.y1 < 100) out += d.text;
  return out;
}

struct MenuCase {
  std::string keys;
  std::string answers;  // the answers shown, in order
  int menu_reads;
};

void PrintTo(const MenuCase& k, std::ostream* os) {
  *os << '"' << k.keys << '"';
}

class ExercisesMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ExercisesMenu, ChoicesOneToThreeShowAnAnswerFourLeaves) {
  const MenuCase& k = GetParam();
  Harness h(k.keys);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::exercises_item(h.c()); }))
      << "the item did not return";
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(answers_shown(h.cmds()), k.answers);
  EXPECT_EQ(count_menu_reads(h.cmds()), k.menu_reads);
  EXPECT_EQ(test::count_page_clears(h.cmds()), static_cast<int>(k.answers.size()));
  // No goal screen.
  EXPECT_EQ(test::page_text(h.cmds()).find("めあて"), std::string::npos);
  EXPECT_EQ(h.c().SENTAKU, 4);
  EXPECT_EQ(h.c().AINP, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ExercisesMenu,
    ::testing::Values(MenuCase{"4{enter}", "", 1},
                      MenuCase{"1{enter}xxxxx4{enter}", "1", 2},
                      MenuCase{"2{enter}xxxx4{enter}", "2", 2},
                      MenuCase{"3{enter}xxxxx4{enter}", "3", 2},
                      // Out of range, empty or a fraction with a zero denominator: the line
                      // again, the picture above it stays.
                      MenuCase{"0{enter}5{enter}{enter}-1{enter}3/0{enter}4{enter}", "", 6},
                      // Not a whole number: rounded half away from zero.
                      MenuCase{"1.4{enter}xxxxx2.5{enter}xxxxx8/2{enter}", "13", 3},
                      MenuCase{"3{enter}xxxxx1{enter}xxxxx2{enter}xxxx2{enter}xxxx4{enter}",
                               "3122", 5}));

TEST(ExercisesMenu, LineInTheBottomBandUnderTheAnswer) {
  Harness h("2{enter}xxxx4{enter}");
  ardwyn::exercises_item(h.c());
  int colour = -1;
  // Drawn glyph by glyph from (16, 666), full-width; the half-width blank takes no room.
  EXPECT_EQ(test::text_at(h.cmds(), 16, 666, &colour),
            "Ｐ１８７（練習問題）の解答　①～③解答　　　④終了");
  EXPECT_EQ(colour, 0);
  // The answer's picture stays: the band is erased, the page is not cleared after the answer.
  const auto after = test::since_last_page_clear(h.cmds());
  EXPECT_TRUE(test::has_fill_box(after, 0, 657, 992, 720, 15));
}

}  // namespace
}  // namespace cw
