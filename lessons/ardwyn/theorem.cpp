// Ardwyn's item 2, the theorem: its entry, goal screen and item menu, the statement of the
// theorem and the worked answers to the textbook's questions 1 and 2.
#include <span>
#include <vector>

#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/ardwyn/statement.h"

namespace ardwyn {

using cw::Ctx;
using cw::sj;
using cw::lesson::Line;
namespace colour = cw::lesson::colour;

namespace {

// --- worked answers: texts in two columns, a line pitch of 60

// One text of a worked answer: a Line of the current column, a key wait after it where `wait`
// is set; `column` > 0 starts a new column at that x first (its cursor at y 30), so that the
// Line's step 60 puts the text on the column's second row.
struct AnswerText {
  Line line;
  bool wait = false;
  double column = 0;
};

constexpr double kFirstColumn = 36;
constexpr double kSecondColumn = 648;

// The heading of a worked answer stands at the cursor itself (a step of 0); a text that goes on
// along the line starts where the last one ended.
constexpr Line heading(std::string_view text) {
  return {colour::kTextbook, text, 0};
}
constexpr Line next(int colour, std::string_view text) {
  return {colour, text, 60};
}
constexpr Line on(int colour, std::string_view text) {
  return {colour, text, 0, true};
}

// The page is cleared and the texts written from the top of the first column; the scene ends
// right after the last text, without a key wait.
void worked_answer(Ctx& c, std::span<const AnswerText> texts) {
  cw::lesson::clear_page(c);
  c.KAKKO = 0;
  c.XI1 = kFirstColumn;
  c.YI1 = 30;
  for (const AnswerText& t : texts) {
    if (t.column > 0) {
      c.XI1 = cw::sng(t.column);
      c.YI1 = 30;
    }
    cw::lesson::write_lines(c, std::span<const Line>(&t.line, 1));
    if (t.wait) cw::lesson::reveal_step(c);
  }
}

const AnswerText kQuestion1[] = {
    {heading("教科書P184 問1 解答")},
    {next(colour::kHeading, "求める辺の長さをxcmとすると")},
    {next(colour::kBody, "(1) "), true},
    {next(colour::kBody, "x^2=10^2+5^2"), true},
    {next(colour::kBody, "  =100+25")},
    {next(colour::kBody, "  =125")},
    {next(colour::kBody, "x>0 だから ")},
    {next(colour::kAnswer, "x=")},
    {on(colour::kBody, "!125ﾝ=")},
    {on(colour::kAnswer, "5!5ﾝ(cm)")},
    {next(colour::kBody, "(2) "), true, kSecondColumn},
    {next(colour::kBody, "x^2=(!5ﾝ)\\2+(!11ﾝ)\\2"), true},
    {next(colour::kBody, "  =5+11")},
    {next(colour::kBody, "  =16")},
    {next(colour::kBody, "x>0 だから ")},
    {next(colour::kAnswer, "x=")},
    {on(colour::kBody, "!16ﾝ=")},
    {on(colour::kAnswer, "4(cm)")},
};

const AnswerText kQuestion2[] = {
    {heading("教科書P184 問2 解答")},
    {next(colour::kHeading, "求める辺の長さをxcmとすると")},
    {next(colour::kBody, "(1) "), true},
    {next(colour::kBody, "13^2=x^2+12^2"), true},
    {next(colour::kBody, "x^2=13^2-12^2")},
    {next(colour::kBody, "  =(13+12)(13-12)")},
    {next(colour::kBody, "  =25")},
    {next(colour::kBody, "x>0 だから ")},
    {next(colour::kAnswer, "x=")},
    {on(colour::kBody, "!25ﾝ=")},
    {on(colour::kAnswer, "5(cm)")},
    {next(colour::kBody, "(2) "), true, kSecondColumn},
    {next(colour::kBody, "(!13ﾝ)\\2=3^2+x^2"), true},
    {next(colour::kBody, "x^2=(!13ﾝ)\\2-3^2"), true},
    {next(colour::kBody, "  =13-9")},
    {next(colour::kBody, "  =4")},
    {next(colour::kBody, "x>0 だから ")},
    {next(colour::kAnswer, "x=")},
    {on(colour::kBody, "!4ﾝ=")},
    {on(colour::kAnswer, "2(cm)")},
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
