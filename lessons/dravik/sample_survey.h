// Dravik's item 1, the sample survey: its goal screen, its menu and seven scenes (the sleep-time
// ranking, census and sample, population and sample, drawing at random, choosing a sample, three
// ways of drawing and the computer's draw of ten records), with their figures.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

// The item: its goal screen and its menu of eight choices (the last returns to the main menu).
const cw::lesson::Item& sample_survey_data();
void sample_survey_item(cw::Ctx& c);
// The goal screen; no key wait.
void sample_survey_goal(cw::Ctx& c);

// Choice 1: the ranking table of sleep times by prefecture, shown cell by cell, and the questions
// on who a survey asks (32 key waits).
void survey_ranking_scene(cw::Ctx& c);
// Choice 2: census and sample survey, textbook P204 question 1 (13 key waits).
void census_versus_sample_scene(cw::Ctx& c);
// Choice 3: population, sample and sample size in a diagram of two ellipses, textbook P205
// question 2 (12 key waits).
void population_sample_scene(cw::Ctx& c);
// Choice 4: the mixed and the layered box of balls with a sample of each (5 key waits).
void random_drawing_scene(cw::Ctx& c);
// Choice 5: which way of choosing a sample is right (1 key wait).
void sample_choice_scene(cw::Ctx& c);
// Choice 6: the die, a spreadsheet formula and a random-number table (3 key waits).
void random_methods_scene(cw::Ctx& c);
// Choice 7: ten of the 100 records drawn by the program, with their sum and mean (23 key waits).
void computer_draw_scene(cw::Ctx& c);

// The ball boxes of choice 4, each 6 px outside its grid of 35 px cells (outline 0 at pen width
// 8, fill 11), the balls of radius 14.5 at pen width 5 in colours 5 and 3. Their corners are
// figure points 1 and 2 (mixed box), 11 and 12 (layered box), 5 and 6 (mixed sample), 15 and 16
// (layered sample). The pen width is 5 afterwards.
void draw_mixed_ball_box(cw::Ctx& c);
void draw_layered_ball_box(cw::Ctx& c);
void draw_mixed_ball_sample(cw::Ctx& c);
void draw_layered_ball_sample(cw::Ctx& c);

// The frame of the die in choice 6: 10 x 11 units of 25 px from (kDieFrameX, 350), no grid.
inline constexpr double kDieFrameX = 30;
// The die of choice 6 in the frame set last: a regular icosahedron seen along the axis through
// two opposite faces, centred at grid point (5, 5); the outline hexagon of radius 5 units filled
// in colour 13, the front triangle (radius 3 units) and its edges solid, the back triangle and
// its edges dotted. The pen width is 5 afterwards.
void draw_icosahedral_die(cw::Ctx& c);

}  // namespace dravik
