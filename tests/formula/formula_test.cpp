// The markup text call (draw_formula) and its width measuring (measure_text_width).
#include "courseware/formula/formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/text_line.h"
#include "tests/formula/formula_support.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using formula_test::draw_text;
using formula_test::drawn;
using formula_test::kGothic;
using formula_test::kTimes;
using formula_test::top_of;
using Lines = std::vector<std::string>;

// The = sign is set in the 14-point gothic face, not the 16-point face of kGothic.
const std::string kEquals = "font=ゴシック/14/bold";

using formula_test::L;
using formula_test::T;
// Formats a connect (polyline) command the way the recording prints it, in colour 5.
std::string C(std::vector<std::pair<int, int>> pts, int pen) {
  std::string s = "connect";
  for (auto [x, y] : pts) s += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
  return s + " c=5 pen=" + std::to_string(pen);
}
// Root sign at the top level, drawn at pen x.
std::string root_at(int x, int y = 200) {
  // Traces the sign from the top end of its hook at x+32, down to the foot at x+16, and up to the
  // small tick at x+4, with pen 3.
  return C({{x + 32, y - 4}, {x + 24, y - 4}, {x + 16, y + 40}, {x + 8, y + 24}, {x + 4, y + 36}},
           3);
}
std::string large_root_at(int x, int y = 200) {
  // Has the same foot and tick as root_at, but its hook starts 6 px further right and 10 px
  // higher, and the foot reaches 20 px lower.
  return C({{x + 38, y - 14}, {x + 30, y - 14}, {x + 16, y + 60}, {x + 8, y + 24}, {x + 4, y + 36}},
           3);
}

// --- one text drawn at (100, 200) from the start-up state ------------------------------------

struct TextCase {
  std::string name;
  std::string text;
  Lines page;  // what shows on the page, in order
  // The pen x after drawing, which is the start 100 plus the advance.
  float x_after;
};

class DrawFormula : public ::testing::TestWithParam<TextCase> {};

// Each case draws from (100,200) with CCC1 = 5, the colour the T, L and C strings print. Y must
// come back to 200 and AA_s must be emptied.
TEST_P(DrawFormula, DrawsTheWorkedPositions) {
  const TextCase& tc = GetParam();
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  draw_text(c, tc.text);
  // The dump of every recorded command is printed when the lines differ.
  EXPECT_EQ(drawn(h), tc.page) << h.dump();
  EXPECT_FLOAT_EQ(c.X, tc.x_after);
  EXPECT_FLOAT_EQ(c.Y, 200);
  EXPECT_EQ(c.AA_s, "");
}

