// Belvane's item 4, lengths in space: the diagonals of a cuboid and of a cube, the square
// pyramid's height and volume, its net, and square roots constructed on the number line.
#pragma once

#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

// --- the item (solids.cpp)

// The item's data: its aims and its menu of six scenes and the return line.
const cw::lesson::Item& solids_item_data();
// The item's entry: the aims screen, then the menu; returns on the menu's last choice.
void solids_item(cw::Ctx& c);
// The aims screen: "<めあて>" and one sentence, no key wait.
void solids_aims(cw::Ctx& c);
// The menu line " ①直方体　②問9　③正四角錐　④問10　⑤問11　⑥P197説明しよう　⑦終了".
void solids_menu(cw::Ctx& c);

// --- cuboid and cube (cuboid.cpp)

// The eight corners of the oblique cuboid for a front face `front_width` grid units wide, in
// pixels of the current frame: 1 B, 2 F, 3 C, 4 G (the front face), 5 D, 6 H, 7 A, 8 E (the back
// face, 2 units right and 2.5 up).
void set_cuboid_vertices(cw::Ctx& c, double front_width);
// The three visible faces with their letters, the three hidden edges at E dotted, and "E".
void draw_cuboid(cw::Ctx& c);
// Choice 1, example 4: the diagonal BH of the cuboid 4 x 2 x 3 (13 key waits).
void cuboid_diagonal_scene(cw::Ctx& c);
// Choice 2, exercise 9: the diagonal of the cube with edges of 2 cm (4 key waits).
void cube_diagonal_scene(cw::Ctx& c);

// --- the square pyramid's rows (pyramid_rows.cpp; the scene itself is in pyramid.h)

// Choice 3, example 5 (13 key waits).
void square_pyramid_example(cw::Ctx& c);
// Choice 5, exercise 11 (12 key waits).
void square_pyramid_exercise(cw::Ctx& c);
// Practice problem 3 of the textbook practice item (item 5): the pyramid with edges of 20 cm,
// opening with the item's header cells (11 key waits, one after the cells).
void square_pyramid_practice(cw::Ctx& c);

// --- the net (pyramid_net.cpp)

// Choice 4, exercise 10: the net of the pyramid with edges 6 cm and 9 cm and its lateral area
// (10 key waits).
void pyramid_net_scene(cw::Ctx& c);

// --- the number line (number_line.cpp)

// Choice 6: √2, √3, √5, √6 and √7 carried down onto the number line (7 key waits).
void number_line_roots_scene(cw::Ctx& c);

// --- item 5's header cells (practice_cells.cpp)

// The opening of an answer of the textbook practice item: the cell "P197(練習問題)" at (72, 30)
// and the problem's number cell 44 px right of it, with the pen width in force; then the text
// cursor XI1 = 40, YI1 = 30.
void textbook_practice_cells(cw::Ctx& c, std::string_view problem);

}  // namespace belvane
