// Ardwyn as a whole program on test backends: a walk through every menu item, and a long run of
// random keys.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "courseware/runtime/scripted.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// An item-2 scene as the walk sees it: the first glyph of its heading, its key waits and its
// next-step prompts.
struct SceneVisit {
  std::string heading;
  int waits, prompts;
  bool operator==(const SceneVisit&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SceneVisit& v) {
  return os << v.heading << " " << v.waits << "/" << v.prompts;
}

// Each scene clears the page first: the parts of the drawing between page clears that hold an
// item-2 heading at (36, 30), (72, 30) or (108, 30).
std::vector<SceneVisit> theorem_visits(const std::vector<DrawCmd>& cmds) {
  std::vector<SceneVisit> out;
  for (const auto& part : test::split_at_page_clears(cmds)) {
    for (const DrawCmd& d : part) {
      if (d.op == Op::kText && d.y1 == 30 && (d.x1 == 36 || d.x1 == 72 || d.x1 == 108)) {
        out.push_back({d.text, test::count_key_waits(part), test::count_next_step_prompts(part)});
        break;
      }
    }
  }
  return out;
}

TEST(ArdwynWalk, EveryMenuItemAndBackToTheEnd) {
  // Item 1: goal, first picture, item menu 3 (redraw), ① with moves and Enter, ① again, ②.
  // Item 2: 0 (redraw), every scene with its key waits (the second proof as 4/2, the practice
  // with a second turn of type (1)), the first proof again, and back with 14/2.
  // Item 3 is left at once; item 4 draws the main menu again; an out-of-range number too; 5
  // ends the program.
  const std::string keys =
      "1{enter}x3{enter}1{enter}x{left}{left}{up}{right}{down}{enter}1{enter}{enter}{enter}2{enter}"
      "2{enter}0{enter}1{enter}xxxxxxxx4/2{enter}xxxxxx3{enter}xx"
      "4{enter}xxx0{enter}xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}"
      "5{enter}xxxx6{enter}xxxxx1{enter}xxxxxxxx14/2{enter}"
      "3{enter}7{enter}4{enter}9{enter}5{enter}x";
  test::Harness h(keys);
  run_program(h.c(), sj("Ardwyn"), ardwyn::ardwyn_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 5";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);
  int panels = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) panels += d.fill == 10;
  EXPECT_EQ(panels, 6);  // at start, after item 1, 2, 3, 4 and after 9
  int conclusions = 0;
  for (const DrawCmd& d : h.of(Op::kText)) conclusions += d.x1 == 680 && d.y1 == 562;
  EXPECT_EQ(conclusions, 2);
  // Item 2's scenes in the order visited, each with its key waits and prompts.
  const std::vector<SceneVisit> want = {
      {"直", 8, 0}, {"別", 6, 0}, {"<", 2, 0},  {"問", 15, 5},
      {"教", 4, 0}, {"教", 5, 0}, {"直", 8, 0},
  };
  EXPECT_EQ(theorem_visits(h.cmds()), want);
  int goals = 0, lines = 0;
  for (const DrawCmd& d : h.of(Op::kText)) {
    goals += d.x1 == 44 && d.y1 == 305 && d.text == "1";
    lines += d.x1 == 32 && d.y1 == 666 && d.text == "①" && d.color == 0;
  }
  EXPECT_EQ(goals, 2);  // item 2's goal once, item 3's once
  // Item 2's menu line: on entry, after 0, after each of the seven scenes.
  EXPECT_GE(lines, 9);
}

TEST(ArdwynRandomKeys, NeverTheErrorScreen) {
  // 1 opens the introduction and its scene, and ends a practice type; 2 opens the theorem, 7
  // leaves it and the converse. Items 1 to 3 share the keys.
  const std::vector<Text> keys = test::random_keys(20240611, 12000, "0111112222345677");
  int figures = 0, practice_turns = 0;
  std::map<std::string, int> theorem_scenes;  // by the first glyph of their heading
  const test::RandomRun run =
      test::run_random_keys(sj("Ardwyn"), ardwyn::ardwyn_main_menu, keys, [&](const DrawCmd& d) {
        if (d.op == Op::kConnect && d.fill == 12) ++figures;  // square R: the intro's figure
        // The first glyph of a heading of item 2's scenes: the proofs and the textbook answers
        // at (36, 30), the practice at (72, 30), the statement at (108, 30).
        if (d.op == Op::kText && d.y1 == 30 && (d.x1 == 36 || d.x1 == 72 || d.x1 == 108))
          ++theorem_scenes[d.text];
        // The type label of a practice turn, "(" at (72, 90) or (725, 90).
        if (d.op == Op::kText && d.y1 == 90 && (d.x1 == 72 || d.x1 == 725) && d.text == "(")
          ++practice_turns;
      });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 5";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(figures, 200) << "the keys seldom reached the introduction's figure";
  // Every scene of item 2: the first proof, the second, the statement, the practice and the
  // textbook answers (both start with "教").
  int visits = 0;
  for (const char* heading : {"直", "別", "<", "問", "教"}) {
    EXPECT_GT(theorem_scenes[heading], 5) << heading;
    visits += theorem_scenes[heading];
  }
  EXPECT_GT(visits, 100) << "the keys seldom reached the theorem's scenes";
  EXPECT_GT(practice_turns, 20) << "the keys seldom reached the theorem's practice";
}

}  // namespace
}  // namespace cw
