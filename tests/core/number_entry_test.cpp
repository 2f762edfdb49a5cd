#include "courseware/core/number_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "tests/core/clock_backend.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::ClockBackend;
using test::Harness;

constexpr double kFieldY = 648;

// Runs the field and its parse with the given keys; ProgramEnd means the keys ran out.
void enter(Harness& h) {
  input_number(h.c());
  parse_number_entry(h.c());
}

struct Echo {
  std::string text;
  double x;
};

// The typed glyphs (colour 5) in order.
std::vector<Echo> echoes(const Harness& h) {
  std::vector<Echo> out;
  for (const DrawCmd& d : h.of(Op::kText)) {
    if (d.color != 5) continue;
    EXPECT_EQ(d.y1, kFieldY);
    EXPECT_TRUE(d.font.bold);
    out.push_back({d.text, d.x1});
  }
  return out;
}

// The centres x of the cursor disc as drawn in colour 5 (radius 4; the page-coloured disc that
// takes it away is one pixel larger).
std::vector<double> cursor_on_at(const Harness& h) {
  std::vector<double> out;
  for (const DrawCmd& d : h.of(Op::kCircle)) {
    EXPECT_EQ(d.r, d.color == 5 ? 4 : 5);
    EXPECT_EQ(d.y1, kFieldY + 8);
    EXPECT_EQ(d.fill, d.color);
    if (d.color == 5) out.push_back(d.x1);
  }
  return out;
}

bool has_fill_box(const Harness& h, double x1, double y1, double x2, double y2, int colour) {
  for (const DrawCmd& d : h.of(Op::kFillBox))
    if (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2 && d.color == colour &&
        d.fill == colour)
      return true;
  return false;
}

// --- echo ---------------------------------------------------------------------------------------

struct EchoCase {
  std::string name;
  std::string keys;
  std::vector<Echo> glyphs;
  std::vector<double> cursor;  // centre x of each disc drawn in colour 5
};

class NumberEcho : public ::testing::TestWithParam<EchoCase> {};

TEST_P(NumberEcho, ShowsFullWidthGlyphsAtThePen) {
  const EchoCase& k = GetParam();
  Harness h(k.keys + "{enter}");
  enter(h);
  auto got = echoes(h);
  ASSERT_EQ(got.size(), k.glyphs.size()) << h.dump();
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, k.glyphs[i].text) << i;
    EXPECT_EQ(got[i].x, k.glyphs[i].x) << i;
  }
  EXPECT_EQ(cursor_on_at(h), k.cursor);
  EXPECT_EQ(h.c().AINP_s, k.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberEcho,
    ::testing::Values(EchoCase{"Digits", "12", {{"１", 1056}, {"２", 1072}}, {1064, 1080, 1096}},
                      EchoCase{"PeriodTakesNoCell",
                               "1.5",
                               {{"１", 1056}, {"．", 1068}, {"５", 1072}},
                               {1064, 1080, 1080, 1096}},
                      EchoCase{"Fraction",
                               "3/4",
                               {{"３", 1056}, {"÷", 1072}, {"４", 1088}},
                               {1064, 1080, 1096, 1112}},
                      EchoCase{"Negative", "-2", {{"－", 1056}, {"２", 1072}}, {1064, 1080, 1096}},
                      EchoCase{"Nothing", "", {}, {1064}}),
    [](const auto& p) { return p.param.name; });

TEST(NumberField, LabelAndFinalErase) {
  Harness h("7{enter}");
  enter(h);
  const auto& cmds = h.cmds();
  std::vector<DrawCmd> label;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.color == 0) label.push_back(d);
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0].text, "入");
  EXPECT_EQ(label[0].x1, 1008);
  EXPECT_EQ(label[1].text, "力");
  EXPECT_EQ(label[1].x1, 1024);
  EXPECT_EQ(label[1].y1, kFieldY);
  ASSERT_FALSE(cmds.empty());
  const DrawCmd& last = cmds.back();
  EXPECT_EQ(last.op, Op::kFillBox);
  EXPECT_EQ(to_string(last), "fillbox (1008,640)-(1248,670) c=15 fill=15 pen=3");
}

TEST(NumberField, EnterFirst) {
  Harness h("{enter}");
  enter(h);
  Ctx& c = h.c();
  EXPECT_EQ(c.AINP_s, "");
  EXPECT_EQ(c.AINP, 0);
  EXPECT_EQ(c.CCC1, 0);
  EXPECT_EQ(c.I_s, "\r");
  EXPECT_EQ(c.XX, 1056);
  EXPECT_EQ(c.YY, 648);
  EXPECT_EQ(c.Y, 648);
  EXPECT_EQ(c.AA_s, "");
}

