/*
 * Runs each prompt routine against a Harness fed a key script, then compares what it recorded with
 * the expected output. The draw commands are compared as dumped filled boxes and as runs of text
 * glyphs picked out by colour, and the Ctx fields left behind are checked too. Parameterised
 * suites cover the box and text each prompt draws, the single erase each erasing routine makes,
 * and the value, last key and colour that the number prompts leave. Further tests check that key
 * waits keep colour and pen, take an already queued key before the script, and poll a clock
 * backend without drawing. The last test checks that numbers_to_strings rewrites both string
 * arrays without drawing.
 */
#include "courseware/core/prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/core/clock_backend.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// Dumping each box with to_string lets a whole sequence be compared in one check, with corners,
// colours and pen width all included.
std::vector<std::string> fill_boxes(const Harness& h) {
  std::vector<std::string> out;
  for (const DrawCmd& d : h.of(Op::kFillBox)) out.push_back(to_string(d));
  return out;
}

// The glyphs of the prompt's own text: its colour, and the x of the first and the last glyph.
struct TextSpan {
  std::string text;
  // Stays -1 when no glyph in the colour was drawn, which makes an absent prompt fail the
  // colour-dependent checks.
  int colour = -1;
  double first_x = 0, last_x = 0, y = 0;
};

// The first `glyphs` glyphs drawn in `colour`.
TextSpan text_in(const Harness& h, int colour, int glyphs) {
  TextSpan s;
  for (const DrawCmd& d : h.of(Op::kText)) {
    // Glyphs of other colours are skipped, and once `glyphs` reaches zero every later glyph is
    // skipped too. The span therefore holds only the first run in that colour, and a later label
    // in the same colour is left out.
    if (d.color != colour || glyphs == 0) continue;
    --glyphs;
    // Empty text means nothing has been appended yet, so the position of the first counted glyph
    // is taken only once.
    if (s.text.empty()) {
      s.first_x = d.x1;
      s.y = d.y1;
    }
    s.text += d.text;
    s.colour = d.color;
    // Overwritten on every counted glyph, so it ends at the x of the last one.
    s.last_x = d.x1;
  }
  return s;
}

// --- the boxes ----------------------------------------------------------------------------------

struct BoxCase {
  std::string name;
  std::function<void(Ctx&)> run;
  std::string keys;
  std::vector<std::string> boxes;  // every filled box, in order, as dumped
  std::string text;                // the prompt's text (UTF-8), drawn in text_colour
  int text_colour;
  double text_x, text_last_x, text_y;
};

// 28 glyphs: the message box's text ends at the box's right edge.
const char* const kMessage = "矢印キーで頂点を動かします。Ｅｎｔｅｒキーで終わります。";

class PromptBox : public ::testing::TestWithParam<BoxCase> {};

// The pen is set to 5 before clear(), so only the routine's own commands are compared, and any box
// drawn with the caller's pen shows pen=5. AA$ holds the message text, which only the
// message-showing routines draw. Every routine must leave AA$ empty.
TEST_P(PromptBox, DrawsItsBoxAndText) {
  const BoxCase& k = GetParam();
  Harness h(k.keys);
  h.rt().set_draw_width(5);
  h.clear();
  h.c().AA_s = sj(kMessage);
  k.run(h.c());
  EXPECT_EQ(fill_boxes(h), k.boxes) << h.dump();
  // The expected glyph count comes from klen on the converted text, so one count per glyph is
  // taken, not per UTF-8 byte.
  TextSpan s = text_in(h, k.text_colour, klen(sj(k.text)));
  EXPECT_EQ(s.text, k.text);
  EXPECT_EQ(s.first_x, k.text_x);
  EXPECT_EQ(s.last_x, k.text_last_x);
  EXPECT_EQ(s.y, k.text_y);
  EXPECT_EQ(h.c().AA_s, "");
}

// The number field's erase box, the same one the entry field draws last. Each case appends the
// pen: 5 where the caller's pen is kept, 2 inside prompt_next_step.
const std::string kFieldErase = "fillbox (1008,640)-(1248,670) c=15 fill=15 pen=";

