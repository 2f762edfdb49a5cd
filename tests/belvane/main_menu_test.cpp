// Belvane's main menu: its screen, what each entry does, and the dispatch on the typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;

int count_panels(const Harness& h) {
  int n = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) n += d.fill == 10;
  return n;
}

// Full-width and half-width blanks are drawn as empty room: compare without them.
std::string without_blanks(std::string s) {
  for (const std::string blank : {"　", " "})
    for (size_t at; (at = s.find(blank)) != std::string::npos;) s.erase(at, blank.size());
  return s;
}

enum class Outcome {
  kEnds,            // the program ended, the key after the entry is left unread
  kRedraws,         // out of range: the menu drawn again at once
  kRedrawsViaItem,  // in range, the item's target (not built yet) returned: page cleared first
  kSummitItem,      // item 1 started on a cleared page
  kStartsItem,      // another built item started on a cleared page: its aims are drawn
};

struct MenuCase {
  std::string typed;
  Outcome outcome;
  const char* aims = "";  // kStartsItem: a text of the item's aims screen
};

void PrintTo(const MenuCase& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

constexpr const char* kSpecialAims = "三平方の定理を利用して、正三角形の高さと面積を求めよう。";
constexpr const char* kChordAims = "三平方の定理を利用して弦の長さを求めよう。";
constexpr const char* kSolidsAims = "三平方の定理を利用して空間のいろいろな長さを求めよう。";

class BelvaneMainMenuChoice : public ::testing::TestWithParam<MenuCase> {};

// After the entry one more key ("x") is queued: a program that ended leaves it unread; a menu
// drawn again and item 1's menu read it at their number prompts (where it is ignored).
TEST_P(BelvaneMainMenuChoice, EndsRedrawsOrStartsTheItem) {
  const MenuCase& k = GetParam();
  Harness h(k.typed + "{enter}x");
  h.c().TITLE_s = sj("Belvane");
  EXPECT_FALSE(test::run_until_keys_end([&] { belvane::belvane_main_menu(h.c()); }));
  const bool summit =
      h.joined_text().find("富士山の頂上から見わたせる範囲を調べよう。") != std::string::npos;
  const int clears = test::count_page_clears(h.cmds());
  switch (k.outcome) {
    case Outcome::kEnds:
      EXPECT_EQ(h.rec().script.remaining(), 1u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_EQ(clears, 1);
      // The prompt was erased before the end.
      EXPECT_TRUE(test::has_fill_box(h.cmds(), 816, 640, 1872, 690, 15));
      break;
    case Outcome::kRedraws:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 2);
      EXPECT_EQ(clears, 2);
      EXPECT_FALSE(summit);
      break;
    case Outcome::kRedrawsViaItem:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 2);
      EXPECT_EQ(clears, 3);
      EXPECT_FALSE(summit);
      break;
    case Outcome::kSummitItem:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_EQ(clears, 2);
      EXPECT_TRUE(summit);
      // Nothing of the menu is drawn after the page clear that starts the item.
      for (const DrawCmd& d : test::since_last_page_clear(h.cmds()))
        EXPECT_NE(d.fill, 10) << to_string(d);
      break;
    case Outcome::kStartsItem:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(h), 1);
      EXPECT_NE(h.joined_text().find(k.aims), std::string::npos);
      EXPECT_FALSE(summit);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Belvane, BelvaneMainMenuChoice,
    ::testing::Values(MenuCase{"6", Outcome::kEnds}, MenuCase{"6.0", Outcome::kEnds},
                      MenuCase{"12/2", Outcome::kEnds}, MenuCase{"0", Outcome::kRedraws},
                      MenuCase{"7", Outcome::kRedraws}, MenuCase{"-1", Outcome::kRedraws},
                      MenuCase{"", Outcome::kRedraws}, MenuCase{".9", Outcome::kRedraws},
                      MenuCase{"6.1", Outcome::kRedraws}, MenuCase{"3/0", Outcome::kRedraws},
                      MenuCase{"1", Outcome::kSummitItem},
                      // 10/2 passes the range test as 5; the dispatch reads 10: item 1.
                      MenuCase{"10/2", Outcome::kSummitItem},
                      // 5.5 passes the range test; its selector rounds to 6, no item: item 1.
                      MenuCase{"5.5", Outcome::kSummitItem},
                      MenuCase{"2", Outcome::kStartsItem, kSpecialAims},
                      MenuCase{"3", Outcome::kStartsItem, kChordAims},
                      // 3/2 is 1.5 but selects item 3.
                      MenuCase{"3/2", Outcome::kStartsItem, kChordAims},
                      MenuCase{"4", Outcome::kStartsItem, kSolidsAims},
                      // Items still to come draw the main menu again.
                      MenuCase{"5", Outcome::kRedrawsViaItem}));

