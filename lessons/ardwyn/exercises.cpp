// Ardwyn's item 4: the worked answers of the three practice problems on page 187 of the
// textbook. The item has no goal screen; each answer opens with the two header cells (the page
// reference and the problem's number) and ends at the item menu with its picture on the screen.
#include <span>
#include <string_view>

#include "courseware/figures/angles.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::lesson::Line;
using cw::lesson::colour::kAnswer;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;

namespace {

// --- the answers' texts

// One text of an answer: a Line of the text cursor, at the margin XI1 or on the current line.
// A label or a heading stands `outdent` px left of the margin. `column` > 0 first starts a new
// column there (XI1 = column, YI1 = 30). A key wait follows where `wait` is set.
struct AnswerText {
  Line line;
  bool wait = false;
  double outdent = 0;
  double column = 0;
};

constexpr AnswerText next(int colour, std::string_view text, double step = 60) {
  return {{colour, text, step}};
}
constexpr AnswerText on(int colour, std::string_view text) {
  return {{colour, text, 0, true}};
}
constexpr AnswerText waiting(AnswerText t) {
  t.wait = true;
  return t;
}

void write_answer(Ctx& c, std::span<const AnswerText> texts) {
  for (const AnswerText& t : texts) {
    if (t.column > 0) {
      c.XI1 = sng(t.column);
      c.YI1 = 30;
    }
    if (t.outdent > 0)
      cw::lesson::write_at(c, c.XI1 - t.outdent, c.YI1 + t.line.step, t.line.colour,
                           sj(t.line.text));
    else
      cw::lesson::write_lines(c, std::span<const Line>(&t.line, 1));
    if (t.wait) cw::lesson::reveal_step(c);
  }
}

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

// A problem's label in colour 3, 76 px left of the column and 70 px below the last line; the
// learner presses a key before its working appears.
constexpr AnswerText label(std::string_view text, double column = 0) {
  return {{kHeading, text, 70}, true, 76, column};
}

constexpr AnswerText kAnswer1[] = {
    label("(ｱ)"),
    on(kBody, "b^2=5^2-3^2=25-9=16"),
    next(kBody, "b>0だから b=!16ﾝ="),
    on(kAnswer, "4"),
    label("(ｲ)"),
    on(kBody, "a^2=13^2-5^2=169-25=144"),
    next(kBody, "a>0だから a=!144ﾝ="),
    on(kAnswer, "12"),
    label("(ｳ)"),
    on(kBody, "b^2=17^2-8^2=289-64=225"),
    next(kBody, "b>0だから b=!225ﾝ="),
    on(kAnswer, "15"),
    label("(ｴ)"),
    on(kBody, "c^2=10^2+10^2=2*10^2"),
    next(kBody, "c>0だから c=!2*10^2ﾝ="),
    on(kAnswer, "10!2ﾝ"),
    label("(ｵ)", 760),
    on(kBody, "a^2=10^2-5^2"),
    next(kBody, "=100-25=75"),
    next(kBody, "a>0だから a=!75ﾝ="),
    on(kAnswer, "5!3ﾝ"),
};

// --- answer 2: the diagonal BD of the rectangle ABCD, BC = 14 cm, CD = 7 cm

enum Rectangle { kA = 1, kB, kC, kD };

constexpr AnswerText kAnswer2Working[] = {
    waiting(next(kBody, "x^2=")), waiting(on(kBody, "14^2+7^2")), next(kBody, "  =196+49"),
    next(kBody, "  =245"),        next(kBody, "x>0 だから "),     next(kAnswer, "x="),
    on(kBody, "!245ﾝ="),          on(kAnswer, "7!5ﾝ(cm)"),
};

// --- answer 3: two right triangles of one shape, (ア) above (イ)

enum Triangles { kTopA = 1, kTopB, kTopC, kTopLabel, kLowD = 11, kLowE, kLowF };

// A triangle's heading in colour 3 at the headings' edge XI0, 54 px left of the working.
constexpr AnswerText triangle_heading(std::string_view text) {
  return {{kHeading, text, 70}, false, 54};
}

constexpr AnswerText kAnswer3[] = {
    triangle_heading("(ア)のとき "),
    next(kHeading, "c^2=", 50),
    waiting(on(kBody, "6^2+8^2=36+64=100")),
    next(kBody, "c>0 だから "),
    next(kAnswer, "c="),
    on(kBody, "!100ﾝ="),
    waiting(on(kAnswer, "10(cm)")),
    triangle_heading("(イ)のとき "),
    next(kHeading, "b^2=", 50),
    waiting(on(kBody, "8^2-6^2=64-36=28")),
    next(kBody, "b>0 だから "),
    next(kAnswer, "b="),
    on(kBody, "!28ﾝ="),
    on(kAnswer, "2!7ﾝ(cm)"),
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
  write_answer(c, kAnswer1);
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

  write_answer(c, kAnswer2Working);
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
  write_answer(c, kAnswer3);
}

}  // namespace ardwyn
