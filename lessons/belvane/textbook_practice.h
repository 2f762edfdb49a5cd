// Belvane's item 5, the worked answers to the four practice problems of textbook page 197. Each
// answer opens with the item's header cells (textbook_practice_cells, solids.h); problem 3 is the
// square-pyramid scene's row (square_pyramid_practice, solids.h).
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

// The item's data: no aims screen, a menu of four answers and the return line.
const cw::lesson::Item& textbook_practice_data();
// The item's entry: straight into its menu; returns on the menu's last choice.
void textbook_practice_item(cw::Ctx& c);
// The item menu "P197(練習問題)の解答　①～④解答　　⑤終了"; returns on ⑤.
void textbook_practice_menu(cw::Ctx& c);

// Choice 1, problem 1: the height and the area of the isosceles triangle with sides 6, 6 and 8 cm
// (14 key waits, one after the header cells).
void isosceles_triangle_scene(cw::Ctx& c);
// Choice 2, problem 2: the length of the tangent from A to the circle O, OA 9 cm, radius 3 cm
// (9 key waits).
void tangent_length_scene(cw::Ctx& c);
// Choice 4, problem 4: the height and the volume of the cone with slant edge 9 cm and base radius
// 6 cm (3 key waits).
void cone_volume_scene(cw::Ctx& c);

}  // namespace belvane
