// The plain label renderer, its measuring and the label cells.
#include "courseware/formula/labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// One drawn glyph, as the recording backend saw it.
struct Glyph {
  std::string text;  // UTF-8
  // x and y are where the command placed the glyph; fx, fy, face, size and italic are copied
  // unchanged from the recorded command.
  double x, y, fx, fy;
  std::string face;
  double size;
  bool italic;
};

// Collects every text command in recorded order, including those that measuring draws off the
// page, so callers that want only visible glyphs filter by y.
std::vector<Glyph> glyphs(const Harness& h) {
  std::vector<Glyph> out;
  for (const DrawCmd& d : h.of(Op::kText))
    out.push_back({d.text, d.x1, d.y1, d.fx, d.fy, d.font.face, d.font.size, d.font.italic});
  return out;
}

// Draws `label` (UTF-8) at (100, 200) in colour 5.
void draw_label(Harness& h, const std::string& label) {
  Ctx& c = h.c();
  c.AA_s = sj(label);
  c.X = 100;
  c.Y = 200;
  c.CCC1 = 5;
  // Reads the text from AA$ and advances X past each character, so after the call X - 100 is the
  // label's total advance.
  draw_label_text(c);
}

struct GlyphCase {
  std::string label;  // one character, UTF-8
  bool drawn;
  double x, y, fx, fy;
  std::string face;
  double size;
  bool italic;
  // How far X moves for this character, whether or not a glyph is drawn.
  double advance;
};

void PrintTo(const GlyphCase& g, std::ostream* os) {
  *os << "label \"" << g.label << "\"";
}

class LabelGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(LabelGlyphTest, DrawsTheCharacterByItsRule) {
  const GlyphCase& g = GetParam();
  Harness h;
  draw_label(h, g.label);
  const auto drawn = glyphs(h);
  // A half-width blank draws nothing but still advances X by 20.
  if (!g.drawn) {
    EXPECT_TRUE(drawn.empty()) << h.dump();
  } else {
    ASSERT_EQ(drawn.size(), 1u) << h.dump();
    EXPECT_EQ(drawn[0].text, g.label);
    EXPECT_EQ(drawn[0].x, g.x);
    EXPECT_EQ(drawn[0].y, g.y);
    EXPECT_EQ(drawn[0].fx, g.fx);
    EXPECT_EQ(drawn[0].fy, g.fy);
    EXPECT_EQ(drawn[0].face, g.face);
    EXPECT_EQ(drawn[0].size, g.size);
    EXPECT_EQ(drawn[0].italic, g.italic);
    EXPECT_EQ(h.of(Op::kText)[0].color, 5);
    EXPECT_TRUE(h.of(Op::kText)[0].font.bold);
  }
  EXPECT_EQ(h.c().X, 100 + g.advance);
  EXPECT_EQ(h.c().Y, 200);
}

// "." "," ")" advance 8, "(" is drawn 8 px left and advances 12, full-width characters advance 30
// with fx 2, the italic letters a, x, c sit 4 right and 12 up in Times New Roman 8, "y" sits 6 up,
// and everything else advances 20 in ｺﾞｼｯｸ 15.
INSTANTIATE_TEST_SUITE_P(
    GlyphTable, LabelGlyphTest,
    ::testing::Values(GlyphCase{".", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 8},
                      GlyphCase{",", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 8},
                      GlyphCase{"(", true, 92, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 12},
                      GlyphCase{")", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 8},
                      GlyphCase{" ", false, 0, 0, 0, 0, "", 0, false, 20},
                      GlyphCase{"　", true, 100, 200, 2, 2, "ｺﾞｼｯｸ", 15, false, 30},
                      GlyphCase{"（", true, 100, 200, 2, 2, "ｺﾞｼｯｸ", 15, false, 30},
                      GlyphCase{"．", true, 100, 200, 2, 2, "ｺﾞｼｯｸ", 15, false, 30},
                      GlyphCase{"人", true, 100, 200, 2, 2, "ｺﾞｼｯｸ", 15, false, 30},
                      GlyphCase{"a", true, 104, 188, 7, 4, "Times New Roman", 8, true, 20},
                      GlyphCase{"x", true, 104, 188, 7, 4, "Times New Roman", 8, true, 20},
                      GlyphCase{"c", true, 104, 188, 7, 4, "Times New Roman", 8, true, 20},
                      GlyphCase{"y", true, 100, 194, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"A", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"X", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"b", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"7", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"-", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20},
                      GlyphCase{"ｱ", true, 100, 200, 3, 2, "ｺﾞｼｯｸ", 15, false, 20}));

