// Belvane's items and scenes as a walk through its menus meets them: the keys each reads, its
// key waits and the next-step prompts of its practices.
#pragma once

#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/support/program_run.h"
#include "tests/support/program_walk.h"

namespace cw::belvane_walk {

// Each item menu's last choice leads back to the main menu.
inline constexpr test::WalkItem kItems[] = {
    {"the view from a summit", "1", "", 0, "5"},
    {"the special right triangles", "2", "", 0, "7"},
    {"chords and the distance between two points", "3", "", 0, "7"},
    {"lengths in space", "4", "", 0, "7"},
    {"the textbook's practice problems", "5", "", 0, "5"},
};

// Every scene of every item, in menu order: a key per key wait, and at a practice's next-step
// prompt the number that goes on.
inline constexpr test::WalkScene kScenes[] = {
    // 1, the view from a summit.
    {"the summit in the figure", 0, "1", "xxxxxxxxxx", 10},
    {"the summit by construction", 0, "2", "xxxxxxxxx", 9},
    {"the length AB", 0, "3", "xxxxxxxxxxx", 11},
    {"the summit on the map", 0, "4", "xxxxxx", 6},
    // 2, the special right triangles; the practice: type 1 twice, types 2, 3 and 4 once.
    {"the equilateral triangle", 1, "1", "xxxxxxxxxxxxxxx", 15},
    {"question 3", 1, "2", "xxxxxxx", 7},
    {"the ratio of the three sides", 1, "3", "xxxxxxxxxxxx", 12},
    {"the special triangles practice", 1, "4",
     "xxxxx2{enter}xxxxx1{enter}xxxxx1{enter}xxxxxx1{enter}xxxxx1{enter}", 26, 5},
    {"question 4", 1, "5", "", 0},
    {"question 5", 1, "6", "xxxxxxx", 7},
    // 3, chords and the distance between two points; the practice twice, a page each time.
    {"the length of a chord", 2, "1", "xxxxxxxxxxxx", 12},
    {"question 6", 2, "2", "xxxxxxxxx", 9},
    {"question 7", 2, "3", "xxxxxx", 6},
    {"the distance between two points", 2, "4", "xxxxxxxxxx", 10},
    {"the two-point practice", 2, "5", "xxx0{enter}xxx1{enter}", 6, 2, 2},
    {"question 8", 2, "6", "xxxxxx", 6},
    // 4, lengths in space.
    {"the cuboid", 3, "1", "xxxxxxxxxxxxx", 13},
    {"question 9", 3, "2", "xxxx", 4},
    {"the square pyramid", 3, "3", "xxxxxxxxxxxxx", 13},
    {"question 10", 3, "4", "xxxxxxxxxx", 10},
    {"question 11", 3, "5", "xxxxxxxxxxxx", 12},
    {"explain it (page 197)", 3, "6", "xxxxxxx", 7},
    // 5, the textbook's practice problems.
    {"answer 1 of page 197", 4, "1", "xxxxxxxxxxxxxx", 14},
    {"answer 2 of page 197", 4, "2", "xxxxxxxxx", 9},
    {"answer 3 of page 197", 4, "3", "xxxxxxxxxxx", 11},
    {"answer 4 of page 197", 4, "4", "xxx", 3},
};

inline void run(Ctx& c) {
  run_program(c, sj(belvane::kTitle), belvane::belvane_main_menu);
}

// The next-step prompts: the prompt's box under the page.
inline bool is_next_step_prompt(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.fill == 12;
}

inline int count_next_step_prompts(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += is_next_step_prompt(d);
  return n;
}

// Item 6 of the main menu ends the program.
inline constexpr test::WalkTable kTable = {
    "Belvane", kItems, kScenes, "6", "", run, test::count_key_waits, count_next_step_prompts};

}  // namespace cw::belvane_walk
