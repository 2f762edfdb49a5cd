// Dravik's own versions of library routines, reached through the routine table, also from inside
// the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/prompts.h"
#include "courseware/figures/arrows.h"
#include "courseware/figures/frame.h"
#include "courseware/formula/cells.h"
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/dravik.h"
#include "tests/dravik/dravik_support.h"

namespace cw {
namespace {

using dravik_test::DravikHarness;
using dravik_test::drawn_on_page;
using Lines = std::vector<std::string>;

// Checks that the Dravik program installs its own versions of seven library routines in the
// routine table, and that calls made through the library's names, from tests and from library code
// such as scene steps and item menus, reach those versions. Most tests set the Ctx fields a
// routine reads, clear the harness record, make the call and compare the drawn lines or glyph
// positions, often against a plain test::Harness, which runs the library's versions. Two
// parameterised suites cover formula runs and arrow heads; each case carries its expected output
// and the fields left behind.
TEST(DravikRoutines, TheStartUpTableHoldsDraviksVersionsOfAllSeven) {
  const Routines& r = dravik::program().routines;
  EXPECT_EQ(r, dravik::routines());
  // A default-constructed Routines holds the library's versions, as the last check shows for
  // draw_formula_run.
  const Routines shared;
  EXPECT_NE(r.wait_any_key, shared.wait_any_key);
  EXPECT_NE(r.erase_bottom_bar, shared.erase_bottom_bar);
  EXPECT_NE(r.draw_cell_centered, shared.draw_cell_centered);
  EXPECT_NE(r.draw_formula_run, shared.draw_formula_run);
  EXPECT_NE(r.draw_label_text, shared.draw_label_text);
  EXPECT_NE(r.set_figure_frame, shared.set_figure_frame);
  EXPECT_NE(r.draw_arrow, shared.draw_arrow);
  EXPECT_EQ(shared.draw_formula_run, &shared::draw_formula_run);
}

// --- key wait and bottom band ------------------------------------------------------------

TEST(DravikKeyWait, SitsHigherInTwoStrokesAndKeepsColourAndPen) {
  DravikHarness h("q");
  Ctx& c = h.c();
  // Colour 5 and width 5 are set beforehand to show that the routine draws with its own colours
  // and pen 3 and then restores both.
  c.CCC1 = 5;
  c.rt.set_draw_width(5);
  h.clear();
  wait_any_key(c);  // the library's name: the table sends it to Dravik's
  const Lines lines = drawn_on_page(h);
  ASSERT_GE(lines.size(), 4u);
  // The same box is filled twice: first with edge and fill 4, then with edge 13 over fill 4.
  EXPECT_EQ(lines[0], "fillbox (96,639)-(400,675) c=4 fill=4 pen=3");
  EXPECT_EQ(lines[1], "fillbox (96,639)-(400,675) c=13 fill=4 pen=3");
  const auto texts = h.of(Op::kText);
  ASSERT_FALSE(texts.empty());
  // The prompt text starts 32 right and 9 down from the box's corner, in colour 9.
  EXPECT_EQ(texts.front().x1, 128);
  EXPECT_EQ(texts.front().y1, 648);
  EXPECT_EQ(texts.front().color, 9);
  EXPECT_EQ(dravik_test::key_waits(h.cmds()), 1);
  // The last command blanks the band in page colour 15, from x 0 instead of 96.
  EXPECT_EQ(lines.back(), "fillbox (0,639)-(400,675) c=15 fill=15 pen=3");
  // The pressed key is left in I_s.
  EXPECT_EQ(to_utf8(c.I_s), "q");
  EXPECT_EQ(c.CCC1, 5);
  EXPECT_EQ(c.rt.draw_width(), 5);
}

TEST(DravikKeyWait, TheLibrarysSceneStepsAndItemMenusReachDraviksBand) {
  DravikHarness h("k1{enter}2{enter}");
  Ctx& c = h.c();
  lesson::reveal_step(c);
  // Static so that the captureless scene lambda can reach it; it is reset because a static keeps
  // its value across runs.
  static int scenes = 0;
  scenes = 0;
  // The keys "k" answer reveal_step, "1{enter}" runs the one scene and "2{enter}" ends the menu.
  const lesson::ItemMenu menu{.line = "①一　②終了", .scenes = {[](Ctx&) { ++scenes; }}};
  lesson::item_menu(c, menu);
  EXPECT_EQ(scenes, 1);
  int waits = 0, bands = 0, old_bands = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox)) {
    // waits counts Dravik's prompt box, bands counts the full-width bottom band, and old_bands
    // counts any box whose top is at y 657.
    waits += d.x1 == 96 && d.y1 == 639 && d.color == 4 && d.fill == 4;
    bands += d.x1 == 0 && d.y1 == 639 && d.x2 == 992 && d.y2 == 720;
    old_bands += d.y1 == 657;
  }
  // Only reveal_step waits; the scene lambda draws nothing.
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(bands, 2) << "one per choice read";
  EXPECT_EQ(old_bands, 0) << "nothing of the library's band at y 657";
}