// Digits advance 27 at full size and 32 inside a fraction. Three numerator digits make a bar 96
// wide, so the lone 3 below is centred at 100 + (96 - 32) / 2 = 132. Under a root the overline at
// y 196 is redrawn to each glyph's right edge. ÷ and × sit 4 px left of the pen. A ° advances only
// 12, so 30% measures 27 + 27 + 12 = 66. A / outside a closed fraction becomes ÷, and a root end
// with no root open draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, DrawFormula,
    ::testing::Values(
        TextCase{"Empty", "", {}, 100},
        TextCase{"HalfFraction",
                 "ﾀ1/2ﾀ",
                 {L(100, 225, 132, 225, 4), T("2", 100, 228, "4x2"), T("1", 100, 190, "4x2")},
                 132},
        TextCase{"WideNumerator",
                 "ﾀ448/3ﾀ",
                 {L(100, 225, 196, 225, 4), T("3", 132, 228, "4x2"), T("4", 100, 190, "4x2"),
                  T("4", 132, 190, "4x2"), T("8", 164, 190, "4x2")},
                 196},
        TextCase{"RootInDenominatorWrittenBang",
                 "ﾀ24/!3ﾝﾀ",
                 {L(100, 225, 164, 225, 4),
                  C({{129, 230}, {127, 230}, {119, 265}, {111, 249}, {107, 260}}, 3),
                  T("3", 129, 236, "4x2"), L(129, 230, 161, 230, 3), T("2", 100, 190, "4x2"),
                  T("4", 132, 190, "4x2")},
                 164},
        TextCase{"RootInDenominatorWrittenRootSign",
                 "ﾀ24/√3ﾝﾀ",
                 {L(100, 225, 164, 225, 4),
                  C({{129, 238}, {127, 238}, {119, 273}, {111, 257}, {107, 268}}, 3),
                  T("3", 129, 244, "4x2"), L(129, 238, 161, 238, 3), T("2", 100, 190, "4x2"),
                  T("4", 132, 190, "4x2")},
                 164},
        TextCase{"RootWithOverline",
                 "!125ﾝ=",
                 {root_at(100), T("1", 128, 200, "3x3"), L(128, 196, 155, 196, 3),
                  T("2", 155, 200, "3x3"), L(128, 196, 182, 196, 3), T("5", 182, 200, "3x3"),
                  L(128, 196, 209, 196, 3), T("=", 213, 200, "3x3", kEquals)},
                 241},
        TextCase{"Pythagoras",
                 "a^2+b^2=c^2",
                 {T("a", 104, 178, "10x7", kTimes), T("2", 127, 200, "3x2"),
                  L(155, 222, 174, 222, 5), L(164, 210, 164, 234, 5), T("b", 178, 200, "3x3"),
                  T("2", 205, 200, "3x2"), T("=", 233, 200, "3x3", kEquals),
                  T("c", 265, 178, "10x7", kTimes), T("2", 288, 200, "3x2")},
                 312},
        TextCase{"WholeNumberWithRootEnd", "3ﾝ", {T("3", 100, 200, "3x3")}, 127},
        TextCase{"LoneRootEnd", "ﾝ", {}, 100},
        TextCase{"UnclosedFraction",
                 "ﾀ1/2",
                 {T("1", 100, 200, "3x3"), T("÷", 123, 200, "2x3"), T("2", 154, 200, "3x3")},
                 181},
        TextCase{"RootThenDivision",
                 "6!2ﾝ/2=",
                 {T("6", 100, 200, "3x3"), root_at(127), T("2", 155, 200, "3x3"),
                  L(155, 196, 182, 196, 3), T("÷", 178, 200, "2x3"), T("2", 209, 200, "3x3"),
                  T("=", 240, 200, "3x3", kEquals)},
                 268},
        TextCase{"ProductAndExponentUnderOneRoot",
                 "!2*10^2ﾝ",
                 {root_at(100), T("2", 128, 200, "3x3"), L(128, 196, 155, 196, 3),
                  T("×", 151, 200, "2x3"), L(128, 196, 182, 196, 3), T("1", 182, 200, "3x3"),
                  L(128, 196, 209, 196, 3), T("0", 209, 200, "3x3"), L(128, 196, 236, 196, 3),
                  T("2", 236, 200, "3x2"), L(128, 196, 260, 196, 3)},
                 260},
        TextCase{"LargeRootOverADigit",
                 "#5",
                 {large_root_at(100), T("5", 132, 200, "3x3"), L(132, 186, 159, 186, 3)},
                 159},
        TextCase{"LargeRootOverAFraction",
                 "#ﾀ1/2ﾀ3ﾝ",
                 {large_root_at(100), L(132, 225, 164, 225, 4), L(132, 186, 164, 186, 3),
                  T("2", 132, 228, "4x2"), T("1", 132, 190, "4x2"), T("3", 164, 200, "3x3"),
                  L(164, 186, 191, 186, 3)},
                 191},
        TextCase{"LargeRootClosedByARootInAPart",
                 "#ﾀ!2ﾝ/2ﾀ",
                 {large_root_at(100), L(132, 225, 190, 225, 4), T("2", 145, 236, "4x2"),
                  C({{158, 184}, {156, 184}, {148, 219}, {140, 203}, {136, 214}}, 3),
                  T("2", 158, 190, "4x2"), L(158, 184, 190, 184, 3)},
                 190},
        TextCase{"SignSubstitutions",
                 "30% @2 4/2",
                 {T("3", 100, 200, "3x3"), T("0", 127, 200, "3x3"), T("°", 154, 200, "3x3"),
                  T("±", 189, 200, "2x3"), T("2", 220, 200, "3x3"), T("4", 274, 200, "3x3"),
                  T("÷", 297, 200, "2x3"), T("2", 328, 200, "3x3")},
                 355},
        TextCase{"Parallelogram",
                 "&AB",
                 {C({{104, 240}, {111, 208}, {132, 208}, {125, 240}, {104, 240}}, 5),
                  T("A", 136, 200, "3x3"), T("B", 163, 200, "3x3")},
                 190},
        TextCase{"ScriptEll",
                 "5l",
                 {T("5", 100, 200, "3x3"), T("l", 127, 200, "6x3", "font=MT Extra/16/bold")},
                 159},
        // Trail bytes: タ = 83 5E, み = 82 DD, ソ = 83 5C, β = 83 C0. None of them is a mark.
        TextCase{"TrailBytesAreNotMarks",
                 "タみソ2",
                 {T("タ", 100, 200, "2x3"), T("み", 134, 200, "2x3"), T("ソ", 168, 200, "2x3"),
                  T("2", 202, 200, "3x3")},
                 229},
        TextCase{"TrailByteDDDoesNotCloseARoot",
                 "!タみﾝ",
                 {root_at(100), T("タ", 128, 200, "2x3"), L(128, 196, 162, 196, 3),
                  T("み", 162, 200, "2x3"), L(128, 196, 196, 196, 3)},
                 196},
        TextCase{"TrailByteC0IsNotAFractionMark",
                 "β1/2β",
                 {T("β", 100, 200, "2x3"), T("1", 134, 200, "3x3"), T("÷", 157, 200, "2x3"),
                  T("2", 188, 200, "3x3"), T("β", 215, 200, "2x3")},
                 249},
        TextCase{"FullWidthFractionParts",
                 "ﾀみ/タﾀ",
                 {L(100, 225, 138, 225, 4), T("タ", 100, 228, "3x3", "font=ゴシック/11/bold"),
                  T("み", 100, 190, "3x3", "font=ゴシック/11/bold")},
                 138}),
    [](const auto& p) { return p.param.name; });

