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
  // Items 2 to 4 draw the main menu again; an out-of-range number too; 5 ends the program.
  const std::string keys =
      "1{enter}x3{enter}1{enter}x{left}{left}{up}{right}{down}{enter}1{enter}{enter}{enter}"
      "2{enter}2{enter}3{enter}4{enter}9{enter}5{enter}x";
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
  // 1 opens the introduction and its scene most often.
  const std::vector<Text> keys = test::random_keys(20240611, 8000, "011112223456");
  int figures = 0;
  const test::RandomRun run = test::run_random_keys(
      sj("Ardwyn"), ardwyn::ardwyn_main_menu, keys, [&figures](const DrawCmd& d) {
        if (d.op == Op::kConnect && d.fill == 12) ++figures;  // square R: the intro's figure
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 5";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(figures, 200) << "the keys seldom reached the introduction's figure";
}

}  // namespace
}  // namespace cw
