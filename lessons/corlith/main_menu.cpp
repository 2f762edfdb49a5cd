// Corlith's main menu and its two answer-set menus.
#include "lessons/corlith/corlith.h"

namespace corlith {

using cw::lesson::ItemMenu;
using cw::lesson::MainMenu;

// Built once on first call and kept for the program's life, so each call returns the same object.
// The three items pair with only two targets, so the third item has no scene here.
const MainMenu& main_menu_data() {
  static const MainMenu menu{
      .items = {"1　P198(ラモスク)", "2　P200(ペリドナ)", "3　終了"},
      // A typed text that selects neither set (2.5 passes the range test, 4/2 too) opens the
      // first set.
      .targets = {first_set_menu, second_set_menu},
  };
  return menu;
}

void corlith_main_menu(cw::Ctx& c) {
  cw::lesson::main_menu(c, main_menu_data());
}

// The nine answer scenes are listed first to ninth. The line offers a tenth choice that has no
// scene listed.
const ItemMenu& first_set_menu_data() {
  static const ItemMenu menu{
      .line = "P198(ラモスク)　①～⑨解答　　　⑩終了",
      .scenes = {first_set_answer_1, first_set_answer_2, first_set_answer_3, first_set_answer_4,
                 first_set_answer_5, first_set_answer_6, first_set_answer_7, first_set_answer_8,
                 first_set_answer_9},
  };
  return menu;
}

// Same layout as the first set, with the second set's nine answers.
const ItemMenu& second_set_menu_data() {
  static const ItemMenu menu{
      .line = "P200(ペリドナ)　①～⑨解答　　　⑩終了",
      .scenes = {second_set_answer_1, second_set_answer_2, second_set_answer_3, second_set_answer_4,
                 second_set_answer_5, second_set_answer_6, second_set_answer_7, second_set_answer_8,
                 second_set_answer_9},
  };
  return menu;
}

// This is the main menu's first target.
void first_set_menu(cw::Ctx& c) {
  cw::lesson::item_menu(c, first_set_menu_data());
}

void second_set_menu(cw::Ctx& c) {
  cw::lesson::item_menu(c, second_set_menu_data());
}

}  // namespace corlith