// Ties the trail-byte cases to the bytes listed above, so that they keep feeding these second
// bytes to the renderer.
TEST(DrawFormula, TrailBytesInTheTestDataAreWhatTheyClaim) {
  EXPECT_EQ(sj("タ"), "\x83\x5E");
  EXPECT_EQ(sj("み"), "\x82\xDD");
  EXPECT_EQ(sj("ソ"), "\x83\x5C");
  EXPECT_EQ(sj("β"), "\x83\xC0");
}

// Trail bytes neither raise exponents nor open a root, and the trail byte of み leaves an open root
// (HROOT 1) open.
TEST(DrawFormula, TrailBytesLeaveTheRendererStateAlone) {
  test::Harness h;
  Ctx& c = h.c();
  draw_text(c, "タみソβ");
  EXPECT_EQ(c.JYOU, 0);
  EXPECT_EQ(c.JYOUK, 0);
  EXPECT_EQ(c.HROOT, 0);
  c.HROOT = 1;
  draw_text(c, "み");
  EXPECT_EQ(c.HROOT, 1);
}

// --- what every text leaves ------------------------------------------------------------------

class TextLeaves : public ::testing::TestWithParam<std::string> {};

// Whatever the text, the call restores the draw width and Y, empties AA_s, leaves BUN at 0 and
// sets the 16-point gothic without bold or italic.
TEST_P(TextLeaves, PenYAndFontAsSpecified) {
  test::Harness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(2);
  draw_text(c, GetParam(), 100, 200);
  EXPECT_EQ(c.rt.draw_width(), 2);
  EXPECT_FLOAT_EQ(c.Y, 200);
  EXPECT_EQ(c.AA_s, "");
  EXPECT_EQ(c.BUN, 0);
  EXPECT_EQ(c.rt.font(), (Font{"ゴシック", 16, false, false}));
  EXPECT_FLOAT_EQ(c.DR, 2);  // the one pen save, overwritten by every call
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLeaves,
                         ::testing::Values("ﾀ1/2ﾀ*4*2!3ﾝ=", "ﾀ448/3ﾀ(cm^3)", "#ﾀ1/2ﾀﾝ",
                                           "ﾀ24/!3ﾝﾀ=ﾀ24!3ﾝ/3ﾀ", "&a-l+x", "5l", "ﾝ",
                                           "三角形ABCで、a^2+b^2=c^2"));

// An empty text draws nothing, not even below the page. It keeps the font it found, bold set by -1
// included, and leaves X and Y as given.
TEST(DrawFormula, EmptyTextLeavesFontAndPenAlone) {
  test::Harness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(2);
  c.rt.set_font_bold(-1);
  const Font before = c.rt.font();
  draw_text(c, "", 40, 50);
  EXPECT_EQ(c.rt.font(), before);
  EXPECT_EQ(c.rt.draw_width(), 2);
  EXPECT_FLOAT_EQ(c.X, 40);
  EXPECT_FLOAT_EQ(c.Y, 50);
  EXPECT_TRUE(drawn(h, false).empty());
}

