// Dravik's step player: what a table of steps draws, and where its key waits fall.
#include "lessons/dravik/steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "courseware/core/prompts.h"
#include "courseware/lesson/scene.h"
#include "tests/dravik/dravik_support.h"

namespace cw {
namespace {

using dravik::at;
using dravik::behind;
using dravik::key_wait;
using dravik::Shown;
using dravik::text;
using dravik_test::DravikHarness;

// The same texts written by hand, with Dravik's key wait where `wait` is set.
struct Written {
  // When set, the hand-written run calls wait_any_key before `draw`; an entry whose draw does
  // nothing stands for a bare key wait in the table.
  bool wait_before;
  std::function<void(Ctx&)> draw;
};

// Converts the literal with sj and writes it at (x, y) in `colour` through lesson::write_at.
void write(Ctx& c, double x, double y, int colour, const char* s) {
  lesson::write_at(c, x, y, colour, sj(s));
}

TEST(DravikSteps, AKeyWaitWheneverTheStepChangesCountedFromStepOne) {
  struct Case {
    const char* what;
    std::vector<Shown> pieces;
    int waits;
    std::vector<Written> same_as;
  };
  const auto a = [](Ctx& c) { write(c, 100, 200, 0, "A"); };
  const auto b_below = [](Ctx& c) { write(c, 100, 260, 3, "B"); };
  // Reads XI2 and YI1 only when it runs, after "A" has been written, so B lands where that write
  // left them, the place the table's behind() must match.
  const auto b_behind = [](Ctx& c) { write(c, c.XI2, c.YI1, 3, "B"); };
  const std::vector<Case> cases = {
      {"one step",
       {text(1, 0, at(100, 200), "A"), text(1, 3, at(100, 260), "B")},
       0,
       {{false, a}, {false, b_below}}},
      {"two steps",
       {text(1, 0, at(100, 200), "A"), text(2, 3, at(100, 260), "B")},
       1,
       {{false, a}, {true, b_below}}},
      {"a text behind the last, then one moved from its end",
       {text(1, 0, at(100, 200), "A"), text(1, 3, behind(), "B"), text(2, 5, behind(20, 20), "C")},
       1,
       {{false, a},
        {false, b_behind},
        {true, [](Ctx& c) { write(c, c.XI2 + 20, c.YI1 + 20, 5, "C"); }}}},
      {"a table from step 2 opens with a key wait",
       {text(2, 0, at(100, 200), "A"), text(3, 3, at(100, 260), "B")},
       2,
       {{true, a}, {true, b_below}}},
      {"a step skipped is one key wait",
       {text(1, 0, at(100, 200), "A"), text(3, 3, at(100, 260), "B")},
       1,
       {{false, a}, {true, b_below}}},
      {"a table ending on a key wait",
       {text(1, 0, at(100, 200), "A"), key_wait(2)},
       1,
       {{false, a}, {true, [](Ctx&) {}}}},
      {"key waits alone",
       {key_wait(2), key_wait(3)},
       2,
       {{true, [](Ctx&) {}}, {true, [](Ctx&) {}}}},
  };
  // Both harnesses queue four keys, more than any case waits for, so the keys left over count the
  // waits actually taken.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DravikHarness played("xxxx");
    // XI1 starts at 40 on both contexts so the played and hand-written runs begin from the same
    // state.
    played.c().XI1 = 40;
    dravik::show_steps(played.c(), k.pieces);
    DravikHarness by_hand("xxxx");
    by_hand.c().XI1 = 40;
    for (const Written& w : k.same_as) {
      if (w.wait_before) wait_any_key(by_hand.c());
      w.draw(by_hand.c());
    }
    EXPECT_EQ(dravik_test::key_waits(played.cmds()), k.waits);
    // Each wait takes one key: "two steps" waits once and leaves 3 of the 4.
    EXPECT_EQ(played.rec().script.remaining(), 4u - static_cast<size_t>(k.waits));
    // The dumps hold every draw and wait in order, so a wait placed one piece early or late fails
    // here even when the counts agree.
    EXPECT_EQ(played.dump(), by_hand.dump());
  }
}

}  // namespace
}  // namespace cw
