// Ardwyn's item 3, the converse of the theorem: its entry, goal screen and item menu.
#include <vector>

#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

// Built once on the first call as a function-local static, so every call returns a reference to
// the same menu, valid for the program's lifetime.
const cw::lesson::ItemMenu& converse_menu_data() {
  static const cw::lesson::ItemMenu menu{
      .line = " ①導入課題　②説明　③証明(問3)　④練習　⑤問4　⑥説明しよう　⑦終了",
      .scenes = {congruence_task_scene, converse_statement_scene, converse_proof_scene,
                 converse_right_triangle_practice, converse_q4_answers, square_sum_construction},
  };
  return menu;
}

void converse_item(cw::Ctx& c) {
  // The goal screen is shown before the item menu opens.
  show_converse_goal(c);
  converse_submenu(c);
}

void show_converse_goal(cw::Ctx& c) {
  // Static, so the two goal lines are built once and reused on each later visit.
  static const std::vector<cw::lesson::GoalLine> goal = {
      {"1 三平方の定理の逆を考えよう。"},
      {"2 三平方の定理の逆を使って、問題を解こう。"},
  };
  cw::lesson::goal_screen(c, goal);
}

void converse_submenu(cw::Ctx& c) {
  cw::lesson::item_menu(c, converse_menu_data());
}

}  // namespace ardwyn
