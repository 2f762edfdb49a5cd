// Dravik's item 3: its entry, goal screen and menu, the questionnaire and the library sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/using_surveys.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/dravik/scene_checks.h"

namespace cw {
namespace {

using dravik_test::count_drawn;
using dravik_test::DravikHarness;
using dravik_test::kBehind;
using dravik_test::Placed;

// Tests item 3 of the Dravik program: the whole program run with the keys "3{enter}" to reach the
// item, the item called alone with out-of-range entries, and the questionnaire and library sample
// scenes called alone. Each test records draw commands in a harness and checks text positions and
// colours, box outlines and the number of key waits; the scene tests also check that the key
// script is used up. The Placed tables give each expected text with its step, colour and position,
// and rows with kBehind in the x column share the y of the row before.
TEST(DravikUsingSurveys, TheItemShowsItsGoalAndMenuLineWithoutAKeyWait) {
  // The keys end inside the item menu: its line is the last thing drawn.
  test::Harness h("3{enter}");
  run_program(h.c(), dravik::program());
  // What the item drew: everything after the main menu's last page clear.
  size_t start = 0;
  for (size_t i = 0; i < h.cmds().size(); ++i)
    if (test::is_page_clear(h.cmds()[i])) start = i;
  // The cast gives the iterator arithmetic a signed offset.
  std::vector<DrawCmd> cmds(h.cmds().begin() + static_cast<long>(start), h.cmds().end());
  // -1 is none of the colours expected below, so a stale value cannot pass a check.
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(cmds, 44, 305, &colour),
            "標本調査を利用して、母集団全体の数量を推測しよう。");
  EXPECT_EQ(colour, 0);
  // The menu line's leading blank takes one empty cell: its first glyph stands at x 32.
  EXPECT_EQ(test::text_at(cmds, 32, 666, &colour), "①ひろげよう　②話しあおう　③例１　④例２　⑤問１　⑥終了");
  EXPECT_EQ(colour, 0);
  // The goal screen and the menu line are drawn with no key wait between them.
  EXPECT_EQ(dravik_test::key_waits(cmds), 0);
}

TEST(DravikUsingSurveys, TheMenuChoosesEveryScene) {
  // Choices 1 to 5 of the menu line map to these scenes in order; choice 6, the end, has no scene.
  const std::vector<lesson::Element> scenes = {
      dravik::questionnaire_scene, dravik::library_sample_scene, dravik::reading_estimate_scene,
      dravik::black_ball_estimate_scene, dravik::p213_q1_answer_scene};
  EXPECT_EQ(dravik::using_surveys_menu_data().scenes, scenes);
}

TEST(DravikUsingSurveys, ANumberOutOfRangeOnlyDrawsTheLineAgain) {
  // "7" lies above the six choices, "0" and "-1" below them, and "" is an empty entry; each is
  // followed by "6{enter}", which ends the item.
  for (const char* entry : {"7", "0", "-1", ""}) {
    DravikHarness h(std::string(entry) + "{enter}6{enter}");
    Ctx& c = h.c();
    lesson::clear_page(c);
    dravik::using_surveys_item(c);
    const auto& cmds = h.cmds();
    // Two menu lines: the one drawn on entry and the one drawn again after the rejected entry.
    EXPECT_EQ(dravik_test::lines_at(cmds, "①", 32, 666), 2) << entry;
    // The bottom band is filled once for each choice read, so twice here.
    EXPECT_EQ(count_drawn(cmds, "fillbox (0,639)-(992,720) c=15 fill=15 pen=3"), 2) << entry;
    int clears = 0;
    for (const DrawCmd& d : cmds) clears += test::is_page_clear(d);
    // Only one page clear appears, so a rejected entry redraws the menu line and its band and
    // leaves the goal screen in place.
    EXPECT_EQ(clears, 1) << entry << ": the goal screen stays";
    EXPECT_EQ(test::text_at(cmds, 44, 240), "<めあて>") << entry;
  }
}

// Every text of the questionnaire, with its step.
constexpr Placed kQuestionnaireTexts[] = {
    {1, 7, 800, 20, "読書についてのアンケート"},
    {1, 7, 800, 70, "①"},
    {1, 0, kBehind, 70, "読書は好きですか。"},
    {1, 7, 800, 170, "②"},
    {1, 0, kBehind, 170, "1日にどれぐらいの時間"},
    {1, 0, 836, 220, "本を読みますか。"},
    {1, 0, 30, 20, "りくとさんたちがつくったアンケート用紙は、"},
    {1, 7, 30, 70, "　"},
    {1, 3, kBehind, 70, "答えやすくなっていますか?"},
    {1, 7, 30, 120, "　"},
    {1, 3, kBehind, 120, "集計しやすくなっていますか?"},
    {2, 7, 30, 180, "①"},
    {3, 0, kBehind, 180, "「はい、いいえ」や「好き、きらい」など"},
    {3, 0, 66, 230, "いろいろな答え方がある。"},
    {4, 0, 66, 280, "集計がたいへん"},
    {5, 7, 30, 340, "②"},
    {6, 0, kBehind, 340, "1週間での平均か、1か月の平均かわからない。"},
    {7, 0, 66, 390, "1分単位か、10分単位かわからない。"},
    {8, 7, 30, 440, "アンケートを行うときは、"},
    {9, 3, 30, 490, "調査の目的にあわせて、質問のしかたを事前に"},
    {9, 3, 30, 540, "しっかりと決めておく。"},
};

TEST(DravikQuestionnaire, TextsStepsAndTheSheetBeforeTheFirstKey) {
  // Eight keys for the eight key waits; remaining() == 0 shows that none is left unread.
  DravikHarness h(std::string(8, 'k'));
  dravik::questionnaire_scene(h.c());
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  const auto& cmds = h.cmds();
  dravik_test::expect_placed(cmds, kQuestionnaireTexts, "questionnaire");
  EXPECT_EQ(dravik_test::key_waits(cmds), 8);

  // The sheet, its two answer fields (x XI1 + 72, 50 px below the question line above) and the
  // thanks in the label renderer, all before the first key wait.
  size_t first_wait = 0;
  // The loop stops at the first command whose prefix, itself included, holds a key wait, so step1
  // is everything drawn before that wait.
  while (first_wait < cmds.size() && dravik_test::waits_before(cmds, first_wait + 1) == 0)
    ++first_wait;
  const std::vector<DrawCmd> step1(cmds.begin(), cmds.begin() + static_cast<long>(first_wait));
  // The sheet and both fields are drawn with pen 3, the start-up width also checked in the next
  // test.
  EXPECT_EQ(count_drawn(step1, "fillbox (790,10)-(1258,360) c=13 fill=13 pen=3"), 1);
  // Each field is 288 wide and 48 high; 908 is 836, the x of the question's second line, plus 72.
  EXPECT_EQ(count_drawn(step1, "box (908,120)-(1196,168) c=0 pen=3"), 1);
  EXPECT_EQ(count_drawn(step1, "box (908,270)-(1196,318) c=0 pen=3"), 1);
  // The thanks line starts at (800, 320), below the second field.
  const auto thanks = std::find_if(step1.begin(), step1.end(), [](const DrawCmd& d) {
    return d.op == Op::kText && d.x1 == 800 && d.y1 == 320;
  });
  ASSERT_NE(thanks, step1.end());
  EXPECT_EQ(thanks->text, "ご");
  EXPECT_EQ(thanks->fx, 2) << "the label renderer's double-byte factors";
  EXPECT_EQ(thanks->fy, 2);
  EXPECT_EQ(thanks->font.size, 15);
}

// The sheet and its fields use whatever draw width the scene before left: 3 at start-up, 5 after
// either example.
TEST(DravikQuestionnaire, TheSheetTakesThePenWidthItFinds) {
  struct Case {
    const char* before;
    lesson::Element scene;
    int pen;
  };
  const Case cases[] = {
      {"start-up", nullptr, 3},
      {"example 1", dravik::reading_estimate_scene, 5},
      {"example 2", dravik::black_ball_estimate_scene, 5},
  };
  for (const Case& k : cases) {
    // Forty keys cover an example's waits (12 or 11) plus the questionnaire's 8.
    DravikHarness h(std::string(40, 'k'));
    if (k.scene) k.scene(h.c());
    // Clearing drops the earlier scene's drawings, so the counts cover only the questionnaire.
    h.clear();
    dravik::questionnaire_scene(h.c());
    const std::string pen = " pen=" + std::to_string(k.pen);
    EXPECT_EQ(count_drawn(h.cmds(), "fillbox (790,10)-(1258,360) c=13 fill=13" + pen), 1) << k.before;
    EXPECT_EQ(count_drawn(h.cmds(), "box (908,120)-(1196,168) c=0" + pen), 1) << k.before;
    EXPECT_EQ(count_drawn(h.cmds(), "box (908,270)-(1196,318) c=0" + pen), 1) << k.before;
  }
}

constexpr Placed kLibraryTexts[] = {
    {1, 7, 30, 20, "Q "},
    {1, 3, kBehind, 20, "りくとさんは、図書室にいる人を対象に、標本調査をしたいと"},
    {1, 3, 66, 70, "考えています。この調査方法は適切でしょうか?"},
    {2, 0, 66, 130, "アンケート調査をすれば、読書が好きな人のデータが多く集まり、"},
    {2, 0, 66, 190, "かたよったデータを抽出したことになってしまう。"},
    {2, 0, 66, 250, "標本を無作為に抽出したことにはならないため、"},
    {2, 0, 66, 310, "全校生徒の傾向はつかめない。"},
};

TEST(DravikLibrarySample, TheQuestionThenTheAnswer) {
  // One key for the single wait between the question (step 1) and the answer (step 2).
  DravikHarness h("k");
  dravik::library_sample_scene(h.c());
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  dravik_test::expect_placed(h.cmds(), kLibraryTexts, "library sample");
  EXPECT_EQ(dravik_test::key_waits(h.cmds()), 1);
}

}  // namespace
}  // namespace cw
