// Dravik's items 4 and 5: the answers to the textbook's pages P216 and P217, with the computer's
// draw of ten of the 80 stored weights.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/populations.h"
#include "lessons/dravik/textbook_answers.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/dravik/scene_checks.h"

namespace cw {
namespace {

using dravik_test::count_drawn;
using dravik_test::DravikHarness;
using dravik_test::kBehind;
using dravik_test::pick;
using dravik_test::Placed;
using dravik_test::waits_before;

// --- the item menus

TEST(DravikTextbookItems, NoGoalScreenOnlyTheMenuLine) {
  struct Case {
    const char* keys;
    const char* line;  // the line as drawn: half-width blanks dropped, the rest full width
  };
  // Each case enters an item from the main menu, picks 3 to leave it, then 7 at the main menu,
  // which ends the program and leaves the final "x" unread.
  const Case cases[] = {
      {"4{enter}3{enter}7{enter}x", "Ｐ２１６（ラモスク）の解答①１，２，３　②４　③終了"},
      {"5{enter}3{enter}7{enter}x", "Ｐ２１７（ペリドナ）の解答①　②→解答　③終了"},
  };
  for (const Case& k : cases) {
    test::Harness h(k.keys);
    run_program(h.c(), dravik::program());
    EXPECT_EQ(h.rec().script.remaining(), 1u) << k.keys;
    // The first glyph of the menu line and what follows it.
    std::string line;
    // Every glyph on the row at y 666 is joined; with no goal screen and no scene opened, the menu
    // line is the only thing drawn there, and it is drawn once.
    for (const DrawCmd& d : h.cmds())
      if (d.op == Op::kText && d.y1 == 666) line += d.text;
    EXPECT_EQ(line, k.line) << k.keys;
    EXPECT_EQ(dravik_test::key_waits(h.cmds()), 0) << k.keys;
  }
}

// The items are called directly, without the program: each entry (0, 4, -1 or empty) lies outside
// the three choices and is followed by 3, which leaves, so both entries are read and no key is
// left.
TEST(DravikTextbookItems, ANumberOutOfRangeOnlyDrawsTheLineAgain) {
  struct Case {
    lesson::Element item;
    const char* entry;
  };
  const Case cases[] = {{dravik::p216_answers_item, "0"},  {dravik::p216_answers_item, "4"},
                        {dravik::p216_answers_item, "-1"}, {dravik::p217_answers_item, "0"},
                        {dravik::p217_answers_item, "4"},  {dravik::p217_answers_item, ""}};
  for (const Case& k : cases) {
    DravikHarness h(std::string(k.entry) + "{enter}3{enter}");
    k.item(h.c());
    EXPECT_EQ(h.rec().script.remaining(), 0u) << k.entry;
    // The line and the band from y 639 behind it are drawn twice, before and after the rejected
    // entry, and no page clear shows that no scene started.
    EXPECT_EQ(dravik_test::lines_at(h.cmds(), "Ｐ", 16, 666), 2) << k.entry;
    EXPECT_EQ(count_drawn(h.cmds(), "fillbox (0,639)-(992,720) c=15 fill=15 pen=3"), 2) << k.entry;
    for (const DrawCmd& d : h.cmds()) EXPECT_FALSE(test::is_page_clear(d)) << k.entry;
  }
}

// Choices 1 and 2 of each menu open these scenes in this order; choice 3 leaves the item, as the
// menu lines above show.
TEST(DravikTextbookItems, TheMenusChooseTheirScenes) {
  const std::vector<lesson::Element> p216 = {dravik::p216_questions1to3_scene,
                                             dravik::p216_question4_scene};
  const std::vector<lesson::Element> p217 = {dravik::p217_question1_scene,
                                             dravik::p217_question2_scene};
  EXPECT_EQ(dravik::p216_answers_menu_data().scenes, p216);
  EXPECT_EQ(dravik::p217_answers_menu_data().scenes, p217);
}

// --- texts, cells and steps

std::string whole(double v) {
  // Cast to int so the expected fillbox strings get whole coordinates such as "27" rather than
  // std::to_string's "27.000000".
  return std::to_string(static_cast<int>(v));
}

// The texts start at step 2 because step 1 draws the scene's first header cells, listed in
// kAnswerScenes.
constexpr Placed kP216Q1to3Texts[] = {
    {2, 0, 40, 155, "(1) 全数調査"},
    {3, 0, 40, 210, "(２) 母集団 ,"},
    {4, 0, kBehind, 210, "標本"},
    {5, 0, 40, 315, "(1) 標本調査"},
    {6, 0, 40, 370, "(2) 標本調査"},
    {7, 0, 40, 425, "(3) 全数調査"},
    {8, 3, 520, 30, "適切なもの…(ウ)"},
    {9, 3, 440, 85, "適切でないもの…(ア),(イ)"},
    {10, 3, 440, 140, "<(ア)の理由>"},
    {10, 0, 440, 190, "国民全体の様子を調べるのに、中学生だけを選ぶと、"},
    {10, 0, 440, 240, "中学生とほかの世代とで傾向に違いがあった場合に"},
    {10, 0, 440, 290, "適切な結果が得られないから。"},
    {11, 3, 440, 345, "<(イ)の理由>"},
    {11, 0, 440, 395, "自分のホームページを見てくれた人や、"},
    {11, 0, 440, 445, "回答の呼びかけに応じてくれた人に"},
    {11, 0, 440, 495, "特定の傾向があった場合に適切な結果が"},
    {11, 0, 440, 545, "得られないから。"},
};

constexpr Placed kP216Q4Texts[] = {
    {2, 0, 120, 85, "全体の不良品の個数をx個とすると、"},
    {2, 0, 120, 140, "10000:x=150:3"},
    {3, 0, 120, 195, "150x=30000"},
    {4, 0, 124, 243, "x="},  // the italic x: drawn 4 px right, 22 px up
    {5, 5, kBehind, 265, "200"},
    {5, 5, 120, 335, "およそ　200個"},
};

// The leading blank of " x=" is kept as written; "3600" follows it at step 8 in colour 3, together
// with the final answer line in colour 5.
constexpr Placed kP217Q1Texts[] = {
    {2, 0, 80, 90, "黒玉の個数をx個とすると"},
    {2, 0, 80, 150, "(x+400):400="},
    {3, 0, kBehind, 150, "300:30"},
    {4, 0, 80, 210, "30(x+400)=300×400"},
    {5, 0, 80, 270, "30x+12000=120000"},
    {6, 0, 80, 330, "30x=120000-12000=108000"},
    {7, 0, 80, 390, " x="},
    {8, 3, kBehind, 390, "3600"},
    {8, 5, 80, 450, "答 およそ3600個"},
};

// A header cell: its box (draw_cell_on_row: from 3 px above the row to 47 px below it), its
// colours, its text and the step that shows it.
struct HeaderCell {
  int step;
  double x, row, width;
  int border, fill;
};

// `waits` is both the number of key waits the scene takes and the number of keys queued for it.
struct AnswerScene {
  const char* name;
  lesson::Element scene;
  int waits;
  std::span<const Placed> texts;
  std::vector<HeaderCell> cells;
};

const AnswerScene kAnswerScenes[] = {
    {"P216 Q1-3", dravik::p216_questions1to3_scene, 10, kP216Q1to3Texts,
     {{1, 40, 30, 280, 0, 13}, {1, 40, 100, 40, 4, 3}, {4, 40, 260, 40, 4, 3},
      {7, 440, 30, 40, 4, 3}}},
    {"P216 Q4", dravik::p216_question4_scene, 4, kP216Q4Texts,
     {{1, 120, 30, 280, 0, 13}, {1, 444, 30, 40, 4, 3}}},
    {"P217 Q1", dravik::p217_question1_scene, 7, kP217Q1Texts,
     {{1, 80, 30, 240, 0, 13}, {1, 364, 30, 40, 4, 3}}},
};

TEST(DravikTextbookAnswers, EveryTextAndCellInItsPlaceColourAndStep) {
  for (const AnswerScene& s : kAnswerScenes) {
    // One 'k' per key wait: a scene waiting once more or less would leave a key unread or need one
    // more than was queued.
    DravikHarness h(std::string(static_cast<size_t>(s.waits), 'k'));
    s.scene(h.c());
    const auto& cmds = h.cmds();
    EXPECT_EQ(h.rec().script.remaining(), 0u) << s.name;
    EXPECT_EQ(dravik_test::key_waits(cmds), s.waits) << s.name;
    dravik_test::expect_placed(cmds, s.texts, s.name);
    for (const HeaderCell& k : s.cells) {
      // For {1, 40, 30, 280, 0, 13} this is "fillbox (40,27)-(320,77) c=0 fill=13", with the pen
      // left off.
      const std::string box = "fillbox (" + whole(k.x) + "," + whole(k.row - 3) + ")-(" +
                              whole(k.x + k.width) + "," + whole(k.row + 47) + ") c=" +
                              std::to_string(k.border) + " fill=" + std::to_string(k.fill);
      // rfind(box, 0) == 0 tests for a prefix, so the search stops at the first fillbox of that
      // box whatever its pen.
      size_t i = 0;
      while (i < cmds.size() && to_string(cmds[i]).rfind(box, 0) != 0) ++i;
      ASSERT_LT(i, cmds.size()) << s.name << ": " << box;
      // The cell's step is one more than the key waits recorded before its first drawing: a cell
      // of step 4 follows three waits.
      EXPECT_EQ(waits_before(cmds, i) + 1, k.step) << s.name << ": " << box;
    }
  }
}

// The header text is drawn in colour 3 on the header's fill 13, and the numbered cells' digits in
// colour 13 on their fill 3.
TEST(DravikTextbookAnswers, TheCellTextsStandOnTheirRowsInTheirColours) {
  DravikHarness h(std::string(10, 'k'));
  dravik::p216_questions1to3_scene(h.c());
  struct Case {
    double row;
    const char* text;
    int colour;
  };
  for (const Case& k : {Case{30, "P", 3}, Case{100, "1", 13}, Case{260, "2", 13}}) {
    bool found = false;
    for (const DrawCmd& d : h.cmds())
      found |= d.op == Op::kText && d.y1 == k.row && d.text == k.text && d.color == k.colour;
    EXPECT_TRUE(found) << k.text;
  }
}

// --- the fresh draw of ten of the 80 weights

std::string cell_text(const std::vector<DrawCmd>& cmds, double x, double y) {
  // The last text drawn in the cell from (x, y), 120 x 50: the glyphs on its text row.
  std::string out;
  // Restarting on a page clear or on a 120 px fillbox from (x, y) keeps only the glyphs drawn
  // after the cell was last drawn, so an empty cell drawn earlier adds nothing.
  for (const DrawCmd& d : cmds) {
    if (d.op == Op::kClear) out.clear();
    if (d.op == Op::kFillBox && d.x1 == x && d.y1 == y && d.x2 == x + 120) out.clear();
    if (d.op == Op::kText && d.x1 >= x && d.x1 < x + 120 && d.y1 >= y && d.y1 < y + 50)
      out += d.text;
  }
  return out;
}

// The picks are queued for the runtime's random source; the second 2 is a repeat, so the scene
// draws again and takes 3, giving the ten entries above from eleven picks.
TEST(DravikP217Question2, QueuedDrawsFillTheTableTheSumAndTheMean) {
  // Entries 1, 2, 3, 19, 5, 6, 7, 8, 9, 10 weigh 605 g together; the second 2 is drawn again.
  const std::vector<int> entries = {1, 2, 3, 19, 5, 6, 7, 8, 9, 10};
  DravikHarness h(std::string(23, 'k'));
  Ctx& c = h.c();
  for (int e : {1, 2, 2, 3, 19, 5, 6, 7, 8, 9, 10}) c.rt.random().queue(pick(e, 80));
  dravik::p217_question2_scene(c);
  const auto& cmds = h.cmds();
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(dravik_test::key_waits(cmds), 23);

  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 80, 100, &colour), "パソコンで無作為に抽出します。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::text_at(cmds, 80, 170, &colour), "合計 ");
  EXPECT_EQ(colour, 0);
  EXPECT_NE(test::page_text(cmds).find("合計 605g"), std::string::npos);
  // T_s_a(22) keeps the sum's text; the mean cell shows it divided by ten, 605 / 10 = 60.5.
  EXPECT_EQ(to_utf8(c.T_s_a(22)), "605");
  EXPECT_EQ(cell_text(cmds, 840, 580), "60.5");
  EXPECT_EQ(cell_text(cmds, 720, 30), "番号");
  EXPECT_EQ(cell_text(cmds, 840, 30), "重さ");
  EXPECT_EQ(cell_text(cmds, 720, 580), "平均値");

