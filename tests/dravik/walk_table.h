// Dravik's items and scenes as a walk through its menus meets them: a key per key wait of each
// scene (Dravik's own key wait, counted by its prompt).
#pragma once

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "tests/dravik/dravik_support.h"
#include "tests/support/program_walk.h"

namespace cw::dravik_walk {

// Each item menu's last choice leads back to the main menu.
inline constexpr test::WalkItem kItems[] = {
    {"sample surveys", "1", "", 0, "8"},           // seven scenes; its goal screen waits for no key
    {"the size of a sample", "2", "", 0, "4"},     // three scenes
    {"using surveys", "3", "", 0, "6"},            // five scenes
    {"the answers of page 216", "4", "", 0, "3"},  // two scenes
    {"the answers of page 217", "5", "", 0, "3"},  // two scenes
};

// Every scene of every item menu, in menu order, with its key waits.
inline constexpr test::WalkScene kScenes[] = {
    {"survey ranking (P202)", 0, "1", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 32},
    {"census versus sample", 0, "2", "xxxxxxxxxxxxx", 13},
    {"population and sample", 0, "3", "xxxxxxxxxxxx", 12},
    {"drawing at random", 0, "4", "xxxxx", 5},
    {"choosing a sample", 0, "5", "x", 1},
    {"ways of drawing", 0, "6", "xxx", 3},
    {"computer draw of ten records", 0, "7", "xxxxxxxxxxxxxxxxxxxxxxx", 23},
    {"means of samples of ten", 1, "1",
     "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 64},
    {"box plots of three sizes", 1, "2", "x", 1},
    {"box plots explained", 1, "3", "xxxxxxx", 7},
    {"questionnaire", 2, "1", "xxxxxxxx", 8},
    {"library sample", 2, "2", "x", 1},
    {"example 1", 2, "3", "xxxxxxxxxxxx", 12},
    {"example 2", 2, "4", "xxxxxxxxxxx", 11},
    {"P213 Q1", 2, "5", "xxxxxxxxxxxx", 12},
    {"P216 Q1-3", 3, "1", "xxxxxxxxxx", 10},
    {"P216 Q4", 3, "2", "xxxx", 4},
    {"P217 Q1", 4, "1", "xxxxxxx", 7},
    {"P217 Q2", 4, "2", "xxxxxxxxxxxxxxxxxxxxxxx", 23},
};

inline void run(Ctx& c) {
  run_program(c, dravik::program());
}

// Item 7 of the main menu ends the program.
inline constexpr test::WalkTable kTable = {
    "Dravik", kItems, kScenes, "7", "", run, dravik_test::key_waits, nullptr};

}  // namespace cw::dravik_walk
