// Dravik as one program: a walk from the main menu through every scene of all five items, each
// scene's key waits counted, and a long run of random keys across the whole program that reaches
// every item.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/dravik/walk_table.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The first glyph of an item menu's line at y 666: the lines of items 1 to 3 begin with a blank,
// which takes one empty cell before "①"; those of items 4 and 5 begin with "P".
bool is_item_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.y1 == 666 &&
         ((d.x1 == 32 && d.text == "①") || (d.x1 == 16 && d.text == "Ｐ"));
}

TEST(DravikProgramWalk, EverySceneOfEveryItemWithItsKeyWaits) {
  const test::WalkTable& table = dravik_walk::kTable;
  const test::ProgramWalk w = test::walk_program(table);
  test::expect_walk(table, w);

  // What each choice typed at an item menu drew, up to the next menu line: a scene, or the last
  // choice, which goes back to the main menu and waits for nothing.
  const auto choices = test::menu_choices(table, w);
  const auto parts = test::parts_after(w.cmds, is_item_menu_line);
  ASSERT_EQ(parts.size(), choices.size());
  int total = 0;
  for (size_t i = 0; i < choices.size(); ++i) {
    const test::WalkScene* scene = choices[i].scene;
    const std::string& name = choices[i].name;
    const auto& part = parts[i];
    const bool last = i + 1 == choices.size();
    const int waits = scene ? scene->waits : 0;
    EXPECT_EQ(dravik_test::key_waits(part), waits) << name;
    EXPECT_EQ(test::count_key_waits(part), 0) << name << ": only Dravik's own key wait";
    // A scene clears the page once; leaving an item draws the main menu (one clear) and enters
    // the next item (another), the last one only the main menu.
    EXPECT_EQ(test::count_page_clears(part), scene || last ? 1 : 2) << name;
    int panels = 0;
    for (const DrawCmd& d : part) panels += test::is_main_menu_panel(d);
    EXPECT_EQ(panels, scene ? 0 : 1) << name << ": the main menu only between items";
    total += waits;
  }
  // None on the main menu nor on item 1's goal screen, before the first menu line.
  EXPECT_EQ(dravik_test::key_waits(w.cmds), total);
  EXPECT_EQ(total, 249);
}

// Which item a menu line belongs to, from the glyphs that follow its first: item 1 lists "P202",
// item 2 "大きさ", item 3 "ひろげよう", items 4 and 5 "P216" and "P217".
class ItemOfLine {
 public:
  // Feeds one command; returns the item (1-5) once its line is recognised, else 0.
  int see(const DrawCmd& d) {
    if (is_item_menu_line(d)) {
      glyphs_.clear();
      reading_ = true;
    }
    if (!reading_ || d.op != Op::kText || d.y1 != 666) return 0;
    glyphs_ += d.text;
    struct Mark {
      const char* text;
      int item;
    };
    for (const Mark& m :
         {Mark{"①Ｐ２０２", 1}, Mark{"①P202", 1}, Mark{"①大", 2}, Mark{"①ひ", 3},
          Mark{"Ｐ２１６", 4}, Mark{"P216", 4}, Mark{"Ｐ２１７", 5}, Mark{"P217", 5}})
      if (glyphs_ == m.text) {
        reading_ = false;
        return m.item;
      }
    if (glyphs_.size() > 24) reading_ = false;  // not an item menu's line
    return 0;
  }

 private:
  std::string glyphs_;
  bool reading_ = false;
};

TEST(DravikProgramRandomKeys, EveryItemReachedNeverTheErrorScreenNorAHang) {
  // Every digit, so that every item menu can be left (8, 4, 6 and 3) and every main-menu item
  // entered; 7 at the main menu ends the program, which then starts again.
  const uint32_t seed = test::random_seed(20261214);
  const std::vector<Text> keys = test::random_keys(seed, test::random_key_count(), "0123456789");
  std::array<int, 6> entries{}, lines{}, waits{};
  ItemOfLine line;
  int item = 0;
  bool from_main_menu = false;
  const test::RandomRun run = test::run_random_keys(dravik::program(), keys, [&](const DrawCmd& d) {
    if (test::is_main_menu_panel(d)) {
      from_main_menu = true;
      item = 0;
    }
    if (const int k = line.see(d)) {
      item = k;
      ++lines[k];
      if (from_main_menu) ++entries[k];
      from_main_menu = false;
    }
    waits[item] += d.op == Op::kText && d.text == "何" && d.x1 == 128 && d.y1 == 648;
  });
  ASSERT_EQ(run.error_text, "") << "seed " << seed << ", after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 100) << "the keys seldom ended the program";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_EQ(waits[0], 0) << "a key wait outside every item";
  int all_waits = 0;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_GT(entries[k], 100) << "item " << k << " entered";
    EXPECT_GT(lines[k], entries[k]) << "item " << k << ": its menu read again after a scene";
    EXPECT_GT(waits[k], 1000) << "item " << k << ": keys spent in its scenes";
    all_waits += waits[k];
  }
  EXPECT_GT(all_waits, static_cast<int>(keys.size() / 4));
  std::cout << "random keys: " << run.runs << " runs; entries, menu lines and key waits per item:";
  for (int k = 1; k <= 5; ++k)
    std::cout << " [" << k << "] " << entries[k] << "/" << lines[k] << "/" << waits[k];
  std::cout << "\n";
}

}  // namespace
}  // namespace cw