// Glyphs sit 16 pixels apart. The 11 glyphs of the menu prompt run from 816 to 816 + 10 * 16 =
// 976, and the 28 glyphs of kMessage run from 16 to 16 + 27 * 16.
INSTANTIATE_TEST_SUITE_P(
    Routines, PromptBox,
    ::testing::Values(BoxCase{"MenuPrompt",
                              prompt_menu_number,
                              "2{enter}",
                              {kFieldErase + "5"},
                              "番号を入力して下さい。",
                              0,
                              816,
                              976,
                              648},
                      BoxCase{"SubmenuLine",
                              prompt_submenu_number,
                              "{enter}",
                              {kFieldErase + "5"},
                              kMessage,
                              0,
                              16,
                              16 + 27 * 16,
                              666},
                      BoxCase{"MessageBox",
                              show_message_wait_key,
                              "x",
                              {"fillbox (16,657)-(496,693) c=13 fill=4 pen=3",
                               "fillbox (0,657)-(992,720) c=15 fill=15 pen=3"},
                              kMessage,
                              9,
                              48,
                              48 + 27 * 16,
                              666},
                      BoxCase{"NextStep",
                              prompt_next_step,
                              "1{enter}",
                              {"fillbox (96,639)-(400,675) c=13 fill=12 pen=2", kFieldErase + "2",
                               "fillbox (1008,639)-(1168,666) c=15 fill=15 pen=2",
                               "fillbox (96,639)-(400,675) c=15 fill=15 pen=2"},
                              "次のステップは１を入力。",
                              9,
                              128,
                              304,
                              648},
                      BoxCase{"KeyWait",
                              wait_any_key,
                              "x",
                              {"fillbox (96,657)-(400,693) c=13 fill=4 pen=3",
                               "fillbox (0,657)-(400,693) c=15 fill=15 pen=3"},
                              "何かキーを押して下さい。",
                              9,
                              128,
                              304,
                              666}),
    [](const auto& p) { return p.param.name; });

struct EraseCase {
  std::string name;
  std::function<void(Ctx&)> run;
  std::string box;
};

class EraseBox : public ::testing::TestWithParam<EraseCase> {};

