// Ardwyn as a teacher meets it: every scene of every item reached through the menus from the
// start of the program, each with the key waits its lesson gives it, and the program ended at
// the main menu's last item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// An item of the main menu: the number that starts it, the keys its entry reads before its menu
// (the introduction's goal screen waits for a key), those waits, and the choice that leaves it.
struct ItemKeys {
  const char* number;
  const char* entry;
  int entry_waits;
  const char* exit;
};

const ItemKeys kItems[] = {
    {"1", "x", 1, "2"},  // the introduction
    {"2", "", 0, "7"},   // the theorem
    {"3", "", 0, "7"},   // the converse
    {"4", "", 0, "4"},   // the practice problems of page 187
};

// A scene: its item (index into kItems), its choice in the item menu, the keys it reads (a key
// per key wait, "1{enter}" at a practice's next-step prompt, the arrows and Enter of the
// reshaping scene) and its key waits.
struct SceneRow {
  const char* scene;
  int item;
  const char* choice;
  const char* keys;
  int waits;
};

const SceneRow kScenes[] = {
    // The reshaping reads its own keys: its prompt is not a key wait.
    {"reshape_triangle_scene", 0, "1", "x{left}{left}{up}{enter}", 0},
    {"first_proof_scene", 1, "1", "xxxxxxxx", 8},
    {"second_proof_scene", 1, "2", "xxxxxx", 6},
    {"theorem_statement_scene", 1, "3", "xx", 2},
    // One turn of each of the four types: three key waits and the next-step prompt.
    {"theorem_practice_scene", 1, "4", "xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}", 12},
    {"textbook_question1_scene", 1, "5", "xxxx", 4},
    {"textbook_question2_scene", 1, "6", "xxxxx", 5},
    // One pair: a key wait before the answer, the prompt, then two waits in the explanation.
    {"congruence_task_scene", 2, "1", "x1{enter}xx", 3},
    {"converse_statement_scene", 2, "2", "", 0},
    {"converse_proof_scene", 2, "3", "xxxxxxx", 7},
    {"converse_right_triangle_practice", 2, "4", "xxxxx1{enter}", 5},
    {"converse_q4_answers", 2, "5", "", 0},
    {"square_sum_construction", 2, "6", "xxxxxxxx", 8},
    {"exercise1_answers", 3, "1", "xxxxx", 5},
    {"exercise2_answer", 3, "2", "xxxx", 4},
    {"exercise3_answers", 3, "3", "xxxxx", 5},
};

// The keys from the main menu into the scene's item, the scene, and back out to the main menu.
std::string scene_keys(const SceneRow& s) {
  const ItemKeys& item = kItems[s.item];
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
  test::Harness h(keys + "5{enter}x");
  run_program(h.c(), sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  return {h.cmds(), h.rec().script.remaining() == 1};
}

TEST(ArdwynProgramWalk, EachSceneThroughTheMenusWithItsKeyWaits) {
  for (const SceneRow& s : kScenes) {
    SCOPED_TRACE(s.scene);
    const Walk w = walk(scene_keys(s));
    EXPECT_TRUE(w.ended_at_item_5) << "the keys did not lead back to the main menu";
    EXPECT_EQ(test::count_texts(w.cmds, test::kErrorText), 0);
    EXPECT_EQ(test::count_key_waits(w.cmds), s.waits + kItems[s.item].entry_waits);
  }
}

// Every scene, one after another, each item entered once from the main menu: the pictures
// follow each other under the item menus, and the program ends where it should.
TEST(ArdwynProgramWalk, EverySceneInOneRun) {
  std::string keys;
  int waits = 0, items_entered = 0;
  int current = -1;
  for (const SceneRow& s : kScenes) {
    const ItemKeys& item = kItems[s.item];
    if (s.item != current) {
      if (current >= 0) keys += std::string(kItems[current].exit) + "{enter}";
      keys += std::string(item.number) + "{enter}" + item.entry;
      waits += item.entry_waits;
      ++items_entered;
      current = s.item;
    }
    keys += std::string(s.choice) + "{enter}" + s.keys;
    waits += s.waits;
  }
  keys += std::string(kItems[current].exit) + "{enter}";
  const Walk w = walk(keys);
  EXPECT_TRUE(w.ended_at_item_5);
  EXPECT_EQ(test::count_texts(w.cmds, test::kErrorText), 0);
  EXPECT_EQ(test::count_key_waits(w.cmds), waits);
  int panels = 0;
  for (const DrawCmd& d : w.cmds) panels += d.op == Op::kFillBox && d.fill == 10;
  EXPECT_EQ(panels, items_entered + 1);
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

// 100,000 seeded keys of every kind; the entries' digits weight the walk so that every item and
// every scene is reached many times (1 to 4 enter the items, 5 ends and the run starts again, 6
// and 7 reach the last scenes and leave items 2 and 3).
TEST(ArdwynRandomKeys, WholeProgramNeverTheErrorScreenNorAHang) {
  const std::vector<Text> keys = test::random_keys(20261212, 100000, "0111222333344445667777");
  Reached r;
  const test::RandomRun run =
      test::run_random_keys(sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu, keys,
                            [&r](const DrawCmd& d) { count_reached(r, d); });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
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
