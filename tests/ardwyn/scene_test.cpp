// The scene elements every lesson uses: opening, text cursor, reveal steps, practice loops,
// answer boxes and header cells.
#include "courseware/lesson/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

using test::Harness;
using test::text_at;

// The heading's space is not drawn as a glyph, so text_at joins "教科書P184問1" without it; kTextbook
// is recorded as colour 7.
TEST(Scene, ClearsThePageAndWritesTheHeadingAtTheCursor) {
  Harness h;
  lesson::scene(h.c(), {"教科書P184 問1", lesson::colour::kTextbook});
  EXPECT_TRUE(test::is_page_clear(h.of(Op::kFillBox).at(0)));
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 72, 30, &colour), "教科書P184問1");
  EXPECT_EQ(colour, 7);
  // The scene leaves XI1/YI1 at the heading's start and XI2 at its end, which is where write_on
  // continues.
  EXPECT_EQ(h.c().XI1, 72);
  EXPECT_EQ(h.c().YI1, 30);
  EXPECT_EQ(h.c().XI2, h.c().X);
  EXPECT_GT(h.c().XI2, 72);
}

TEST(Scene, TextCursorFollowsEveryText) {
  Harness h;
  Ctx& c = h.c();
  // The last argument is the left edge that write_line and write_lines go back to, so the next
  // line starts at x 40 rather than under the heading's 72.
  lesson::scene(c, {"証明"}, 40);
  const float end_of_heading = c.XI2;
  lesson::write_on(c, 0, sj("の続き"));
  EXPECT_EQ(text_at(h.cmds(), end_of_heading, 30), "の続き");
  // write_line moves down 60 from y 30 to 90.
  lesson::write_line(c, 0, sj("次の行"));
  EXPECT_EQ(text_at(h.cmds(), 40, 90), "次の行");
  EXPECT_EQ(c.YI1, 90);
  // Each line adds its step to YI1: ア at 90 + 80 = 170. イ's last field keeps YI1 at 170, so ウ
  // lands at 170 + 50 = 220, not 230.
  const lesson::Line lines[] = {{0, "ア", 80}, {5, "イ", 60, true}, {3, "ウ", 50}};
  lesson::write_lines(c, lines);
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 40, 170), "ア");
  EXPECT_EQ(text_at(h.cmds(), 40, 220, &colour), "ウ");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(c.YI1, 220);
}

TEST(RevealStep, DrawsItsPieceThenWaitsForAnyKey) {
  // The one queued key is the one the reveal step waits for; zero left means it was read.
  Harness h("x");
  lesson::scene(h.c(), {"問　"}, 72);
  lesson::reveal_step(h.c(), {{0, "一行目"}, {5, "答"}});
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(text_at(h.cmds(), 72, 90), "一行目");
  // The key-wait box in fill 4 shows the wait.
  EXPECT_TRUE(test::has_fill_box(h.cmds(), 96, 657, 400, 693, 4));
  // The key box is erased again; the piece stays (nothing else is erased).
  EXPECT_TRUE(test::has_fill_box(h.cmds(), 0, 657, 400, 693, 15));
  // The single clear is the scene's own.
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
}

// --- practice loop -----------------------------------------------------------------------------

struct LoopCase {
  // Keys typed, each entry ended by {enter}.
  std::string keys;
  // How many problems the loop should show before it ends.
  int problems;
};

// gtest prints the parameter with this, so a failing case shows its keys.
void PrintTo(const LoopCase& k, std::ostream* os) {
  *os << '"' << k.keys << '"';
}

class PracticeLoop : public ::testing::TestWithParam<LoopCase> {};

