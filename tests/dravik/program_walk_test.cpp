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

// Every choice of every item menu, in menu order, with the key waits of the scene it starts; the
// last choice of each item goes back to the main menu and waits for nothing.
struct Visit {
  int item;            // the main-menu item the choice belongs to
  const char* choice;  // typed at the item menu
  int waits;
  const char* name;
};
constexpr Visit kVisits[] = {
    {1, "1", 32, "survey ranking (P202)"},
    {1, "2", 13, "census versus sample"},
    {1, "3", 12, "population and sample"},
    {1, "4", 5, "drawing at random"},
    {1, "5", 1, "choosing a sample"},
    {1, "6", 3, "ways of drawing"},
    {1, "7", 23, "computer draw of ten records"},
    {1, "8", 0, "item 1 back to the main menu"},
    {2, "1", 64, "means of samples of ten"},
    {2, "2", 1, "box plots of three sizes"},
    {2, "3", 7, "box plots explained"},
    {2, "4", 0, "item 2 back to the main menu"},
    {3, "1", 8, "questionnaire"},
    {3, "2", 1, "library sample"},
    {3, "3", 12, "example 1"},
    {3, "4", 11, "example 2"},
    {3, "5", 12, "P213 Q1"},
    {3, "6", 0, "item 3 back to the main menu"},
    {4, "1", 10, "P216 Q1-3"},
    {4, "2", 4, "P216 Q4"},
    {4, "3", 0, "item 4 back to the main menu"},
    {5, "1", 7, "P217 Q1"},
    {5, "2", 23, "P217 Q2"},
    {5, "3", 0, "item 5 back to the main menu"},
};

TEST(DravikProgramWalk, EverySceneOfEveryItemWithItsKeyWaits) {
  std::string keys;
  int item = 0;
  for (const Visit& v : kVisits) {
    if (v.item != item) keys += std::to_string(item = v.item) + "{enter}";
    keys += std::string(v.choice) + "{enter}" + std::string(static_cast<size_t>(v.waits), 'x');
  }
  keys += "7{enter}x";

  test::Harness h(keys);
  run_program(h.c(), dravik::program());
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at the main menu";
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);

  // What each choice typed at an item menu drew, up to the next menu line.
  const auto parts = test::parts_after(h.cmds(), is_item_menu_line);
  ASSERT_EQ(parts.size(), std::size(kVisits));
  int total = 0;
  for (size_t i = 0; i < std::size(kVisits); ++i) {
    const Visit& v = kVisits[i];
    const auto& part = parts[i];
    const bool last = i + 1 == std::size(kVisits);
    EXPECT_EQ(dravik_test::key_waits(part), v.waits) << v.name;
    EXPECT_EQ(test::count_key_waits(part), 0) << v.name << ": only Dravik's own key wait";
    // A scene clears the page once; leaving an item draws the main menu (one clear) and enters
    // the next item (another), the last one only the main menu.
    EXPECT_EQ(test::count_page_clears(part), v.waits > 0 || last ? 1 : 2) << v.name;
    int panels = 0;
    for (const DrawCmd& d : part) panels += test::is_main_menu_panel(d);
    EXPECT_EQ(panels, v.waits > 0 ? 0 : 1) << v.name << ": the main menu only between items";
    total += v.waits;
  }
  // None on the main menu nor on item 1's goal screen, before the first menu line.
  EXPECT_EQ(dravik_test::key_waits(h.cmds()), total);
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
  const std::vector<Text> keys = test::random_keys(20261214, 100000, "0123456789");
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
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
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
