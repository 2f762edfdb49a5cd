// Dravik's items 4 and 5: the worked answers to the textbook's pages P216 and P217. Neither item
// has a goal screen: the main menu's choice leads straight to the item menu.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

// --- item 4, P216

// The main menu's choice 4: the item menu "P216(ラモスク)の解答 ①1,2,3　②4  　③終了".
void p216_answers_item(cw::Ctx& c);
void p216_answers_menu(cw::Ctx& c);
const cw::lesson::ItemMenu& p216_answers_menu_data();
// ① Questions 1 to 3, with the reasons why (ア) and (イ) are not suitable (10 key waits).
void p216_questions1to3_scene(cw::Ctx& c);
// ② Question 4: the defective items among 10000 as a proportion (4 key waits).
void p216_question4_scene(cw::Ctx& c);

// --- item 5, P217

// The main menu's choice 5: the item menu "P217(ペリドナ)の解答 ①　②→解答　  ③終了".
void p217_answers_item(cw::Ctx& c);
void p217_answers_menu(cw::Ctx& c);
const cw::lesson::ItemMenu& p217_answers_menu_data();
// ① The black balls from (x+400):400 = 300:30, about 3600 (7 key waits).
void p217_question1_scene(cw::Ctx& c);
// ② The computer draws ten of the 80 stored weights; the table of entry numbers and weights, the
// sum and the mean (23 key waits).
void p217_question2_scene(cw::Ctx& c);

}  // namespace dravik