  // In the order drawn, not sorted, each weight beside its number.
  const auto& weights = dravik::kEightyWeights;
  // Row k stands at y 30 + 50 k: entry 1 at 80, entry 10 at 530, and the mean row at 580 below
  // them.
  for (int k = 1; k <= 10; ++k) {
    const int e = entries[static_cast<size_t>(k - 1)];
    EXPECT_EQ(cell_text(cmds, 720, 30 + 50 * k), std::to_string(e)) << "row " << k;
    EXPECT_EQ(cell_text(cmds, 840, 30 + 50 * k), std::to_string(weights[static_cast<size_t>(e - 1)]))
        << "row " << k;
  }
}

// Step 1 draws the header cells, step 2 the sentence and empty table, steps 3 to 12 the numbers,
// 13 to 22 the weights, 23 the sum and 24 the mean: 23 waits in all.
TEST(DravikP217Question2, OneKeyPerCellTheSumThenTheMean) {
  DravikHarness h(std::string(23, 'k'));
  Ctx& c = h.c();
  for (int e = 1; e <= 10; ++e) c.rt.random().queue(pick(e, 80));
  dravik::p217_question2_scene(c);
  const auto& cmds = h.cmds();
  // The step of the first drawing of a cell with a text on it, and of the sum line.
  auto step_of_text_in = [&](double x, double y) {
    // Requiring at least two waits before skips the headers and the empty table of steps 1 and 2,
    // so each cell reports the step its text first appeared at.
    for (size_t i = 0; i < cmds.size(); ++i)
      if (cmds[i].op == Op::kText && cmds[i].x1 >= x && cmds[i].x1 < x + 120 &&
          cmds[i].y1 >= y && cmds[i].y1 < y + 50 && waits_before(cmds, i) >= 2)
        return waits_before(cmds, i) + 1;
    return -1;
  };
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(step_of_text_in(720, 30 + 50 * k), 2 + k) << "number " << k;
    EXPECT_EQ(step_of_text_in(840, 30 + 50 * k), 12 + k) << "weight " << k;
  }
  EXPECT_EQ(step_of_text_in(840, 580), 24) << "the mean";
  size_t sum = 0;
  while (sum < cmds.size() && !(cmds[sum].op == Op::kText && cmds[sum].y1 == 170)) ++sum;
  ASSERT_LT(sum, cmds.size());
  EXPECT_EQ(waits_before(cmds, sum) + 1, 23);
  // The empty table comes with the sentence, one key after the header cells; the last row ends
  // above the key-wait box.
  EXPECT_EQ(count_drawn(cmds, "fillbox (840,580)-(960,630) c=0 fill=15 pen=3"), 2);
  EXPECT_EQ(count_drawn(cmds, "fillbox (720,580)-(840,630) c=3 fill=13 pen=3"), 1);
}