// --- state that outlives a text ---------------------------------------------------------------

TEST(RendererState, LargeParenthesesSpanTwoTexts) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  c.KAKKO = 1;
  draw_text(c, "c^2=(");
  EXPECT_EQ(drawn(h), (Lines{T("c", 104, 178, "10x7", kTimes), T("2", 127, 200, "3x2"),
                             T("=", 155, 200, "3x3", kEquals), T("(", 179, 194, "3x4")}));
  EXPECT_FLOAT_EQ(c.X, 210);
  EXPECT_EQ(c.KAKKO, 1);

  h.clear();
  // Continues from the pen x of the first text, 210; the large ")" is drawn 6 px further on.
  draw_text(c, ")\\2-4*", c.X);
  EXPECT_EQ(drawn(h),
            (Lines{T(")", 216, 194, "3x4"), T("2", 237, 190, "6x3", "font=ゴシック/8/bold"),
                   L(265, 220, 284, 220, 5), T("4", 288, 200, "3x3"), T("×", 311, 200, "2x3")}));
  EXPECT_FLOAT_EQ(c.X, 342);
  EXPECT_EQ(c.KAKKO, 0);
  EXPECT_EQ(c.JYOUK, 0);

  // After the first large ")", parentheses are normal again.
  h.clear();
  draw_text(c, "(");
  EXPECT_EQ(drawn(h), (Lines{T("(", 100, 200, "3x3")}));
}

// A trailing ^ leaves JYOU at 1. The next text draws only its first glyph as an exponent (3x2
// size) and clears JYOU.
TEST(RendererState, TextEndingInCaretRaisesTheNextTextsFirstGlyph) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  draw_text(c, "x^");
  EXPECT_FLOAT_EQ(c.X, 127);
  EXPECT_EQ(c.JYOU, 1);
  h.clear();
  draw_text(c, "23", c.X);
  EXPECT_EQ(drawn(h), (Lines{T("2", 127, 200, "3x2"), T("3", 151, 200, "3x3")}));
  EXPECT_EQ(c.JYOU, 0);
}

// A trailing backslash leaves JYOUK at 1, so the next text's first glyph is set at 8 points, 10 px
// above its y (300 to 290).
TEST(RendererState, TextEndingInBackslashRaisesTheNextTextsFirstGlyph) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  draw_text(c, "(5)\\");
  EXPECT_EQ(c.JYOUK, 1);
  h.clear();
  draw_text(c, "2", 300, 300);
  EXPECT_EQ(drawn(h), (Lines{T("2", 300, 290, "6x3", "font=ゴシック/8/bold")}));
  EXPECT_EQ(c.JYOUK, 0);
}

// JYOU is shared with draw_text_line in both directions. The plain path takes the pending exponent
// and clears it, and a ^ drawn there sets it for draw_formula.
TEST(RendererState, PendingExponentIsSharedWithThePlainTextPath) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  draw_text(c, "x^");
  h.clear();
  c.AA_s = "2";
  draw_text_line(c);
  EXPECT_EQ(h.texts(), (std::vector<std::string>{"2"}));  // taken unconverted, not "２"
  EXPECT_EQ(c.JYOU, 0);

  c.AA_s = "^";
  draw_text_line(c);
  EXPECT_EQ(c.JYOU, 1);
  h.clear();
  draw_text(c, "2");
  EXPECT_EQ(drawn(h), (Lines{T("2", 100, 200, "3x2")}));
}

// An open root keeps HROOT at 1 and its overline start in TXM (128). In the next text the root end
// draws the overline from 128 at that text's height to the 3's right edge, 327. It then clears
// HROOT, and TXM ends at 354.
TEST(RendererState, UnclosedRootGrowsItsOverlineIntoTheNextText) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  draw_text(c, "!2");
  EXPECT_EQ(c.HROOT, 1);
  EXPECT_FLOAT_EQ(c.TXM, 128);
  h.clear();
  draw_text(c, "3ﾝ4", 300, 300);
  EXPECT_EQ(drawn(h),
            (Lines{T("3", 300, 300, "3x3"), L(128, 296, 327, 296, 3), T("4", 327, 300, "3x3")}));
  EXPECT_EQ(c.HROOT, 0);
  EXPECT_FLOAT_EQ(c.TXM, 354);
}