// The range test reads the value, the dispatch the typed text.
TEST(BelvaneMainMenuDispatch, PicksTheTargetOfTheTypedTextsLeadingNumber) {
  struct Case {
    float value;
    const char* typed;
    int choice;  // the target's index, or the end / the redraw
  };
  const std::vector<Case> cases = {
      {6, "6", lesson::kEndProgram},
      {6, "12/2", lesson::kEndProgram},
      {1, "1", 0},
      {5, "10/2", 0},
      {1.5f, "3/2", 2},
      {2, "2", 1},
      {5, "5", 4},
      {2.5f, "2.5", 2},  // halves round away from zero
      {0, "", lesson::kRedrawMenu},
      {7, "7", lesson::kRedrawMenu},
      {-1, "-1", lesson::kRedrawMenu},
      {0.5f, "1/2", lesson::kRedrawMenu},
  };
  Harness h;
  for (const Case& k : cases) {
    h.c().AINP = k.value;
    h.c().AINP_s = k.typed;
    EXPECT_EQ(lesson::main_menu_choice(h.c(), belvane::main_menu_data()), k.choice) << k.typed;
  }
  EXPECT_EQ(belvane::main_menu_data().targets.at(0), &belvane::summit_view_item);
}

TEST(BelvaneMainMenu, DrawsPanelTitleItemsAndThePromptTwice) {
  Harness h("x");
  h.c().TITLE_s = sj("Belvane");
  test::run_until_keys_end([&] { belvane::belvane_main_menu(h.c()); });
  const auto& cmds = h.cmds();
  EXPECT_TRUE(test::has_fill_box(cmds, 0, 54, 1440, 900, 15));
  EXPECT_TRUE(test::is_page_clear(h.of(Op::kFillBox).at(1)));
  EXPECT_TRUE(test::has_fill_box(cmds, 22, 10, 1342, 610, 10)) << "the panel";

  struct Expect {
    double x, y;
    int colour;
    std::string text;
  };
  const std::vector<Expect> texts = {
      {264, 30, 15, "＜Belvane　メニュー＞"},
      {44, 120, 13, "1　富士山の頂上から見わたせる範囲は?"},
      {44, 180, 15, "2　正三角形、3辺の比"},
      {44, 240, 13, "3　弦、2点間の距離"},
      {44, 300, 15, "4　直方体,錐体"},
      {44, 360, 13, "5　P197 練習問題"},
      {44, 420, 15, "6　終了"},
  };
  for (const Expect& e : texts) {
    int colour = -1;
    const std::string got = without_blanks(test::text_at(cmds, e.x, e.y, &colour));
    EXPECT_EQ(got, without_blanks(e.text));
    EXPECT_EQ(colour, e.colour) << e.text;
  }
  // The prompt: drawn by the menu, then again by the number prompt, at (816, 648) in colour 0.
  int prompts = 0;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.x1 == 816 && d.y1 == 648) {
      ++prompts;
      EXPECT_EQ(d.color, 0);
    }
  EXPECT_EQ(prompts, 2);
}

}  // namespace
}  // namespace cw
