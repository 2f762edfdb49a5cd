/*
 * Tests the text-line routines on a Harness context: to_full_width rewrites the single character
 * in B_s through its tables, strip_blanks removes ASCII spaces from A_s, draw_text_line draws AA_s
 * in 16 px cells, and draw_glyph_run draws A_s as a run. Each test sets the Ctx fields a routine
 * reads, calls it once, then checks the recorded draw commands and the fields left behind. Byte
 * results are compared as spaced hex strings so that a failure prints readably.
 */
#include "courseware/core/text_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// Writes each byte as two uppercase hex digits, with single spaces between them, so {0x81, 0x40}
// gives "81 40" and an empty text gives ""; buf holds two digits plus the terminator.
std::string hex(const Text& t) {
  std::string out;
  char buf[4];
  for (unsigned char b : t) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

// to_full_width works in place on B_s, so the result is read back from the same field; N1 and N
// are left set on the context for later checks.
Text convert(Ctx& c, const Text& ch) {
  c.B_s = ch;
  to_full_width(c);
  return c.B_s;
}

// --- the character tables ---------------------------------------------------------------------

struct Conversion {
  std::string source;  // one half-width character
  std::string bytes;   // the result's code page 932 bytes
};

// Lists the explicit rows, then three runs in which consecutive source characters map to
// consecutive second bytes; for example, k = 3 in the first run gives "E" -> "82 64".
std::vector<Conversion> conversion_table() {
  std::vector<Conversion> rows = {
      {" ", "81 40"}, {"A", "83 9F"}, {"X", "82 77"}, {"Y", "82 78"}, {"Z", "82 79"},
      {"*", "81 7E"}, {"/", "81 80"}, {"+", "81 7B"}, {"-", "81 7C"}, {"\xC0", "81 5C"},
      {"=", "81 81"}, {".", "81 44"}, {"?", "81 E4"}, {"(", "81 69"}, {")", "81 6A"},
      {"!", "81 E3"}, {"$", "81 DF"}, {"@", "81 7D"}, {"&", "83 CE"}, {"'", "81 DA"},
      {"[", "81 85"}, {"]", "81 86"}, {"<", "81 83"}, {">", "81 84"}, {",", "81 43"},
      {"%", "81 8B"}, {"x", "83 D4"}, {"y", "82 99"}, {"~", "81 A2"}, {":", "81 46"},
  };
  // Sized for "82 XX" plus the terminator.
  char buf[8];
  for (int k = 0; k <= 'W' - 'B'; ++k) {  // "B" to "W": 0x82 0x61 to 0x82 0x76
    std::snprintf(buf, sizeof buf, "82 %02X", 0x61 + k);
    rows.push_back({std::string(1, static_cast<char>('B' + k)), buf});
  }
  for (int k = 0; k <= 9; ++k) {  // "0" to "9": 0x82 0x4F to 0x82 0x58
    std::snprintf(buf, sizeof buf, "82 %02X", 0x4F + k);
    rows.push_back({std::string(1, static_cast<char>('0' + k)), buf});
  }
  for (int k = 0; k <= 'w' - 'a'; ++k) {  // "a" to "w": 0x82 0x81 to 0x82 0x97
    std::snprintf(buf, sizeof buf, "82 %02X", 0x81 + k);
    rows.push_back({std::string(1, static_cast<char>('a' + k)), buf});
  }
  return rows;
}

TEST(ToFullWidth, ConvertsEveryTableEntry) {
  Harness h;
  auto rows = conversion_table();
  EXPECT_EQ(rows.size(), 85u);  // 27 sources of the first pair, 59 of the second, the blank in both
  // Every row is converted on the same context; the hex of the source in the failure message
  // identifies rows whose character is not printable.
  for (const auto& row : rows) {
    EXPECT_EQ(hex(convert(h.c(), row.source)), row.bytes) << "source " << hex(row.source);
  }
}

// The tables are read after one conversion, so to_full_width is what fills them; for the
// double-byte tables len is twice klen (27 to 54, 60 to 120).
TEST(ToFullWidth, TablesHaveTheirLengths) {
  Harness h;
  convert(h.c(), "1");
  EXPECT_EQ(len(h.c().HENK1_s), 27);
  EXPECT_EQ(klen(h.c().HENK2_s), 27);
  EXPECT_EQ(len(h.c().HENK2_s), 54);
  EXPECT_EQ(len(h.c().HENK_s), 60);
  EXPECT_EQ(klen(h.c().HENK3_s), 60);
  EXPECT_EQ(len(h.c().HENK3_s), 120);
}

// Covers ASCII without an entry, half-width kana, characters that are already double-byte, and the
// empty text; each comes back unchanged with both position fields at 0.
TEST(ToFullWidth, LeavesCharactersWithoutEntryUnchanged) {
  Harness h;
  std::vector<Text> unchanged = {"z",     "\"",     "#",      ";",      "\\",     "^",     "_",
                                 "`",     "{",      "|",      "}",      "\t",     sj("ｱ"), sj("ﾝ"),
                                 sj("①"), sj("三"), sj("　"), sj("．"), sj("Ａ"), ""};
  for (const Text& ch : unchanged) {
    EXPECT_EQ(convert(h.c(), ch), ch) << hex(ch);
    EXPECT_EQ(h.c().N1, 0) << hex(ch);
    EXPECT_EQ(h.c().N, 0) << hex(ch);
  }
}

// N1 and N are positions in the first and second table pair, counted from 1 so that 0 means not
// found; in each case here only one of them is nonzero.
TEST(ToFullWidth, ReportsTablePositions) {
  Harness h;
  convert(h.c(), "A");
  EXPECT_EQ(h.c().N1, 4);
  EXPECT_EQ(h.c().N, 0);
  convert(h.c(), "5");
  EXPECT_EQ(h.c().N1, 0);
  EXPECT_EQ(h.c().N, 7);
  convert(h.c(), " ");  // found in both: the first pair gives the full-width space
  EXPECT_EQ(h.c().N1, 1);
  EXPECT_EQ(h.c().N, 0);
}

// --- strip_blanks -------------------------------------------------------------------------------

TEST(StripBlanks, RemovesOnlyHalfWidthBlanks) {
  // Only ASCII spaces are removed: tabs, full-width blanks and double-byte characters stay, and an
  // all-blank input becomes empty.
  struct Case {
    Text in, out;
  };
  std::vector<Case> cases = {
      {" 5", "5"},
      {"-3", "-3"},
      {"", ""},
      {"   ", ""},
      {"a b  c ", "abc"},
      {"\t1", "\t1"},
      {sj("　1 "), sj("　1")},
      {sj("み タ ① "), sj("みタ①")},
  };
  Harness h;
  for (const auto& k : cases) {
    h.c().A_s = k.in;
    // strip_blanks leaves its result both in A_s and in X9_s.
    strip_blanks(h.c());
    EXPECT_EQ(h.c().A_s, k.out) << hex(k.in);
    EXPECT_EQ(h.c().X9_s, k.out);
  }
}

// --- draw_text_line -----------------------------------------------------------------------------

struct Glyph {
  std::string text;  // UTF-8
  double x, y;
};

// The text is converted with sj before drawing; JYOU is set before the call and checked after it,
// to cover an exponent carried over from earlier text.
struct LineCase {
  std::string name;
  std::string text;  // UTF-8
  float jyou_before;
  std::vector<Glyph> glyphs;  // drawn at x0 = 100, Y = 200
  float x_after;
  float jyou_after;
};

// Reduces the recorded text commands to glyph and anchor point, in the order they were drawn.
std::vector<Glyph> drawn_glyphs(const Harness& h) {
  std::vector<Glyph> out;
  for (const DrawCmd& d : h.of(Op::kText)) out.push_back({d.text, d.x1, d.y1});
  return out;
}

class DrawTextLine : public ::testing::TestWithParam<LineCase> {};

// Colour comes from CCC1, and every glyph is bold at scale 1; afterwards AA_s is empty, Y is
// unchanged, and X has moved one 16 px cell per character other than periods and carets.
TEST_P(DrawTextLine, DrawsGlyphCells) {
  const LineCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.X = 100;
  c.Y = 200;
  c.CCC1 = 7;
  c.JYOU = k.jyou_before;
  c.AA_s = sj(k.text);
  draw_text_line(c);

  auto got = drawn_glyphs(h);
  ASSERT_EQ(got.size(), k.glyphs.size()) << h.dump();
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, k.glyphs[i].text) << "glyph " << i;
    EXPECT_EQ(got[i].x, k.glyphs[i].x) << "glyph " << i;
    EXPECT_EQ(got[i].y, k.glyphs[i].y) << "glyph " << i;
  }
  for (const DrawCmd& d : h.of(Op::kText)) {
    EXPECT_EQ(d.color, 7);
    EXPECT_TRUE(d.font.bold);
    EXPECT_EQ(d.fx, 1);
    EXPECT_EQ(d.fy, 1);
  }
  EXPECT_EQ(c.X, k.x_after);
  EXPECT_EQ(c.Y, 200);
  EXPECT_EQ(c.JYOU, k.jyou_after);
  EXPECT_EQ(c.AA_s, "");
  EXPECT_EQ(c.CCC1, 7);
  EXPECT_EQ(c.LEM, 0);
}

