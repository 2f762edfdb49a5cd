// The formula run (draw_formula_run): substitutions, control characters, signs, glyph rules and
// overlines, one run at (100, 200) in colour 5.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "tests/formula/formula_support.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using formula_test::drawn;
using formula_test::kGothic;
using formula_test::kTimes;
using Lines = std::vector<std::string>;

// Font records as the harness prints them: size 14 appears on the equals sign, size 11 on the
// times sign and double-byte glyphs when BUN is 1, size 8 on exponents that are raised or sit in a
// BUN run, and kExtra on the script l.
const std::string kSize14 = "font=ゴシック/14/bold";
const std::string kSize11 = "font=ゴシック/11/bold";
const std::string kSize8 = "font=ゴシック/8/bold";
const std::string kExtra = "font=MT Extra/16/bold";

using formula_test::L;
using formula_test::T;
// The large root sign drawn from X 100 as one connected polyline in colour 5 with pen 3; its top
// stroke at y 196 is the height at which HROOT 1 later draws its overline.
const std::string kRoot = "connect (132,196) (124,196) (116,240) (108,224) (104,236) c=5 pen=3";
// The root sign drawn when BUN is 1 sits lower and narrower, with its top at y 194, the overline
// height of HROOT 11, and an advance of 26 instead of 28.
const std::string kSmallRoot =
    "connect (126,194) (124,194) (116,229) (108,213) (104,224) c=5 pen=3";
// Drawn for "&": the first and last points coincide, so the outline closes; it uses pen 5 and
// advances X by 36.
const std::string kParallelogram =
    "connect (104,240) (111,208) (132,208) (125,240) (104,240) c=5 pen=5";

// The globals a run reads or changes; all default to 0, so each case names only those that differ
// from it.
struct State {
  float BUN = 0, JYOU = 0, JYOUK = 0, KAKKO = 0, HROOT = 0;
};

// One row of the rule table: the run text, the globals before, the expected draw records in order,
// how far X moves, the globals after and TXM afterwards.
struct RunCase {
  std::string name;
  std::string run;
  State in;
  Lines page;
  float advance;
  State out;  // BUN is only read: out.BUN repeats in.BUN
  float txm;  // TXM afterwards; it is 1 before the run
};

class DrawFormulaRun : public ::testing::TestWithParam<RunCase> {};

// Checks the whole effect of one run: Y and A_s come back unchanged, so the run neither moves the
// baseline nor consumes its text, and only X, the state fields and TXM carry its result.
TEST_P(DrawFormulaRun, AppliesTheFirstRuleThatHolds) {
  const RunCase& rc = GetParam();
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  c.BUN = rc.in.BUN, c.JYOU = rc.in.JYOU, c.JYOUK = rc.in.JYOUK, c.KAKKO = rc.in.KAKKO;
  c.HROOT = rc.in.HROOT;
  // TXM starts at 1, away from any X here, so a case expecting 1 shows the run left TXM alone;
  // most cases expect 100 plus the advance, e.g. Period advances 8 and expects 108.
  c.TXM = 1;
  c.A_s = sj(rc.run);
  c.X = 100;
  c.Y = 200;
  draw_formula_run(c);
  EXPECT_EQ(drawn(h), rc.page) << h.dump();
  EXPECT_FLOAT_EQ(c.X - 100, rc.advance);
  EXPECT_FLOAT_EQ(c.Y, 200);
  EXPECT_EQ(c.A_s, sj(rc.run));
  EXPECT_EQ(c.BUN, rc.out.BUN);
  EXPECT_EQ(c.JYOU, rc.out.JYOU);
  EXPECT_EQ(c.JYOUK, rc.out.JYOUK);
  EXPECT_EQ(c.KAKKO, rc.out.KAKKO);
  EXPECT_EQ(c.HROOT, rc.out.HROOT);
  EXPECT_FLOAT_EQ(c.TXM, rc.txm);
}

