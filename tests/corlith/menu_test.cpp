// Corlith's menus: the main menu's screen, its range test and dispatch, the two answer-set menus,
// and the answer frame of every answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "lessons/corlith/answer_frame.h"
#include "lessons/corlith/corlith.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using corlith::AnswerSet;
using test::Harness;

// Full-width and half-width blanks are drawn as empty room: compare without them.
std::string without_blanks(std::string s) {
  for (const std::string blank : {"　", " "})
    for (size_t at; (at = s.find(blank)) != std::string::npos;) s.erase(at, blank.size());
  return s;
}

int count_panels(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kFillBox && d.fill == 10;
  return n;
}

// A set menu's line, by its first glyph at (16, 666); which set by its name in the line (the line
// is drawn a glyph at a time).
int count_lines(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kText && d.x1 == 16 && d.y1 == 666;
  return n;
}
std::string line_glyphs(const std::vector<DrawCmd>& cmds) {
  return test::text_at(cmds, 16, 666);
}
constexpr const char* kFirstSetName = "ラモスク";
constexpr const char* kSecondSetName = "ペリドナ";

// The first set's page cell (answer 1's), drawn when its answer 1 starts.
bool answer_one_started(const std::vector<DrawCmd>& cmds) {
  return test::has_fill_box(cmds, 40, 30, 296, 78, 13) &&
         test::has_fill_box(cmds, 40, 90, 84, 138, 3);
}

enum class Main {
  kEnds,       // the program ended; the key after the entry is left unread
  kRedraws,    // out of range: the whole menu drawn again, nothing else
  kFirstSet,   // the page cleared and the first set's line drawn
  kSecondSet,  // the same with the second set's line
};

