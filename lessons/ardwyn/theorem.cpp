// Ardwyn's item 2, the theorem: its entry, goal screen and item menu, the statement of the
// theorem and the worked answers to the textbook's questions 1 and 2.
#include <span>
#include <vector>

#include "courseware/lesson/column_text.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/ardwyn/statement.h"

namespace ardwyn {

using cw::Ctx;
using cw::sj;
using cw::lesson::At;
using cw::lesson::ColumnText;
using cw::lesson::Line;
namespace colour = cw::lesson::colour;

namespace {

constexpr bool kWait = true;

// --- worked answers: texts in two columns, a line pitch of 60

// Each question's (1) works down the first column, its (2) down the second; a new column's first
// text stands on its second row, 60 px below the top. The heading stands at the cursor itself.
constexpr double kFirstColumn = 36;
constexpr cw::lesson::NewColumn kSecondColumn{.margin = 648};

// The page is cleared and the texts written from the top of the first column; the scene ends
// right after the last text, without a key wait.
void worked_answer(Ctx& c, std::span<const ColumnText> texts) {
  cw::lesson::clear_page(c);
  c.KAKKO = 0;
  c.XI1 = kFirstColumn;
  c.YI1 = 30;
  cw::lesson::write_column(c, texts);
}

constexpr ColumnText kQuestion1[] = {
    {At::kMargin, 0, colour::kTextbook, "教科書P184 問1 解答"},
    {At::kMargin, 60, colour::kHeading, "求める辺の長さをxcmとすると"},
    {At::kMargin, 60, colour::kBody, "(1) ", kWait},
    {At::kMargin, 60, colour::kBody, "x^2=10^2+5^2", kWait},
    {At::kMargin, 60, colour::kBody, "  =100+25"},
    {At::kMargin, 60, colour::kBody, "  =125"},
    {At::kMargin, 60, colour::kBody, "x>0 だから "},
    {At::kMargin, 60, colour::kAnswer, "x="},
    {At::kOn, 0, colour::kBody, "!125ﾝ="},
    {At::kOn, 0, colour::kAnswer, "5!5ﾝ(cm)"},
    {At::kMargin, 60, colour::kBody, "(2) ", kWait, 0, kSecondColumn},
    {At::kMargin, 60, colour::kBody, "x^2=(!5ﾝ)\\2+(!11ﾝ)\\2", kWait},
    {At::kMargin, 60, colour::kBody, "  =5+11"},
    {At::kMargin, 60, colour::kBody, "  =16"},
    {At::kMargin, 60, colour::kBody, "x>0 だから "},
    {At::kMargin, 60, colour::kAnswer, "x="},
    {At::kOn, 0, colour::kBody, "!16ﾝ="},
    {At::kOn, 0, colour::kAnswer, "4(cm)"},
};

constexpr ColumnText kQuestion2[] = {
    {At::kMargin, 0, colour::kTextbook, "教科書P184 問2 解答"},
    {At::kMargin, 60, colour::kHeading, "求める辺の長さをxcmとすると"},
    {At::kMargin, 60, colour::kBody, "(1) ", kWait},
    {At::kMargin, 60, colour::kBody, "13^2=x^2+12^2", kWait},
    {At::kMargin, 60, colour::kBody, "x^2=13^2-12^2"},
    {At::kMargin, 60, colour::kBody, "  =(13+12)(13-12)"},
    {At::kMargin, 60, colour::kBody, "  =25"},
    {At::kMargin, 60, colour::kBody, "x>0 だから "},
    {At::kMargin, 60, colour::kAnswer, "x="},
    {At::kOn, 0, colour::kBody, "!25ﾝ="},
    {At::kOn, 0, colour::kAnswer, "5(cm)"},
    {At::kMargin, 60, colour::kBody, "(2) ", kWait, 0, kSecondColumn},
    {At::kMargin, 60, colour::kBody, "(!13ﾝ)\\2=3^2+x^2", kWait},
    {At::kMargin, 60, colour::kBody, "x^2=(!13ﾝ)\\2-3^2", kWait},
    {At::kMargin, 60, colour::kBody, "  =13-9"},
    {At::kMargin, 60, colour::kBody, "  =4"},
    {At::kMargin, 60, colour::kBody, "x>0 だから "},
    {At::kMargin, 60, colour::kAnswer, "x="},
    {At::kOn, 0, colour::kBody, "!4ﾝ="},
    {At::kOn, 0, colour::kAnswer, "2(cm)"},
};

// --- the statement

// The statement in words under its heading, the formula in colour 3 and the words going on along
// its line.
constexpr Line kStatementWords[] = {
    {colour::kBody, "直角三角形の直角をはさむ2辺の長さをa,b,", 50},
    {colour::kBody, "斜辺の長さをcとすると、 ", 50},
    {colour::kHeading, " a^2+b^2=c^2", 50},
    {colour::kBody, "   が成り立つ。", 0, true},
};

}  // namespace

const cw::lesson::ItemMenu& theorem_menu() {
  static const cw::lesson::ItemMenu menu{
      .line = " ①証明　②別証　③説明　④練習　⑤問１　⑥問２　⑦終了",
      .scenes = {first_proof_scene, second_proof_scene, theorem_statement_scene,
                 theorem_practice_scene, textbook_question1_scene, textbook_question2_scene},
  };
  return menu;
}

void theorem_item(Ctx& c) {
  show_theorem_goal(c);
  theorem_submenu(c);
}

void show_theorem_goal(Ctx& c) {
  static const std::vector<cw::lesson::GoalLine> goal = {
      {"1 三平方の定理を証明しよう。"},
      {"2 三平方の定理を使って、問題を解こう。"},
  };
  cw::lesson::goal_screen(c, goal);
}

void theorem_submenu(Ctx& c) {
  cw::lesson::item_menu(c, theorem_menu());
}

void theorem_statement_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.KAKKO = 0;  // the note's parentheses are plain glyphs
  draw_statement_triangle(c, kTheoremStatementTop);

  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1 + 36, c.YI1, colour::kHeading, sj("<三平方の定理>"));
  cw::lesson::reveal_step(c, kStatementWords);
  cw::lesson::write_at(c, c.XI1 + 432, c.YI1 + 150, colour::kAnswer,
                       sj("∠C=90°ならば a^2+b^2=c^2"));
  cw::lesson::reveal_step(c);
  cw::lesson::write_at(c, c.XI1 + 432, c.YI1 + 70, colour::kHeading,
                       sj("(BC^2+CA^2=AB^2 と書いてもよい。)"));
}

void textbook_question1_scene(Ctx& c) {
  worked_answer(c, kQuestion1);
}

void textbook_question2_scene(Ctx& c) {
  worked_answer(c, kQuestion2);
}

}  // namespace ardwyn