const double Y0 = 200, YH = 196;  // full-width glyphs at Y, single-byte ones 4 px higher

// Worked case "3.5": ３ fills 100 to 116, the period is drawn at 116 - 4 = 112 without taking a
// cell, and ５ starts at 116, leaving X at 132. In "^ 2" the blank takes the cell and uses up the
// exponent, so ２ is drawn full-width and unraised.
INSTANTIATE_TEST_SUITE_P(
    Lines, DrawTextLine,
    ::testing::Values(
        LineCase{"Decimal", "3.5", 0, {{"３", 100, Y0}, {"．", 112, Y0}, {"５", 116, Y0}}, 132, 0},
        LineCase{"LeadingPeriod", ".5", 0, {{"．", 96, Y0}, {"５", 100, Y0}}, 116, 0},
        LineCase{"LeadingFullWidthPeriod", "．5", 0, {{"．", 96, Y0}, {"５", 100, Y0}}, 116, 0},
        LineCase{"Empty", "", 0, {}, 100, 0}, LineCase{"CaretAlone", "^", 0, {}, 100, 1},
        LineCase{"CaretRaisesNext",
                 "a^2b",
                 0,
                 {{"ａ", 100, Y0}, {"2", 116, YH}, {"ｂ", 132, Y0}},
                 148,
                 0},
        LineCase{"CaretAtEndStaysPending", "2^", 0, {{"２", 100, Y0}}, 116, 1},
        LineCase{"PendingExponentFromEarlierText", "3", 1, {{"3", 100, YH}}, 116, 0},
        LineCase{
            "CaretsInARowGiveOneExponent", "^^23", 0, {{"2", 100, YH}, {"３", 116, Y0}}, 132, 0},
        LineCase{"BlankTakesAnEmptyCell", "a b", 0, {{"ａ", 100, Y0}, {"ｂ", 132, Y0}}, 148, 0},
        LineCase{"BlankUsesUpTheExponent", "^ 2", 0, {{"２", 116, Y0}}, 132, 0},
        LineCase{
            "CaretThenPeriodStaysHalfWidth", "^.5", 0, {{".", 100, YH}, {"５", 116, Y0}}, 132, 0},
        LineCase{"CaretThenDoubleByte", "^①2", 0, {{"①", 100, Y0}, {"２", 116, Y0}}, 132, 0},
        LineCase{"SingleByteWithoutEntry",
                 "z#ｱ",
                 0,
                 {{"z", 100, YH}, {"#", 116, YH}, {"ｱ", 132, YH}},
                 148,
                 0},
        LineCase{"Letters", "AxX", 0, {{"Α", 100, Y0}, {"χ", 116, Y0}, {"Ｘ", 132, Y0}}, 148, 0},
        LineCase{"Signs", "/-ﾀ", 0, {{"÷", 100, Y0}, {"－", 116, Y0}, {"―", 132, Y0}}, 148, 0},
        LineCase{"FullWidthSpaceIsAGlyph",
                 "1　2",
                 0,
                 {{"１", 100, Y0}, {"　", 116, Y0}, {"２", 132, Y0}},
                 148,
                 0}),
    [](const auto& p) { return p.param.name; });

