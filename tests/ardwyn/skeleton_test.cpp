// The lesson skeleton with Ardwyn's data: main menu, item menu, goal screen.
#include "courseware/lesson/skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

using test::count_page_clears;
using test::Harness;
using test::text_at;

// Fill boxes of the main-menu panel (fill 10).
int count_panels(const Harness& h) {
  int n = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) n += d.fill == 10;
  return n;
}

// --- the main menu's choice table ------------------------------------------------------------

enum class Outcome { kEnds, kRedraws, kIntro, kTheorem, kConverse, kExercises };

struct MenuCase {
  std::string typed;
  Outcome outcome;
};

void PrintTo(const MenuCase& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

class MainMenuChoice : public ::testing::TestWithParam<MenuCase> {};

// After the entry one more key ("x") is queued: a program that ended leaves it unread; a menu
// drawn again reads it at its prompt; item 1 reads it at its goal screen's key wait.
TEST_P(MainMenuChoice, EndsRedrawsOrStartsTheItem) {
  const MenuCase& k = GetParam();
  Harness h(k.typed + "{enter}x");
  h.c().TITLE_s = sj("Ardwyn");
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::ardwyn_main_menu(h.c()); }));
  bool intro = h.joined_text().find("めあて") != std::string::npos;
  bool theorem = h.joined_text().find("三平方の定理を証明しよう") != std::string::npos;
  switch (k.outcome) {
    case Outcome::kEnds:
      EXPECT_EQ(h.rec().script.remaining(), 1u);
      EXPECT_EQ(count_panels(h), 1);
      break;
    case Outcome::kRedraws:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 2);
      EXPECT_FALSE(intro);
      break;
    case Outcome::kIntro:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_TRUE(intro);
      EXPECT_FALSE(theorem);
      break;
    case Outcome::kTheorem:
      // The goal screen, then the item menu reads the key.
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_TRUE(theorem);
      break;
    case Outcome::kConverse:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_NE(h.joined_text().find("三平方の定理の逆を考えよう"), std::string::npos);
      break;
    case Outcome::kExercises:
      // No goal screen: the item menu's line at once, and its number field reads the key.
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_FALSE(intro);
      EXPECT_EQ(text_at(h.cmds(), 16, 666), "Ｐ１８７（練習問題）の解答　①～③解答　　　④終了");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ardwyn, MainMenuChoice,
    ::testing::Values(MenuCase{"5", Outcome::kEnds}, MenuCase{"5.0", Outcome::kEnds},
                      MenuCase{"10/2", Outcome::kEnds}, MenuCase{"0", Outcome::kRedraws},
                      MenuCase{"-1", Outcome::kRedraws}, MenuCase{"6", Outcome::kRedraws},
                      MenuCase{"0.5", Outcome::kRedraws}, MenuCase{"", Outcome::kRedraws},
                      MenuCase{"3/0", Outcome::kRedraws}, MenuCase{"1", Outcome::kIntro},
                      MenuCase{"1.4", Outcome::kIntro},
                      // 4.6 passes the range test; its selector rounds to 5,
                      // which has no target: item 1.
                      MenuCase{"4.6", Outcome::kIntro}, MenuCase{"2", Outcome::kTheorem},
                      MenuCase{"2.4", Outcome::kTheorem}, MenuCase{"3", Outcome::kConverse},
                      MenuCase{"4", Outcome::kExercises},
                      // 8/2 is 4 for the range test, but the dispatch reads the 8: no
                      // target, item 1.
                      MenuCase{"8/2", Outcome::kIntro},
                      // 4.4 rounds to 4: the exercises.
                      MenuCase{"4.4", Outcome::kExercises}));

// The dispatch reads the typed text, the range test the value.
TEST(MainMenuDispatch, SelectorIsTheTypedTextsLeadingNumberRounded) {
  struct Case {
    float value;
    const char* typed;
    int choice;
  };
  const std::vector<Case> cases = {
      {5, "5", lesson::kEndProgram},
      {4.9f, "4.9", 0},  // rounds to 5: no target
      {1.5f, "3/2", 2},
      {2.5f, "2.5", 2},  // halves round away from zero
      {1.4f, "1.4", 0},
      {4, "4", 3},
      {0.99f, ".99", lesson::kRedrawMenu},
      {5.01f, "5.01", lesson::kRedrawMenu},
  };
  Harness h;
  for (const Case& k : cases) {
    h.c().AINP = k.value;
    h.c().AINP_s = k.typed;
    EXPECT_EQ(lesson::main_menu_choice(h.c(), ardwyn::main_menu_data()), k.choice) << k.typed;
  }
}