// Traced: "(" at 92 then X 112; "2" at 112 then 132; "," at 132 then 140; "y" at (140, 194) then
// 160; ")" at 160 then 168; "x" at 168 + 4 = 172, y 188, then X 188. Y stays 200 throughout.
TEST(LabelText, PlacesEachGlyphBehindTheLastAndKeepsTheRowForTheNext) {
  Harness h;
  draw_label(h, "(2,y)x");
  const auto g = glyphs(h);
  ASSERT_EQ(g.size(), 6u) << h.dump();
  const std::vector<std::pair<double, double>> at = {{92, 200},  {112, 200}, {132, 200},
                                                     {140, 194}, {160, 200}, {172, 188}};
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_EQ(g[i].x, at[i].first) << i;
    EXPECT_EQ(g[i].y, at[i].second) << i;
  }
  EXPECT_EQ(h.c().X, 188);
  EXPECT_EQ(h.c().Y, 200);
}

TEST(LabelText, AfterAnItalicLetterTheGothicFaceDrawsTheRest) {
  Harness h;
  draw_label(h, "x1");
  const auto g = glyphs(h);
  ASSERT_EQ(g.size(), 2u);
  // The face restored after an italic letter is spelled ゴシック, not the ｺﾞｼｯｸ that non-italic glyphs
  // get by default.
  EXPECT_EQ(g[1].face, "ゴシック");
  EXPECT_FALSE(g[1].italic);
  EXPECT_EQ(g[1].size, 15);
}

// In both cases bold is off and the size is 16 on return; face and slant change only if an italic
// letter was drawn.
TEST(LabelText, LeavesTheFontAndPenAsDocumented) {
  {
    Harness h;
    h.rt().set_draw_width(5);
    h.rt().set_font_italic(-1);
    draw_label(h, "12");
    const Font& f = h.rt().font();
    EXPECT_FALSE(f.bold);
    EXPECT_EQ(f.size, 16);
    EXPECT_EQ(f.face, "ｺﾞｼｯｸ") << "no italic letter: the face stays";
    EXPECT_TRUE(f.italic) << "no italic letter: the slant stays";
    EXPECT_EQ(h.rt().draw_width(), 5);
    // DR mirrors the draw width, which the routine leaves as the caller set it.
    EXPECT_EQ(h.c().DR, 5);
  }
  {
    Harness h;
    draw_label(h, "2a");
    const Font& f = h.rt().font();
    EXPECT_FALSE(f.bold);
    EXPECT_EQ(f.size, 16);
    EXPECT_EQ(f.face, "ゴシック");
    EXPECT_FALSE(f.italic);
  }
}

TEST(LabelText, LeavesItsScratchAsDocumented) {
  Harness h;
  Ctx& c = h.c();
  draw_label(h, "3人");
  // AA$ is consumed down to empty, while A$ and B$ keep the last character taken from it.
  EXPECT_EQ(c.AA_s, "");
  EXPECT_EQ(c.A_s, sj("人"));
  EXPECT_EQ(c.B_s, sj("人"));
  // TA2 ends as 2 when the last character is the full-width 人.
  EXPECT_EQ(c.TA2, 2);

  draw_label(h, "1c");
  EXPECT_EQ(c.A_s, "c");
  EXPECT_EQ(c.B_s, "") << "an italic letter empties B$";
}