// Exactly one command may be recorded, so the erasing routines may change neither colour nor pen.
// They must also leave AA$ and CCC1 as they found them.
TEST_P(EraseBox, FillsItsBandWithThePage) {
  Harness h;
  h.c().AA_s = "kept";
  h.c().CCC1 = 3;
  GetParam().run(h.c());
  EXPECT_EQ(fill_boxes(h), std::vector<std::string>{GetParam().box});
  EXPECT_EQ(h.cmds().size(), 1u) << h.dump();
  EXPECT_EQ(h.c().AA_s, "kept");
  EXPECT_EQ(h.c().CCC1, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, EraseBox,
    ::testing::Values(
        EraseCase{"MenuPrompt", erase_menu_prompt,
                  "fillbox (816,640)-(1872,690) c=15 fill=15 pen=3"},
        EraseCase{"BottomBar", erase_bottom_bar, "fillbox (0,657)-(992,720) c=15 fill=15 pen=3"},
        EraseCase{"WorkArea", clear_work_area, "fillbox (0,54)-(1440,900) c=15 fill=15 pen=3"},
        EraseCase{"InputStrip", clear_input_strip,
                  "fillbox (1136,576)-(2576,666) c=15 fill=15 pen=3"}),
    [](const auto& p) { return p.param.name; });

// X and Y are left at the strip's top-left corner (1136,576).
TEST(ClearInputStrip, LeavesXAndY) {
  Harness h;
  clear_input_strip(h.c());
  EXPECT_EQ(h.c().X, 1136);
  EXPECT_EQ(h.c().Y, 576);
}

// --- what the prompts leave ---------------------------------------------------------------------

struct LeftCase {
  std::string name;
  std::function<void(Ctx&)> run;
  std::string keys;
  float ainp;
  float ccc1;
};

class NumberPromptResult : public ::testing::TestWithParam<LeftCase> {};

// CCC0 is preset to 7 and must stay 7. Y ends on the field row 648, and CCC1 changes only as each
// case lists.
TEST_P(NumberPromptResult, LeavesValueKeyAndColour) {
  const LeftCase& k = GetParam();
  Harness h(k.keys);
  Ctx& c = h.c();
  c.CCC0 = 7;
  c.CCC1 = 3;
  c.AA_s = sj("１：戻る");
  k.run(c);
  EXPECT_FLOAT_EQ(c.AINP, k.ainp);
  EXPECT_EQ(c.CCC1, k.ccc1);
  EXPECT_EQ(c.I_s, "\r");
  EXPECT_EQ(c.CCC0, 7);
  EXPECT_EQ(c.Y, 648);
  EXPECT_EQ(c.AA_s, "");
}

// Enter alone leaves both the value and CCC1 at 0. Any typed key sets CCC1 to 5, even when the
// entry is then cleared. "1/0" reads as 0 because its denominator is zero.
INSTANTIATE_TEST_SUITE_P(
    Prompts, NumberPromptResult,
    ::testing::Values(LeftCase{"MenuEnterAlone", prompt_menu_number, "{enter}", 0, 0},
                      LeftCase{"MenuTyped", prompt_menu_number, "3{enter}", 3, 5},
                      LeftCase{"SubmenuTyped", prompt_submenu_number, "2{enter}", 2, 5},
                      LeftCase{"SubmenuClearedThenEnter", prompt_submenu_number, "2{bs}{enter}", 0,
                               5},
                      LeftCase{"NextStepEnterAlone", prompt_next_step, "{enter}", 0, 0},
                      LeftCase{"NextStepOne", prompt_next_step, "1{enter}", 1, 5},
                      LeftCase{"NextStepZeroDenominator", prompt_next_step, "1/0{enter}", 0, 5}),
    [](const auto& p) { return p.param.name; });

// The routine draws its boxes with pen 2, yet afterwards the width is the caller's 5 again and DR
// holds that saved 5.
TEST(PromptNextStep, SetsThePenBackAndKeepsItsSave) {
  Harness h("{enter}");
  h.rt().set_draw_width(5);
  prompt_next_step(h.c());
  EXPECT_EQ(h.rt().draw_width(), 5);
  EXPECT_EQ(h.c().DR, 5);
}

// The 11 prompt glyphs come first, then the 入 and 力 of the entry label. The 。 at 976 fills the
// cell up to 992, and the label starts 16 pixels later at 1008.
TEST(PromptMenu, LabelEndsSixteenPixelsAfterThePrompt) {
  Harness h("{enter}");
  prompt_menu_number(h.c());
  auto texts = h.of(Op::kText);
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts[10].text, "。");
  EXPECT_EQ(texts[10].x1, 976);
  EXPECT_EQ(texts[11].text, "入");
  EXPECT_EQ(texts[11].x1, 1008);
}

// --- key waits ----------------------------------------------------------------------------------

struct WaitCase {
  std::string name;
  std::function<void(Ctx&)> run;
  float x_after, y_after;
};

class KeyWait : public ::testing::TestWithParam<WaitCase> {};

// A {right} key is read into I$ while CCC1 and the pen width come back unchanged. CCC0 and DR are
// left holding the saved 3 and 5.
TEST_P(KeyWait, KeepsColourAndPen) {
  Harness h("{right}");
  Ctx& c = h.c();
  c.CCC1 = 3;
  h.rt().set_draw_width(5);
  c.AA_s = sj("メッセージ");
  GetParam().run(c);
  EXPECT_EQ(c.I_s, std::string(1, key::kRight));
  EXPECT_EQ(c.CCC1, 3);
  EXPECT_EQ(h.rt().draw_width(), 5);
  EXPECT_EQ(c.CCC0, 3);
  EXPECT_EQ(c.DR, 5);
  EXPECT_EQ(c.X, GetParam().x_after);
  EXPECT_EQ(c.Y, GetParam().y_after);
  EXPECT_EQ(c.AA_s, "");
}

INSTANTIATE_TEST_SUITE_P(Waits, KeyWait,
                         ::testing::Values(WaitCase{"AnyKey", wait_any_key, 320, 666},
                                           WaitCase{"Message", show_message_wait_key, 128, 666}),
                         [](const auto& p) { return p.param.name; });

// A key already on the runtime's queue is taken first, so the script's "b" is never consumed.
TEST(WaitAnyKey, TakesAKeyThatWasAlreadyPending) {
  Harness h("b");
  h.rt().keys().push("a");
  wait_any_key(h.c());
  EXPECT_EQ(h.c().I_s, "a");
  EXPECT_EQ(h.rec().script.consumed(), 0u);
}

