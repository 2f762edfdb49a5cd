// Belvane as a whole program: one walk through the menus that visits every scene of every item
// and checks its key waits, and a long seeded run of random keys over the whole program.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/belvane/walk_table.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using belvane_walk::is_next_step_prompt;

TEST(BelvaneProgramWalk, EverySceneOfEveryItemWithItsKeyWaits) {
  const test::WalkTable& table = belvane_walk::kTable;
  const test::ProgramWalk w = test::walk_program(table);
  test::expect_walk(table, w);

  // What follows each number an item menu reads: a scene, or (last choice) the main menu and the
  // next item's opening. Every item menu erases the bottom band after each number it reads.
  const auto choices = test::menu_choices(table, w);
  const auto parts = test::parts_after(w.cmds, test::is_bottom_band_erase);
  ASSERT_EQ(parts.size(), choices.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const test::WalkScene* scene = choices[i].scene;
    SCOPED_TRACE(choices[i].name);
    int prompts = 0, menus = 0;
    for (const DrawCmd& d : parts[i]) {
      prompts += is_next_step_prompt(d);
      menus += test::is_main_menu_panel(d);
    }
    EXPECT_EQ(test::count_key_waits(parts[i]), scene ? scene->waits : 0);
    EXPECT_EQ(prompts, scene ? scene->prompts : 0);
    EXPECT_EQ(menus, scene ? 0 : 1);
    // Every scene starts on a cleared page.
    if (scene) {
      EXPECT_GE(test::count_page_clears(parts[i]), 1);
    }
  }
  // The main menu: at the start and after each of the five items.
  int panels = 0;
  for (const DrawCmd& d : w.cmds) panels += test::is_main_menu_panel(d);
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

TEST(BelvaneProgramRandomKeys, WholeProgramNeverTheErrorScreenNorAHang) {
  // Every digit: at the main menu 1 to 5 open the items and 6 ends the program; at an item
  // menu every digit up to its last choice opens a scene or leaves.
  const uint32_t seed = test::random_seed(20261214);
  const std::vector<Text> keys = test::random_keys(seed, test::random_key_count(), "0123456789");
  std::map<int, int> menu_lines;
  int waits = 0, prompts = 0;
  const test::RandomRun run = test::run_random_keys(sj(belvane::kTitle), belvane::belvane_main_menu,
                                                    keys, [&](const DrawCmd& d) {
                                                      if (const int item = item_of_menu_line(d))
                                                        ++menu_lines[item];
                                                      waits += test::count_key_waits({d});
                                                      prompts += is_next_step_prompt(d);
                                                    });
  ASSERT_EQ(run.error_text, "") << "seed " << seed << ", after key " << run.error_after_key;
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
