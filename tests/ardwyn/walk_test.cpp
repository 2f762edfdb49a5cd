// Ardwyn as a whole program on test backends: a walk through every menu item, and a long run of
// random keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

TEST(ArdwynWalk, EveryMenuItemAndBackToTheEnd) {
  // Item 1: goal, first picture, item menu 3 (redraw), ① with moves and Enter, ① again, ②.
  // Item 2 is left at once; item 3: its goal and menu, ⑦ back; item 4: its menu, ④ back; an
  // out-of-range number draws the main menu again; 5 ends the program.
  const std::string keys =
      "1{enter}x3{enter}1{enter}x{left}{left}{up}{right}{down}{enter}1{enter}{enter}{enter}"
      "2{enter}7{enter}3{enter}7{enter}4{enter}4{enter}9{enter}5{enter}x";
  test::Harness h(keys);
  run_program(h.c(), sj("Ardwyn"), ardwyn::ardwyn_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 5";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);
  int panels = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) panels += d.fill == 10;
  EXPECT_EQ(panels, 6);  // at start, after item 1, 2, 3, 4 and after 9
  int conclusions = 0;
  for (const DrawCmd& d : h.of(Op::kText)) conclusions += d.x1 == 680 && d.y1 == 562;
  EXPECT_EQ(conclusions, 2);
  // The goal screen's key wait is the only one: the reshaping scene reads its keys itself.
  EXPECT_EQ(test::count_key_waits(h.cmds()), 1);
}

TEST(ArdwynRandomKeys, NeverTheErrorScreen) {
  // 1 opens the introduction and its scene, and ends a practice type; 2 opens the theorem, 7
  // leaves it and the converse. Items 1 to 3 share the keys.
  const std::vector<Text> keys = test::random_keys(20240611, 12000, "0111112222345677");
  int figures = 0, theorem_scenes = 0, practice_turns = 0;
  const test::RandomRun run = test::run_random_keys(
      sj("Ardwyn"), ardwyn::ardwyn_main_menu, keys, [&](const DrawCmd& d) {
        if (d.op == Op::kConnect && d.fill == 12) ++figures;  // square R: the intro's figure
        // The first glyph of a heading of item 2's scenes: the proofs and the textbook answers
        // at (36, 30), the practice at (72, 30), the statement at (108, 30).
        if (d.op == Op::kText && d.y1 == 30 && (d.x1 == 36 || d.x1 == 72 || d.x1 == 108))
          ++theorem_scenes;
        // The type label of a practice turn, "(" at (72, 90) or (725, 90).
        if (d.op == Op::kText && d.y1 == 90 && (d.x1 == 72 || d.x1 == 725) && d.text == "(")
          ++practice_turns;
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 5";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(figures, 200) << "the keys seldom reached the introduction's figure";
  EXPECT_GT(theorem_scenes, 100) << "the keys seldom reached the theorem's scenes";
  EXPECT_GT(practice_turns, 20) << "the keys seldom reached the theorem's practice";
}

}  // namespace
}  // namespace cw