// --- cells -------------------------------------------------------------------------------

// Draws a centred cell of `width` x 60 at (100, 200) holding `text` with the given offsets.
Lines centred_cell(float width, const std::string& text, float aaax, float aaay, Ctx** out_c,
                   DravikHarness& h) {
  // Outline colour CCC2 3 and fill CCC3 13 show up as "c=3 fill=13" in the first command checked
  // below.
  Ctx& c = h.c();
  c.X = 100;
  c.Y = 200;
  c.HABA = width;
  c.TATE = 60;
  c.A_s = sj(text);
  c.CCC1 = 0;
  c.CCC2 = 3;
  c.CCC3 = 13;
  c.AAAX = aaax;
  c.AAAY = aaay;
  h.clear();
  draw_cell_centered(c);
  *out_c = &c;
  return drawn_on_page(h);
}

TEST(DravikCells, ACentredCellTakesNoOffsetAndLeavesIt) {
  struct Case {
    float width;
    std::string text;
    double first_x, first_y;
  };
  // "105.3": 27 + 27 + 27 + 8 + 27 = 116 wide; the fraction's text top 5 px, a plain one 8.
  for (const Case& k : {Case{160, "105.3", 100 + 22, 208}, Case{60, "105.3", 100, 208},
                        Case{160, "ﾀ1/2ﾀ", 100 + 64, 205}}) {
    DravikHarness plain, offset;
    Ctx* c = nullptr;
    // The same cell is drawn with zero offsets and with offsets 40 and 30: matching output shows
    // the offsets are ignored.
    const Lines want = centred_cell(k.width, k.text, 0, 0, &c, plain);
    const Lines got = centred_cell(k.width, k.text, 40, 30, &c, offset);
    EXPECT_EQ(got, want) << k.text;
    // The offsets are left in the context unchanged.
    EXPECT_EQ(c->AAAX, 40);
    EXPECT_EQ(c->AAAY, 30);
    // X moves by the cell's width to where the next cell starts, and Y stays.
    EXPECT_EQ(c->X, 100 + k.width);
    EXPECT_EQ(c->Y, 200);
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "fillbox (100,200)-(" + std::to_string(100 + static_cast<int>(k.width)) +
                          ",260) c=3 fill=13 pen=3");
    const auto texts = offset.of(Op::kText);
    const DrawCmd* first = nullptr;
    // Texts at y 1000 or more are not counted as on the page, the same filter glyphs_on_page uses.
    for (const DrawCmd& d : texts)
      if (d.y1 < 1000 && !first) first = &d;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, k.first_x) << k.text;
    if (k.text[0] != '\xef') {
      EXPECT_EQ(first->y1, k.first_y) << k.text;
    }
  }
}

