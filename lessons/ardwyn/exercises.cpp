// Ardwyn's item 4: the worked answers of the three practice problems on page 187 of the
// textbook. The item has no goal screen; each answer opens with the two header cells (the page
// reference and the problem's number) and ends at the item menu with its picture on the screen.
#include <string_view>

#include "courseware/figures/angles.h"
#include "courseware/lesson/column_text.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::lesson::At;
using cw::lesson::ColumnText;
using cw::lesson::NewColumn;
using cw::lesson::colour::kAnswer;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;

namespace {

constexpr bool kWait = true;

// The page is cleared and the header cells drawn at (72, 30) with the problem's number, in the
// pen width `pen` (0: the one in force).
void answer_page(Ctx& c, std::string_view number, double pen = 0) {
  cw::lesson::clear_page(c);
  if (pen > 0) c.rt.set_draw_width(pen);
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::header_cell(c, {"P187(練習問題)", number});
}

// --- answer 1: five triangles, (ｱ) to (ｴ) in the left column, (ｵ) in the right one

// A problem's label in colour 3, 76 px left of the margin and 70 px below the last line; the
// learner presses a key before its working appears. (ｵ) starts the right column.
constexpr ColumnText label(std::string_view text, NewColumn column = {}) {
  return {At::kMargin, 70, kHeading, text, kWait, -76, column};
}

constexpr ColumnText kAnswer1[] = {
    label("(ｱ)"),
    {At::kOn, 0, kBody, "b^2=5^2-3^2=25-9=16"},
    {At::kMargin, 60, kBody, "b>0だから b=!16ﾝ="},
    {At::kOn, 0, kAnswer, "4"},
    label("(ｲ)"),
    {At::kOn, 0, kBody, "a^2=13^2-5^2=169-25=144"},
    {At::kMargin, 60, kBody, "a>0だから a=!144ﾝ="},
    {At::kOn, 0, kAnswer, "12"},
    label("(ｳ)"),
    {At::kOn, 0, kBody, "b^2=17^2-8^2=289-64=225"},
    {At::kMargin, 60, kBody, "b>0だから b=!225ﾝ="},
    {At::kOn, 0, kAnswer, "15"},
    label("(ｴ)"),
    {At::kOn, 0, kBody, "c^2=10^2+10^2=2*10^2"},
    {At::kMargin, 60, kBody, "c>0だから c=!2*10^2ﾝ="},
    {At::kOn, 0, kAnswer, "10!2ﾝ"},
    label("(ｵ)", {.margin = 760}),
    {At::kOn, 0, kBody, "a^2=10^2-5^2"},
    {At::kMargin, 60, kBody, "=100-25=75"},
    {At::kMargin, 60, kBody, "a>0だから a=!75ﾝ="},
    {At::kOn, 0, kAnswer, "5!3ﾝ"},
};

// --- answer 2: the diagonal BD of the rectangle ABCD, BC = 14 cm, CD = 7 cm

enum Rectangle { kA = 1, kB, kC, kD };

constexpr ColumnText kAnswer2Working[] = {
    {At::kMargin, 60, kBody, "x^2=", kWait},
    {At::kOn, 0, kBody, "14^2+7^2", kWait},
    {At::kMargin, 60, kBody, "  =196+49"},
    {At::kMargin, 60, kBody, "  =245"},
    {At::kMargin, 60, kBody, "x>0 だから "},
    {At::kMargin, 60, kAnswer, "x="},
    {At::kOn, 0, kBody, "!245ﾝ="},
    {At::kOn, 0, kAnswer, "7!5ﾝ(cm)"},
};

// --- answer 3: two right triangles of one shape, (ア) above (イ)

enum Triangles { kTopA = 1, kTopB, kTopC, kTopLabel, kLowD = 11, kLowE, kLowF };

// Each triangle's heading in colour 3 stands at the headings' edge XI0, 54 px left of the
// working's margin.
constexpr ColumnText kAnswer3[] = {
    {At::kColumn, 70, kHeading, "(ア)のとき "},
    {At::kMargin, 50, kHeading, "c^2="},
    {At::kOn, 0, kBody, "6^2+8^2=36+64=100", kWait},
    {At::kMargin, 60, kBody, "c>0 だから "},
    {At::kMargin, 60, kAnswer, "c="},
    {At::kOn, 0, kBody, "!100ﾝ="},
    {At::kOn, 0, kAnswer, "10(cm)", kWait},
    {At::kColumn, 70, kHeading, "(イ)のとき "},
    {At::kMargin, 50, kHeading, "b^2="},
    {At::kOn, 0, kBody, "8^2-6^2=64-36=28", kWait},
    {At::kMargin, 60, kBody, "b>0 だから "},
    {At::kMargin, 60, kAnswer, "b="},
    {At::kOn, 0, kBody, "!28ﾝ="},
    {At::kOn, 0, kAnswer, "2!7ﾝ(cm)"},
};

// The right-angle mark at point v with its first leg towards p and its second towards q
// (ITI = 1: the legs in that order), `size` px, colour 5.
void right_angle_at(Ctx& c, int v, int p, int q, double size) {
  cw::lesson::draw_mark(c, {v, p, q, size, 1});
}

// The side lengths of the figures of answer 3: dots every 3 degrees, 16 px out, outside the
// triangle; dots and labels in colour 3.
void side_length(Ctx& c, int p, int q, const char* text) {
  cw::lesson::draw_arc(c, {p, q, 1, 1, 3, kHeading, kHeading, text});
}

const cw::lesson::ItemMenu& exercises_menu() {
  static const cw::lesson::ItemMenu menu{
      .line = "P187(練習問題)の解答　①～③解答　　　 ④終了",
      .scenes = {exercise1_answers, exercise2_answer, exercise3_answers},
  };
  return menu;
}

}  // namespace

