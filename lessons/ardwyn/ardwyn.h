// Ardwyn: the theorem of right triangles. The lesson's menus, items and scenes.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace ardwyn {

inline constexpr const char* kTitle = "Ardwyn";

// --- main menu (main_menu.cpp)

// The main menu's data: five items, the last one ends the program.
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void ardwyn_main_menu(cw::Ctx& c);

// --- item 1, the introduction (intro.cpp)

// The item's entry: goal screen, key wait, the first picture, then its menu.
void intro_item(cw::Ctx& c);
// The goal screen, on a page it clears itself.
void show_intro_goal(cw::Ctx& c);
// The item menu "①操作　②終了"; returns on its last choice.
void intro_submenu(cw::Ctx& c);
// The frame, the start shape and the first picture.
void show_intro_figure(cw::Ctx& c);
// The page with the triangle ABC, the squares R, P, Q on its sides, the letters and the
// question, from points 0 to 3 (H, A, B, C) and X(11) in px.
void draw_squares_figure(cw::Ctx& c);
// The statement of the theorem beside the figure, at (X(14) - 216, Y(14)).
void show_intro_conclusion(cw::Ctx& c);

// Choice 1: the learner moves C with the left and right arrows and A with the up and down arrows;
// every move redraws the page with the angle at C, the areas and the side lengths. Enter writes
// the conclusion and returns to the item menu.
void reshape_triangle_scene(cw::Ctx& c);
// The page for the current shape: the figure, the angle at C (and its right-angle mark at 90
// degrees), the areas P, Q, R, P+Q and the sides a, b, c.
void redraw_reshaped_triangle(cw::Ctx& c);
// Reads keys until an arrow key (the vertex moved and clamped: true) or Enter (the conclusion
// written: false); other keys show the prompt again.
bool reshape_key_loop(cw::Ctx& c);

}  // namespace ardwyn