// Twenty characters at 16 px give 320; the mix of converted ASCII, unconverted single-byte and
// double-byte characters shows that each kind takes the same cell.
TEST(DrawTextLineWidth, TwentyCharactersTake320Pixels) {
  Harness h;
  Ctx& c = h.c();
  c.X = 40;
  c.Y = 100;
  c.AA_s = sj("ab番号z#ｱ①XY1234入力(mn)");
  ASSERT_EQ(klen(c.AA_s), 20);
  draw_text_line(c);
  EXPECT_EQ(c.X, 40 + 320);
  EXPECT_EQ(h.of(Op::kText).size(), 20u);
}

// An empty AA_s returns before any drawing or font change, so X, XT and a pending exponent in JYOU
// all survive.
TEST(DrawTextLineState, EmptyTextTouchesNothing) {
  Harness h;
  Ctx& c = h.c();
  c.X = 50;
  c.XT = 77;
  c.JYOU = 1;
  c.AA_s = "";
  draw_text_line(c);
  EXPECT_TRUE(h.cmds().empty()) << h.dump();
  EXPECT_FALSE(h.rt().font().bold);
  EXPECT_EQ(c.X, 50);
  EXPECT_EQ(c.XT, 77);
  EXPECT_EQ(c.JYOU, 1);
}