// Where two rules could apply, the cases show which wins: with JYOU and JYOUK both 1,
// RaisedGoesBeforePlain draws the size-8 raised form and clears only JYOUK. The period, equals, a
// large parenthesis, the root and the degree leave a pending exponent flag set, while a digit, a
// letter or an empty run uses it up, drawing "3x2" with an advance of 24 instead of 27. An empty
// run still advances, 27 or 32 when BUN is 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, DrawFormulaRun,
    ::testing::Values(
        RunCase{"Period", ".", {}, {T(".", 97, 214, "3x2")}, 8, {}, 108},
        RunCase{"Prime", "'", {}, {T("'", 100, 200, "3x3")}, 12, {}, 112},
        RunCase{"PercentIsDegree", "%", {}, {T("°", 100, 200, "3x3")}, 12, {}, 112},
        RunCase{"Degree", "°", {}, {T("°", 100, 200, "3x3")}, 12, {}, 112},
        RunCase{"LargeOpen", "(", {.KAKKO = 1}, {T("(", 96, 194, "3x4")}, 27, {.KAKKO = 1}, 127},
        RunCase{"LargeCloseClearsKakko", ")", {.KAKKO = 1}, {T(")", 106, 194, "3x4")}, 27, {}, 127},
        RunCase{"NormalParenthesis", "(", {}, {T("(", 100, 200, "3x3")}, 27, {}, 127},
        RunCase{"Equals", "=", {}, {T("=", 104, 200, "3x3", kSize14)}, 32, {}, 132},
        RunCase{
            "RaisedExponent", "2", {.JYOUK = 1}, {T("2", 100, 190, "6x3", kSize8)}, 24, {}, 124},
        RunCase{"ExponentInFraction",
                "2",
                {.BUN = 1, .JYOU = 1},
                {T("2", 100, 196, "6x3", kSize8)},
                24,
                {.BUN = 1},
                124},
        RunCase{"Exponent", "2", {.JYOU = 1}, {T("2", 100, 200, "3x2")}, 24, {}, 124},
        RunCase{"RaisedGoesBeforePlain",
                "2",
                {.JYOU = 1, .JYOUK = 1},
                {T("2", 100, 190, "6x3", kSize8)},
                24,
                {.JYOU = 1},
                124},
        RunCase{"ItalicInFraction",
                "a",
                {.BUN = 1},
                {T("a", 104, 184, "12x5", kTimes)},
                32,
                {.BUN = 1},
                132},
        RunCase{"ItalicA", "a", {}, {T("a", 104, 178, "10x7", kTimes)}, 27, {}, 127},
        RunCase{"ItalicX", "x", {}, {T("x", 104, 178, "10x7", kTimes)}, 27, {}, 127},
        RunCase{"ItalicC", "c", {}, {T("c", 104, 178, "10x7", kTimes)}, 27, {}, 127},
        RunCase{"CapitalIsUpright", "X", {}, {T("X", 100, 200, "3x3")}, 27, {}, 127},
        RunCase{"OtherLetterIsUpright", "b", {}, {T("b", 100, 200, "3x3")}, 27, {}, 127},
        RunCase{
            "CapitalInFraction", "A", {.BUN = 1}, {T("A", 100, 200, "4x2")}, 32, {.BUN = 1}, 132},
        RunCase{"ExponentIsNeverItalic", "a", {.JYOU = 1}, {T("a", 100, 200, "3x2")}, 24, {}, 124},
        RunCase{"ScriptEll", "l", {}, {T("l", 100, 200, "6x3", kExtra)}, 32, {}, 132},
        RunCase{
            "MinusInFraction", "-", {.BUN = 1}, {L(106, 214, 126, 214, 5)}, 32, {.BUN = 1}, 132},
        RunCase{"PlusInFraction",
                "+",
                {.BUN = 1},
                {L(106, 214, 126, 214, 5), L(116, 204, 116, 224, 5)},
                32,
                {.BUN = 1},
                132},
        RunCase{"Minus", "-", {}, {L(104, 220, 123, 220, 5)}, 27, {}, 127},
        RunCase{"Plus", "+", {}, {L(104, 222, 123, 222, 5), L(113, 210, 113, 234, 5)}, 27, {}, 127},
        RunCase{"ExponentIsNeverAStroke", "-", {.JYOU = 1}, {T("-", 100, 200, "3x2")}, 24, {}, 124},
        RunCase{"Times", "*", {}, {T("×", 96, 200, "2x3")}, 27, {}, 127},
        RunCase{"Divide", "/", {}, {T("÷", 96, 200, "2x3")}, 27, {}, 127},
        RunCase{"PlusMinus", "@", {}, {T("±", 96, 200, "2x3")}, 27, {}, 127},
        RunCase{"TimesInFraction",
                "*",
                {.BUN = 1},
                {T("×", 100, 200, "3x3", kSize11)},
                38,
                {.BUN = 1},
                138},
        RunCase{"Blank", " ", {}, {}, 27, {}, 127},
        RunCase{"BlankInFraction", " ", {.BUN = 1}, {}, 27, {.BUN = 1}, 127},
        RunCase{"FullWidthBlank", "　", {}, {T("　", 100, 200, "2x3")}, 34, {}, 134},
        RunCase{"DoubleByteInFraction",
                "み",
                {.BUN = 1},
                {T("み", 100, 200, "3x3", kSize11)},
                38,
                {.BUN = 1},
                138},
        RunCase{"DoubleByteExponent", "み", {.JYOU = 1}, {T("み", 100, 200, "3x2")}, 24, {}, 124},
        RunCase{"DoubleByteExponentInFraction",
                "み",
                {.BUN = 1, .JYOU = 1},
                {T("み", 100, 196, "6x3", kSize8)},
                24,
                {.BUN = 1},
                124},
        RunCase{"Digit", "7", {}, {T("7", 100, 200, "3x3")}, 27, {}, 127},
        RunCase{"DigitInFraction", "7", {.BUN = 1}, {T("7", 100, 200, "4x2")}, 32, {.BUN = 1}, 132},
        RunCase{"RootSign", "!", {}, {kRoot}, 28, {.HROOT = 1}, 128},
        RunCase{"RootSignWritten", "√", {}, {kRoot}, 28, {.HROOT = 1}, 128},
        RunCase{"SmallRootSign", "!", {.BUN = 1}, {kSmallRoot}, 26, {.BUN = 1, .HROOT = 11}, 126},
        RunCase{"Parallelogram", "&", {}, {kParallelogram}, 36, {}, 136},
        RunCase{"Caret", "^", {}, {}, 0, {.JYOU = 1}, 1},
        RunCase{"Backslash", "\\", {}, {}, 0, {.JYOUK = 1}, 1},
        RunCase{"RootEnd", "ﾝ", {.HROOT = 11}, {}, 0, {}, 1},
        RunCase{"EmptyRun", "", {}, {}, 27, {}, 127},
        RunCase{"EmptyRunInFraction", "", {.BUN = 1}, {}, 32, {.BUN = 1}, 132},
        RunCase{"EmptyRunUsesUpAnExponent", "", {.JYOU = 1}, {}, 24, {}, 124},
        RunCase{"EmptyRunExtendsAnOpenRoot",
                "",
                {.HROOT = 1},
                {L(1, 196, 127, 196, 3)},
                27,
                {.HROOT = 1},
                1},
        RunCase{"PeriodKeepsTheExponentPending",
                ".",
                {.JYOU = 1},
                {T(".", 97, 214, "3x2")},
                8,
                {.JYOU = 1},
                108},
        RunCase{"EqualsKeepsTheExponentPending",
                "=",
                {.JYOU = 1},
                {T("=", 104, 200, "3x3", kSize14)},
                32,
                {.JYOU = 1},
                132},
        RunCase{"LargeParenthesisKeepsTheExponentPending",
                "(",
                {.JYOU = 1, .KAKKO = 1},
                {T("(", 96, 194, "3x4")},
                27,
                {.JYOU = 1, .KAKKO = 1},
                127},
        RunCase{"RootSignKeepsTheExponentPending",
                "!",
                {.JYOU = 1},
                {kRoot},
                28,
                {.JYOU = 1, .HROOT = 1},
                128},
        RunCase{"DegreeKeepsTheRaisedExponentPending",
                "%",
                {.JYOUK = 1},
                {T("°", 100, 200, "3x3")},
                12,
                {.JYOUK = 1},
                112},
        RunCase{"SecondRootSignRestartsTheOverline",
                "!2!3ﾝ",
                {},
                {kRoot, T("2", 128, 200, "3x3"), L(128, 196, 155, 196, 3),
                 "connect (187,196) (179,196) (171,240) (163,224) (159,236) c=5 pen=3",
                 T("3", 183, 200, "3x3"), L(183, 196, 210, 196, 3)},
                110,
                {},
                183}),
    [](const auto& p) { return p.param.name; });

