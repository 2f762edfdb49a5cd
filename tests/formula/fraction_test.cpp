// Fraction layout (draw_fraction), reached through draw_formula as the lessons reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "tests/formula/formula_support.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using formula_test::draw_text;
using formula_test::drawn;
using Lines = std::vector<std::string>;

using formula_test::L;

// Texts inside a fraction are mostly drawn with the factors 4, 2.
std::string T(const std::string& s, int x, int y, const std::string& f = "4x2",
              const std::string& font = formula_test::kGothic) {
  return formula_test::T(s, x, y, f, font);
}
std::string bar(int length) {
  return L(100, 225, 100 + length, 225, 4);
}

struct FractionCase {
  std::string name;
  float kakko;
  std::string text;  // drawn at (100, 200)
  Lines page;
  float x_after;
};

class DrawFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(DrawFraction, LaysOutBarAndParts) {
  const FractionCase& fc = GetParam();
  test::Harness h;
  Ctx& c = h.c();
  c.CCC1 = 5;
  c.KAKKO = fc.kakko;
  draw_text(c, fc.text);
  EXPECT_EQ(drawn(h), fc.page) << h.dump();
  EXPECT_FLOAT_EQ(c.X, fc.x_after);
  EXPECT_FLOAT_EQ(c.Y, 200);
  EXPECT_EQ(c.BUN, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, DrawFraction,
    ::testing::Values(
        // The root in the numerator lowers the denominator, centred under sign and digit.
        FractionCase{"RootInNumerator",
                     0,
                     "ﾀ!3ﾝ/2ﾀ",
                     {bar(58), T("2", 113, 236),
                      "connect (126,184) (124,184) (116,219) (108,203) (104,214) c=5 pen=3",
                      T("3", 126, 190), L(126, 184, 158, 184, 3)},
                     158},
        // An exponent in the denominator lowers it to 36 and is drawn small.
        FractionCase{"ExponentInDenominator",
                     0,
                     "ﾀ1/2^2ﾀ",
                     {bar(56), T("2", 100, 236), T("2", 132, 232, "6x3", "font=ゴシック/8/bold"),
                      T("1", 112, 190)},
                     156},
        // Odd difference of widths: the blank's 27 against 32; the 0.5 is rounded only when drawn.
        FractionCase{"OddDifferenceCentresAtAHalfPixel",
                     0,
                     "ﾀ12/ 3ﾀ",
                     {bar(64), T("3", 130, 228), T("1", 100, 190), T("2", 132, 190)},
                     164},
        FractionCase{"EmptyNumerator", 0, "ﾀ/2ﾀ", {bar(32), T("2", 100, 228)}, 132},
        FractionCase{"EmptyDenominator", 0, "ﾀ1/ﾀ", {bar(32), T("1", 100, 190)}, 132},
        FractionCase{"FurtherSlashIsDivision",
                     0,
                     "ﾀ1/2/3ﾀ",
                     {bar(102), T("2", 100, 228), T("÷", 132, 228, "3x3", "font=ゴシック/11/bold"),
                      T("3", 170, 228), T("1", 135, 190)},
                     202},
        FractionCase{"BodyWithoutSlashIsAllDenominator",
                     0,
                     "ﾀ12ﾀ",
                     {bar(64), T("1", 100, 228), T("2", 132, 228)},
                     164},
        FractionCase{"WordsAndProductsAsParts",
                     0,
                     "ﾀ半径/2*3ﾀ",
                     {bar(102), T("2", 100, 228), T("×", 132, 228, "3x3", "font=ゴシック/11/bold"),
                      T("3", 170, 228), T("半", 113, 190, "3x3", "font=ゴシック/11/bold"),
                      T("径", 151, 190, "3x3", "font=ゴシック/11/bold")},
                     202},
        // Four passes: numerator measured, denominator measured, denominator drawn, numerator
        // drawn. The "^" ending the numerator raises the denominator's first glyph while
        // measuring only, and after the fraction the next glyph of the text.
        FractionCase{"CaretEndingTheNumerator",
                     0,
                     "ﾀ1^/2ﾀ3",
                     {bar(32), T("2", 104, 228), T("1", 100, 190), T("3", 132, 200, "3x2")},
                     156},
        // The measuring clears KAKKO: the width is that of large parentheses, the drawing normal.
        FractionCase{
            "LargeParenthesesClearedByTheMeasuring",
            1,
            "ﾀ(1)/2ﾀ",
            {bar(86), T("2", 127, 228), T("(", 100, 190), T("1", 132, 190), T(")", 164, 190)},
            186},
        // "#" in a part is measured as the large root sign and drawn as the glyph; the root it
        // opened gives the second bar and the overline of the text after the fraction.
        FractionCase{"HashInAPart",
                     0,
                     "ﾀ#/2ﾀ3",
                     {bar(32), L(100, 186, 132, 186, 3), T("2", 100, 228), T("#", 100, 190),
                      T("3", 132, 200, "3x3"), L(132, 186, 159, 186, 3)},
                     159}),
    [](const auto& p) { return p.param.name; });

TEST(DrawFraction, LeavesItsWorkingGlobals) {
  test::Harness h;
  Ctx& c = h.c();
  draw_text(c, "ﾀ12/ 3ﾀ");
  EXPECT_FLOAT_EQ(c.TBSI, 64);
  EXPECT_FLOAT_EQ(c.TBBO, 59);
  EXPECT_FLOAT_EQ(c.NAGA, 64);
  EXPECT_FLOAT_EQ(c.TBSI1, 0);
  EXPECT_FLOAT_EQ(c.TBBO1, 2.5f);
  EXPECT_FLOAT_EQ(c.BSEN, 225);
  EXPECT_EQ(c.RTASKAI1_s, "12");
  EXPECT_EQ(c.RTASKAI2_s, " 3");
  EXPECT_EQ(c.A_s, "12");  // the numerator of the fraction that ended the text
}

TEST(DrawFraction, BarsRestoreThePenFromTheSharedSave) {
  // Called on its own with a stale DR: the nested measuring saves the pen in force into the one
  // global DR, and the bars restore from that.
  test::Harness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(2);
  c.DR = 7;
  c.A_s = "1/2";
  c.X = 100;
  c.Y = 200;
  c.HROOT = 22;
  c.TXM = 60;
  draw_fraction(c);
  EXPECT_EQ(c.rt.draw_width(), 2);
  EXPECT_FLOAT_EQ(c.DR, 2);
  std::vector<int> line_pens;
  for (const DrawCmd& d : h.of(Op::kLine))
    if (d.y1 < kPageHeight) line_pens.push_back(d.pen);
  EXPECT_EQ(line_pens, (std::vector<int>{4, 3}));  // bar, then the large root's second bar
  EXPECT_FLOAT_EQ(c.TXM, 132);  // the numerator's end, where the overline goes on
  EXPECT_EQ(c.HROOT, 22);
}

}  // namespace
}  // namespace cw
