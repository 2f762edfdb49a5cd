// Ardwyn as a whole program on test backends: a walk through every menu item, and a long run of
// random keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "courseware/runtime/scripted.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

constexpr const char* kErrorText = "エラーが発生しました";

TEST(ArdwynWalk, EveryMenuItemAndBackToTheEnd) {
  // Item 1: goal, first picture, item menu 3 (redraw), ① with moves and Enter, ① again, ②.
  // Item 2 is left at once; item 3: its goal and menu, ⑦ back; item 4 draws the main menu
  // again; an out-of-range number too; 5 ends the program.
  const std::string keys =
      "1{enter}x3{enter}1{enter}x{left}{left}{up}{right}{down}{enter}1{enter}{enter}{enter}"
      "2{enter}7{enter}3{enter}7{enter}4{enter}9{enter}5{enter}x";
  test::Harness h(keys);
  run_program(h.c(), sj("Ardwyn"), ardwyn::ardwyn_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 5";
  EXPECT_EQ(h.joined_text().find(kErrorText), std::string::npos);
  int panels = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) panels += d.fill == 10;
  EXPECT_EQ(panels, 6);  // at start, after item 1, 2, 3, 4 and after 9
  int conclusions = 0;
  for (const DrawCmd& d : h.of(Op::kText)) conclusions += d.x1 == 680 && d.y1 == 562;
  EXPECT_EQ(conclusions, 2);
}

// A backend that keeps nothing: it watches the texts for the error screen and counts what is
// drawn between two key polls, so a loop that draws without ever polling is caught.
class WatchingBackend : public Backend {
 public:
  void draw(const DrawCmd& cmd) override {
    if (cmd.op == Op::kText && cmd.text.find(kErrorText) != std::string::npos)
      error_text += cmd.text;
    if (cmd.op == Op::kConnect && cmd.fill == 12) ++figures;  // square R: the intro's figure
    // The first glyph of a heading of item 2's scenes: the proofs and the textbook answers at
    // (36, 30), the practice at (72, 30), the statement at (108, 30).
    if (cmd.op == Op::kText && cmd.y1 == 30 && (cmd.x1 == 36 || cmd.x1 == 72 || cmd.x1 == 108))
      ++theorem_scenes;
    // The type label of a practice turn, "(" at (72, 90) or (725, 90).
    if (cmd.op == Op::kText && cmd.y1 == 90 && (cmd.x1 == 72 || cmd.x1 == 725) && cmd.text == "(")
      ++practice_turns;
    if (++since_poll > kMaxDrawsPerKey) throw std::runtime_error("drawing without polling");
  }
  void service() override {}
  void pump(KeyQueue& q, int wait_ms) override {
    since_poll = 0;
    script.pump(q, wait_ms);
  }
  void idle(int wait_ms) override {
    since_poll = 0;
    script.drop(wait_ms);
  }
  int64_t ticks_ms() override { return script.ticks(); }

  static constexpr int kMaxDrawsPerKey = 200000;
  ScriptedKeys script;
  std::string error_text;
  int since_poll = 0;
  int figures = 0;
  int theorem_scenes = 0;
  int practice_turns = 0;
};

std::vector<Text> random_keys(uint32_t seed, size_t n) {
  // Single keys of every kind, and now and then a short entry (Backspace, a digit, Enter) so that
  // the menus are left and entered often.
  const std::vector<Text> single = {"0",
                                    "1",
                                    "2",
                                    "3",
                                    "4",
                                    "5",
                                    "6",
                                    "7",
                                    "8",
                                    "9",
                                    "-",
                                    ".",
                                    "/",
                                    "a",
                                    "Z",
                                    " ",
                                    "q",
                                    Text(1, key::kEnter),
                                    Text(1, key::kBackspace),
                                    Text(1, key::kDelete),
                                    Text(1, key::kLeft),
                                    Text(1, key::kRight),
                                    Text(1, key::kUp),
                                    Text(1, key::kDown),
                                    Text(1, key::kLeft),
                                    Text(1, key::kRight),
                                    Text(1, key::kUp),
                                    Text(1, key::kDown),
                                    Text(1, key::kLeft),
                                    Text(1, key::kRight),
                                    Text(1, key::kUp),
                                    Text(1, key::kDown)};
  std::mt19937 gen(seed);
  std::vector<Text> keys;
  keys.reserve(n + 1);
  while (keys.size() < n) {
    if (gen() % 4 == 0) {
      keys.push_back(Text(1, key::kBackspace));
      // 1 opens the introduction and its scene, and ends a practice type; 2 opens the theorem, 7
      // leaves it and the converse.
      const std::string digits = "0111112222345677";
      keys.push_back(Text(1, digits[gen() % digits.size()]));
      keys.push_back(Text(1, key::kEnter));
    } else {
      keys.push_back(single[gen() % single.size()]);
    }
  }
  keys.resize(n);
  return keys;
}

TEST(ArdwynRandomKeys, NeverTheErrorScreen) {
  const size_t kKeys = 12000;  // items 1 to 3 share them
  const std::vector<Text> keys = random_keys(20240611, kKeys);
  size_t next = 0;
  int runs = 0, ended_by_menu = 0, figures = 0, theorem_scenes = 0, practice_turns = 0;
  // The program is started again whenever the keys end it (item 5), until every key is read.
  while (next < keys.size()) {
    auto backend = std::make_unique<WatchingBackend>();
    WatchingBackend* watch = backend.get();
    watch->script.set({keys.begin() + static_cast<std::ptrdiff_t>(next), keys.end()});
    Runtime rt(std::move(backend));
    auto c = std::make_unique<Ctx>(rt);
    ASSERT_NO_THROW(run_program(*c, sj("Ardwyn"), ardwyn::ardwyn_main_menu));
    ASSERT_EQ(watch->error_text, "") << "after key " << next + watch->script.consumed();
    ASSERT_GT(watch->script.consumed(), 0u);
    next += watch->script.consumed();
    ++runs;
    figures += watch->figures;
    theorem_scenes += watch->theorem_scenes;
    practice_turns += watch->practice_turns;
    ended_by_menu += watch->script.remaining() > 0;
  }
  EXPECT_GT(runs, 1) << "the keys never reached item 5";
  EXPECT_EQ(ended_by_menu, runs - 1);
  EXPECT_GT(figures, 200) << "the keys seldom reached the introduction's figure";
  EXPECT_GT(theorem_scenes, 100) << "the keys seldom reached the theorem's scenes";
  EXPECT_GT(practice_turns, 20) << "the keys seldom reached the theorem's practice";
  std::printf("runs %d, intro figures %d, theorem scenes %d, practice turns %d\n", runs, figures,
              theorem_scenes, practice_turns);
}

}  // namespace
}  // namespace cw