TEST(DravikCells, ACircleCellHoldsACircleAsWideAsTheCell) {
  DravikHarness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(4);
  c.X = 100;
  c.Y = 200;
  c.HABA = 40;
  c.TATE = 40;
  c.CCC2 = 14;
  c.CCC3 = 0;
  c.A_s = sj("字");
  h.clear();
  // The radius is half of HABA (20); the centre is (X + 20, Y + TATE / 2), so the first circle
  // sits at (120, 220).
  dravik::draw_circle_cell(c);
  EXPECT_EQ(c.X, 140);
  EXPECT_EQ(c.Y, 200);
  // A row of touching circles, then a cell taller than wide: centred at half its height.
  dravik::draw_circle_cell(c);
  c.TATE = 60;
  c.CCC2 = 0;
  c.CCC3 = 15;
  dravik::draw_circle_cell(c);
  // CCC2 gives the outline and CCC3 the fill, and the pen follows draw width 4.
  EXPECT_EQ(drawn_on_page(h), (Lines{"circle (120,220) r=20 c=14 arc=0..0 aspect=1 fill=0 pen=4",
                                     "circle (160,220) r=20 c=14 arc=0..0 aspect=1 fill=0 pen=4",
                                     "circle (200,230) r=20 c=0 arc=0..0 aspect=1 fill=15 pen=4"}));
  EXPECT_EQ(c.X, 220);
  // The text in A_s is not drawn.
  EXPECT_TRUE(h.of(Op::kText).empty());
}

// --- the run -----------------------------------------------------------------------------

struct GlyphAt {
  std::string text;
  double x, y, fx, fy;
};

// Collects each text command drawn at y under 1000 with its position and its x and y factors.
std::vector<GlyphAt> glyphs_on_page(test::Harness& h) {
  std::vector<GlyphAt> out;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < 1000) out.push_back({d.text, d.x1, d.y1, d.fx, d.fy});
  return out;
}

std::string describe(const std::vector<GlyphAt>& g) {
  // Each glyph becomes "text@x,y fxxfy; ", with the numbers cut to whole values.
  std::string s;
  for (const GlyphAt& a : g)
    s += a.text + "@" + std::to_string(static_cast<int>(a.x)) + "," +
         std::to_string(static_cast<int>(a.y)) + " " + std::to_string(static_cast<int>(a.fx)) +
         "x" + std::to_string(static_cast<int>(a.fy)) + "; ";
  return s;
}

void draw_markup(Ctx& c, const std::string& text) {
  // The run starts at (100, 200) in colour 5; draw_formula reads its markup from AA_s.
  c.X = 100;
  c.Y = 200;
  c.CCC1 = 5;
  c.AA_s = sj(text);
  draw_formula(c);
}

struct RunCase {
  std::string name;
  std::string text;
  std::string glyphs;  // describe() of what shows on the page
  float x_after;
};

// Lets gtest print a failing case by its name.
void PrintTo(const RunCase& r, std::ostream* os) {
  *os << r.name;
}

class DravikRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(DravikRun, PlacesEachGlyphByDraviksRules) {
  const RunCase& r = GetParam();
  DravikHarness h;
  draw_markup(h.c(), r.text);
  EXPECT_EQ(describe(glyphs_on_page(h)), r.glyphs);
  EXPECT_FLOAT_EQ(h.c().X, r.x_after);
  // Every sign, including "×", "÷" and "±", has to be a font glyph, never drawn with strokes.
  EXPECT_TRUE(h.of(Op::kLine).empty()) << "no stroke-drawn signs:\n" << h.dump();
  EXPECT_TRUE(h.of(Op::kConnect).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dravik, DravikRun,
    ::testing::Values(
        // The italic x advances 26; "×" at the pen, factors 2, 3, advance 34; "=" 4 px right.
        RunCase{"equation", "100x=60*1500",
                "1@100,200 3x3; 0@127,200 3x3; 0@154,200 3x3; x@185,178 10x7; =@211,200 3x3; "
                "6@239,200 3x3; 0@266,200 3x3; ×@293,200 2x3; 1@327,200 3x3; 5@354,200 3x3; "
                "0@381,200 3x3; 0@408,200 3x3; ",
                435},
        // "-" and "+" are the font's glyphs, advance 27.
        RunCase{"minus", "0-1+2",
                "0@100,200 3x3; -@127,200 3x3; 1@154,200 3x3; +@181,200 3x3; "
                "2@208,200 3x3; ",
                235},
        // The blank is drawn and advances 27; "%" and "&" are themselves.
        RunCase{"blank", " 5% &",
                " @100,200 3x3; 5@127,200 3x3; %@154,200 3x3; "
                " @181,200 3x3; &@208,200 3x3; ",
                235},
        // "÷" and "±" are full-width glyphs like "×".
        RunCase{"operators", "1/2@3",
                "1@100,200 3x3; ÷@127,200 2x3; 2@161,200 3x3; "
                "±@188,200 2x3; 3@222,200 3x3; ",
                249}),
    [](const auto& test_case) { return test_case.param.name; });

TEST(DravikRunFace, NoFaceIsChosenUntilTheFirstItalicLetter) {
  DravikHarness h;
  Ctx& c = h.c();
  draw_markup(c, "1x2");
  const auto texts = h.of(Op::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.face, "ｺﾞｼｯｸ") << "the start-up face stays";
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[0].font.size, 16);
  EXPECT_EQ(texts[1].font.face, "Times New Roman");
  EXPECT_EQ(texts[2].font.face, "ゴシック") << "the italic letter leaves the text face";
  // Bold ends with the italic letter and stays off afterwards.
  EXPECT_FALSE(c.rt.font().bold);
}

TEST(DravikRunFractions, SignsAreFullWidthAndAnEqualsSignEndsBold) {
  DravikHarness h;
  Ctx& c = h.c();
  // The numerator "－3": 28 + 32 = 60 wide; the denominator "4": 32; so the bar is 60 long.
  draw_markup(c, "ﾀ-3/4ﾀ");
  // X ends at 100 + 60, the bar's length.
  EXPECT_FLOAT_EQ(c.X, 160);
  const auto g = glyphs_on_page(h);
  ASSERT_EQ(g.size(), 3u) << describe(g);
  EXPECT_EQ(g[1].text, "－");
  EXPECT_EQ(g[1].fx, 2);
  EXPECT_EQ(g[1].fy, 2);
  // The "3" stands 28 to the right of the minus, the minus's advance.
  EXPECT_EQ(g[2].x, g[1].x + 28);

  DravikHarness e;
  draw_markup(e.c(), "ﾀ1=2 3/4ﾀ");
  std::vector<bool> bold;
  std::string shown;
  for (const DrawCmd& d : e.of(Op::kText))
    if (d.y1 < 1000 && d.y1 < 200) {  // the numerator stands above the bar
      shown += d.text;
      bold.push_back(d.font.bold);
    }
  EXPECT_EQ(shown, "1=2 3");
  // Bold holds up to and including "="; from "2" on, the glyphs are not bold.
  EXPECT_EQ(bold, (std::vector<bool>{true, true, false, false, false}));
}

TEST(DravikRunFractions, ALeadingBlankIsDrawnAndAFractionKeepsItsRules) {
  DravikHarness h;
  draw_markup(h.c(), " x=ﾀ60*1500/100ﾀ=");
  const auto g = glyphs_on_page(h);
  ASSERT_GE(g.size(), 2u);
  EXPECT_EQ(g[0].text, " ");
  EXPECT_EQ(g[0].x, 100);
  EXPECT_EQ(g[1].text, "x");
  // The blank advances 27 and the italic x stands 4 further right: 100 + 27 + 4.
  EXPECT_EQ(g[1].x, 127 + 4);
  bool times = false;
  for (size_t i = 0; i + 1 < g.size(); ++i)
    if (g[i].text == "×") {
      times = true;
      // Inside a fraction "×" takes factor 3 and advances 38, where in the plain run it took 2 and
      // 34.
      EXPECT_EQ(g[i].fx, 3);
      EXPECT_EQ(g[i + 1].x, g[i].x + 38);
    }
  EXPECT_TRUE(times) << describe(g);
}

