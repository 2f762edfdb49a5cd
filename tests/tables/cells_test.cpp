// Boxed table cells with markup texts.
#include "courseware/formula/cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// The glyphs drawn on the page (the measuring draws below it, at y 1800).
std::vector<DrawCmd> shown_glyphs(const Harness& h) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < 1000) out.push_back(d);
  return out;
}

// The first shown glyph whose text is `utf8`.
const DrawCmd* glyph(const std::vector<DrawCmd>& g, const std::string& utf8) {
  // Null when no shown glyph matches; every caller asserts before it uses the result.
  for (const DrawCmd& d : g)
    if (d.text == utf8) return &d;
  return nullptr;
}

struct Box {
  double x1, y1, x2, y2;
};

// The cell must draw exactly one box, with the given corners and the colours cell_inputs set.
void expect_one_box(const Harness& h, Box b) {
  const auto boxes = h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 1u) << h.dump();
  EXPECT_EQ(boxes[0].x1, b.x1);
  EXPECT_EQ(boxes[0].y1, b.y1);
  EXPECT_EQ(boxes[0].x2, b.x2);
  EXPECT_EQ(boxes[0].y2, b.y2);
  EXPECT_EQ(boxes[0].color, 13) << "border CCC2";
  EXPECT_EQ(boxes[0].fill, 12) << "fill CCC3";
}

// A cell at (100, 200), HABA x TATE, text colour 5, border 13, fill 12.
void cell_inputs(Ctx& c, double haba, double tate) {
  // Every cell test starts from these inputs and may then move X and Y.
  c.X = 100;
  c.Y = 200;
  c.HABA = static_cast<float>(haba);
  c.TATE = static_cast<float>(tate);
  c.CCC1 = 5;
  c.CCC2 = 13;
  c.CCC3 = 12;
}

// Texts whose first visible glyph `probe` stands at the text's own position plus `probe_dx`:
// digits advance 27; a fraction of one digit over one digit is 32 wide.
struct CellCase {
  const char* name;
  std::string text;
  double haba, tate;
  float aaax, aaay;
  std::string probe;
  double probe_dx;
  double text_x, text_y;  // where the text starts
};

class CellCenteredTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellCenteredTest, CentresTheTextInTheBox) {
  const CellCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, k.haba, k.tate);
  c.A_s = sj(k.text);
  c.AAAX = k.aaax;
  c.AAAY = k.aaay;
  draw_cell_centered(c);
  // The box is HABA by TATE at the cell's origin, whatever the text is.
  expect_one_box(h, {100, 200, 100 + k.haba, 200 + k.tate});
  const auto g = shown_glyphs(h);
  if (k.probe.empty()) {
    EXPECT_TRUE(g.empty()) << h.dump();
  } else {
    const DrawCmd* p = glyph(g, k.probe);
    ASSERT_NE(p, nullptr) << h.dump();
    // Rounded: the fraction case centres at 130.5, so its 7 stands at round(130.5 + 32) = 163.
    EXPECT_EQ(p->x1, std::round(k.text_x + k.probe_dx));
    EXPECT_EQ(p->y1, k.text_y);
    EXPECT_EQ(p->color, 5);
  }
  // After the call the cell leaves X at the right edge and Y unchanged, zeroes AAAX and AAAY, and
  // empties AA_s.
  EXPECT_EQ(c.X, 100 + k.haba) << "X is the box's right edge";
  EXPECT_EQ(c.Y, 200);
  EXPECT_EQ(c.AAAX, 0);
  EXPECT_EQ(c.AAAY, 0);
  EXPECT_EQ(c.AA_s, "");
}

// Plain60: two digits are 54 wide, so the text starts at 100 + (120 - 54) / 2 = 133. Offset adds
// AAAX 5 and AAAY -3 to give (138, 205). WiderThanBox: six digits are 162 wide, so the start would
// be 79, and it stands at the box's left edge 100 instead. TrailByte is centred as a glyph 34
// wide: 100 + (120 - 34) / 2 = 143. Empty expects no shown glyph at all.
INSTANTIATE_TEST_SUITE_P(
    Heights, CellCenteredTest,
    ::testing::Values(CellCase{"Plain60", "12", 120, 60, 0, 0, "1", 0, 133, 208},
                      CellCase{"Fraction60", "ﾀ1/2ﾀ7", 120, 60, 0, 0, "7", 32, 130.5, 205},
                      CellCase{"OddHeight", "12", 120, 45, 0, 0, "1", 0, 133, 200},
                      CellCase{"LowBox", "12", 120, 40, 0, 0, "1", 0, 133, 198},
                      CellCase{"Square", "b^2", 80, 80, 0, 0, "b", 0, 100 + (80 - 51) / 2.0, 218},
                      CellCase{"WiderThanBox", "123456", 120, 60, 0, 0, "1", 0, 100, 208},
                      CellCase{"Offset", "12", 120, 60, 5, -3, "1", 0, 138, 205},
                      // The trail byte of "ぢ" has the code of the fraction mark; it is no mark.
                      CellCase{"TrailByte", "ぢ", 120, 60, 0, 0, "ぢ", 0, 143, 208},
                      CellCase{"Empty", "", 120, 60, 0, 0, "", 0, 0, 0}),
    [](const ::testing::TestParamInfo<CellCase>& i) { return std::string(i.param.name); });

