// Dravik's items 1 and 2 as part of the whole program: a walk from the main menu through every
// scene of both items, and a long run of random keys spent mostly inside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The item menu's line: its first glyph.
bool is_item_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.text == "①" && d.y1 == 666;
}

TEST(DravikSurveyWalk, EverySceneOfItems1And2) {
  struct Scene {
    int item;
    std::string choice;  // typed at the item menu
    int waits;           // key waits, each given one key
  };
  const Scene scenes[] = {
      {1, "1", 32}, {1, "2", 13}, {1, "3", 12}, {1, "4", 5}, {1, "5", 1},
      {1, "6", 3},  {1, "7", 23}, {2, "1", 64}, {2, "2", 1}, {2, "3", 7},
  };
  std::string keys = "1{enter}";
  for (const Scene& s : scenes) {
    if (s.item == 2 && keys.find("8{enter}2{enter}") == std::string::npos)
      keys += "8{enter}2{enter}";  // item 1's last choice, then item 2
    keys += s.choice + "{enter}" + std::string(static_cast<size_t>(s.waits), 'x');
  }
  keys += "4{enter}7{enter}x";  // back to the main menu, which ends the program

  test::Harness h(keys);
  run_program(h.c(), dravik::program());
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at the main menu";
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);

  // Cut the recording at the item menu's lines: each scene stands between two of them; the goal
  // screens and the main menu before item 1's first line and behind item 1's last one.
  std::vector<std::vector<DrawCmd>> parts(1);
  for (const DrawCmd& d : h.cmds()) {
    if (is_item_menu_line(d)) parts.emplace_back();
    parts.back().push_back(d);
  }
  // Item 1: its goal, seven scenes, the line at which 8 was typed; item 2: three scenes and the
  // line at which 4 was typed.
  ASSERT_EQ(parts.size(), 1 + 7 + 1 + 3 + 1u);
  EXPECT_EQ(dravik_test::key_waits(parts[0]), 0);
  EXPECT_EQ(dravik_test::key_waits(parts[8]), 0);
  size_t part = 1;
  for (const Scene& s : scenes) {
    if (part == 8) ++part;  // item 1's closing line and item 2's goal screen
    const auto& p = parts[part++];
    const std::string name = std::to_string(s.item) + "-" + s.choice;
    EXPECT_EQ(dravik_test::key_waits(p), s.waits) << name;
    EXPECT_EQ(test::count_page_clears(p), 1) << name;
  }
  // Both goal screens.
  EXPECT_NE(test::page_text(parts[0]).find("集団全体の性質を推測するために、"), std::string::npos);
  EXPECT_NE(test::page_text(parts[8]).find("標本の性質から母集団の性質を推定しよう。"),
            std::string::npos);
}

TEST(DravikSurveyRandomKeys, NeverTheErrorScreenNorAHang) {
  // Entries of 1 and 2 bring the main menu into items 1 and 2; there every digit up to 7 (item 1)
  // or 3 (item 2) starts a scene, 8 or 4 leaves; 7 at the main menu ends the program, which then
  // starts again.
  const std::vector<Text> keys = test::random_keys(20261213, 16000, "1111222234567788");
  int waits = 0, rankings = 0, ellipses = 0, ball_boxes = 0, dice = 0, record_tables = 0,
      sample_tables = 0, box_plots = 0;
  const test::RandomRun run = test::run_random_keys(dravik::program(), keys, [&](const DrawCmd& d) {
    waits += d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.fill == 4;
    rankings += d.op == Op::kFillBox && d.x1 == 880 && d.y1 == 60;
    ellipses += d.op == Op::kCircle && d.r == 190;
    ball_boxes += d.op == Op::kFillBox && d.fill == 11 && d.pen == 8;
    dice += d.op == Op::kConnect && d.fill == 13 && d.pts.size() == 7;
    record_tables += d.op == Op::kFillBox && d.x1 == 720 && d.y1 == 30;
    sample_tables += d.op == Op::kFillBox && d.x1 == 920 && d.y1 == 30;
    box_plots += d.op == Op::kConnect && d.fill == 15;
  });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never ended the program";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  // Most keys are spent at the key waits of the two items' scenes.
  EXPECT_GT(waits, static_cast<int>(keys.size() / 3));
  EXPECT_GT(rankings, 10);
  EXPECT_GT(ellipses, 10);
  EXPECT_GT(ball_boxes, 10);
  EXPECT_GT(dice, 5);
  EXPECT_GT(record_tables, 5);
  EXPECT_GT(sample_tables, 10);
  EXPECT_GT(box_plots, 10);
}

}  // namespace
}  // namespace cw