// An open root from an earlier text draws its overline from the old TXM to each glyph's end, at
// the height its kind gives; the large root's overline is left to the fraction inside fractions.
struct OverlineCase {
  // HROOT picks the overline height: 1 gives y 196, 11 gives y 194 and 22 gives y 186; txm is TXM
  // after the run, which starts at 50.
  float hroot, bun;
  Lines page;
  float txm;
};

class OpenRootOverline : public ::testing::TestWithParam<OverlineCase> {};

// Draws one digit with a root left open and checks that HROOT survives, since "2" does not end the
// root.
TEST_P(OpenRootOverline, RunsFromTheRootsStart) {
  const OverlineCase& oc = GetParam();
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  c.HROOT = oc.hroot;
  c.BUN = oc.bun;
  // TXM stands left of X, so the overline visibly spans from it to the glyph's end.
  c.TXM = 50;
  c.A_s = "2";
  c.X = 100;
  c.Y = 200;
  draw_formula_run(c);
  EXPECT_EQ(drawn(h), oc.page);
  EXPECT_FLOAT_EQ(c.TXM, oc.txm);
  EXPECT_EQ(c.HROOT, oc.hroot);
}

// With HROOT 1 and BUN 0 the digit advances 27, so the overline runs from 50 to 127 at y 196; BUN
// 1 widens the cell to 32 and the line to 132. Only HROOT 22 with BUN 1 draws no line and instead
// moves TXM to the glyph's end, 132.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenRootOverline,
    ::testing::Values(OverlineCase{1, 0, {T("2", 100, 200, "3x3"), L(50, 196, 127, 196, 3)}, 50},
                      OverlineCase{1, 1, {T("2", 100, 200, "4x2"), L(50, 196, 132, 196, 3)}, 50},
                      OverlineCase{11, 0, {T("2", 100, 200, "3x3"), L(50, 194, 127, 194, 3)}, 50},
                      OverlineCase{11, 1, {T("2", 100, 200, "4x2"), L(50, 194, 132, 194, 3)}, 50},
                      OverlineCase{22, 0, {T("2", 100, 200, "3x3"), L(50, 186, 127, 186, 3)}, 50},
                      OverlineCase{22, 1, {T("2", 100, 200, "4x2")}, 132}));