// 46 keys cover two visits of 23 waits each; the second visit takes the next ten queued picks, so
// no sample carries over from the first.
TEST(DravikP217Question2, EveryVisitDrawsAFreshSample) {
  DravikHarness h(std::string(46, 'k'));
  Ctx& c = h.c();
  for (int e : {80, 1, 40, 41, 79, 2, 3, 4, 5, 6}) c.rt.random().queue(pick(e, 80));
  for (int e : {11, 12, 13, 14, 15, 16, 17, 18, 20, 27}) c.rt.random().queue(pick(e, 80));
  dravik::p217_question2_scene(c);
  // Entry 80 is drawn first, in row 1, and weighs 65 g.
  EXPECT_EQ(cell_text(h.cmds(), 720, 80), "80");
  EXPECT_EQ(cell_text(h.cmds(), 840, 80), "65");
  h.clear();
  dravik::p217_question2_scene(c);
  const auto& cmds = h.cmds();
  std::set<std::string> numbers;
  for (int k = 1; k <= 10; ++k) numbers.insert(cell_text(cmds, 720, 30 + 50 * k));
  EXPECT_EQ(numbers, (std::set<std::string>{"11", "12", "13", "14", "15", "16", "17", "18", "20",
                                            "27"}));
  // 56 49 48 54 56 46 57 58 58 75: 557 g, a mean of 55.7.
  EXPECT_NE(test::page_text(cmds).find("合計 557g"), std::string::npos);
  EXPECT_EQ(cell_text(cmds, 840, 580), "55.7");
}

TEST(DravikP217Question2, AWholeMeanShowsNoDecimalPoint) {
  // 59 52 63 70 69 73 46 59 69 50 (entry 78): 610 g, a mean of 61.
  DravikHarness h(std::string(23, 'k'));
  Ctx& c = h.c();
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 78}) c.rt.random().queue(pick(e, 80));
  dravik::p217_question2_scene(c);
  EXPECT_NE(test::page_text(h.cmds()).find("合計 610g"), std::string::npos);
  // 61 shows without a decimal point, while 60.5 and 55.7 above keep one.
  EXPECT_EQ(cell_text(h.cmds(), 840, 580), "61");
}

}  // namespace
}  // namespace cw