// "1.0" and "2/2" evaluate to 1 and end at once. "11", "0", an empty entry and "1/0" do not, so
// each costs one more problem.
TEST_P(PracticeLoop, EndsOnlyWhenTheEntryEqualsOne) {
  const LoopCase& k = GetParam();
  Harness h(k.keys);
  int problems = 0;
  // A false result means the script ran out while the loop still waited for an entry.
  ASSERT_TRUE(test::run_until_keys_end([&] {
    lesson::practice_loop(h.c(), lesson::ProblemArea::kLeftHalf, [&](Ctx&) { ++problems; });
  })) << "the loop did not end";
  EXPECT_EQ(problems, k.problems);
  EXPECT_EQ(h.c().AINP, 1);
  int erases = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox))
    erases += d.x1 == 0 && d.y1 == 80 && d.x2 == 700 && d.y2 == 1880 && d.fill == 15;
  EXPECT_EQ(erases, k.problems);
}

INSTANTIATE_TEST_SUITE_P(Entries, PracticeLoop,
                         ::testing::Values(LoopCase{"1{enter}", 1}, LoopCase{"1.0{enter}", 1},
                                           LoopCase{"2/2{enter}", 1},
                                           LoopCase{"0{enter}1{enter}", 2},
                                           LoopCase{"3{enter}1{enter}", 2},
                                           LoopCase{"{enter}1{enter}", 2},
                                           LoopCase{"1/0{enter}-1{enter}.5{enter}1{enter}", 4},
                                           LoopCase{"11{enter}1{enter}", 2}));

TEST(PracticeLoop, TheFirstProblemIsAlwaysShown) {
  Harness h("1{enter}");
  // A preset 1 must not skip the first problem, because the problem is drawn before the entry is
  // tested.
  h.c().AINP = 1;  // left over from an earlier entry
  int problems = 0;
  lesson::practice_loop(h.c(), lesson::ProblemArea::kUnderHeading, [&](Ctx&) { ++problems; });
  EXPECT_EQ(problems, 1);
}

TEST(PracticeLoop, ErasesItsAreaBeforeEachProblem) {
  struct Case {
    lesson::ProblemArea area;
    double x1, y1, x2, y2;
  };
  for (const Case& k : {Case{lesson::ProblemArea::kLeftHalf, 0, 80, 700, 1880},
                        Case{lesson::ProblemArea::kRightHalf, 650, 80, 1350, 1880},
                        Case{lesson::ProblemArea::kUnderHeading, 0, 80, 2250, 1880},
                        Case{lesson::ProblemArea::kWholePage, 0, 0, 1760, 1800},
                        Case{{0, 80, 600, 1800}, 0, 80, 600, 1880}}) {
    Harness h("1{enter}");
    std::vector<DrawCmd> before;
    // Snapshots what was drawn by the time the first problem runs, so only erases made before it
    // count.
    lesson::practice_loop(h.c(), k.area, [&](Ctx&) { before = h.cmds(); });
    EXPECT_TRUE(test::has_fill_box(before, k.x1, k.y1, k.x2, k.y2, 15))
        << k.x1 << "," << k.y1 << "-" << k.x2 << "," << k.y2;
  }
}

// --- answer boxes ------------------------------------------------------------------------------

TEST(AnswerBox, DrawsTheNumberedBoxAfterTheTextAndKeepsItsPlace) {
  Harness h;
  Ctx& c = h.c();
  c.XI2 = 300;
  c.YI1 = 200;
  // The box starts 10 px after XI2 (300 → 310) and is 72 wide, so XI2 moves to 382 while YI1
  // stays.
  lesson::answer_box(c, 1, {72});
  EXPECT_EQ(c.T_a(1), 310);
  EXPECT_EQ(c.F_a(1), 200);
  EXPECT_EQ(c.XI2, 382);
  EXPECT_EQ(c.YI1, 200);
  lesson::write_on(c, 0, sj("="));
  // The "=" pushed XI2 past 382, so box 2 starts past 392. Its second size, 80, is its height.
  lesson::answer_box(c, 2, {120, 80});
  EXPECT_EQ(c.F_a(2), 200);
  EXPECT_GT(c.T_a(2), 392);

  // The boxes: border 3, fill 13, the circled number in colour 5.
  const auto boxes = h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].x1, 310);
  // The default height is 50 (197 to 247), centred on a 44 px row.
  EXPECT_EQ(boxes[0].y1, 197);  // 200 - (50 - 44) / 2
  EXPECT_EQ(boxes[0].x2, 382);
  EXPECT_EQ(boxes[0].y2, 247);
  EXPECT_EQ(boxes[0].color, 3);
  EXPECT_EQ(boxes[0].fill, 13);
  EXPECT_EQ(boxes[1].y1, 182);  // 200 - (80 - 44) / 2
  bool number = false;
  for (const DrawCmd& d : h.of(Op::kText)) number |= d.text == "①" && d.color == 5;
  EXPECT_TRUE(number);
}