// A root end with no root open leaves TXM, HROOT and X as they were.
TEST(RendererState, LoneRootEndWithNoRootOpenChangesNothing) {
  test::Harness h;
  Ctx& c = h.c();
  c.TXM = 77;
  draw_text(c, "ﾝ", 100, 200);
  EXPECT_TRUE(drawn(h, false).empty());
  EXPECT_EQ(c.HROOT, 0);
  EXPECT_FLOAT_EQ(c.TXM, 77);
  EXPECT_FLOAT_EQ(c.X, 100);
}

// --- measuring --------------------------------------------------------------------------------

struct WidthCase {
  std::string text;
  float width;
};

class MeasureTextWidth : public ::testing::TestWithParam<WidthCase> {};

// The width of A_s goes to LLT. X, Y and A_s are kept and AA_s is emptied. Every measuring command
// lies at y 1700 or below, off the page, and a real draw from (412,96) moves the pen by the same
// width.
TEST_P(MeasureTextWidth, GivesTheDrawnWidthAndLeavesNoTraceOnThePage) {
  const WidthCase& wc = GetParam();
  test::Harness h;
  Ctx& c = h.c();
  c.X = 412;
  c.Y = 96;
  c.A_s = sj(wc.text);
  c.AA_s = "left over";
  measure_text_width(c);
  EXPECT_FLOAT_EQ(c.LLT, wc.width);
  EXPECT_FLOAT_EQ(c.X, 412);
  EXPECT_FLOAT_EQ(c.Y, 96);
  EXPECT_EQ(c.A_s, sj(wc.text));
  EXPECT_EQ(c.AA_s, "");
  EXPECT_TRUE(drawn(h).empty()) << h.dump();
  for (const DrawCmd& d : h.cmds()) {
    if (d.op == Op::kFont || d.op == Op::kPen) continue;
    EXPECT_GE(top_of(d), 1700) << to_string(d);
  }

  // Drawing the same text from the same state moves the pen by the same width.
  test::Harness h2;
  draw_text(h2.c(), wc.text, 412, 96);
  EXPECT_FLOAT_EQ(h2.c().X - 412, wc.width);
}

// The sums show the parts: 64 + 32 + 122 adds two fractions and the = between them, and 5 * 34 + 3
// * 27 adds five full-width characters and three letters.
INSTANTIATE_TEST_SUITE_P(Texts, MeasureTextWidth,
                         ::testing::Values(WidthCase{"", 0}, WidthCase{"ﾀ1/2ﾀ", 32},
                                           WidthCase{"a^2+b^2=c^2", 212}, WidthCase{"!125ﾝ=", 141},
                                           WidthCase{"ﾀ24/!3ﾝﾀ=ﾀ24!3ﾝ/3ﾀ", 64 + 32 + 122},
                                           WidthCase{"#ﾀ1/2ﾀﾝ", 64},
                                           WidthCase{"三角形ABCで、", 5 * 34 + 3 * 27},
                                           WidthCase{"30%", 66}));

// Measuring goes through the same state as drawing. It uses up KAKKO and a pending exponent, so 2
// measures 24, the exponent's advance. It also opens a root that stays open afterwards.
TEST(MeasureTextWidth, ChangesTheRendererStateAsDrawingDoes) {
  test::Harness h;
  Ctx& c = h.c();
  c.KAKKO = 1;
  c.A_s = "(1)";
  measure_text_width(c);
  EXPECT_FLOAT_EQ(c.LLT, 81);
  EXPECT_EQ(c.KAKKO, 0);

  c.A_s = "x^";
  measure_text_width(c);
  EXPECT_EQ(c.JYOU, 1);
  c.A_s = "2";
  measure_text_width(c);
  EXPECT_FLOAT_EQ(c.LLT, 24);  // the pending exponent was used up by the measuring
  EXPECT_EQ(c.JYOU, 0);

  c.A_s = "!2";
  measure_text_width(c);
  EXPECT_EQ(c.HROOT, 1);
  EXPECT_FLOAT_EQ(c.TXM, 28);  // where the measuring's root began, below the page
}

}  // namespace
}  // namespace cw
