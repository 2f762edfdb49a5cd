// Dravik's start-up values and main menu.
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/population_and_sample.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/textbook_answers.h"
#include "lessons/dravik/using_surveys.h"

namespace dravik {

using cw::lesson::MainMenu;

// Built once as a function-local static, so every call returns the same object; routines() runs
// only on the first call.
const cw::Program& program() {
  static const cw::Program p{
      .title_utf8 = kTitle,
      .main_menu = dravik_main_menu,
      .arrays = {.F = 50, .T = 50, .U = 320, .V = 90, .has_Y_s = false},
      .routines = routines(),
  };
  return p;
}

const MainMenu& main_menu_data() {
  // Seven labels but six targets, matched by position; the sixth target, menu_return_line, only
  // leads back to the menu.
  static const MainMenu menu{
      .items = {"1　標本調査", "2　母集団と標本", "3　標本調査の利用", "4　ラモスク", "5　ペリドナ",
                "6　", "7　終了"},
      // Item 6 only ever comes back to the menu.
      .targets = {sample_survey_item, population_and_sample_item, using_surveys_item,
                  p216_answers_item, p217_answers_item, cw::lesson::menu_return_line},
      .prompt_drawn_first = true,
  };
  return menu;
}

void dravik_main_menu(cw::Ctx& c) {
  // Every call reads the same static menu data from main_menu_data().
  cw::lesson::main_menu(c, main_menu_data());
}

}  // namespace dravik