// Bold is still on after the call, so text drawn later stays bold unless something resets it.
TEST(DrawTextLineState, LeavesBoldOnAndFaceAndSizeAlone) {
  Harness h;
  h.c().AA_s = "1";
  draw_text_line(h.c());
  EXPECT_TRUE(h.rt().font().bold);
  EXPECT_EQ(h.rt().font().size, 16);
  EXPECT_EQ(h.rt().font().face, "ｺﾞｼｯｸ");
}

// --- draw_glyph_run -----------------------------------------------------------------------------

TEST(DrawGlyphRun, EmptyOrBlankRunDrawsNothingAndTakesOneCell) {
  // Nothing is drawn, but XT still becomes X + 16 = 316, one empty cell, while X stays at 300 and
  // the pending exponent is cleared.
  for (const char* run : {"", "   "}) {
    Harness h;
    Ctx& c = h.c();
    c.X = 300;
    c.Y = 100;
    c.JYOU = 1;
    c.A_s = run;
    draw_glyph_run(c);
    EXPECT_TRUE(h.of(Op::kText).empty()) << h.dump();
    EXPECT_EQ(c.XT, 316);
    EXPECT_EQ(c.X, 300);
    EXPECT_EQ(c.JYOU, 0);
    EXPECT_TRUE(h.rt().font().bold);
  }
}

// Unlike draw_text_line, the run strips blanks first, so the caret reaches the 2, which is drawn
// half-width and raised to 100 - 4 = 96; A_s keeps the stripped "^2".
TEST(DrawGlyphRun, BlanksAreRemovedBeforeTheExponentIsApplied) {
  Harness h;
  Ctx& c = h.c();
  c.X = 300;
  c.Y = 100;
  c.A_s = "^ 2";
  draw_glyph_run(c);
  auto got = drawn_glyphs(h);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, "2");
  EXPECT_EQ(got[0].x, 300);
  EXPECT_EQ(got[0].y, 96);
  EXPECT_EQ(c.XT, 316);
  EXPECT_EQ(c.X, 300);
  EXPECT_EQ(c.A_s, "^2");
}

// "1 2.5" strips to "12.5": 1 at 0, 2 at 16, the period 4 px back at 28, and 5 at 32, so XT ends
// at 48; LE is 4, the stripped length and also the number of glyphs drawn.
TEST(DrawGlyphRun, RunKeepsOneCellPerGlyphAndNoneForPeriods) {
  Harness h;
  Ctx& c = h.c();
  c.X = 0;
  c.Y = 50;
  c.A_s = "1 2.5";
  draw_glyph_run(c);
  auto got = drawn_glyphs(h);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].x, 0);
  EXPECT_EQ(got[1].x, 16);
  EXPECT_EQ(got[2].x, 28);
  EXPECT_EQ(got[3].x, 32);
  EXPECT_EQ(c.XT, 48);
  EXPECT_EQ(c.LE, 4);
}

}  // namespace
}  // namespace cw
