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

// --- item 3, chords and the distance between two points (chord_distance.cpp,
// two_point_practice.cpp; the chord scene itself is chord.h)

// The item's entry: the aims screen, then its menu; returns on the menu's last choice.
void chord_distance_item(cw::Ctx& c);
// The aims screen, on the page as it finds it; no key wait.
void chord_distance_aims(cw::Ctx& c);
// The item menu " ①弦の長さ　②問6　③問7　④2点距離　⑤練習　⑥問8　⑦終了"; returns on ⑦.
void chord_distance_menu(cw::Ctx& c);
// Choices 1 to 3: the chord scene with the example's row and those of questions 6 and 7.
void chord_example_scene(cw::Ctx& c);
void chord_q6_scene(cw::Ctx& c);
void chord_q7_scene(cw::Ctx& c);
// Choice 4: the distance between A(5, 4) and B(-1, -3) on a coordinate plane.
void two_point_distance_example(cw::Ctx& c);
// Choice 5: random problems on the distance between two points until the learner enters 1.
void two_point_distance_practice(cw::Ctx& c);
// One problem of the practice: five draws, the plane, the triangle and the working.
void two_point_distance_problem(cw::Ctx& c);
// Choice 6: the worked answers to question 8, text only.
void two_point_distance_answers(cw::Ctx& c);

}  // namespace belvane
