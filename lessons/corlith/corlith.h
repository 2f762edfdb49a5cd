// Corlith: the lesson's entry points. Corlith works two sets of end-of-chapter answers on the
// theorem of right triangles; its main menu opens either set's menu, whose choices run the worked
// answers.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace corlith {

inline constexpr const char* kTitle = "Corlith";

// The main menu's data: "1　P198(ラモスク)", "2　P200(ペリドナ)", "3　終了".
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void corlith_main_menu(cw::Ctx& c);

// The answer-set menus: their line in the bottom band, ten choices; 1 to 9 run the answers, 10
// returns to the main menu (the menu returns). Neither clears the page: the line stands under the
// last answer's picture.
const cw::lesson::ItemMenu& first_set_menu_data();
const cw::lesson::ItemMenu& second_set_menu_data();
void first_set_menu(cw::Ctx& c);
void second_set_menu(cw::Ctx& c);

// --- the first set, textbook page 198 and 199 (first_set.cpp)

// Text only: R = P + Q with the areas 64 and 36 (4 key waits).
void first_set_answer_1(cw::Ctx& c);
// Text only: the missing side of four right triangles in two columns (19 key waits).
void first_set_answer_2(cw::Ctx& c);
// Text only: the converse test for three triangles (12 key waits).
void first_set_answer_3(cw::Ctx& c);
// The height and area of the equilateral triangle of side 12 cm (6 key waits).
void first_set_answer_4(cw::Ctx& c);
// Text only: side ratios of the special right triangles (5 key waits).
void first_set_answer_5(cw::Ctx& c);
// The chord scene: radius 5 cm and AH 4 cm, OH sought (6 key waits).
void first_set_answer_6(cw::Ctx& c);
// Text only: the distance between two points (3 key waits).
void first_set_answer_7(cw::Ctx& c);
// Text only: the diagonal of a cuboid with edges 2, 3 and 4 (3 key waits).
void first_set_answer_8(cw::Ctx& c);
// The square pyramid of edges 6 and 6: its height and volume (12 key waits).
void first_set_answer_9(cw::Ctx& c);

// --- the second set, textbook pages 200 and 201 (second_set*.cpp)

// The legs of the right triangle with perimeter 24 cm and hypotenuse 10 cm (11 key waits).
void second_set_answer_1(cw::Ctx& c);
// The areas of a trapezoid and of a rectangle with a corner cut off (13 key waits).
void second_set_answer_2(cw::Ctx& c);
// BC, CA and the area of the triangle with AB = 4√3, ∠B = 60° and ∠C = 45° (8 key waits).
void second_set_answer_3(cw::Ctx& c);
// The sides and the kind of the triangle A(1, 3), B(4, -1), C(8, 2) (11 key waits).
void second_set_answer_5(cw::Ctx& c);
// The chord under an inscribed angle of 60° in a circle of radius 4 cm (5 key waits).
void second_set_answer_4(cw::Ctx& c);
// The radius of the section of a sphere of radius 10 cm, 8 cm from its centre; the figure in four
// stages over three pages (9 key waits).
void second_set_answer_6(cw::Ctx& c);
// The height and volume of the cone with slant edge 7 cm and radius 6 cm (12 key waits).
void second_set_answer_7(cw::Ctx& c);
// The cone made from a sector of radius 9 cm and 120°, and the shortest string round it, on two
// pages (20 key waits).
void second_set_answer_8(cw::Ctx& c);
// The height and area of the triangle with sides 13, 14 and 15 (12 key waits).
void second_set_answer_9(cw::Ctx& c);

}  // namespace corlith