TEST(MainMenu, DrawsPanelTitleAndItems) {
  Harness h("x");
  h.c().TITLE_s = sj("Ardwyn");
  test::run_until_keys_end([&] { ardwyn::ardwyn_main_menu(h.c()); });
  const auto& cmds = h.cmds();
  EXPECT_TRUE(test::has_fill_box(cmds, 0, 54, 1440, 900, 15));
  EXPECT_TRUE(test::is_page_clear(h.of(Op::kFillBox).at(1)));
  bool panel = false;
  for (const DrawCmd& d : h.of(Op::kFillBox))
    panel |=
        d.x1 == 22 && d.y1 == 10 && d.x2 == 1342 && d.y2 == 610 && d.color == 15 && d.fill == 10;
  EXPECT_TRUE(panel);

  struct Expect {
    double x, y;
    int colour;
    std::string text;
  };
  const std::vector<Expect> texts = {
      {264, 30, 15, "＜Ardwyn　メニュー＞"},   {44, 120, 13, "1　導入"},
      {44, 180, 15, "2　三平方の定理"},        {44, 240, 13, "3　定理の逆"},
      {44, 300, 15, "4　P187(練習問題)"},      {44, 360, 13, "5　終了"},
      {816, 648, 0, "番号を入力して下さい。"},
  };
  for (const Expect& e : texts) {
    int colour = -1;
    std::string got = text_at(cmds, e.x, e.y, &colour);
    // draw_formula leaves a full-width blank as empty room: compare without it.
    std::string want = e.text;
    for (std::string blank = "　"; want.find(blank) != std::string::npos;)
      want.erase(want.find(blank), blank.size());
    for (std::string blank = "　"; got.find(blank) != std::string::npos;)
      got.erase(got.find(blank), blank.size());
    // The prompt's line goes on with the number field's label "入力".
    EXPECT_EQ(got.substr(0, want.size()), want) << "at " << e.x << "," << e.y;
    EXPECT_EQ(colour, e.colour) << e.text;
  }
}

TEST(MainMenu, ClearsThePageBeforeTheItemAndErasesThePrompt) {
  Harness h("1{enter}");
  h.c().TITLE_s = sj("Ardwyn");
  test::run_until_keys_end([&] { ardwyn::ardwyn_main_menu(h.c()); });
  // The prompt's erase box, then the page clear of the dispatch, then the goal screen's own.
  const auto boxes = h.of(Op::kFillBox);
  size_t erase = 0;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].x1 == 816 && boxes[i].y1 == 640 && boxes[i].x2 == 1872 && boxes[i].y2 == 690)
      erase = i;
  ASSERT_GT(erase, 0u);
  ASSERT_GT(boxes.size(), erase + 2);
  EXPECT_TRUE(test::is_page_clear(boxes[erase + 1]));
}

// --- the item menu -------------------------------------------------------------------------

std::vector<int> g_scenes_run;

template <int K>
void scene(Ctx&) {
  g_scenes_run.push_back(K);
}

const lesson::ItemMenu kSevenChoices{
    .line = " ①証明　②別証　③説明　④練習　⑤問１　⑥問２　⑦終了",
    .scenes = {scene<1>, scene<2>, scene<3>, scene<4>, scene<5>, scene<6>},
};

struct ItemMenuCase {
  std::string keys;
  std::vector<int> scenes;  // the scenes run, in order, before the menu returned
  int lines;                // how often the menu line was drawn
};

void PrintTo(const ItemMenuCase& k, std::ostream* os) {
  *os << '"' << k.keys << '"';
}

class ItemMenuRange : public ::testing::TestWithParam<ItemMenuCase> {};

