// Belvane as a whole program on test backends: a walk through item 3 from the main menu that
// visits every scene, and a long run of random keys spent mostly in item 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/belvane/formula_match.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

bool is_practice_prompt(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.fill == 12;
}

TEST(BelvaneWalk, ItemThreeVisitsEveryScene) {
  struct Visit {
    const char* keys;  // the choice and the keys its scene reads
    int key_waits;
    int page_clears;
    int practice_prompts;
    int main_menus;  // main-menu panels drawn before the next number the item menu reads
  };
  const Visit visits[] = {
      {"1{enter}xxxxxxxxxxxx", 12, 1, 0, 0},           // the chord example
      {"2{enter}xxxxxxxxx", 9, 1, 0, 0},               // question 6
      {"3{enter}xxxxxx", 6, 1, 0, 0},                  // question 7
      {"4{enter}xxxxxxxxxx", 10, 1, 0, 0},             // the distance example
      {"5{enter}xxx0{enter}xxx1{enter}", 6, 2, 2, 0},  // two practice problems
      {"6{enter}xxxxxx", 6, 1, 0, 0},                  // the answers to question 8
      {"8{enter}", 0, 0, 0, 0},                        // out of range: the line again
      {"7{enter}3{enter}", 0, 2, 0, 1},                // the main menu, and item 3 again
      {"7{enter}6{enter}", 0, 1, 0, 1},                // the main menu, and the end
  };
  std::string keys = "3{enter}";
  for (const Visit& v : visits) keys += v.keys;
  keys += "x";
  test::Harness h(keys);
  run_program(h.c(), sj(belvane::kTitle), belvane::belvane_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 6";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);

  const auto parts = test::parts_after(h.cmds(), test::is_bottom_band_erase);
  ASSERT_EQ(parts.size(), std::size(visits));
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(visits[i].keys);
    int prompts = 0, menus = 0;
    for (const DrawCmd& d : parts[i]) {
      prompts += is_practice_prompt(d);
      menus += test::is_main_menu_panel(d);
    }
    EXPECT_EQ(test::count_key_waits(parts[i]), visits[i].key_waits);
    EXPECT_EQ(test::count_page_clears(parts[i]), visits[i].page_clears);
    EXPECT_EQ(prompts, visits[i].practice_prompts);
    EXPECT_EQ(menus, visits[i].main_menus);
  }
  // Each visit to item 3 starts with its aims.
  int aims = 0;
  for (const DrawCmd& d : h.of(Op::kText)) aims += d.text == "め" && d.x1 > 44 && d.y1 == 240;
  EXPECT_EQ(aims, 2);
}

TEST(BelvaneRandomKeys, ManyKeysInItemThreeNeverTheErrorScreen) {
  // 3 opens item 3 at the main menu; 1 to 6 open its scenes, 1 ends its practice and 7 leaves
  // the item.
  const std::vector<Text> keys = test::random_keys(20261212, 8000, "333311234567");
  bool in_item = false;
  int waits = 0, prompts = 0, scenes = 0, visits = 0;
  const test::RandomRun run = test::run_random_keys(
      sj(belvane::kTitle), belvane::belvane_main_menu, keys, [&](const DrawCmd& d) {
        if (test::is_main_menu_panel(d)) in_item = false;
        // The item's menu line starts with the glyph ①.
        if (d.op == Op::kText && d.text == "①" && d.y1 == 666 && !in_item) {
          in_item = true;
          ++visits;
        }
        if (!in_item) return;
        waits += test::count_key_waits({d});
        prompts += is_practice_prompt(d);
        scenes += test::is_page_clear(d);
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 6";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(visits, 20);
  EXPECT_GT(scenes, 300);
  EXPECT_GT(prompts, 50);
  // Every key wait and every practice prompt reads at least one key inside the item.
  EXPECT_GT(waits + prompts, static_cast<int>(keys.size()) / 3);
}

}  // namespace
}  // namespace cw
