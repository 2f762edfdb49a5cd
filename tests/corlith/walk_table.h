// Corlith's sets of answers as a walk through its menus meets them: a key per key wait of each
// answer, and the numbers out of range that only bring the set's menu line again.
#pragma once

#include "courseware/core/start.h"
#include "lessons/corlith/corlith.h"
#include "tests/support/program_run.h"
#include "tests/support/program_walk.h"

namespace cw::corlith_walk {

// Choice 10 at a set's menu leads back to the main menu.
inline constexpr test::WalkItem kItems[] = {
    {"the first set", "1", "", 0, "10"},
    {"the second set", "2", "", 0, "10"},
};

inline constexpr test::WalkScene kScenes[] = {
    // The first set.
    {"answer 1 of the first set", 0, "1", "xxxx", 4},
    {"answer 2 of the first set", 0, "2", "xxxxxxxxxxxxxxxxxxx", 19},
    {"answer 3 of the first set", 0, "3", "xxxxxxxxxxxx", 12},
    {"answer 4 of the first set", 0, "4", "xxxxxx", 6},
    {"answer 5 of the first set", 0, "5", "xxxxx", 5},
    {"answer 6 of the first set", 0, "6", "xxxxxx", 6},
    {"answer 7 of the first set", 0, "7", "xxx", 3},
    {"answer 8 of the first set", 0, "8", "xxx", 3},
    {"answer 9 of the first set", 0, "9", "xxxxxxxxxxxx", 12},
    // Out of range: the line again over answer 9's picture.
    {"11 at the first set's menu", 0, "11", "", 0, 0, 0, false},
    // The second set; answer 6 draws three pages.
    {"answer 1 of the second set", 1, "1", "xxxxxxxxxxx", 11},
    {"answer 2 of the second set", 1, "2", "xxxxxxxxxxxxx", 13},
    {"answer 3 of the second set", 1, "3", "xxxxxxxx", 8},
    {"answer 4 of the second set", 1, "4", "xxxxx", 5},
    {"answer 5 of the second set", 1, "5", "xxxxxxxxxxx", 11},
    {"answer 6 of the second set", 1, "6", "xxxxxxxxx", 9, 0, 3},
    {"answer 7 of the second set", 1, "7", "xxxxxxxxxxxx", 12},
    {"answer 8 of the second set", 1, "8", "xxxxxxxxxxxxxxxxxxxx", 20},
    {"answer 9 of the second set", 1, "9", "xxxxxxxxxxxx", 12},
    {"0 at the second set's menu", 1, "0", "", 0, 0, 0, false},
};

inline void run(Ctx& c) {
  run_program(c, sj(corlith::kTitle), corlith::corlith_main_menu);
}

// At the main menu 0 is out of range first; 3 ends the program.
inline constexpr test::WalkTable kTable = {
    "Corlith", kItems, kScenes, "3", "0{enter}", run, test::count_key_waits, nullptr};

}  // namespace cw::corlith_walk