TEST(LabelText, EmptyTextDrawsNothingButResetsBoldAndSize) {
  Harness h;
  Ctx& c = h.c();
  c.A_s = "keep";
  // With nothing to draw only the two font commands run, so X, Y and A$ are untouched.
  draw_label(h, "");
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(c.X, 100);
  EXPECT_EQ(c.Y, 200);
  EXPECT_EQ(c.A_s, "keep");
  EXPECT_EQ(h.of(Op::kFont).size(), 2u) << h.dump();
  EXPECT_FALSE(h.rt().font().bold);
  EXPECT_EQ(h.rt().font().size, 16);
}

struct WidthCase {
  std::string label;
  double width;
};

TEST(MeasureLabelText, WidthIsTheSumOfTheAdvances) {
  // Sums of the per-character advances from the glyph table, e.g. "(-3)" = 12 + 20 + 20 + 8 = 60,
  // "12,345" = 5 * 20 + 8 = 108, "3人" = 20 + 30 = 50.
  const std::vector<WidthCase> cases = {
      {"", 0},         {"1.5", 48},  {"(-3)", 60}, {"x+y", 60}, {"A B", 60},   {"　", 30},
      {"12,345", 108}, {"ａｂ", 60}, {"3人", 50},  {"ｱｲ", 40},  {"(a,c)", 68},
  };
  for (const WidthCase& w : cases) {
    Harness h;
    Ctx& c = h.c();
    c.X = 321;
    c.Y = 123;
    c.A_s = sj(w.label);
    measure_label_text(c);
    EXPECT_EQ(c.LLT, w.width) << w.label;
    EXPECT_EQ(c.X, 321) << w.label;
    EXPECT_EQ(c.Y, 123) << w.label;
    EXPECT_EQ(c.AA_s, sj(w.label)) << "the measured text stays in AA$: " << w.label;
    // A$ ends as the last character of the text, or stays empty for an empty label.
    EXPECT_EQ(c.A_s, w.label.empty() ? "" : kright(sj(w.label), 1)) << w.label;
    // Measuring works by drawing far below the page, at y 1788 or more, then restoring X and Y.
    for (const DrawCmd& d : h.of(Op::kText)) EXPECT_GE(d.y1, 1800 - 12) << "drawn out of sight";
  }
}

// Sets up a label cell: box (40, 100) 120 x TATE, colours 0 / 13 / 12.
void cell_inputs(Ctx& c, double tate) {
  c.X = 40;
  c.Y = 100;
  c.HABA = 120;
  c.TATE = static_cast<float>(tate);
  c.CCC1 = 0;
  // CCC2 becomes the box's colour and CCC3 its fill, as the LabelCell checks show.
  c.CCC2 = 13;
  c.CCC3 = 12;
}

TEST(LabelCell, CentresTheLabelAs26PixelsHigh) {
  struct Case {
    double tate;
    std::string label;
    double text_x, text_y;
  };
  // Text x is X + (HABA - LLT) / 2, held at the left edge when negative: "12" is 40 wide, so 40 +
  // 40 = 80. Text y is Y + INT((TATE - 26) / 2): 35 gives 104, 60 gives 117.
  const std::vector<Case> cases = {
      {35, "12", 80, 104},
      {60, "12", 80, 117},
      {60, "123456789", 40, 117},  // 180 wide: starts at the left edge
      {25, "5", 90, 99},           // INT(-0.5) = -1: above the box's top
  };
  for (const Case& k : cases) {
    Harness h;
    Ctx& c = h.c();
    cell_inputs(c, k.tate);
    c.A_s = sj(k.label);
    c.KAKKO = 1;
    draw_label_cell(c);
    const auto boxes = h.of(Op::kFillBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 40);
    EXPECT_EQ(boxes[0].y1, 100);
    EXPECT_EQ(boxes[0].x2, 160);
    EXPECT_EQ(boxes[0].y2, 100 + k.tate);
    EXPECT_EQ(boxes[0].color, 13);
    EXPECT_EQ(boxes[0].fill, 12);
    // The measuring draws off the page; the visible glyphs come after the box.
    std::vector<DrawCmd> shown;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < 1000) shown.push_back(d);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].x1, k.text_x) << k.label;
    EXPECT_EQ(shown[0].y1, k.text_y) << k.label;
    // On return X has moved past the cell to X + HABA, and Y is back at the box's top.
    EXPECT_EQ(c.X, 160);
    EXPECT_EQ(c.Y, 100);
    EXPECT_EQ(c.KAKKO, 1);
    EXPECT_EQ(c.AA_s, "");
  }
}