void exercises_item(Ctx& c) {
  exercises_submenu(c);
}

void exercises_submenu(Ctx& c) {
  cw::lesson::item_menu(c, exercises_menu());
}

void exercise1_answers(Ctx& c) {
  answer_page(c, "1");
  c.XI1 = 114;
  c.YI1 = 30;
  cw::lesson::write_column(c, kAnswer1);
}

void exercise2_answer(Ctx& c) {
  answer_page(c, "2", 5);

  // The rectangle, BC 6 units and CD 3 units, with its two side lengths.
  cw::lesson::set_frame(c, {684, 90, 8, 5, 60});
  c.rt.set_draw_width(5);
  cw::lesson::set_grid_points(c, {{kA, 1, 4}, {kB, 1, 1}, {kC, 7, 1}, {kD, 7, 4}});
  cw::lesson::draw_outline(c, {kA, kB, kC, kD}, "A", 10, {.sides = kBody, .labels = kBody});
  cw::lesson::draw_arc(c, {kB, kC, 20, 1, 5, kHeading, kBody, sj("14cm")});
  cw::lesson::draw_arc(c, {kC, kD, 20, 1, 5, kHeading, kBody, sj("7cm")});
  cw::lesson::reveal_step(c);

  // The diagonal x with the right angle at C.
  cw::lesson::write_line(c, kBody, sj("BD=xcm とすると"));
  c.rt.line(c.X_a(kB), c.Y_a(kB), c.X_a(kD), c.Y_a(kD), kBody);
  right_angle_at(c, kC, kB, kD, 40);
  cw::lesson::draw_arc(c, {kB, kD, 20, -1, 5, kHeading, kHeading, sj("x")});
  cw::lesson::reveal_step(c);

  cw::lesson::write_column(c, kAnswer2Working);
}

void exercise3_answers(Ctx& c) {
  answer_page(c, "3", 5);

  // (ア): the legs 8 and 6 units, the hypotenuse c.
  cw::lesson::set_frame(c, {800, 50, 10, 9, 30});
  cw::lesson::set_grid_points(c, {{kTopA, 9, 8}, {kTopB, 1, 2}, {kTopC, 9, 2}, {kTopLabel, 0, 9}});
  cw::lesson::draw_outline(c, {kTopA, kTopB, kTopC}, "A", 10, {.sides = kBody, .labels = kBody});
  cw::lesson::draw_text(c, c.X_a(kTopLabel), c.Y_a(kTopLabel), kHeading, sj("(ア)"));
  side_length(c, kTopA, kTopB, "c");
  side_length(c, kTopB, kTopC, "8cm");
  side_length(c, kTopC, kTopA, "6cm");
  right_angle_at(c, kTopC, kTopA, kTopB, 30);
  cw::lesson::reveal_step(c);

  // (イ), in the frame right under the first: the same shape, the hypotenuse 8 cm and the leg b.
  cw::lesson::set_frame(c, {c.GX1, c.GY2, 10, 10, 30});
  cw::lesson::set_grid_points(c, {{kLowD, 9, 8}, {kLowE, 1, 2}, {kLowF, 9, 2}});
  cw::lesson::draw_outline(c, {kLowD, kLowE, kLowF}, "D", 10, {.sides = kBody, .labels = kBody});
  cw::lesson::draw_text(c, c.GX1, c.GY1, kHeading, sj("(イ)"));
  side_length(c, kLowD, kLowE, "8cm");
  side_length(c, kLowE, kLowF, "6cm");
  side_length(c, kLowF, kLowD, "b");
  right_angle_at(c, kLowF, kLowD, kLowE, 30);
  cw::lesson::reveal_step(c);

  c.XI0 = 40;
  c.XI1 = c.XI0 + 54;
  c.YI1 = 30;
  cw::lesson::write_column(c, kAnswer3);
}

}  // namespace ardwyn
