// Belvane as a whole program on test backends: a walk through its menus that visits every scene
// of item 1, and a long run of random keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The summit item's menu line, by its first glyph in the bottom band.
bool is_summit_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.y1 == 666 && d.text == "①";
}

TEST(BelvaneWalk, EverySceneOfItemOneAndTheEnd) {
  struct Scene {
    int choice;
    int waits;
  };
  const std::vector<Scene> scenes = {{1, 10}, {2, 9}, {3, 11}, {4, 6}};
  // Main menu: 0 (drawn again), then item 1; every scene with a key at each wait; back with 5;
  // 6 ends the program.
  std::string keys = "0{enter}1{enter}";
  for (const Scene& s : scenes)
    keys += std::to_string(s.choice) + "{enter}" + std::string(s.waits, 'x');
  keys += "5{enter}6{enter}x";
  test::Harness h(keys);
  run_program(h.c(), sj("Belvane"), belvane::belvane_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 6";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);

  // The key waits between one drawing of the item menu's line and the next: none on the aims
  // screen, then each scene's own.
  std::vector<int> waits_between_lines;
  int waits = 0;
  bool in_item = false;
  for (const DrawCmd& d : h.cmds()) {
    if (is_summit_menu_line(d)) {
      if (in_item) waits_between_lines.push_back(waits);
      in_item = true;
      waits = 0;
    }
    waits += test::count_key_waits({d});
  }
  std::vector<int> expected = {};
  for (const Scene& s : scenes) expected.push_back(s.waits);
  EXPECT_EQ(waits_between_lines, expected);

  int panels = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) panels += d.fill == 10;
  EXPECT_EQ(panels, 3);                                     // at start, after 0 and after item 1
  EXPECT_EQ(test::count_page_clears(h.cmds()), 3 + 1 + 4);  // menus, the item's start, scenes
}

TEST(BelvaneRandomKeys, NeverTheErrorScreen) {
  // Mostly 1 to 4: item 1 at the main menu, its scenes at the item menu; 5 leaves item 1, 6
  // ends the program (7 leaves item 3).
  const std::vector<Text> keys = test::random_keys(20261212, 20000, "01111111222233344456667");
  int earth = 0, maps = 0, ab = 0;
  const test::RandomRun run =
      test::run_random_keys(sj("Belvane"), belvane::belvane_main_menu, keys, [&](const DrawCmd& d) {
        if (d.op == Op::kCircle && d.r == 400) ++earth;  // scenes 1 to 3
        if (d.op == Op::kBox && d.x1 == 600 && d.y1 == 90) ++maps;
        if (d.op == Op::kText && d.text == "約") ++ab;  // the last line of scene 3
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 6";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(earth, 100) << "the keys seldom reached the summit scenes";
  EXPECT_GT(maps, 20) << "the keys seldom reached the map";
  EXPECT_GT(ab, 10) << "the keys seldom finished the length of AB";
}

}  // namespace
}  // namespace cw