TEST(AnswerBox, RefillCoversTheNumberAtTheKeptPlace) {
  Harness h;
  Ctx& c = h.c();
  c.XI2 = 300;
  c.YI1 = 200;
  lesson::answer_box(c, 3, {96});
  lesson::write_on(c, 0, sj("である"));
  const auto drawn = h.of(Op::kFillBox);
  // Moving the cursor shows that the refill uses the place kept in T_a/F_a, not the cursor.
  c.XI2 = 999;  // the cursor has moved on
  c.YI1 = 500;
  h.clear();
  lesson::fill_answer_box(c, 3, {96}, sj("90°"));
  const auto refill = h.of(Op::kFillBox);
  ASSERT_EQ(refill.size(), 1u);
  EXPECT_EQ(refill[0].x1, drawn[0].x1);
  EXPECT_EQ(refill[0].y1, drawn[0].y1);
  EXPECT_EQ(refill[0].x2, drawn[0].x2);
  EXPECT_EQ(refill[0].y2, drawn[0].y2);
  EXPECT_EQ(refill[0].fill, 13);
  EXPECT_EQ(test::page_text(h.cmds()), "90°");
  for (const DrawCmd& d : h.of(Op::kText)) EXPECT_EQ(d.color, 5);
  // The refill leaves the text cursor where the scene had it.
  EXPECT_EQ(c.XI2, 999);
  EXPECT_EQ(c.YI1, 500);
}

// Box numbers 0 and 21 both throw RuntimeError.
TEST(AnswerBox, ABoxNumberWithoutACircledDigitIsAnError) {
  Harness h;
  EXPECT_THROW(lesson::answer_box(h.c(), 0, {72}), RuntimeError);
  EXPECT_THROW(lesson::answer_box(h.c(), 21, {72}), RuntimeError);
}

// --- header cells ------------------------------------------------------------------------------

TEST(HeaderCell, ReferenceCellThenNumberCell44PxRight) {
  Harness h;
  Ctx& c = h.c();
  c.XI1 = 72;
  c.YI1 = 30;
  lesson::header_cell(c, {"P187(練習問題)", "2"});
  const auto boxes = h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].x1, 72);
  EXPECT_EQ(boxes[0].x2, 392);
  // The reference cell is 48 high and 320 wide (72 to 392). The number cell starts 44 px after it
  // (436) and is 40 wide, ending at 476, where XI2 is left.
  EXPECT_EQ(boxes[0].y1, 28);  // 30 - (48 - 44) / 2
  EXPECT_EQ(boxes[0].y2, 76);
  EXPECT_EQ(boxes[0].color, 3);
  EXPECT_EQ(boxes[0].fill, 13);
  EXPECT_EQ(boxes[1].x1, 436);
  EXPECT_EQ(boxes[1].x2, 476);
  EXPECT_EQ(boxes[1].y1, 27);  // 30 - (50 - 44) / 2
  EXPECT_EQ(boxes[1].color, 4);
  EXPECT_EQ(boxes[1].fill, 3);
  std::string reference, number;
  for (const DrawCmd& d : h.of(Op::kText)) {
    // Texts at or below kPageHeight are measured out of sight and are not part of either cell.
    if (d.y1 >= kPageHeight) continue;  // measured out of sight
    if (d.color == 0) reference += d.text;
    if (d.color == 13) number += d.text;
  }
  EXPECT_EQ(reference, "P187(練習問題)");
  EXPECT_EQ(number, "2");
  EXPECT_EQ(c.XI2, 476);
  EXPECT_EQ(c.YI1, 30);
}

}  // namespace
}  // namespace cw
