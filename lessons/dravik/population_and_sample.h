// Dravik's item 2, population and sample: the means of many samples of mandarins drawn by the
// program, their tables and box plots for three sample sizes, and what the plots show.
#pragma once

#include <array>

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

// The item: its goal screen and its menu of four choices (the last returns to the main menu).
const cw::lesson::Item& population_and_sample_data();
void population_and_sample_item(cw::Ctx& c);
// The goal screen; no key wait.
void population_and_sample_goal(cw::Ctx& c);

// Choice 1: twenty samples of 10 drawn one by one into a table, their means collected in a summary
// table (mean k in column k mod 7, row ceil(k / 7)) and the range of the means (64 key waits).
void size_ten_means_scene(cw::Ctx& c);
// Choice 2: twenty samples each of the sizes 10, 40 and 90, three tables of their means at once,
// then their box plots on one axis from 90 to 120 g (1 key wait).
void sample_size_box_plots_scene(cw::Ctx& c);
// Choice 3: the box plots of stored sets of twenty means on an axis from 95 to 115 g, what they
// show and what to heed in a sample survey (7 key waits).
void box_plot_explanation_scene(cw::Ctx& c);

// The stored means of choice 3 for the sample sizes 10, 40 and 90, in the order they arose.
extern const std::array<std::array<float, 20>, 3> kStoredMeans;

// The range of the means as the scene writes it: the largest minus the smallest, rounded to one
// decimal (the difference of two single-precision means is not exact in one decimal).
float range_of_means(float smallest, float largest);

}  // namespace dravik