TEST(NumberField, FollowsKaixKaiy) {
  Harness h("5{enter}");
  h.c().KAIX = 500;
  h.c().KAIY = 300;
  enter(h);
  ASSERT_EQ(h.texts().size(), 3u);
  EXPECT_EQ(to_string(h.of(Op::kText)[2]).rfind("text \"５\" (500,300)", 0), 0u);
  EXPECT_TRUE(has_fill_box(h, 452, 292, 692, 322, 15));
}

// --- clearing -----------------------------------------------------------------------------------

struct ClearCase {
  std::string name;
  std::string keys;
  std::string entry;   // AINP$ after Enter
  int clears;          // clear boxes drawn
  float colour_after;  // CCC1
};

class NumberClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(NumberClear, ClearsTheWholeEntry) {
  const ClearCase& k = GetParam();
  Harness h(k.keys);
  enter(h);
  EXPECT_EQ(h.c().AINP_s, k.entry);
  int clears = 0;
  for (const DrawCmd& d : h.of(Op::kFillBox))
    if (to_string(d) == "fillbox (1056,640)-(1248,670) c=15 fill=15 pen=3") ++clears;
  EXPECT_EQ(clears, k.clears);
  EXPECT_EQ(h.c().CCC1, k.colour_after);
  EXPECT_EQ(h.c().I_s, "\r");
  EXPECT_EQ(h.c().XX, 1056 + 16 * static_cast<int>(k.entry.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumberClear,
    ::testing::Values(ClearCase{"Backspace", "12{bs}3{enter}", "3", 1, 5},
                      ClearCase{"Delete", "45{del}{enter}", "", 1, 5},
                      ClearCase{"NineCharactersAccepted", "123456789{enter}", "123456789", 0, 5},
                      ClearCase{"TenCharactersThenEnterClears", "1234567890{enter}6{enter}", "6", 1,
                                5},
                      ClearCase{"TenCharactersThenDigitClears", "-.-.-.-.-.7{enter}", "", 1, 5},
                      ClearCase{"ClearThenTypeAgain", "9{bs}{bs}8{enter}", "8", 2, 5}),
    [](const auto& p) { return p.param.name; });

TEST(NumberField, ClearPutsTheCursorBackAtTheStart) {
  Harness h("12{bs}{enter}");
  enter(h);
  EXPECT_EQ(cursor_on_at(h), (std::vector<double>{1064, 1080, 1096, 1064}));
  EXPECT_EQ(h.c().XX, 1056);
}

TEST(NumberField, TenCharactersShowTenGlyphs) {
  Harness h("1234567890{enter}{enter}");
  enter(h);
  auto got = echoes(h);
  ASSERT_EQ(got.size(), 10u);
  EXPECT_EQ(got[9].x, 1056 + 9 * 16);
  EXPECT_EQ(h.c().AINP_s, "");
  EXPECT_EQ(h.c().AINP, 0);
}

TEST(NumberField, IgnoresOtherKeys) {
  // Among them the keys a window makes of the keypad's * and +, of ¥ ("\\") and of keys whose
  // character code page 932 lacks ("?") or has in two bytes (§).
  Harness h("a{right}{up} +*\\?");
  h.rec().script.add(sj("あ"));
  h.rec().script.add(sj("§"));
  h.keys("1{enter}");
  enter(h);
  EXPECT_EQ(h.c().AINP_s, "1");
  EXPECT_EQ(echoes(h).size(), 1u);
  // No drawing at all for the ignored keys: the label, the disc, its erase, the glyph, the
  // disc at the new place, its erase on Enter and the final box.
  int discs = static_cast<int>(h.of(Op::kCircle).size());
  EXPECT_EQ(discs, 4) << h.dump();
}

// --- parsing ------------------------------------------------------------------------------------

struct ParseCase {
  std::string entry;
  float value;
  float slash;  // N
  std::string left, right;
};

class ParseEntry : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseEntry, ReadsTheValue) {
  const ParseCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.A_s = "untouched";
  c.B_s = "untouched";
  c.AINP_s = k.entry;
  ASSERT_NO_THROW(parse_number_entry(c));
  EXPECT_FLOAT_EQ(c.AINP, k.value);
  EXPECT_EQ(c.N, k.slash);
  EXPECT_EQ(c.LEM, static_cast<float>(k.entry.size()));
  EXPECT_EQ(c.A_s, k.left);
  EXPECT_EQ(c.B_s, k.right);
  EXPECT_EQ(c.AINP_s, k.entry);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ParseEntry,
    ::testing::Values(ParseCase{"3/4", 0.75f, 2, "3", "4"}, ParseCase{"6/3/2", 2, 2, "6", "3/2"},
                      ParseCase{"-2", -2, 0, "untouched", "untouched"},
                      ParseCase{"1-2", 1, 0, "untouched", "untouched"},
                      ParseCase{"-", 0, 0, "untouched", "untouched"},
                      ParseCase{".", 0, 0, "untouched", "untouched"},
                      ParseCase{"", 0, 0, "untouched", "untouched"},
                      ParseCase{"1.5", 1.5f, 0, "untouched", "untouched"},
                      ParseCase{"-.5", -0.5f, 0, "untouched", "untouched"},
                      ParseCase{"12", 12, 0, "untouched", "untouched"},
                      ParseCase{"-6/4", -1.5f, 3, "-6", "4"},
                      ParseCase{"1/3", 1.0f / 3.0f, 2, "1", "3"},
                      // A zero or empty denominator reads as an entry without a number.
                      ParseCase{"3/0", 0, 2, "3", "0"}, ParseCase{"3/", 0, 2, "3", ""},
                      ParseCase{"/", 0, 1, "", ""}, ParseCase{"0/0", 0, 2, "0", "0"},
                      ParseCase{"/0", 0, 1, "", "0"}, ParseCase{"5/-", 0, 2, "5", "-"},
                      ParseCase{"/4", 0, 1, "", "4"}));

TEST(ParseEntry, TypedFractionEndToEnd) {
  Harness h("3/4{enter}");
  enter(h);
  EXPECT_FLOAT_EQ(h.c().AINP, 0.75f);
  EXPECT_EQ(h.c().A_s, "3");
  EXPECT_EQ(h.c().B_s, "4");
}

TEST(ParseEntry, TypedZeroDenominatorIsNoError) {
  Harness h("3/0{enter}");
  ASSERT_NO_THROW(enter(h));
  EXPECT_EQ(h.c().AINP, 0);
  EXPECT_EQ(h.c().AINP_s, "3/0");
}

// --- the cursor blinks on the clock -------------------------------------------------------------

TEST(NumberCursor, BlinksOnTheClockAndDrawsOnlyOnChange) {
  auto owned = std::make_unique<ClockBackend>(
      std::vector<std::pair<int64_t, Text>>{{1000, "1"}, {2000, "\r"}});
  ClockBackend* backend = owned.get();
  Runtime rt(std::move(owned));
  auto c = std::make_unique<Ctx>(rt);
  c->KAIX = 1056;
  c->KAIY = 648;
  input_number(*c);
  EXPECT_EQ(c->AINP_s, "1");
  // The field polled only to toggle the cursor (each wait for a key lasts up to the next
  // toggle): two toggles, the key at 1000 ms, two toggles, Enter at 2000 ms ...
  EXPECT_EQ(backend->polls, 6);

  std::vector<ClockBackend::Timed> discs;
  for (const auto& d : backend->cmds)
    if (d.cmd.op == Op::kCircle) discs.push_back(d);
  // ... but drew the disc only when it toggled: on, off, on before the key; off for the echo,
  // on at the next place, then two toggles and off on Enter.
  ASSERT_EQ(discs.size(), 8u);
  const int colours[] = {5, 15, 5, 15, 5, 15, 5, 15};
  const double xs[] = {1064, 1064, 1064, 1064, 1080, 1080, 1080, 1080};
  for (size_t i = 0; i < discs.size(); ++i) {
    EXPECT_EQ(discs[i].cmd.color, colours[i]) << i;
    EXPECT_EQ(discs[i].cmd.x1, xs[i]) << i;
  }
  // Each toggle is drawn on its time, the wait ending there.
  EXPECT_EQ(discs[0].t, 0);
  EXPECT_EQ(discs[1].t, 400);
  EXPECT_EQ(discs[2].t, 800);
  // The echo restarts the blink: 400 ms after the key, read when it came.
  EXPECT_EQ(discs[3].t, 1000);
  EXPECT_EQ(discs[5].t, 1400);
  EXPECT_EQ(discs[6].t, 1800);
}

}  // namespace
}  // namespace cw