// Each call takes one key of its own. Once the script is used up, the third call ends the program.
TEST(WaitAnyKey, WaitsForEveryCall) {
  Harness h("12");
  wait_any_key(h.c());
  wait_any_key(h.c());
  EXPECT_EQ(h.c().I_s, "2");
  EXPECT_THROW(wait_any_key(h.c()), ProgramEnd);
}

// The key arrives at 5000 ms, so the polls must number 5000 / kIdleWaitMs, and only the commands
// drawn after the wait carry times of 5000 or later.
TEST(WaitAnyKey, DrawsNothingWhileItWaits) {
  auto owned =
      std::make_unique<test::ClockBackend>(std::vector<std::pair<int64_t, Text>>{{5000, "k"}});
  test::ClockBackend* backend = owned.get();
  Runtime rt(std::move(owned));
  auto c = std::make_unique<Ctx>(rt);
  wait_any_key(*c);
  EXPECT_EQ(c->I_s, "k");
  // It polled all along, each poll waiting up to kIdleWaitMs, and read the key when it came.
  EXPECT_EQ(backend->polls, 5000 / Runtime::kIdleWaitMs);
  // The box, its text and pen changes come before the wait; only the erase comes after it.
  size_t after_wait = 0;
  for (const auto& d : backend->cmds)
    if (d.t >= 5000) ++after_wait;
  EXPECT_EQ(after_wait, 2u);  // the erase and the pen set back
}

// The queued keys are read until the queue is empty, and I$ ends empty rather than holding a key.
TEST(FlushKeys, ReadsUntilNoKeyIsPending) {
  Runtime rt(std::make_unique<test::ClockBackend>());
  auto c = std::make_unique<Ctx>(rt);
  rt.keys().push("a");
  rt.keys().push("b");
  flush_keys(*c);
  EXPECT_EQ(c->I_s, "");
  EXPECT_TRUE(rt.keys().empty());
}

// The erase restores CCC1 and the pen width from CCC0 and DR, the saves that show_message_wait_key
// left.
TEST(EraseMessageBox, RepeatsTheEraseAndRestoresFromTheSaves) {
  Harness h("\r");
  Ctx& c = h.c();
  c.CCC1 = 3;
  h.rt().set_draw_width(5);
  c.AA_s = "OK";
  show_message_wait_key(c);
  h.clear();
  erase_message_box(c);
  EXPECT_EQ(fill_boxes(h),
            std::vector<std::string>{"fillbox (0,657)-(992,720) c=15 fill=15 pen=5"});
  EXPECT_EQ(c.CCC1, 3);
  EXPECT_EQ(h.rt().draw_width(), 5);

  // Alone, it takes whatever the last save holds.
  c.CCC0 = 11;
  c.DR = 2;
  erase_message_box(c);
  EXPECT_EQ(c.CCC1, 11);
  EXPECT_EQ(h.rt().draw_width(), 2);
}

// --- numbers_to_strings -------------------------------------------------------------------------

TEST(NumbersToStrings, RewritesEveryEntryWithoutBlanks) {
  // Indices from 1 up are rewritten from the numbers with no leading blank: 41 gives "41", 0.5
  // gives ".5" and an unset 0 gives "0", replacing "old". Index 0 of both arrays is left alone,
  // whatever T(0) holds.
  Harness h;
  Ctx& c = h.c();
  c.T_a(6) = 41;
  c.T_a(80) = 0.5f;
  c.F_a(2) = -3;
  c.F_a(40) = 12.25f;
  c.T_s_a(3) = "old";
  c.T_s_a(0) = "index 0 stays";
  c.T_a(0) = 9;
  numbers_to_strings(c);
  EXPECT_EQ(c.T_s_a(6), "41");
  EXPECT_EQ(c.T_s_a(80), ".5");
  EXPECT_EQ(c.T_s_a(3), "0");
  EXPECT_EQ(c.T_s_a(1), "0");
  EXPECT_EQ(c.T_s_a(0), "index 0 stays");
  EXPECT_EQ(c.F_s_a(2), "-3");
  EXPECT_EQ(c.F_s_a(40), "12.25");
  EXPECT_EQ(c.F_s_a(0), "");
  EXPECT_EQ(c.I, 41);
  EXPECT_EQ(c.A_s, "12.25");
  EXPECT_TRUE(h.cmds().empty());
}

}  // namespace
}  // namespace cw
