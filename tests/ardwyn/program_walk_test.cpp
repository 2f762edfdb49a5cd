// Ardwyn as a teacher meets it: every scene of every item reached through the menus from the
// start of the program, each with the key waits its lesson gives it, and the program ended at
// the main menu's last item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/ardwyn/walk_table.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using ardwyn_walk::kItems;
using ardwyn_walk::kScenes;

// The keys from the main menu into the scene's item, the scene, and back out to the main menu.
std::string scene_keys(const test::WalkScene& s) {
  const test::WalkItem& item = kItems[s.item];
  return std::string(item.number) + "{enter}" + item.entry + s.choice + "{enter}" + s.keys +
         item.exit + "{enter}";
}

struct Walk {
  std::vector<DrawCmd> cmds;
  bool ended_at_item_5 = false;
};

// Runs Ardwyn on the recording backend with `keys`, then "5{enter}" at the main menu and one more
// key, which a program that ended there leaves unread.
Walk walk(const std::string& keys) {
  test::Harness h(keys + ardwyn_walk::kTable.end + "{enter}x");
  ardwyn_walk::kTable.run(h.c());
  return {h.cmds(), h.rec().script.remaining() == 1};
}

TEST(ArdwynProgramWalk, EachSceneThroughTheMenusWithItsKeyWaits) {
  for (const test::WalkScene& s : kScenes) {
    SCOPED_TRACE(s.name);
    const Walk w = walk(scene_keys(s));
    EXPECT_TRUE(w.ended_at_item_5) << "the keys did not lead back to the main menu";
    EXPECT_EQ(test::count_texts(w.cmds, test::kErrorText), 0);
    EXPECT_EQ(test::count_key_waits(w.cmds), s.waits + kItems[s.item].entry_waits);
  }
}

// Every scene, one after another, each item entered once from the main menu: the pictures
// follow each other under the item menus, each with its key waits, and the program ends where it
// should.
TEST(ArdwynProgramWalk, EverySceneInOneRun) {
  const test::ProgramWalk w = test::walk_program(ardwyn_walk::kTable);
  test::expect_walk(ardwyn_walk::kTable, w);
  int panels = 0;
  for (const DrawCmd& d : w.cmds) panels += d.op == Op::kFillBox && d.fill == 10;
  EXPECT_EQ(panels, w.items + 1);
}

// --- random keys over the whole program

// What a random run reached: each item's menu line drawn (the glyph that only that line has),
// the introduction's figure, and each answer of item 4 (its number cell's digit).
struct Reached {
  int intro_figures = 0;
  int menus[4] = {};
  int answers[3] = {};
  int key_waits = 0;
  int next_step_prompts = 0;
};

void count_reached(Reached& r, const DrawCmd& d) {
  if (d.op == Op::kConnect && d.fill == 12) ++r.intro_figures;  // square R
  if (d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 657 && d.x2 == 400 && d.fill == 4)
    ++r.key_waits;
  if (d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.x2 == 400 && d.fill == 12)
    ++r.next_step_prompts;
  if (d.op != Op::kText) return;
  if (d.y1 == 666) {
    const char* marks[4] = {"操", "別", "導", "Ｐ"};  // ①操作, ②別証, ①導入課題, Ｐ１８７
    for (int i = 0; i < 4; ++i) r.menus[i] += d.text == marks[i];
  }
  if (d.y1 == 30 && d.x1 == 443 && d.color == 13 && d.text.size() == 1 && d.text[0] >= '1' &&
      d.text[0] <= '3')
    ++r.answers[d.text[0] - '1'];
}

// 100,000 seeded keys of every kind (CW_RANDOM_KEYS and CW_RANDOM_SEED change the count and seed);
// the entries' digits weight the walk so that every item and every scene is reached many times (1
// to 4 enter the items, 5 ends and the run starts again, 6 and 7 reach the last scenes and leave
// items 2 and 3).
TEST(ArdwynRandomKeys, WholeProgramNeverTheErrorScreenNorAHang) {
  const uint32_t seed = test::random_seed(20261212);
  const std::vector<Text> keys =
      test::random_keys(seed, test::random_key_count(), "0111222333344445667777");
  Reached r;
  const test::RandomRun run =
      test::run_random_keys(sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu, keys,
                            [&r](const DrawCmd& d) { count_reached(r, d); });
  ASSERT_EQ(run.error_text, "") << "seed " << seed << ", after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(run.runs, 10) << "the keys seldom reached the main menu's last item";
  EXPECT_GT(r.intro_figures, 200) << "the introduction's figure";
  for (int i = 0; i < 4; ++i) EXPECT_GT(r.menus[i], 300) << "item " << i + 1 << "'s menu";
  for (int i = 0; i < 3; ++i) EXPECT_GT(r.answers[i], 50) << "answer " << i + 1 << " of item 4";
  EXPECT_GT(r.key_waits, 10000);
  EXPECT_GT(r.next_step_prompts, 2000);
}

}  // namespace
}  // namespace cw
