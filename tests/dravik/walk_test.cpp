// Dravik as a whole program: its start-up, its main menu, a walk through every item and a long
// run of random keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "lessons/dravik/dravik.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// The main menu's panel, drawn once every time the menu is drawn.
int panels(test::Harness& h) {
  int n = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) n += d.fill == 10;
  return n;
}

TEST(DravikStart, GivesTheStartUpItsTitleArraysAndRoutines) {
  test::Harness h("7{enter}");
  Ctx& c = h.c();
  c.routines = Routines{};
  run_program(c, dravik::program());
  EXPECT_EQ(to_utf8(c.TITLE_s), "Dravik");
  EXPECT_EQ(c.routines, dravik::routines());
  struct Bound {
    const char* name;
    int got, want;
  };
  for (const Bound& b : {Bound{"F$()", c.F_s_a.bound(), 50}, Bound{"F()", c.F_a.bound(), 50},
                         Bound{"T$()", c.T_s_a.bound(), 50}, Bound{"T()", c.T_a.bound(), 50},
                         Bound{"U()", c.U_a.bound(), 320}, Bound{"V()", c.V_a.bound(), 90},
                         Bound{"Y$()", c.Y_s_a.bound(), -1}, Bound{"X$()", c.X_s_a.bound(), 20},
                         Bound{"HH()", c.HH_a.bound(), 10}, Bound{"SFU()", c.SFU_a.bound(), 23},
                         Bound{"X()", c.X_a.bound(), 40}})
    EXPECT_EQ(b.got, b.want) << b.name;
  EXPECT_THROW(c.Y_s_a(0), RuntimeError) << "Dravik has no Y$()";
  EXPECT_EQ(c.KAIX, 1056);
  EXPECT_EQ(c.KAIY, 648);
  EXPECT_EQ(c.SAIGO, 23);
}

TEST(DravikMainMenu, DrawsItsPanelTitleAndSevenItems) {
  test::Harness h("7{enter}");
  run_program(h.c(), dravik::program());
  const auto& cmds = h.cmds();
  EXPECT_EQ(panels(h), 1);
  bool panel = false;
  for (const DrawCmd& d : h.of(Op::kFillBox))
    panel |= d.x1 == 22 && d.y1 == 10 && d.x2 == 1342 && d.y2 == 610 && d.color == 15;
  EXPECT_TRUE(panel);
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 264, 30, &colour), "＜Dravik　メニュー＞");
  EXPECT_EQ(colour, 15);
  const char* items[] = {"1　標本調査", "2　母集団と標本", "3　標本調査の利用",
                         "4　ラモスク", "5　ペリドナ",     "6　",
                         "7　終了"};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(test::text_at(cmds, 44, 60 + 60 * k, &colour), items[k - 1]) << "item " << k;
    EXPECT_EQ(colour, k % 2 == 1 ? 13 : 15) << "item " << k;
  }
  // The prompt is written before the number prompt writes it again.
  EXPECT_EQ(dravik_test::lines_at(cmds, "番", 1056 - 240, 648), 2);
  // Dravik's run selects no face: the start-up face stays until the title's italic "a" leaves
  // "ゴシック".
  const auto texts = h.of(Op::kText);
  ASSERT_GT(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "＜");
  EXPECT_EQ(texts[0].font.face, "ｺﾞｼｯｸ");
  EXPECT_EQ(texts[2].font.face, "ｺﾞｼｯｸ");
  EXPECT_EQ(texts[3].text, "a");
  EXPECT_EQ(texts[3].font.face, "Times New Roman");
  EXPECT_TRUE(texts[3].font.italic);
  EXPECT_EQ(texts[4].font.face, "ゴシック");
}

TEST(DravikWalk, EveryMainMenuItemAndBackToTheEnd) {
  struct Case {
    std::string keys;
    int panels;
  };
  const Case cases[] = {
      // Every item comes back to the menu from its menu's last choice; 6 always draws it again,
      // and so does a number out of range; 7 ends the program.
      {"1{enter}8{enter}2{enter}4{enter}3{enter}6{enter}4{enter}3{enter}5{enter}3{enter}6{enter}"
       "7{enter}x",
       7},
      {"0{enter}8{enter}-1{enter}{enter}7{enter}x", 5},
      // Any entry whose value is 7 ends it.
      {"14/2{enter}x", 1},
  };
  for (const Case& k : cases) {
    test::Harness h(k.keys);
    run_program(h.c(), dravik::program());
    EXPECT_EQ(h.rec().script.remaining(), 1u) << k.keys << ": the program did not end at item 7";
    EXPECT_EQ(panels(h), k.panels) << k.keys;
    EXPECT_EQ(dravik_test::key_waits(h.cmds()), 0) << k.keys;
    EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos) << k.keys;
  }
}

TEST(DravikRandomKeys, NeverTheErrorScreenNorAHang) {
  const std::vector<Text> keys = test::random_keys(20261212, 6000, "1234566778");
  const test::RandomRun run = test::run_random_keys(dravik::program(), keys);
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 10) << "the keys seldom reached item 7";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
}

}  // namespace
}  // namespace cw
