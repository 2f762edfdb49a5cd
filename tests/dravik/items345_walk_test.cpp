// Dravik's items 3 to 5 as part of the whole program: a walk from the main menu through every
// scene of the three items, and a long run of random keys spent mostly inside them.
#include <gtest/gtest.h>

#include <map>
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

// The first glyph of an item menu's line: item 3's line begins with a blank, which takes one
// empty cell; the lines of items 4 and 5 begin with "P".
bool is_item_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.y1 == 666 &&
         ((d.x1 == 32 && d.text == "①") || (d.x1 == 16 && d.text == "Ｐ"));
}

TEST(DravikItems3To5Walk, EverySceneWithItsKeyWaits) {
  struct Visit {
    const char* item;    // typed at the main menu, or "" to stay in the item
    const char* choice;  // typed at the item menu
    int waits;
    const char* name;
  };
  const Visit visits[] = {
      {"3", "1", 8, "questionnaire"},
      {"", "2", 1, "library sample"},
      {"", "3", 12, "example 1"},
      {"", "4", 11, "example 2"},
      {"", "5", 12, "P213 Q1"},
      {"", "6", 0, "back to the main menu"},
      {"4", "1", 10, "P216 Q1-3"},
      {"", "2", 4, "P216 Q4"},
      {"", "3", 0, "back to the main menu"},
      {"5", "1", 7, "P217 Q1"},
      {"", "2", 23, "P217 Q2"},
      {"", "3", 0, "back to the main menu"},
  };
  std::string keys;
  for (const Visit& v : visits) {
    if (*v.item) keys += std::string(v.item) + "{enter}";
    keys += std::string(v.choice) + "{enter}" + std::string(static_cast<size_t>(v.waits), 'k');
  }
  keys += "7{enter}x";

  test::Harness h(keys);
  run_program(h.c(), dravik::program());
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at the main menu";
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);

  // Split at the item menus' lines: each part holds a line and what the choice under it drew.
  std::vector<std::vector<DrawCmd>> parts(1);
  for (const DrawCmd& d : h.cmds()) {
    if (is_item_menu_line(d)) parts.emplace_back();
    parts.back().push_back(d);
  }
  ASSERT_EQ(parts.size(), 1 + std::size(visits));
  EXPECT_EQ(dravik_test::key_waits(parts[0]), 0) << "main menu and item 3's goal screen";
  for (size_t i = 0; i < std::size(visits); ++i) {
    const Visit& v = visits[i];
    const auto& part = parts[i + 1];
    EXPECT_EQ(dravik_test::key_waits(part), v.waits) << v.name;
    EXPECT_EQ(test::count_key_waits(part), 0) << v.name << ": only Dravik's own key wait";
    int clears = 0;
    for (const DrawCmd& d : part) clears += test::is_page_clear(d);
    // A scene clears the page once; the main menu clears it once, and again for the next item.
    EXPECT_EQ(clears, v.waits > 0 || i + 1 == std::size(visits) ? 1 : 2) << v.name;
  }
}

TEST(DravikItems3To5RandomKeys, NeverTheErrorScreenNorAHang) {
  // Entries of 3, 4 and 5 take the main menu into the three items; at their menus every digit
  // starts a scene, 6 and 3 leave them (8 and 4 leave items 1 and 2, which the 1s and 2s enter
  // now and then); 7 at the main menu ends the program, which starts again.
  const std::vector<Text> keys = test::random_keys(20261213, 30000, "3334445551226678");
  // Each scene by a mark of its own.
  std::map<std::string, int> seen;
  int waits = 0;
  const test::RandomRun run = test::run_random_keys(dravik::program(), keys, [&](const DrawCmd& d) {
    waits += d.op == Op::kText && d.text == "何" && d.x1 == 128 && d.y1 == 648;
    if (d.op == Op::kFillBox && d.x1 == 790 && d.y1 == 10 && d.fill == 13) ++seen["questionnaire"];
    if (d.op == Op::kText && d.x1 == 30 && d.y1 == 20 && d.text == "Q") ++seen["library sample"];
    if (d.op == Op::kLine && d.pen == 10 && d.x1 == 1054) ++seen["example 1"];
    if (d.op == Op::kLine && d.pen == 10 && d.x1 == 1098) ++seen["example 2"];
    if (d.op == Op::kText && d.x1 == 30 && d.y1 == 30 && d.text == "教") ++seen["P213 Q1"];
    if (d.op == Op::kFillBox && d.x1 == 440 && d.y1 == 27 && d.fill == 3) ++seen["P216 Q1-3"];
    if (d.op == Op::kFillBox && d.x1 == 444 && d.y1 == 27 && d.fill == 3) ++seen["P216 Q4"];
    if (d.op == Op::kText && d.x1 == 80 && d.y1 == 90 && d.text == "黒") ++seen["P217 Q1"];
    if (d.op == Op::kFillBox && d.x1 == 720 && d.y1 == 30 && d.fill == 13) ++seen["P217 Q2"];
  });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 10) << "the keys seldom reached item 7";
  EXPECT_GT(waits, 10000) << "most keys should be spent at the scenes' key waits";
  for (const char* scene : {"questionnaire", "library sample", "example 1", "example 2", "P213 Q1",
                            "P216 Q1-3", "P216 Q4", "P217 Q1", "P217 Q2"})
    EXPECT_GT(seen[scene], 20) << scene;
}

}  // namespace
}  // namespace cw
