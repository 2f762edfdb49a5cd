// Belvane as a whole program: one walk through the menus that visits every scene of every item
// and checks its key waits, and a long seeded run of random keys over the whole program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

std::string keys_x(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// A choice at an item menu and what the scene behind it reads: its key waits and, for a
// practice, the next-step prompts and the numbers typed at them.
struct Visit {
  int item;
  int choice;
  std::string keys;
  int waits;
  int prompts = 0;
};

// Every scene of every item, in menu order. Each item's last choice (not listed) leads back to
// the main menu.
std::vector<Visit> every_scene() {
  const std::string x5 = keys_x(5);
  return {
      // 1, the view from a summit.
      {1, 1, keys_x(10), 10},
      {1, 2, keys_x(9), 9},
      {1, 3, keys_x(11), 11},
      {1, 4, keys_x(6), 6},
      // 2, the special right triangles; the practice: type 1 twice, types 2, 3 and 4 once.
      {2, 1, keys_x(15), 15},
      {2, 2, keys_x(7), 7},
      {2, 3, keys_x(12), 12},
      {2, 4,
       x5 + "2{enter}" + x5 + "1{enter}" + x5 + "1{enter}" + keys_x(6) + "1{enter}" + x5 +
           "1{enter}",
       5 + 5 + 5 + 6 + 5, 5},
      {2, 5, "", 0},
      {2, 6, keys_x(7), 7},
      // 3, chords and the distance between two points; the practice twice.
      {3, 1, keys_x(12), 12},
      {3, 2, keys_x(9), 9},
      {3, 3, keys_x(6), 6},
      {3, 4, keys_x(10), 10},
      {3, 5, "xxx0{enter}xxx1{enter}", 6, 2},
      {3, 6, keys_x(6), 6},
      // 4, lengths in space.
      {4, 1, keys_x(13), 13},
      {4, 2, keys_x(4), 4},
      {4, 3, keys_x(13), 13},
      {4, 4, keys_x(10), 10},
      {4, 5, keys_x(12), 12},
      {4, 6, keys_x(7), 7},
      // 5, the textbook's practice problems.
      {5, 1, keys_x(14), 14},
      {5, 2, keys_x(9), 9},
      {5, 3, keys_x(11), 11},
      {5, 4, keys_x(3), 3},
  };
}

// Each item menu's last choice: back to the main menu.
const std::map<int, int> kLastChoice = {{1, 5}, {2, 7}, {3, 7}, {4, 7}, {5, 5}};

bool is_next_step_prompt(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.fill == 12;
}

TEST(BelvaneProgramWalk, EverySceneOfEveryItemWithItsKeyWaits) {
  const std::vector<Visit> visits = every_scene();
  // What follows each number an item menu reads: a scene, or (last choice) the main menu and the
  // next item's opening.
  struct Part {
    int item, choice, waits, prompts, main_menus;
  };
  std::vector<Part> want;
  std::string keys;
  for (int item = 1; item <= 5; ++item) {
    keys += std::to_string(item) + "{enter}";
    for (const Visit& v : visits) {
      if (v.item != item) continue;
      keys += std::to_string(v.choice) + "{enter}" + v.keys;
      want.push_back({item, v.choice, v.waits, v.prompts, 0});
    }
    keys += std::to_string(kLastChoice.at(item)) + "{enter}";
    want.push_back({item, kLastChoice.at(item), 0, 0, 1});
  }
  keys += "6{enter}x";

  test::Harness h(keys);
  run_program(h.c(), sj(belvane::kTitle), belvane::belvane_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at the main menu";
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);

  // Every item menu erases the bottom band after each number it reads.
  const auto parts = test::parts_after(h.cmds(), test::is_bottom_band_erase);
  ASSERT_EQ(parts.size(), want.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& w = want[i];
    SCOPED_TRACE("item " + std::to_string(w.item) + ", choice " + std::to_string(w.choice));
    int prompts = 0, menus = 0;
    for (const DrawCmd& d : parts[i]) {
      prompts += is_next_step_prompt(d);
      menus += test::is_main_menu_panel(d);
    }
    EXPECT_EQ(test::count_key_waits(parts[i]), w.waits);
    EXPECT_EQ(prompts, w.prompts);
    EXPECT_EQ(menus, w.main_menus);
    // Every scene starts on a cleared page.
    if (w.main_menus == 0) {
      EXPECT_GE(test::count_page_clears(parts[i]), 1);
    }
  }
  // The main menu: at the start and after each of the five items.
  int panels = 0;
  for (const DrawCmd& d : h.cmds()) panels += test::is_main_menu_panel(d);
  EXPECT_EQ(panels, 6);
}

// An item's menu line, by a glyph of it in the bottom band: the first glyph after "①" for items
// 1 to 4, the leading "P" for item 5.
int item_of_menu_line(const DrawCmd& d) {
  if (d.op != Op::kText || d.y1 != 666) return 0;
  if (d.x1 == 16 && d.text == "Ｐ") return 5;
  if (d.x1 != 48) return 0;
  static const std::map<std::string, int> kGlyphs = {{"図", 1}, {"正", 2}, {"弦", 3}, {"直", 4}};
  const auto it = kGlyphs.find(d.text);
  return it == kGlyphs.end() ? 0 : it->second;
}

TEST(BelvaneProgramRandomKeys, AHundredThousandKeysNeverTheErrorScreenNorAHang) {
  // Every digit: at the main menu 1 to 5 open the items and 6 ends the program; at an item
  // menu every digit up to its last choice opens a scene or leaves.
  const std::vector<Text> keys = test::random_keys(20261214, 100000, "0123456789");
  std::map<int, int> menu_lines;
  int waits = 0, prompts = 0;
  const test::RandomRun run = test::run_random_keys(sj(belvane::kTitle), belvane::belvane_main_menu,
                                                    keys, [&](const DrawCmd& d) {
                                                      if (const int item = item_of_menu_line(d))
                                                        ++menu_lines[item];
                                                      waits += test::count_key_waits({d});
                                                      prompts += is_next_step_prompt(d);
                                                    });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 10) << "the keys seldom ended the program";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  // Every item's menu is reached again and again.
  for (int item = 1; item <= 5; ++item) EXPECT_GT(menu_lines[item], 300) << "item " << item;
  // A good part of the keys is read at the scenes' key waits and the practice prompts.
  EXPECT_GT(waits + prompts, static_cast<int>(keys.size() / 5));
}

}  // namespace
}  // namespace cw
