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

// --- item 1, the view from a summit (summit_view.cpp, summit_sphere.cpp, summit_tangent.cpp,
// summit_map.cpp; the figures' shared elements are in summit_figure.h)

// The item's data: its goal line and its menu of four scenes.
const cw::lesson::Item& summit_view_data();
// The item's entry: the aims screen, then its menu; returns on the menu's last choice.
void summit_view_item(cw::Ctx& c);
// The aims screen, on the page the main menu has cleared; no key wait.
void summit_view_aims(cw::Ctx& c);
// The item menu " ①図で　②作図　③ABの長さ　④地図で　⑤終了"; returns on ⑤.
void summit_view_menu(cw::Ctx& c);
// Choice 1: what the summit sees on flat ground and on a sphere.
void summit_flat_or_sphere(cw::Ctx& c);
// Choice 2: the farthest point B by ruler and compass, the point of contact of a tangent from A.
void summit_tangent_point(cw::Ctx& c);
// Choice 3: the length of AB worked out from the height of the mountain and the earth's radius.
void summit_distance_ab(cw::Ctx& c);
// Choice 4: the range of 220 km drawn on a map at the scale 1:10,000,000.
void summit_map_range(cw::Ctx& c);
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