TEST(CellCentered, ParenthesesDrawnLargeAsTheCallerAsked) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 120, 60);
  c.A_s = "(1)";
  c.KAKKO = 1;
  draw_cell_centered(c);
  const auto g = shown_glyphs(h);
  // Only shown glyphs are searched, so the "(" the measuring pass draws below the page is not the
  // one checked.
  const DrawCmd* open = glyph(g, "(");
  ASSERT_NE(open, nullptr) << h.dump();
  EXPECT_EQ(open->fy, 4) << "drawn large although the measuring cleared KAKKO";
  EXPECT_EQ(c.KAKKO, 0) << "the large ) of the drawn text clears it";
}

TEST(CellCentered, KakkoSurvivesATextWithoutClosingParenthesis) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 60, 50);
  c.A_s = sj("①");
  c.KAKKO = 1;
  draw_cell_centered(c);
  // With no ")" in the text nothing clears KAKKO, so it stays set for what follows the cell.
  EXPECT_EQ(c.KAKKO, 1);
}

TEST(CellOnRow, BoxStandsAroundTheTextRow) {
  struct Case {
    double x, y, haba, tate;
    std::string text;
    Box box;
  };
  // In every case the box is TATE high and ends at X + HABA; only its top moves with TATE: 2 above
  // the row for 48, 3 above for 50, level for 45 and 2 below for 40.
  const std::vector<Case> cases = {
      {72, 30, 320, 48, "ﾀ1/2ﾀab", {72, 28, 392, 76}},
      {436, 30, 40, 50, "①", {436, 27, 476, 77}},
      {100, 200, 60, 50, "①", {100, 197, 160, 247}},
      {100, 200, 60, 50, "ﾀ1/2ﾀab", {100, 197, 160, 247}},  // the fraction does not move it
      {100, 200, 60, 45, "①", {100, 200, 160, 245}},
      {100, 200, 60, 40, "①", {100, 202, 160, 242}},  // below the row's top
  };
  for (const Case& k : cases) {
    Harness h;
    Ctx& c = h.c();
    cell_inputs(c, k.haba, k.tate);
    c.X = static_cast<float>(k.x);
    c.Y = static_cast<float>(k.y);
    c.A_s = sj(k.text);
    // Non-zero offsets that the row form must leave alone.
    c.AAAX = 7;
    c.AAAY = 9;
    draw_cell_on_row(c);
    SCOPED_TRACE(k.text + " TATE " + std::to_string(k.tate));
    expect_one_box(h, k.box);
    EXPECT_EQ(c.X, k.x + k.haba);
    EXPECT_EQ(c.Y, k.y);
    EXPECT_EQ(c.AAAX, 7) << "neither used nor reset";
    EXPECT_EQ(c.AAAY, 9);
  }
}

TEST(CellOnRow, TextStandsOnTheRowCentredAcross) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 60, 50);
  c.A_s = sj("①");
  draw_cell_on_row(c);
  const auto g = shown_glyphs(h);
  ASSERT_EQ(g.size(), 1u) << h.dump();
  EXPECT_EQ(g[0].x1, 113);  // (60 - 34) / 2
  EXPECT_EQ(g[0].y1, 200);
  // LLT is left at 34, the width the centring used.
  EXPECT_EQ(c.LLT, 34);
}