TEST(DravikRun, MeasuringFollowsDraviksAdvances) {
  DravikHarness dravik;
  test::Harness shared;
  for (Ctx* c : {&dravik.c(), &shared.c()}) c->A_s = sj("100x=60*1500");
  measure_text_width(dravik.c());
  measure_text_width(shared.c());
  // Dravik's widths differ from the library's by the x (26 instead of 27, so 1 less) and the × (34
  // instead of 27, so 7 more): 329 - 1 + 7 = 335.
  EXPECT_EQ(dravik.c().LLT, 335);
  EXPECT_EQ(shared.c().LLT, 329) << "the library's x and × advance 27 each";
}

// --- labels ------------------------------------------------------------------------------

TEST(DravikLabels, ThePeriodStandsThreePixelsHigherAndWidthsStay) {
  DravikHarness dravik;
  test::Harness shared;
  // The same label cell is drawn once through Dravik's table and once through the library's.
  for (test::Harness* h : {static_cast<test::Harness*>(&dravik), &shared}) {
    Ctx& c = h->c();
    c.X = 100;
    c.Y = 200;
    c.HABA = 150;
    c.TATE = 40;
    c.A_s = sj("105.3,2");
    c.CCC1 = 0;
    c.CCC2 = 3;
    c.CCC3 = 15;
    h->clear();
    draw_label_cell(c);
  }
  auto at = [](test::Harness& h, const std::string& t) {
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.text == t && d.y1 < 1000) return d;
    return DrawCmd{};
  };
  // 20 + 20 + 20 + 8 + 20 + 8 + 20 = 116 wide in both: centred at 100 + 17.
  EXPECT_EQ(at(dravik, "1").x1, 117);
  EXPECT_EQ(at(shared, "1").x1, 117);
  // The digits' text top is 7 below the cell's top edge, 200 + 7.
  EXPECT_EQ(at(dravik, "1").y1, 207);
  EXPECT_EQ(at(dravik, ".").y1, 204);
  EXPECT_EQ(at(shared, ".").y1, 207);
  EXPECT_EQ(at(dravik, ",").y1, 207);
  // Only the period's height changes; its x is the same in both.
  EXPECT_EQ(at(dravik, ".").x1, at(shared, ".").x1);
  Ctx& c = dravik.c();
  c.A_s = sj("105.3");
  measure_label_text(c);
  // Four glyphs at 20 plus the period at 8: 20 * 4 + 8 = 88.
  EXPECT_EQ(c.LLT, 88);
}

// --- figures -----------------------------------------------------------------------------

TEST(DravikFrame, ThePageColourDrawsItsGridInWhite) {
  DravikHarness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(5);
  c.GGX = 704;
  c.GGY = 200;
  c.YOKO = 14;
  c.TATE = 12;
  c.SIZE = 35;
  c.CCC2 = 15;
  c.CCC3 = 7;
  h.clear();
  set_figure_frame(c);
  // The frame spans YOKO * SIZE = 14 * 35 = 490 across and 12 * 35 = 420 down, to 620; GX0 and GY0
  // mark its bottom-left corner.
  EXPECT_EQ(c.GX1, 704);
  EXPECT_EQ(c.GY1, 200);
  EXPECT_EQ(c.GX2, 704 + 490);
  EXPECT_EQ(c.GY2, 620);
  EXPECT_EQ(c.GX0, 704);
  EXPECT_EQ(c.GY0, 620);
  EXPECT_FLOAT_EQ(c.PI, 3.14159f);
  // Page colour 15 in CCC2 is copied into CCC3.
  EXPECT_EQ(c.CCC3, 15);
  const auto lines = h.of(Op::kLine);
  // 14 columns need 15 vertical lines and 12 rows need 13 horizontal ones.
  ASSERT_EQ(lines.size(), 15u + 13u);
  int thick = 0;
  for (const DrawCmd& d : lines) {
    EXPECT_EQ(d.color, 15);
    thick += d.pen == 3;
    EXPECT_TRUE(d.pen == 3 || d.pen == 1) << d.pen;
  }
  EXPECT_EQ(thick, 3 + 3);  // columns 0, 5, 10; rows 0, 5, 10
  EXPECT_EQ(lines.front().x1, 704);
  EXPECT_EQ(lines.front().pen, 3);
  // The second line is one SIZE, 35, to the right of the first.
  EXPECT_EQ(lines[1].x1, 739);
  // The caller's draw width of 5 is restored after the grid's pens 3 and 1.
  EXPECT_EQ(c.rt.draw_width(), 5);
}

