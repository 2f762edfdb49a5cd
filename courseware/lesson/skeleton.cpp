/*
 * Runs the lesson menus as nested loops. main_menu redraws and reads a number until
 * main_menu_choice gives a target index, then clears the page and calls that target; item_menu
 * loops on read_item_choice and calls a scene for each choice below n. A number out of range only
 * repeats the loop. Both menus pass their input through the context's AINP, AINP$ and SENTAKU.
 */
#include "courseware/lesson/skeleton.h"

#include <cmath>

#include "courseware/core/prompts.h"
#include "courseware/core/text_line.h"
#include "courseware/lesson/scene.h"
#include "courseware/runtime/flow.h"

namespace cw::lesson {
namespace {

// Main-menu layout.
constexpr double kItemX = 44;
constexpr double kFirstItemY = 120;
constexpr double kItemPitch = 60;

// Goal-screen layout.
constexpr double kGoalX = 44;
constexpr double kGoalY = 240;

void draw_main_menu(Ctx& c, const MainMenu& menu) {
  clear_work_area(c);
  clear_page(c);
  c.rt.fill_box(22, 10, 22 + 1320, 10 + 600, 15, 10);
  draw_text(c, 264, 30, 15, sj("＜") + c.TITLE_s + sj("　メニュー＞"));
  for (size_t i = 0; i < menu.items.size(); ++i) {
    int k = static_cast<int>(i) + 1;
    // Item k stands at y = 120 + 60(k - 1), so item 3 is at 240; odd items are drawn in colour 13,
    // even ones in 15.
    draw_text(c, kItemX, kFirstItemY + kItemPitch * (k - 1), k % 2 == 1 ? 13 : 15,
              sj(menu.items[i]));
  }
  if (menu.prompt_drawn_first) {
    c.CCC1 = 0;
    c.X = c.KAIX - 240;
    c.Y = c.KAIY;
    c.AA_s = sj("番号を入力して下さい。");
    draw_text_line(c);
  }
}

}  // namespace

void clear_page(Ctx& c) {
  c.rt.fill_box(0, 0, 0 + 1760, 0 + 1800, colour::kPage);
}

int main_menu_choice(const Ctx& c, const MainMenu& menu) {
  double n = static_cast<double>(menu.items.size());
  // Equality with the item count is checked first: with 5 items, typing 5 ends the program.
  if (c.AINP == n) return kEndProgram;
  if (c.AINP < 1 || c.AINP > n) return kRedrawMenu;
  // The dispatch reads the typed text, not AINP: for a fraction a/b it is the number a.
  int target = computed_jump(text_to_num(c.AINP_s), static_cast<int>(menu.targets.size()));
  // No target: the dispatch falls through to item 1's entry.
  return target == 0 ? 0 : target - 1;
}

void main_menu(Ctx& c, const MainMenu& menu) {
  for (;;) {
    draw_main_menu(c, menu);
    prompt_menu_number(c);
    erase_menu_prompt(c);
    int choice = main_menu_choice(c, menu);
    if (choice == kEndProgram) c.rt.end_program();
    if (choice == kRedrawMenu) continue;
    clear_page(c);
    menu.targets[static_cast<size_t>(choice)](c);
  }
}

void item_entry(Ctx& c, const Item& item) {
  if (!item.goal.empty()) goal_screen(c, item.goal);
  item_menu(c, item.menu);
}

void goal_screen(Ctx& c, const std::vector<GoalLine>& lines) {
  c.XI1 = kGoalX;
  c.YI1 = kGoalY;
  write_at(c, c.XI1, c.YI1, colour::kHeading, sj("<めあて>"));
  for (const GoalLine& line : lines) write_line(c, colour::kBody, sj(line.text), line.step);
}

int read_item_choice(Ctx& c, const ItemMenu& menu) {
  double n = static_cast<double>(menu.scenes.size()) + 1;
  c.AA_s = sj(menu.line);
  prompt_submenu_number(c);
  c.SENTAKU = c.AINP;
  // AINP is overwritten once copied, so only SENTAKU keeps the typed choice.
  c.AINP = 10;
  if (menu.erase_band)
    menu.erase_band(c);
  else
    erase_bottom_bar(c);
  // With 3 scenes n is 4; 4.4 passes this test and rounds to choice 4, while 0.7 fails it though
  // it would round to 1.
  if (c.SENTAKU < 1 || c.SENTAKU > n) return 0;
  return computed_jump(c.SENTAKU, static_cast<int>(n));
}

void item_menu(Ctx& c, const ItemMenu& menu) {
  int n = static_cast<int>(menu.scenes.size()) + 1;
  for (;;) {
    int choice = read_item_choice(c, menu);
    if (choice == 0) continue;
    if (choice == n) return;
    // Choice 1 runs scenes[0].
    menu.scenes[static_cast<size_t>(choice - 1)](c);
  }
}

void menu_return_line(Ctx&) {}

}  // namespace cw::lesson
