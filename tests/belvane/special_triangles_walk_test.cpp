// Belvane's item 2 as part of the whole program: a walk from the main menu through every scene
// of the item, and a long run of random keys spent mostly inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/belvane/belvane_screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The item menu's line: its first glyph.
bool is_item_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.text == "①" && d.x1 == 32 && d.y1 == 666;
}

TEST(BelvaneItem2Walk, EveryScene) {
  struct Scene {
    std::string choice;  // typed at the item menu
    std::string keys;    // what the scene reads
    int waits;           // key waits
    int prompts;         // next-step prompts
  };
  const std::string x5(5, 'x');
  const Scene scenes[] = {
      {"1", std::string(15, 'x'), 15, 0},
      {"2", std::string(7, 'x'), 7, 0},
      {"3", std::string(12, 'x'), 12, 0},
      // Type 1 twice, then types 2, 3 and 4 once each.
      {"4",
       x5 + "2{enter}" + x5 + "1{enter}" + x5 + "1{enter}" + "xxxxxx1{enter}" + x5 + "1{enter}",
       5 + 5 + 5 + 6 + 5, 5},
      {"5", "", 0, 0},
      {"6", std::string(7, 'x'), 7, 0},
  };
  std::string keys = "2{enter}";
  for (const Scene& s : scenes) keys += s.choice + "{enter}" + s.keys;
  keys += "7{enter}6{enter}x";  // back to the main menu, which ends the program

  test::Harness h(keys);
  run_program(h.c(), sj("Belvane"), belvane::belvane_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at the main menu";
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);

  // Split the recording at the item menu's lines: the goal screen comes before the first, each
  // scene between two of them.
  std::vector<std::vector<DrawCmd>> parts(1);
  for (const DrawCmd& d : h.cmds()) {
    if (is_item_menu_line(d)) parts.emplace_back();
    parts.back().push_back(d);
  }
  ASSERT_EQ(parts.size(), 1 + 1 + std::size(scenes));
  EXPECT_EQ(test::count_key_waits(parts[0]), 0);  // main menu and goal screen
  for (size_t i = 0; i < std::size(scenes); ++i) {
    const auto& part = parts[i + 1];
    EXPECT_EQ(test::count_key_waits(part), scenes[i].waits) << "scene " << scenes[i].choice;
    EXPECT_EQ(test::count_next_step_boxes(part), scenes[i].prompts) << "scene " << scenes[i].choice;
    EXPECT_EQ(test::count_page_clears(part), 1) << "scene " << scenes[i].choice;
  }
  // Back at the main menu: its panel drawn a second time.
  int panels = 0;
  for (const DrawCmd& d : h.cmds()) panels += d.op == Op::kFillBox && d.fill == 10;
  EXPECT_EQ(panels, 2);
}

TEST(BelvaneItem2RandomKeys, NeverTheErrorScreenNorAHang) {
  // Entries of 2 bring the main menu into item 2; at the item menu every digit starts a scene,
  // 7 leaves it; 6 at the main menu ends the program, which then starts again.
  const std::vector<Text> keys = test::random_keys(20261212, 16000, "12223344556627");
  int waits = 0, prompts = 0, example_figures = 0, ratio_sectors = 0, practice_sectors = 0,
      q5_figures = 0;
  const test::RandomRun run =
      test::run_random_keys(sj("Belvane"), belvane::belvane_main_menu, keys, [&](const DrawCmd& d) {
        waits += test::count_key_waits({d});
        prompts += d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.fill == 12;
        example_figures += d.op == Op::kCircle && d.r == 5 && d.x1 == 992 && d.y1 == 440;
        ratio_sectors += d.op == Op::kCircle && d.fill == 3 && d.r == 70;
        practice_sectors += d.op == Op::kCircle && d.fill == 9;
        q5_figures += d.op == Op::kConnect && d.fill == 13;
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never ended the program";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  // Most keys are spent inside the item's scenes (their key waits and next-step prompts).
  EXPECT_GT(waits + prompts, static_cast<int>(keys.size() / 2));
  EXPECT_GT(example_figures, 20);
  EXPECT_GT(ratio_sectors, 10);  // drawn at the scene's fifth step
  EXPECT_GT(practice_sectors, 20);
  EXPECT_GT(q5_figures, 10);
}

}  // namespace
}  // namespace cw
