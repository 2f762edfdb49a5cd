// Corlith as a whole program on test backends: a walk through its menus that visits every answer
// of the first set and checks its key waits, and a long seeded run of random keys.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/keyboard.h"
#include "lessons/corlith/corlith.h"
#include "tests/ardwyn/screen.h"
#include "tests/corlith/walk_table.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The set menus erase the bottom band after every number they read.
bool is_band_erase(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 657 && d.x2 == 992 && d.y2 == 720;
}

bool is_panel(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.fill == 10;
}

// The set menu's line, by its first glyph.
bool is_set_line(const DrawCmd& d) {
  return d.op == Op::kText && d.x1 == 16 && d.y1 == 666;
}

// What was drawn after each number a set menu read, up to the next one.
std::vector<std::vector<DrawCmd>> after_each_set_choice(const std::vector<DrawCmd>& cmds) {
  std::vector<std::vector<DrawCmd>> parts;
  for (const DrawCmd& d : cmds) {
    if (is_band_erase(d))
      parts.emplace_back();
    else if (!parts.empty())
      parts.back().push_back(d);
  }
  return parts;
}

TEST(CorlithWalk, EveryAnswerAndTheEnd) {
  const test::WalkTable& table = corlith_walk::kTable;
  const test::ProgramWalk w = test::walk_program(table);
  test::expect_walk(table, w);

  // What follows each number a set menu reads: an answer, the line again after a number out of
  // range, or (10) the main menu and the next set's menu, the last time the end.
  struct Visit {
    std::string name;
    int key_waits;
    int page_clears;
    int lines;   // set-menu lines drawn after it (the next reading)
    int panels;  // main menus drawn
    bool answer;
  };
  std::vector<Visit> visits;
  for (const test::MenuChoice& m : test::menu_choices(table, w)) {
    if (m.scene)
      visits.push_back({m.name, m.scene->waits, m.scene->clears, 1, 0, m.scene->opens_scene});
    else
      visits.push_back({m.name, 0, 2, 1, 1, false});
  }
  // After the last set: the main menu, and the end.
  visits.back().page_clears = 1;
  visits.back().lines = 0;

  const auto parts = after_each_set_choice(w.cmds);
  ASSERT_EQ(parts.size(), visits.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE("visit " + std::to_string(i) + ": " + visits[i].name);
    int lines = 0, panels = 0;
    for (const DrawCmd& d : parts[i]) {
      lines += is_set_line(d);
      panels += is_panel(d);
    }
    EXPECT_EQ(test::count_key_waits(parts[i]), visits[i].key_waits);
    EXPECT_EQ(test::count_page_clears(parts[i]), visits[i].page_clears);
    EXPECT_EQ(lines, visits[i].lines);
    EXPECT_EQ(panels, visits[i].panels);
  }
  // Each answer's line follows its last text at once: no key wait after the last text.
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!visits[i].answer) continue;
    const auto& part = parts[i];
    size_t last_wait = 0, line = 0;
    for (size_t j = 0; j < part.size(); ++j) {
      if (part[j].op == Op::kFillBox && part[j].x1 == 96 && part[j].y1 == 657) last_wait = j;
      if (is_set_line(part[j])) line = j;
    }
    bool text_between = false;
    for (size_t j = last_wait; j < line; ++j)
      text_between |= part[j].op == Op::kText && part[j].y1 < 640;
    EXPECT_TRUE(text_between) << visits[i].name;
  }
}

TEST(CorlithRandomKeys, NeverTheErrorScreen) {
  // Mostly 1 and 2 at the main menu, opening either set, and 1 to 9 at a set's menu (3 ends the
  // program). A set menu is left by 10, which the short entries cannot type: now and then
  // an entry of 10 is put in.
  const uint32_t seed = test::random_seed(20261212);
  const std::vector<Text> random =
      test::random_keys(seed, test::random_key_count(), "0111122234567899");
  std::vector<Text> keys;
  std::mt19937 gen(7);
  for (const Text& k : random) {
    if (gen() % 160 == 0)
      for (const Text& key : {Text(1, key::kBackspace), Text("1"), Text("0"), Text(1, key::kEnter)})
        keys.push_back(key);
    keys.push_back(k);
  }
  int frames = 0, second_frames = 0, chords = 0, triangles = 0, second_pages = 0, caps = 0;
  const test::RandomRun run = test::run_random_keys(
      sj(corlith::kTitle), corlith::corlith_main_menu, keys, [&](const DrawCmd& d) {
        // The first set's page cell.
        // The page cell of either set; the second set's has border 3.
        if (d.op == Op::kFillBox && d.x2 - d.x1 == 256 && d.fill == 13) {
          ++frames;
          second_frames += d.color == 3;
        }
        if (d.op == Op::kCircle && d.r == 280) ++chords;
        // The second page of the sector-and-string answer; the sphere's outline without its cap.
        if (d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 0 && d.x2 == 600 && d.fill == 15)
          ++second_pages;
        if (d.op == Op::kCircle && d.r == 240 && d.start > d.end) ++caps;
        if (d.op == Op::kText && d.text == "D" && d.x1 == 972) ++triangles;
      });
  ASSERT_EQ(run.error_text, "") << "seed " << seed << ", after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached the main menu's item 3";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(frames, 300) << "the keys seldom reached the answers";
  EXPECT_GT(second_frames, 100) << "the keys seldom reached the second set's answers";
  EXPECT_GT(second_pages, 10) << "the keys seldom reached the second page of answer 8";
  EXPECT_GT(caps, 10) << "the keys seldom reached the cut-open sphere of answer 6";
  EXPECT_GT(chords, 20) << "the keys seldom reached answer 6";
  EXPECT_GT(triangles, 20) << "the keys seldom reached answer 4";
}

}  // namespace
}  // namespace cw