TEST_P(ItemMenuRange, RunsScenesUntilTheLastChoice) {
  const ItemMenuCase& k = GetParam();
  g_scenes_run.clear();
  Harness h(k.keys);
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::item_menu(h.c(), kSevenChoices); }))
      << "the menu did not return";
  EXPECT_EQ(g_scenes_run, k.scenes);
  int lines = 0;
  for (const DrawCmd& d : h.of(Op::kText))
    lines += d.x1 == 32 && d.y1 == 666;  // after the blank's empty cell
  EXPECT_EQ(lines, k.lines);
  EXPECT_EQ(h.c().AINP, 10);
  EXPECT_EQ(h.rec().script.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    SevenChoices, ItemMenuRange,
    ::testing::Values(ItemMenuCase{"7{enter}", {}, 1},
                      ItemMenuCase{"0{enter}8{enter}{enter}-1{enter}7{enter}", {}, 5},
                      ItemMenuCase{"6.7{enter}", {}, 1},  // rounds to 7
                      ItemMenuCase{"1.2{enter}7{enter}", {1}, 2},
                      ItemMenuCase{".5{enter}7.4{enter}7{enter}", {}, 3},
                      ItemMenuCase{"6.4{enter}7{enter}", {6}, 2},
                      ItemMenuCase{"3{enter}3{enter}14/2{enter}", {3, 3}, 3},
                      ItemMenuCase{"1/0{enter}2{enter}6{enter}7{enter}", {2, 6}, 4}));

TEST(ItemMenu, KeepsTheChoiceInSentakuAndErasesTheBand) {
  g_scenes_run.clear();
  Harness h("4{enter}");
  EXPECT_FALSE(test::run_until_keys_end([&] { lesson::item_menu(h.c(), kSevenChoices); }));
  EXPECT_EQ(h.c().SENTAKU, 4);
  EXPECT_EQ(h.c().AINP, 10);
  EXPECT_EQ(g_scenes_run, std::vector<int>{4});
  EXPECT_TRUE(test::has_fill_box(h.cmds(), 0, 657, 992, 720, 15));
}

TEST(ItemMenu, UsesTheProgramsOwnBandEraseWhenGiven) {
  static int erased = 0;
  erased = 0;
  lesson::ItemMenu menu = kSevenChoices;
  menu.erase_band = [](Ctx&) { ++erased; };
  Harness h("0{enter}7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::item_menu(h.c(), menu); }));
  EXPECT_EQ(erased, 2);
  EXPECT_FALSE(test::has_fill_box(h.cmds(), 0, 657, 992, 720, 15));
}

// --- item entry and goal screen --------------------------------------------------------------

TEST(GoalScreen, WritesTheGoalsUnderTheHeadingAndMovesTheCursor) {
  Harness h;
  lesson::goal_screen(
      h.c(),
      {{"1 三平方の定理を証明しよう。"}, {"2 三平方の定理を使って、"}, {"問題を解こう。", 50}});
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(h.cmds(), 44, 305, &colour).substr(0, 1), "1");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(text_at(h.cmds(), 44, 370).substr(0, 1), "2");
  EXPECT_EQ(text_at(h.cmds(), 44, 420).substr(0, 3), "問");
  EXPECT_EQ(h.c().XI1, 44);
  EXPECT_EQ(h.c().YI1, 420);
  EXPECT_EQ(h.c().XI2, h.c().X);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 0);
  EXPECT_TRUE(h.of(Op::kCircle).empty()) << "no key wait";
}

TEST(ItemEntry, ShowsTheGoalOnceThenTheMenuAfterEveryScene) {
  g_scenes_run.clear();
  lesson::Item item{.goal = {{"1 三平方の定理を証明しよう。"}}, .menu = kSevenChoices};
  Harness h("1{enter}2{enter}7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::item_entry(h.c(), item); }));
  EXPECT_EQ(g_scenes_run, (std::vector<int>{1, 2}));
  int goals = 0;
  for (const DrawCmd& d : h.of(Op::kText)) goals += d.x1 == 44 && d.y1 == 240;
  EXPECT_EQ(goals, 1);
}

TEST(ItemEntry, WithoutGoalGoesStraightToTheMenu) {
  lesson::Item item{.goal = {}, .menu = kSevenChoices};
  Harness h("7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::item_entry(h.c(), item); }));
  EXPECT_TRUE(text_at(h.cmds(), 44, 240).empty());
}

}  // namespace
}  // namespace cw