// HABA 101 and a label 40 wide give LT1 = (101 - 40) / 2 = 30.5, kept fractional; X still ends at
// 40 + 101.
TEST(LabelCell, OffsetIsNotRounded) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 35);
  c.HABA = 101;
  c.A_s = "12";
  draw_label_cell(c);
  EXPECT_EQ(c.LT1, 30.5f);
  EXPECT_EQ(c.LLT, 40);
  EXPECT_EQ(c.X, 141);
}

TEST(LabelCell, EmptyLabelDrawsTheBoxAlone) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 35);
  c.A_s = "";
  draw_label_cell(c);
  EXPECT_EQ(h.of(Op::kFillBox).size(), 1u);
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(c.X, 160);
}

// The upper label is centred on the 40-px width of "12" (x 80), the lower on the 30-px width of 人
// (x 85). The lower one sits 30 px below the upper, at 132.
TEST(LabelCellTwoLines, PlacesTheLabels30PixelsApart) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 60);
  c.A1_s = "12";
  c.A2_s = sj("人");
  draw_label_cell_two_lines(c);
  std::vector<DrawCmd> shown;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < 1000) shown.push_back(d);
  // Three visible glyphs: "1" and "2" of the upper label, then 人.
  ASSERT_EQ(shown.size(), 3u) << h.dump();
  EXPECT_EQ(shown[0].x1, 80);
  EXPECT_EQ(shown[0].y1, 102);
  EXPECT_EQ(shown[2].text, "人");
  EXPECT_EQ(shown[2].x1, 85);
  EXPECT_EQ(shown[2].y1, 132);
  const auto boxes = h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].y2, 160);
  EXPECT_EQ(c.X, 160);
  EXPECT_EQ(c.Y, 100);
  EXPECT_EQ(c.LLT, 30) << "the width of the lower label";
}

TEST(LabelCellTwoLines, LoneUpperLabelMoves15PixelsDown) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 60);
  c.A1_s = "12";
  c.A2_s = "";
  draw_label_cell_two_lines(c);
  std::vector<DrawCmd> shown;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < 1000) shown.push_back(d);
  ASSERT_EQ(shown.size(), 2u) << h.dump();
  // 117 = 102 + 15: with A2$ empty the upper label takes the single-line position.
  EXPECT_EQ(shown[0].y1, 117) << "where draw_label_cell puts it in a box 60 high";
  EXPECT_EQ(c.X, 160);
}

// Only the half-width "-" triggers the brackets; the full-width minus and ー do not, and an empty
// text stays empty.
TEST(ParenthesizeIfNegative, WrapsATextHoldingAMinusAnywhere) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"-3", "(-3)"}, {"2-3", "(2-3)"}, {"x-", "(x-)"}, {"3", "3"},
      {"", ""},       {"－3", "－3"},   {"ー", "ー"},
  };
  for (const auto& [in, out] : cases) {
    Harness h;
    h.c().A_s = sj(in);
    parenthesize_if_negative(h.c());
    EXPECT_EQ(h.c().A_s, sj(out)) << in;
    // Only A$ is rewritten; nothing is drawn.
    EXPECT_TRUE(h.cmds().empty());
  }
}

}  // namespace
}  // namespace cw
