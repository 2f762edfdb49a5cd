// Dravik's item 3, using sample surveys: its goal screen and menu, the questionnaire and the
// library sample, the two estimation examples with their figures and the worked answer to
// textbook P213 question 1.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

// --- the item (using_surveys.cpp)

// The main menu's choice 3: the goal screen, then the item menu; returns on "⑥終了".
void using_surveys_item(cw::Ctx& c);
// "<めあて>" at (44, 240) in colour 3 and the goal at (44, 305) in colour 0; no key wait.
void using_surveys_goal(cw::Ctx& c);
// The item menu: " ①ひろげよう　②話しあおう　③例１　④例２　⑤問１　⑥終了".
void using_surveys_menu(cw::Ctx& c);
const cw::lesson::ItemMenu& using_surveys_menu_data();

// ① The pupils' reading questionnaire and what is wrong with its two questions (8 key waits).
void questionnaire_scene(cw::Ctx& c);
// ② Surveying only the pupils in the library is biased (1 key wait).
void library_sample_scene(cw::Ctx& c);

// --- estimating from a sample (estimates.cpp)

// ③ Example 1: 60 of 100 sampled pupils like reading; about 900 of 1500 (12 key waits).
void reading_estimate_scene(cw::Ctx& c);
// ④ Example 2: 30 white among 300 drawn balls, 400 white put in; about 3600 black (11 key waits).
void black_ball_estimate_scene(cw::Ctx& c);
// ⑤ Textbook P213 question 1: 28 of 40 like reading; about 210 of 300 (12 key waits).
void p213_q1_answer_scene(cw::Ctx& c);
// The worked answer to textbook P206 question 2 (6 key waits). No menu choice reaches it.
void p206_q2_answer_scene(cw::Ctx& c);

// The figure pieces, on the figure points X(1..6), Y(1..6) in pixels and SIZE (35): square cells
// and balls of SIZE x SIZE in rows, "……" behind a row, and a frame box in colour 5 4 px outside
// a block's two corner points.
// Example 1's population: five rows of twelve white cells with "……", framed (points 1, 2).
void draw_pupil_population(cw::Ctx& c);
// Example 1's sample: three rows of six cells filled with 9 and "……", a white row, framed
// (points 5, 6).
void draw_pupil_sample(cw::Ctx& c);
// Example 2's population without its top row: four rows of twelve black balls (outline 14) with
// "……" in colour 3, framed (points 1, 2).
void draw_ball_population(cw::Ctx& c);
// Example 2's sample: a row of six white balls (outline 0), three rows of six black balls, each
// with "……" in colour 3, framed (points 5, 6).
void draw_ball_sample(cw::Ctx& c);
// A block of square cells at point 3: one cell, then three rows of three, border 0, filled with
// CCC3, framed (points 3, 4). No figure calls it.
void draw_cell_block(cw::Ctx& c);
// The arrow from the population's frame up to the sample's (pen width 10, colour 3, head 20 px
// at the upper end), then pen width 5.
void draw_sample_arrow(cw::Ctx& c);

}  // namespace dravik