TEST(CellOnRow, AnswerDrawnOverTheBlankBoxCoversIt) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 120, 50);
  c.A_s = sj("①");
  draw_cell_on_row(c);
  // Copied before h.clear(), so that only the answer's commands remain to inspect.
  const DrawCmd blank = h.of(Op::kFillBox)[0];
  h.clear();
  cell_inputs(c, 120, 50);
  c.A_s = sj("ﾀ1/2ﾀab");
  draw_cell_on_row(c);
  const auto answer = h.of(Op::kFillBox);
  ASSERT_EQ(answer.size(), 1u);
  // Compared as text: the corners and colours match even though the answer is wider than the
  // blank.
  EXPECT_EQ(to_string(answer[0]), to_string(blank)) << "the same box, filled again";
  // The box comes before every visible glyph of the answer.
  bool box_seen = false;
  // A shown glyph drawn before the box would be painted over by its fill.
  for (const DrawCmd& d : h.cmds()) {
    if (d.op == Op::kFillBox) box_seen = true;
    if (d.op == Op::kText && d.y1 < 1000) {
      EXPECT_TRUE(box_seen) << to_string(d);
    }
  }
}

TEST(CellOnRow, KakkoKeptForAParenthesisAfterTheCell) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 60, 50);
  c.A_s = sj("①");
  c.KAKKO = 1;
  draw_cell_on_row(c);
  EXPECT_EQ(c.KAKKO, 1);
}

struct TwoLineCase {
  const char* name;
  std::string upper, lower;
  std::string upper_probe;
  double upper_dx, upper_y;
  std::string lower_probe;
  double lower_dx, lower_y;
};

class CellTwoLinesTest : public ::testing::TestWithParam<TwoLineCase> {};

TEST_P(CellTwoLinesTest, PlacesBothTexts) {
  const TwoLineCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  // A 120 by 120 cell at (100, 200), so the expected box is (100, 200)-(220, 320).
  cell_inputs(c, 120, 120);
  c.A1_s = sj(k.upper);
  c.A2_s = sj(k.lower);
  draw_cell_two_lines(c);
  expect_one_box(h, {100, 200, 220, 320});
  const auto g = shown_glyphs(h);
  const DrawCmd* up = glyph(g, k.upper_probe);
  ASSERT_NE(up, nullptr) << h.dump();
  // Plain: the upper "12" starts at 100 + (120 - 54) / 2 = 133, and the lower "3" at 100 + (120 -
  // 27) / 2 = 146.5, which rounds to 147.
  EXPECT_EQ(up->x1, std::round(100 + k.upper_dx));
  EXPECT_EQ(up->y1, k.upper_y);
  if (k.lower_probe.empty()) {
    // LoneUpper: the upper text moves down to y 233 and only its two glyphs appear.
    EXPECT_EQ(g.size(), 2u) << "nothing drawn for an empty lower text\n" << h.dump();
  } else {
    const DrawCmd* low = glyph(g, k.lower_probe);
    ASSERT_NE(low, nullptr) << h.dump();
    EXPECT_EQ(low->x1, std::round(100 + k.lower_dx));
    EXPECT_EQ(low->y1, k.lower_y);
  }
  EXPECT_EQ(c.X, 220);
  EXPECT_EQ(c.Y, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellTwoLinesTest,
    ::testing::Values(
        TwoLineCase{"Plain", "12", "3", "1", 33, 208, "3", 46.5, 252},
        TwoLineCase{"LoneUpper", "12", "", "1", 33, 233, "", 0, 0},
        TwoLineCase{"FractionAbove", "ﾀ1/2ﾀ7", "3", "7", 30.5 + 32, 205, "3", 46.5, 252},
        TwoLineCase{"FractionBelow", "12", "ﾀ1/2ﾀ7", "1", 33, 208, "7", 30.5 + 32, 255}),
    [](const ::testing::TestParamInfo<TwoLineCase>& i) { return std::string(i.param.name); });

TEST(CellTwoLines, LowerTextDrawnWithTheCallersKakko) {
  Harness h;
  Ctx& c = h.c();
  cell_inputs(c, 120, 120);
  c.A1_s = "(1)";
  c.A2_s = "(2)";
  c.KAKKO = 1;
  draw_cell_two_lines(c);
  std::vector<DrawCmd> opens;
  for (const DrawCmd& d : shown_glyphs(h))
    if (d.text == "(") opens.push_back(d);
  ASSERT_EQ(opens.size(), 2u) << h.dump();
  // Both "(" are large even though the upper text's ")" would clear KAKKO, so the lower text gets
  // the caller's value back; KAKKO still ends at 0.
  EXPECT_EQ(opens[0].fy, 4);
  EXPECT_EQ(opens[1].fy, 4);
  EXPECT_EQ(c.KAKKO, 0);
}

}  // namespace
}  // namespace cw