// Traces X through "l2=3": the script l at 100 advances 32 to 132; the 2 there records the
// 16-point font without the bold flag and advances 27 to 159; the equals sign draws 4 to the right
// at 163 and advances 32 to 191, after which the 3 uses T's default font.
TEST(DrawFormulaRun, ScriptEllLeavesBoldOffUntilAnEquals) {
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  c.A_s = "l2=3";
  c.X = 100;
  c.Y = 200;
  draw_formula_run(c);
  EXPECT_EQ(drawn(h),
            (Lines{T("l", 100, 200, "6x3", kExtra), T("2", 132, 200, "3x3", "font=ゴシック/16"),
                   T("=", 163, 200, "3x3", kSize14), T("3", 191, 200, "3x3")}));
}

// After a run passing through the italic, root, stroke, equals, script-l, parallelogram and
// fraction-mark rules, the font ends at size 16 with bold off, the pen width the caller set is
// back, and DR records it.
TEST(DrawFormulaRun, LeavesGothic16BoldOffAndTheCallersPen) {
  test::Harness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(6);
  c.A_s = sj("a!-+x=l&ﾀ1");
  c.X = 10;
  c.Y = 20;
  draw_formula_run(c);
  EXPECT_EQ(c.rt.font(), (Font{"ゴシック", 16, false, false}));
  EXPECT_EQ(c.rt.draw_width(), 6);
  EXPECT_FLOAT_EQ(c.DR, 6);
  EXPECT_FLOAT_EQ(c.Y, 20);
  // NAG ends equal to the run's starting X, and the root sign's HROOT 1 stays set because the run
  // holds no root end.
  EXPECT_FLOAT_EQ(c.NAG, 10);
  EXPECT_EQ(c.HROOT, 1);
  // The fraction mark means nothing inside a run: it is a glyph.
  EXPECT_EQ(h.texts().back(), "1");
  EXPECT_EQ(h.texts()[h.texts().size() - 2], "ﾀ");
}

}  // namespace
}  // namespace cw
