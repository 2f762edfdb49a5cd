/*
 * Plans, runs and checks one scripted tour of a program. walk_plan turns a WalkTable into ordered
 * steps, each with the keys it types. walk_program queues every step's keys on a Harness, runs the
 * program once while noting how many commands had been drawn when each key was read, and cuts the
 * recording into one slice per step. expect_walk compares those slices with the table's counts,
 * and menu_choices and walk_summary read the same steps and totals. The rows of each item must
 * stay together in the table, because walk_plan enters an item again whenever the item index
 * changes.
 */
#include "tests/support/program_walk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ardwyn/screen.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace cw::test {
namespace {

std::string choice(const char* number) {
  // Every menu number is confirmed with {enter}: "3" becomes "3{enter}".
  return std::string(number) + "{enter}";
}

}  // namespace

std::vector<WalkStep> walk_plan(const WalkTable& t) {
  std::vector<WalkStep> steps;
  auto add = [&steps](WalkStep::Kind kind, int index, std::string keys) {
    steps.push_back({kind, index, std::move(keys), {}});
  };
  // opening must not be null; an empty one adds no step.
  if (*t.opening) add(WalkStep::kOpening, -1, t.opening);
  // -1 until the first scene, while no item is open.
  int item = -1;
  for (size_t i = 0; i < t.scenes.size(); ++i) {
    const WalkScene& s = t.scenes[i];
    // Example: scenes of items 0, 0 and 1 give entry 0, scene 0, scene 1, exit 0, entry 1, scene
    // 2, exit 1 and then the end.
    if (s.item != item) {
      if (item >= 0) add(WalkStep::kExit, item, choice(t.items[item].exit));
      item = s.item;
      add(WalkStep::kEntry, item, choice(t.items[item].number) + t.items[item].entry);
    }
    add(WalkStep::kScene, static_cast<int>(i), choice(s.choice) + s.keys);
  }
  // The last item is left before the main menu's end choice; a table with no scenes has no item to
  // leave.
  if (item >= 0) add(WalkStep::kExit, item, choice(t.items[item].exit));
  add(WalkStep::kEnd, -1, choice(t.end));
  return steps;
}

ProgramWalk walk_program(const WalkTable& t) {
  ProgramWalk w;
  w.steps = walk_plan(t);
  Harness h;
  std::vector<size_t> first_keys;  // each step's first key in the script
  for (const WalkStep& s : w.steps) {
    // No key has been read before the run, so the count of keys queued so far is the index of this
    // step's first key.
    first_keys.push_back(h.rec().script.remaining());
    h.keys(s.keys);
  }
  // One key past the end: a program that stopped at its end choice leaves this as its only unread
  // key.
  h.keys("x");
  // How much had been drawn when each key was read.
  std::vector<size_t> drawn_at;
  // drawn_at[k] is the command count when key k was read, so whatever key k caused is drawn from
  // there on.
  h.rec().script.on_key([&](size_t) { drawn_at.push_back(h.cmds().size()); });
  t.run(h.c());
  // Cleared because the hook refers to this function's locals.
  h.rec().script.on_key({});
  w.cmds = h.cmds();
  w.ended_at_main_menu = h.rec().script.remaining() == 1;
  auto drawn_before = [&](size_t step) {
    // A step whose first key was never read, and the position after the last step, both reach to
    // the end of the recording.
    if (step >= first_keys.size() || first_keys[step] >= drawn_at.size()) return w.cmds.size();
    return drawn_at[first_keys[step]];
  };
  for (size_t i = 0; i < w.steps.size(); ++i) {
    // Commands drawn before the first key was read fall into no step.
    const size_t from = drawn_before(i), to = drawn_before(i + 1);
    w.steps[i].cmds.assign(w.cmds.begin() + static_cast<std::ptrdiff_t>(from),
                           w.cmds.begin() + static_cast<std::ptrdiff_t>(std::max(from, to)));
    // An item or a scene counts once the program has read the key that opens it.
    if (first_keys[i] >= drawn_at.size()) continue;
    w.items += w.steps[i].kind == WalkStep::kEntry;
    w.scenes += w.steps[i].kind == WalkStep::kScene &&
                t.scenes[static_cast<size_t>(w.steps[i].index)].opens_scene;
  }
  // Counted over the whole recording, so a wait drawn before the first key was read counts here
  // but in no step.
  w.key_waits = t.key_waits(w.cmds);
  return w;
}

std::vector<MenuChoice> menu_choices(const WalkTable& t, const ProgramWalk& w) {
  std::vector<MenuChoice> out;
  for (const WalkStep& s : w.steps) {
    // Only scene and exit steps use the index, each in its own table; the other kinds are never
    // looked up.
    const size_t i = static_cast<size_t>(s.index);
    if (s.kind == WalkStep::kScene) out.push_back({t.scenes[i].name, &t.scenes[i]});
    if (s.kind == WalkStep::kExit)
      out.push_back({std::string("leaving ") + t.items[i].name, nullptr});
  }
  return out;
}

void expect_walk(const WalkTable& t, const ProgramWalk& w) {
  SCOPED_TRACE(t.program);
  EXPECT_TRUE(w.ended_at_main_menu) << "the program did not end at the main menu";
  EXPECT_EQ(count_texts(w.cmds, kErrorText), 0) << "the error screen";
  int want_total = 0;
  for (const WalkStep& s : w.steps) {
    int waits = 0, prompts = 0;
    // Opening and end steps are named by their keys.
    std::string name = s.keys;
    if (s.kind == WalkStep::kEntry) {
      // Entry waits come from the item; exits and the main-menu steps expect none.
      waits = t.items[static_cast<size_t>(s.index)].entry_waits;
      name = std::string("entering ") + t.items[static_cast<size_t>(s.index)].name;
    } else if (s.kind == WalkStep::kExit) {
      name = std::string("leaving ") + t.items[static_cast<size_t>(s.index)].name;
    } else if (s.kind == WalkStep::kScene) {
      const WalkScene& row = t.scenes[static_cast<size_t>(s.index)];
      waits = row.waits;
      prompts = row.prompts;
      name = row.name;
      // Page clears are checked only for scene steps.
      EXPECT_EQ(count_page_clears(s.cmds), row.clears) << name << ": page clears";
    }
    SCOPED_TRACE(name);
    EXPECT_EQ(t.key_waits(s.cmds), waits) << "key waits";
    // A table with no prompt counter skips the prompt check.
    if (t.prompts) {
      EXPECT_EQ(t.prompts(s.cmds), prompts) << "next-step prompts";
    }
    want_total += waits;
  }
  // The whole run must show exactly the waits the table gives, so none may appear outside the
  // steps.
  EXPECT_EQ(w.key_waits, want_total);
  // Every item entered, every scene opened.
  int scenes = 0;
  for (const WalkScene& row : t.scenes) scenes += row.opens_scene;
  // Every item must be entered, and walk_program counts an item only when its number was read.
  EXPECT_EQ(w.items, static_cast<int>(t.items.size()));
  EXPECT_EQ(w.scenes, scenes);
}

std::string walk_summary(const WalkTable& t, const ProgramWalk& w) {
  return std::string("product walk: ") + t.program + " " + std::to_string(w.items) + " items, " +
         std::to_string(w.scenes) + " scenes, " + std::to_string(w.key_waits) + " key waits, " +
         (w.ended_at_main_menu ? "ended at the main menu" : "did not end at the main menu");
}

}  // namespace cw::test
