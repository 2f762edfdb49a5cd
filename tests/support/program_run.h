// Test support for whole programs: a seeded run of random keys through a program's menus that
// watches for the error screen and for drawing that never polls, and the count of key waits in
// what a recording shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/canvas.h"
#include "courseware/runtime/scripted.h"

namespace cw::test {

// The error screen's message (UTF-8, as recorded: the screen draws it as one text).
inline constexpr std::string_view kErrorText = "エラーが発生しました";

// How many times `needle` was drawn as (part of) one text command among `cmds`. (Plain glyph
// text, such as prompts, is drawn a glyph at a time: count those by their boxes.)
int count_texts(const std::vector<DrawCmd>& cmds, std::string_view needle);
// The key waits among `cmds`: how often wait_any_key's box (96, 657)-(400, 693) was drawn.
int count_key_waits(const std::vector<DrawCmd>& cmds);
// Next-step prompts: the first glyph of "次のステップは１を入力。" at (128, 648).
inline int count_next_step_prompts(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kText && d.x1 == 128 && d.y1 == 648 && d.text == "次";
  return n;
}

// The bottom band (0, 657)-(992, 720) erased: what an item menu does after every number it reads.
bool is_bottom_band_erase(const DrawCmd& d);
// The main menu's panel, a box filled with colour 10.
bool is_main_menu_panel(const DrawCmd& d);
// What was drawn after each command that `mark` picks, up to the next one (what comes before the
// first is left out): with is_bottom_band_erase, what followed each choice at an item menu.
std::vector<std::vector<DrawCmd>> parts_after(const std::vector<DrawCmd>& cmds,
                                              bool (*mark)(const DrawCmd&));

// A backend that keeps nothing: it watches the texts for the error screen and counts what is
// drawn between two key polls, so a loop that draws without ever polling is caught. `on_draw`
// (if set) sees every command, for a test's own counters.
class WatchingBackend : public Backend {
 public:
  void draw(const DrawCmd& cmd) override;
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
  std::function<void(const DrawCmd&)> on_draw;
};

// Seeded random keys: single keys of every kind a learner may press (digits, "-", ".", "/",
// letters, blank, Enter, Backspace, Delete and the arrows) and, one time in four, a short entry
// (Backspace, a digit from `entry_digits`, Enter), so that menus are left and entered often. The
// digits weight where the run goes: "011112223456" visits item 1 most.
std::vector<Text> random_keys(uint32_t seed, size_t n, std::string_view entry_digits);

// A whole-program random run's key count and seed: CW_RANDOM_KEYS and CW_RANDOM_SEED from the
// environment when they are set (a long run sets a million keys), else the defaults given. A
// value that is not a whole number (keys: up to 100,000,000) throws.
size_t random_key_count(size_t default_count = 100000);
uint32_t random_seed(uint32_t default_seed);

struct RandomRun {
  int runs = 0;           // program starts: the keys start it again whenever it ends
  int ended_by_menu = 0;  // runs that ended at the main menu's last item
  size_t keys_read = 0;
  std::string error_text;      // the error screen's text, if it was ever drawn
  size_t error_after_key = 0;  // how many keys had been read when it was
};

// Runs the program on the watching backend until every key is read, starting it again whenever
// it ends. Stops at the first error screen. A drawing loop that never polls throws.
RandomRun run_random_keys(const Text& title, MainMenu main_menu, const std::vector<Text>& keys,
                          const std::function<void(const DrawCmd&)>& on_draw = {});
// The same for a program that gives the start-up its own array bounds and routines.
RandomRun run_random_keys(const Program& program, const std::vector<Text>& keys,
                          const std::function<void(const DrawCmd&)>& on_draw = {});

}  // namespace cw::test
