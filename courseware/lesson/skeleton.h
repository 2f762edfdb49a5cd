// The lesson skeleton, written once for every lesson program: the main menu, an item's entry,
// its goal screen and its item menu, and the return line.
//
// A program fills it with data (menu lines, goal texts, the scenes behind each choice). Control
// passes between the elements as jumps would: a main menu runs until the program ends and calls
// the chosen item's entry; an item entry returns when its menu's last choice is taken, which is
// the jump back to the main menu; a scene returns when it has drawn its last piece, which is the
// jump back to its item menu. However often the learner moves between menus and scenes, the call
// depth stays main menu -> item -> scene.
//
// Texts in the data are UTF-8 source literals; they are converted to code page 932 when drawn.
#pragma once

#include <string_view>
#include <vector>

#include "courseware/core/globals.h"

namespace cw::lesson {

// A scene, an item entry or any other element entered by a jump; returning is the jump back.
using Element = void (*)(Ctx&);

// A program's main menu. The last item ends the program; every other item has its target, in
// item order.
struct MainMenu {
  // Each item's text: its number, a full-width blank and its caption ("1　導入").
  std::vector<std::string_view> items;
  // Item entries for items 1 to n - 1. A typed selector without a target starts item 1.
  std::vector<Element> targets;
  // Some programs write the prompt line themselves before the number prompt writes it again.
  bool prompt_drawn_first = false;
};

// One line of a goal screen: the text and how far below the previous text it stands (65 for a
// new goal, 50 for a goal that continues on a second line).
struct GoalLine {
  std::string_view text;
  double step = 65;
};

// An item's menu: one line in the bottom band listing the choices; choices 1 to n - 1 start the
// scenes, choice n returns to the main menu.
struct ItemMenu {
  std::string_view line;
  std::vector<Element> scenes;
  // What erases the bottom band after the entry (a program may use its own band).
  Element erase_band = nullptr;  // nullptr: erase_bottom_bar
};

// An item as most programs have it: an optional goal screen, then its menu.
struct Item {
  std::vector<GoalLine> goal;  // empty: no goal screen
  ItemMenu menu;
};

// The whole-page clear: a filled box from (0, 0) of 1760 x 1800 in colour 15.
void clear_page(Ctx& c);

// The main menu: panel, title, items, prompt; ends the program on the last item, draws itself
// again for a number out of range, otherwise clears the page and runs the chosen item's entry.
// Never returns.
[[noreturn]] void main_menu(Ctx& c, const MainMenu& menu);

// What the main menu does with an entry already read (AINP, AINP$): kEndProgram, kRedrawMenu, or
// the index (0-based) of the target to start.
inline constexpr int kEndProgram = -2;
inline constexpr int kRedrawMenu = -1;
int main_menu_choice(const Ctx& c, const MainMenu& menu);

// An item's entry: its goal screen where it has one, then its item menu; returns when the menu's
// last choice is taken.
void item_entry(Ctx& c, const Item& item);

// The goal screen: "<めあて>" in colour 3 at (44, 240), then each line in colour 0 at XI1 and
// `step` below the previous text; XI1, YI1, XI2 follow the texts. No key wait.
void goal_screen(Ctx& c, const std::vector<GoalLine>& lines);

// The item menu: reads choices until the last one; each other choice runs its scene, after
// which the line is drawn again under the scene's picture.
void item_menu(Ctx& c, const ItemMenu& menu);

// One round of the item menu: draws the line, reads a number (SENTAKU = AINP, then AINP = 10) and
// erases the band. The choice 1..n, or 0 when the number is out of range.
int read_item_choice(Ctx& c, const ItemMenu& menu);

// A main-menu target that only jumps back to the main menu.
void menu_return_line(Ctx& c);

}  // namespace cw::lesson