TEST(DravikFrame, AnyOtherColourDrawsAsTheLibrarysFrame) {
  DravikHarness dravik;
  test::Harness shared;
  for (test::Harness* h : {static_cast<test::Harness*>(&dravik), &shared}) {
    Ctx& c = h->c();
    c.GGX = 40;
    c.GGY = 100;
    c.YOKO = 13;
    c.TATE = 8;
    c.SIZE = 38;
    c.CCC2 = 0;
    h->clear();
    set_figure_frame(c);
    // Both versions leave CCC3 at 14 for colour 0.
    EXPECT_EQ(c.CCC3, 14);
  }
  // The whole recorded output matches, so Dravik's version falls back to the library's here.
  EXPECT_EQ(dravik.dump(), shared.dump());
}

struct ArrowCase {
  std::string name;
  float muki, ya;
  Lines drawn;
  float zx0, zx;  // afterwards: the head's end and the other one
};

void PrintTo(const ArrowCase& a, std::ostream* os) {
  *os << a.name;
}

class DravikArrow : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(DravikArrow, PutsTheHeadByDraviksSenseOfMuki) {
  const ArrowCase& a = GetParam();
  DravikHarness h;
  Ctx& c = h.c();
  // Width 20 shows that the shaft and head lines use the caller's pen width.
  c.rt.set_draw_width(20);
  c.ZX0 = 439;
  c.ZY0 = 252;
  c.ZX = 515;
  c.ZY = 252;
  c.MUKI = a.muki;
  c.YA = a.ya;
  c.NAGASA = 16;
  c.CCC2 = 3;
  h.clear();
  draw_arrow(c);
  // Each head line starts 16 (NAGASA) back along the shaft and 8 to either side, and ends at the
  // tip: 515 - 16 = 499 and 252 +/- 8.
  EXPECT_EQ(drawn_on_page(h), a.drawn);
  // ZX0 ends at the end that carries the head, and ZX at the other end.
  EXPECT_EQ(c.ZX0, a.zx0);
  EXPECT_EQ(c.ZX, a.zx);
  EXPECT_EQ(c.ZY0, 252);
  // MUKI is reset to 0 after every case.
  EXPECT_EQ(c.MUKI, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dravik, DravikArrow,
    ::testing::Values(
        ArrowCase{"MukiMinusOneHeadAtTheSecondEnd",
                  -1,
                  1,
                  {"line (439,252)-(515,252) c=3 pen=20", "line (499,260)-(515,252) c=3 pen=20",
                   "line (499,244)-(515,252) c=3 pen=20"},
                  515,
                  439},
        ArrowCase{"MukiOneHeadAtTheFirstEnd",
                  1,
                  0,
                  {"line (515,252)-(439,252) c=3 pen=20", "line (455,244)-(439,252) c=3 pen=20",
                   "line (455,260)-(439,252) c=3 pen=20"},
                  439,
                  515},
        ArrowCase{"TwoHeads",
                  1,
                  2,
                  {"line (515,252)-(439,252) c=3 pen=20", "line (455,244)-(439,252) c=3 pen=20",
                   "line (455,260)-(439,252) c=3 pen=20", "line (439,252)-(515,252) c=3 pen=20",
                   "line (499,260)-(515,252) c=3 pen=20", "line (499,244)-(515,252) c=3 pen=20"},
                  515,
                  439}),
    [](const auto& test_case) { return test_case.param.name; });

}  // namespace
}  // namespace cw
