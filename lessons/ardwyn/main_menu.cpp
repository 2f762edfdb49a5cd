// Ardwyn's main menu.
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::lesson::MainMenu;

// Built once on first use. Items pair with targets by position, and the fifth item, the end, has
// no target.
const MainMenu& main_menu_data() {
  static const MainMenu menu{
      .items = {"1　導入", "2　三平方の定理", "3　定理の逆", "4　P187(練習問題)", "5　終了"},
      .targets = {intro_item, theorem_item, converse_item, exercises_item},
  };
  return menu;
}

// Hands the menu data to the library's main menu routine.
void ardwyn_main_menu(cw::Ctx& c) {
  cw::lesson::main_menu(c, main_menu_data());
}

}  // namespace ardwyn
