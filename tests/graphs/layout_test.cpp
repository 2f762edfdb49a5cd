/*
 * Tests the layout routines: the edits to a leading sign, the left brace drawn as a polyline, and
 * the two-row layout that stacks two operands over a rule. Each test fills the Ctx of a fresh
 * Harness, calls one routine, and checks the Ctx fields it leaves and the draw commands it
 * records. Expected text output is rebuilt by running the real renderer through formula_marks, so
 * these tests check placement, not glyph shapes. Tests also check that the harness draw width set
 * before a call is the same after it.
 */
#include "courseware/figures/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/graphs/graphs_support.h"

namespace cw::test {
namespace {

// One input and the text each of flip_leading_sign, strip_leading_plus and strip_leading_sign
// should leave in A_s.
struct SignCase {
  Text in, flipped, without_plus, without_sign;
};

// Only the first byte is looked at. "+-5" flips to "--5", and both strips drop just that '+',
// leaving "-5". A text with no sign gets a '-' put in front when flipped. An empty text stays
// empty under all three edits.
TEST(SignEdits, OnlyTheOneByteSignInFrontCounts) {
  const Text ta = sj("タ");
  const Text full_minus = sj("－");
  const std::vector<SignCase> cases = {
      {"-3", "+3", "-3", "3"},
      {"+2a", "-2a", "2a", "2a"},
      {"x", "-x", "x", "x"},
      {"-", "+", "-", ""},
      {"+", "-", "", ""},
      {"+-5", "--5", "-5", "-5"},
      {"", "", "", ""},
      // Double-byte characters after the sign stay whole; a full-width minus is no sign.
      {"-" + ta, "+" + ta, "-" + ta, ta},
      {"+" + ta + "2", "-" + ta + "2", ta + "2", ta + "2"},
      {full_minus + "3", "-" + full_minus + "3", full_minus + "3", full_minus + "3"},
  };
  for (const SignCase& k : cases) {
    // Text holds code page 932 bytes, so the input is traced as UTF-8 to make a failing case
    // readable.
    SCOPED_TRACE(to_utf8(k.in));
    Harness h;
    Ctx& c = h.c();
    c.A_s = k.in;
    flip_leading_sign(c);
    EXPECT_EQ(c.A_s, k.flipped);
    // Each edit works on A_s in place, so the input is put back before the next edit.
    c.A_s = k.in;
    strip_leading_plus(c);
    EXPECT_EQ(c.A_s, k.without_plus);
    c.A_s = k.in;
    strip_leading_sign(c);
    EXPECT_EQ(c.A_s, k.without_sign);
    EXPECT_TRUE(h.cmds().empty());
  }
}

TEST(LeftBrace, SevenPointsAroundTheMiddle) {
  Harness h;
  Ctx& c = h.c();
  h.rt().set_draw_width(2);
  // Clearing after set_draw_width leaves only what draw_left_brace records.
  h.clear();
  c.X = 100, c.Y = 200, c.HABA = 45, c.CCC1 = 5;
  draw_left_brace(c);
  std::vector<DrawCmd> polylines = h.of(Op::kConnect);
  ASSERT_EQ(polylines.size(), 1u) << h.dump();
  const DrawCmd& d = polylines[0];
  // Each point is held in a Seg with a zero second end, so the whole list can be compared at once.
  std::vector<Seg> pts;
  for (const Point& p : d.pts) pts.push_back({p.x, p.y, 0, 0});
  // Ends at Y + 35 and Y + 5, the tip at (X + 8, Y + 20), the strokes at X + 23.
  EXPECT_EQ(pts, (std::vector<Seg>{{135, 235, 0, 0},
                                   {123, 232, 0, 0},
                                   {123, 227, 0, 0},
                                   {108, 220, 0, 0},
                                   {123, 213, 0, 0},
                                   {123, 208, 0, 0},
                                   {135, 205, 0, 0}}));
  EXPECT_EQ(d.color, 5);
  // A fill of -1 means an outline only. The polyline is drawn with pen 5 while the draw width is 2
  // before and after, and X and Y are left unchanged.
  EXPECT_EQ(d.fill, -1);
  EXPECT_EQ(d.pen, 5);
  EXPECT_EQ(h.rt().draw_width(), 2);
  EXPECT_EQ(c.X, 100);
  EXPECT_EQ(c.Y, 200);
}

TEST(LeftBrace, NoHeightNoBrace) {
  // A zero or negative HABA records nothing and leaves the default draw width of 3.
  for (float haba : {0.f, -10.f}) {
    Harness h;
    Ctx& c = h.c();
    c.X = 100, c.Y = 200, c.HABA = haba, c.CCC1 = 5;
    draw_left_brace(c);
    EXPECT_TRUE(h.cmds().empty()) << h.dump();
    EXPECT_EQ(h.rt().draw_width(), 3);
  }
}

class TwoRowLayout : public testing::Test {
 protected:
  // The top-left is (100, 200) and the rows are TAKASA = 50 apart. Texts are drawn in CCC1 = 0 and
  // the rule in CCC2 = 5.
  void layout(const Text& upper, const Text& lower, const Text& operation) {
    Ctx& c = h.c();
    c.A1_s = upper, c.A2_s = lower, c.ENZAN_s = operation;
    c.X = 100, c.Y = 200, c.TAKASA = 50, c.CCC1 = 0, c.CCC2 = 5;
    draw_two_row_layout(c);
  }
  // What the layout should draw: the operands at X + 54, the operation and ")" 6 px below the
  // lower row.
  std::vector<std::string> expected(const Text& upper, const Text& lower, const Text& operation) {
    // Drawn in order: the upper operand at (154, 200), the operation and ")" at (100, 256), then
    // the lower operand at (154, 250), one TAKASA below.
    std::vector<std::string> g = formula_marks(upper, 154, 200, 0);
    g = concat(g, formula_marks(operation + ")", 100, 256, 0));
    return concat(g, formula_marks(lower, 154, 250, 0));
  }
  Harness h;
};

TEST_F(TwoRowLayout, RuleUnderTheWiderOperand) {
  struct Case {
    const char* upper;
    const char* lower;
  };
  // The cases have a wider upper operand, a wider lower operand, and two of the same width.
  for (const Case& k : {Case{"12345", "67"}, Case{"67", "12345"}, Case{"123", "456"}}) {
    h.clear();
    h.rt().set_draw_width(2);
    layout(k.upper, k.lower, "+");
    Ctx& c = h.c();
    const float wide = std::max(formula_width(k.upper), formula_width(k.lower));
    // The rule is the last thing drawn ("+" is drawn in lines too).
    ASSERT_FALSE(h.of(Op::kLine).empty());
    const DrawCmd rule = h.of(Op::kLine).back();
    ASSERT_EQ(marks(h.cmds()).back(), marks({rule}).back());
    // The rule runs at Y + 2 * TAKASA = 300 from x 127 to 157 plus the wider operand's width,
    // rounded to whole pixels.
    EXPECT_EQ(segments({rule}), (std::vector<Seg>{{127, 300, std::round(157 + wide), 300}}));
    EXPECT_EQ(rule.color, 5);
    EXPECT_EQ(rule.pen, 3);
    // The routine leaves the wider width in LT. YI1 and Y hold the lower row, XI3 holds the
    // operands' x, X and XI2 hold the end of the lower operand, and AA_s is emptied.
    EXPECT_EQ(c.LT, wide);
    std::vector<std::string> texts = marks(h.cmds());
    texts.pop_back();  // the rule
    EXPECT_EQ(texts, expected(k.upper, k.lower, "+")) << k.upper;
    EXPECT_EQ(c.YI1, 250);
    EXPECT_EQ(c.XI3, 154);
    EXPECT_EQ(c.X, 154 + formula_width(k.lower));
    EXPECT_EQ(c.XI2, c.X);
    EXPECT_EQ(c.Y, 250);
    EXPECT_TRUE(c.AA_s.empty());
    EXPECT_EQ(h.rt().draw_width(), 2);
  }
}

// With no operation, ")" is drawn alone at x 100.
TEST_F(TwoRowLayout, EmptyOperationPutsTheParenthesisAtX) {
  layout("12", "3", "");
  std::vector<std::string> texts = marks(h.cmds());
  texts.pop_back();  // the rule
  EXPECT_EQ(texts, expected("12", "3", ""));
}

}  // namespace
}  // namespace cw::test
