// Belvane: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

inline constexpr const char* kTitle = "Belvane";

// The main menu's data: six items, the last one ends the program.
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void belvane_main_menu(cw::Ctx& c);

// --- item 2, the special right triangles (special_triangles.cpp, special_practice.cpp,
// special_answers.cpp)

// The item's entry: its goal screen, then its menu; returns on the menu's last choice.
void special_triangles_item(cw::Ctx& c);
// The goal screen on the page the main menu cleared; no key wait.
void special_triangles_aims(cw::Ctx& c);
// The item menu " ①正三角形　②問3　③３辺の比　④練習　⑤問４　⑥問５　⑦終了"; each scene returns to
// it, and it returns on its last choice.
void special_triangles_menu(cw::Ctx& c);
// Choice 1: the worked example, an equilateral triangle of side 10 cm (15 key waits).
void equilateral_example(cw::Ctx& c);
// Choice 2: the answer to question 3, side 4 cm (7 key waits).
void equilateral_q3_answer(cw::Ctx& c);
// Choice 3: the side ratios of the 45-45-90 and 30-60-90 triangles and why (12 key waits).
void special_triangle_ratios(cw::Ctx& c);
// Choice 4: four kinds of random find-x problems, each repeated until the learner enters 1.
void special_triangle_practice(cw::Ctx& c);
// Choice 5: the answers to question 4, all at once (no key wait).
void special_q4_answers(cw::Ctx& c);
// Choice 6: the answers to question 5 with its figure (7 key waits).
void special_q5_answers(cw::Ctx& c);

}  // namespace belvane