struct MainCase {
  std::string typed;
  Main outcome;
};
void PrintTo(const MainCase& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

class CorlithMainMenu : public ::testing::TestWithParam<MainCase> {};

TEST_P(CorlithMainMenu, EndsRedrawsOrOpensASet) {
  const MainCase& k = GetParam();
  Harness h(k.typed + "{enter}x");
  h.c().TITLE_s = sj(corlith::kTitle);
  EXPECT_FALSE(test::run_until_keys_end([&] { corlith::corlith_main_menu(h.c()); }));
  const auto& cmds = h.cmds();
  const std::string line = line_glyphs(cmds);
  switch (k.outcome) {
    case Main::kEnds:
      EXPECT_EQ(h.rec().script.remaining(), 1u);
      EXPECT_EQ(count_panels(cmds), 1);
      EXPECT_EQ(test::count_page_clears(cmds), 1);
      EXPECT_EQ(count_lines(cmds), 0);
      break;
    case Main::kRedraws:
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(cmds), 2);
      EXPECT_EQ(test::count_page_clears(cmds), 2);
      EXPECT_EQ(count_lines(cmds), 0);
      break;
    case Main::kFirstSet:
    case Main::kSecondSet: {
      EXPECT_EQ(h.rec().script.remaining(), 0u);
      EXPECT_EQ(count_panels(cmds), 1);
      // The menu's clears, then the one before the set.
      EXPECT_EQ(test::count_page_clears(cmds), 2);
      EXPECT_EQ(count_lines(cmds), 1);
      const bool first = k.outcome == Main::kFirstSet;
      EXPECT_NE(line.find(first ? kFirstSetName : kSecondSetName), std::string::npos) << line;
      // The set menu stands on the blank page: nothing of the panel after the last clear.
      EXPECT_EQ(count_panels(test::since_last_page_clear(cmds)), 0);
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corlith, CorlithMainMenu,
    ::testing::Values(MainCase{"3", Main::kEnds}, MainCase{"03", Main::kEnds},
                      MainCase{"3.0", Main::kEnds}, MainCase{"6/2", Main::kEnds},
                      MainCase{"0", Main::kRedraws}, MainCase{"4", Main::kRedraws},
                      MainCase{"", Main::kRedraws}, MainCase{"-1", Main::kRedraws},
                      MainCase{"3.01", Main::kRedraws}, MainCase{".5", Main::kRedraws},
                      // A zero denominator reads as an entry without a number.
                      MainCase{"1/0", Main::kRedraws}, MainCase{"1", Main::kFirstSet},
                      MainCase{"2", Main::kSecondSet}, MainCase{"02", Main::kSecondSet},
                      // 4/2 passes the range test as 2; the dispatch reads 4: no set, the first.
                      MainCase{"4/2", Main::kFirstSet},
                      // 2.5 passes; its selector rounds to 3, no set: the first.
                      MainCase{"2.5", Main::kFirstSet},
                      // 3/2 is 1.5 but selects 3: the first set.
                      MainCase{"3/2", Main::kFirstSet},
                      // 2/1 is 2 and selects 2.
                      MainCase{"2/1", Main::kSecondSet}));

TEST(CorlithMainMenu, DrawsPanelTitleItemsAndPrompt) {
  Harness h("x");
  h.c().TITLE_s = sj(corlith::kTitle);
  test::run_until_keys_end([&] { corlith::corlith_main_menu(h.c()); });
  const auto& cmds = h.cmds();
  EXPECT_TRUE(test::has_fill_box(cmds, 0, 54, 1440, 900, 15)) << "the work area";
  EXPECT_TRUE(test::is_page_clear(h.of(Op::kFillBox).at(1)));
  EXPECT_TRUE(test::has_fill_box(cmds, 22, 10, 1342, 610, 10)) << "the panel";
  for (const DrawCmd& d : h.of(Op::kFillBox))
    if (d.fill == 10) {
      EXPECT_EQ(d.color, 15) << "the panel's border";
      EXPECT_EQ(d.pen, 3) << "the pen start-up left";
    }

  struct Expect {
    double x, y;
    int colour;
    std::string glyphs;  // as drawn: blanks take room only
  };
  const std::vector<Expect> texts = {
      {264, 30, 15, "＜Corlith　メニュー＞"},
      {44, 120, 13, "1　P198(ラモスク)"},
      {44, 180, 15, "2　P200(ペリドナ)"},
      {44, 240, 13, "3　終了"},
  };
  for (const Expect& e : texts) {
    int colour = -1;
    const std::string got = without_blanks(test::text_at(cmds, e.x, e.y, &colour));
    EXPECT_EQ(got, without_blanks(e.glyphs));
    EXPECT_EQ(colour, e.colour) << e.glyphs;
  }
  // The prompt once, by the number prompt, at (816, 648) in colour 0.
  int prompts = 0;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.x1 == 816 && d.y1 == 648) {
      ++prompts;
      EXPECT_EQ(d.color, 0);
    }
  EXPECT_EQ(prompts, 1);
}

// After an answer the main menu's panel takes the answer's pen width for its border.
TEST(CorlithMainMenu, PanelBorderTakesThePenTheLastScreenLeft) {
  Harness h("1{enter}1{enter}xxxx10{enter}3{enter}x");
  run_program(h.c(), sj(corlith::kTitle), corlith::corlith_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u);
  std::vector<double> pens;
  for (const DrawCmd& d : h.of(Op::kFillBox))
    if (d.fill == 10) pens.push_back(d.pen);
  EXPECT_EQ(pens, (std::vector<double>{3, 5}));
}

enum class SetOutcome {
  kLineAgain,  // the line drawn again over the same picture; nothing cleared
  kMainMenu,   // back to the main menu, which clears the page
  kAnswerOne,  // the first set's answer 1 starts
  kSecondAnswerOne,  // the second set's answer 1 starts
};

struct SetCase {
  int set;  // 1 or 2, as typed at the main menu
  std::string typed;
  SetOutcome outcome;
};
void PrintTo(const SetCase& k, std::ostream* os) {
  *os << "set " << k.set << " \"" << k.typed << '"';
}

class CorlithSetMenu : public ::testing::TestWithParam<SetCase> {};

TEST_P(CorlithSetMenu, RunsAnAnswerReturnsOrDrawsTheLineAgain) {
  const SetCase& k = GetParam();
  Harness h(std::to_string(k.set) + "{enter}" + k.typed + "{enter}");
  test::run_until_keys_end(
      [&] { run_program(h.c(), sj(corlith::kTitle), corlith::corlith_main_menu); });
  const auto& cmds = h.cmds();
  // The bottom band erased after the number was read.
  EXPECT_TRUE(test::has_fill_box(cmds, 0, 657, 992, 720, 15));
  const std::string line = line_glyphs(cmds);
  EXPECT_NE(line.find(k.set == 1 ? kFirstSetName : kSecondSetName), std::string::npos) << line;
  switch (k.outcome) {
    case SetOutcome::kLineAgain:
      EXPECT_EQ(count_lines(cmds), 2);
      EXPECT_EQ(count_panels(cmds), 1);
      EXPECT_EQ(test::count_page_clears(cmds), 2);
      EXPECT_FALSE(answer_one_started(cmds));
      break;
    case SetOutcome::kMainMenu:
      EXPECT_EQ(count_lines(cmds), 1);
      EXPECT_EQ(count_panels(cmds), 2);
      EXPECT_TRUE(test::has_fill_box(test::since_last_page_clear(cmds), 22, 10, 1342, 610, 10));
      break;
    case SetOutcome::kAnswerOne:
      EXPECT_EQ(count_lines(cmds), 1);
      EXPECT_EQ(count_panels(cmds), 1);
      EXPECT_TRUE(answer_one_started(cmds));
      break;
    case SetOutcome::kSecondAnswerOne:
      EXPECT_EQ(count_lines(cmds), 1);
      EXPECT_EQ(count_panels(cmds), 1);
      // Its page cell at (30, 20).
      EXPECT_TRUE(test::has_fill_box(cmds, 30, 20, 286, 68, 13));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corlith, CorlithSetMenu,
    ::testing::Values(
        SetCase{1, "0", SetOutcome::kLineAgain}, SetCase{1, "11", SetOutcome::kLineAgain},
        SetCase{1, "", SetOutcome::kLineAgain}, SetCase{1, "10.4", SetOutcome::kLineAgain},
        SetCase{1, ".5", SetOutcome::kLineAgain}, SetCase{1, "-3", SetOutcome::kLineAgain},
        SetCase{1, "5/0", SetOutcome::kLineAgain}, SetCase{1, "10", SetOutcome::kMainMenu},
        // 9.5 passes the range test and rounds to choice 10.
        SetCase{1, "9.5", SetOutcome::kMainMenu}, SetCase{1, "20/2", SetOutcome::kMainMenu},
        SetCase{1, "1", SetOutcome::kAnswerOne}, SetCase{1, "01", SetOutcome::kAnswerOne},
        SetCase{1, "1.4", SetOutcome::kAnswerOne}, SetCase{1, "3/3", SetOutcome::kAnswerOne},
        SetCase{2, "0", SetOutcome::kLineAgain}, SetCase{2, "11", SetOutcome::kLineAgain},
        SetCase{2, "", SetOutcome::kLineAgain},
        SetCase{2, "1", SetOutcome::kSecondAnswerOne}, SetCase{2, "1.4", SetOutcome::kSecondAnswerOne},
        SetCase{2, "10", SetOutcome::kMainMenu}));

TEST(CorlithSetMenu, TheLineAndWhatItLeaves) {
  Harness h("1{enter}0{enter}");
  test::run_until_keys_end(
      [&] { run_program(h.c(), sj(corlith::kTitle), corlith::corlith_main_menu); });
  int colour = -1;
  // Drawn as plain glyphs, full-width.
  EXPECT_EQ(test::text_at(h.cmds(), 16, 666, &colour), "Ｐ１９８（ラモスク）　①～⑨解答　　　⑩終了");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(h.c().SENTAKU, 0);
}

// --- the answer frame

struct FrameCase {
  AnswerSet set;
  int k;
  double page_x, page_y;      // the page cell's top-left
  double number_x, number_y;  // the number cell's top-left
  const char* page_text;
};

void expect_frame(const FrameCase& f) {
  SCOPED_TRACE(std::string(f.set == AnswerSet::kFirst ? "first" : "second") + " set, answer " +
               std::to_string(f.k));
  Harness h;
  h.c().AAAX = 7;  // an offset another routine might have left
  corlith::answer_frame(h.c(), f.set, f.k);
  const auto& cmds = h.cmds();
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  const auto boxes = h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(test::is_page_clear(boxes[0]));
  const bool first = f.set == AnswerSet::kFirst;
  // The page cell: 256 x 48, border 0 (first set) or 3, fill 13, pen 5.
  const DrawCmd& page = boxes[1];
  EXPECT_EQ(page.x1, f.page_x);
  EXPECT_EQ(page.y1, f.page_y);
  EXPECT_EQ(page.x2, f.page_x + 256);
  EXPECT_EQ(page.y2, f.page_y + 48);
  EXPECT_EQ(page.color, first ? 0 : 3);
  EXPECT_EQ(page.fill, 13);
  EXPECT_EQ(page.pen, 5);
  // The number cell: 44 x 48, border 4, fill 3.
  const DrawCmd& number = boxes[2];
  EXPECT_EQ(number.x1, f.number_x);
  EXPECT_EQ(number.y1, f.number_y);
  EXPECT_EQ(number.x2, f.number_x + 44);
  EXPECT_EQ(number.y2, f.number_y + 48);
  EXPECT_EQ(number.color, 4);
  EXPECT_EQ(number.fill, 3);
  // The texts: the page text in colour 5 (first set) or 0, the number in 13, centred.
  std::string page_text, digit;
  for (const DrawCmd& d : h.of(Op::kText)) {
    if (d.x1 >= f.page_x && d.x1 < f.page_x + 256 && d.y1 >= f.page_y && d.y1 < f.page_y + 48) {
      page_text += d.text;
      EXPECT_EQ(d.color, first ? 5 : 0) << d.text;
      // Centred: the text starts well inside the cell, not at its edge.
      EXPECT_GT(d.x1, f.page_x + 20);
    }
    if (d.x1 >= f.number_x && d.x1 < f.number_x + 44 && d.y1 >= f.number_y &&
        d.y1 < f.number_y + 48) {
      digit += d.text;
      EXPECT_EQ(d.color, 13);
      EXPECT_EQ(d.x1, f.number_x + 9);  // a digit is 26 px wide: (44 - 26) / 2
      EXPECT_EQ(d.y1, f.number_y + 2);  // (48 - 44) / 2
    }
  }
  std::string want = f.page_text;
  want.erase(want.find(' '), 1);
  EXPECT_EQ(page_text, want);
  EXPECT_EQ(digit, std::to_string(f.k));
  // The cursor: after the number cell; the pen left at 5.
  const corlith::FrameRow& row = corlith::frame_row(f.set, f.k);
  EXPECT_EQ(h.c().XI0, row.xi0);
  EXPECT_EQ(h.c().XI1, row.xi1);
  EXPECT_EQ(h.c().XI2, f.number_x + 44);
  EXPECT_EQ(h.c().YI1, f.number_y);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST(CorlithAnswerFrame, TheCellsOfTheWorkedRows) {
  const FrameCase cases[] = {
      // The first set's answer 1: the number cell under the page cell; XI2 84, YI1 90.
      {AnswerSet::kFirst, 1, 40, 30, 40, 90, "P198 解答"},
      {AnswerSet::kFirst, 2, 30, 20, 296, 20, "P198 解答"},
      {AnswerSet::kFirst, 4, 40, 30, 306, 30, "P198 解答"},
      {AnswerSet::kFirst, 9, 30, 30, 296, 30, "P199 解答"},
      // The second set's answer 2: both cells 360 px further right; XI2 710.
      {AnswerSet::kSecond, 2, 400, 30, 666, 30, "P200 解答"},
      {AnswerSet::kSecond, 1, 30, 20, 296, 20, "P200 解答"},
      {AnswerSet::kSecond, 9, 40, 30, 306, 30, "P201 解答"},
  };
  for (const FrameCase& f : cases) expect_frame(f);
}

// Every row but the first set's answer 1: the number cell 10 px right of the page cell on its
// row, XI2 = page x + 310, YI1 = the row's.
TEST(CorlithAnswerFrame, EveryOtherRowHasTheNumberBesideThePageCell) {
  int checked = 0;
  for (AnswerSet set : {AnswerSet::kFirst, AnswerSet::kSecond})
    for (int k = 1; k <= 9; ++k) {
      const corlith::FrameRow& row = corlith::frame_row(set, k);
      const bool below = set == AnswerSet::kFirst && k == 1;
      EXPECT_EQ(row.number_below, below);
      if (below) continue;
      const double page_x = row.xi0 + row.page_dx;
      expect_frame({set, k, page_x, row.yi1, page_x + 266, row.yi1,
                    set == AnswerSet::kFirst ? (k <= 4 ? "P198 解答" : "P199 解答")
                                             : (k <= 5 ? "P200 解答" : "P201 解答")});
      EXPECT_EQ(row.page_dx, set == AnswerSet::kSecond && k == 2 ? 360 : 0);
      ++checked;
    }
  EXPECT_EQ(checked, 17);
}

TEST(CorlithAnswerFrame, OnlyAnswersOneToNine) {
  for (int k : {0, 10, -1}) {
    Harness h;
    EXPECT_THROW(corlith::answer_frame(h.c(), AnswerSet::kFirst, k), RuntimeError) << k;
  }
}

}  // namespace
}  // namespace cw
