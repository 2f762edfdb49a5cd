/*
 * Pins down the numeric helpers the lessons run on: which faults become a RuntimeError and with
 * which number, float storage through sng, floor and rounding, the integer remainder,
 * number-to-text conversion in both directions, the computed jump's choice of target, the seeded
 * random sequence and the clock's text. Each test runs a table of cases through one helper and
 * names the input in any failure message.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>

#include "courseware/runtime/error.h"
#include "courseware/runtime/flow.h"
#include "courseware/runtime/number.h"

namespace cw {
namespace {

// Returns the caught RuntimeError's number, or 0 when f returns normally; every error it catches
// must also carry a positive line.
int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    EXPECT_GT(e.line(), 0);
    return e.number();
  }
  return 0;
}

TEST(Numbers, FaultsRaiseRunTimeErrors) {
  EXPECT_EQ(error_of([] { divide(1, 0); }), kDivisionByZero);
  EXPECT_EQ(error_of([] { divide(0, 0); }), kDivisionByZero);
  EXPECT_EQ(error_of([] { sng(1e39); }), kOverflow);
  EXPECT_EQ(error_of([] { sng(-1e39); }), kOverflow);
  EXPECT_EQ(error_of([] { sng(NAN); }), kIllegalFunctionCall);
  EXPECT_EQ(error_of([] { sqr(-1); }), kIllegalFunctionCall);
  EXPECT_EQ(error_of([] { mod32(5, 0); }), kDivisionByZero);
  EXPECT_EQ(error_of([] { mod32(5, 0.4); }), kDivisionByZero);  // 0.4 converts to 0
  EXPECT_EQ(error_of([] { to_int(3e9); }), kOverflow);
  // 1e300 / 1e-300 is 1e600, which is beyond double range, so the quotient itself overflows.
  EXPECT_EQ(error_of([] { divide(1e300, 1e-300); }), kOverflow);
  // FLT_MAX is the largest float and still passes, while 1e39 overflows.
  EXPECT_EQ(error_of([] { sng(FLT_MAX); }), 0);
  EXPECT_EQ(error_of([] { sqr(0); }), 0);
}

TEST(Numbers, RuntimeErrorRecordsTheLineOfTheFaultingCall) {
  // The expected line is the divide call two lines below; inserting a line between them breaks the
  // test.
  int line = __LINE__ + 2;
  try {
    divide(1, 0);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.line(), line);
  }
}

TEST(Numbers, SinglePrecisionStorage) {
  EXPECT_EQ(sng(0.1), 0.1f);
  EXPECT_EQ(sng(1.0 / 3), static_cast<float>(1.0 / 3));
  // 16777217 is 2^24 + 1, which a float cannot hold, so it is stored as the nearest float,
  // 16777216.
  EXPECT_EQ(sng(16777217.0), 16777216.0f);
}

TEST(Numbers, FloorAndRounding) {
  struct Case {
    double v;
    double floor;
    int32_t rounded;
  };
  // fint floors (-0.1 gives -1, -2.5 gives -3), while to_int rounds halves away from zero (2.5
  // gives 3, -2.5 gives -3, 0.5 gives 1); both keep 2147483647.
  const Case cases[] = {
      {2.5, 2, 3},   {-2.5, -3, -3}, {0.5, 0, 1},     {-0.5, -1, -1}, {1.4999, 1, 1},
      {-1.5, -2, -2}, {7, 7, 7},     {-0.1, -1, 0},   {3.5, 3, 4},    {2147483647, 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fint(c.v), c.floor) << c.v;
    EXPECT_EQ(to_int(c.v), c.rounded) << c.v;
  }
}

TEST(Numbers, RemainderTruncatesWithTheSignOfTheDividend) {
  struct Case {
    double a, b;
    int32_t r;
  };
  // Both operands are rounded to integers first, then the remainder truncates. For example, 7.5
  // rounds to 8 and 8 mod 3 is 2, while 7.4 rounds to 7 and gives 1. The sign follows the
  // dividend, and -2147483648 mod -1 gives 0.
  const Case cases[] = {{7, 3, 1},  {-7, 3, -1}, {7, -3, 1},  {-7, -3, -1}, {6, 3, 0},
                        {7.5, 3, 2}, {7.4, 3, 1}, {360, 7, 3}, {-2147483648.0, -1, 0}};
  for (const Case& c : cases) EXPECT_EQ(mod32(c.a, c.b), c.r) << c.a << " mod " << c.b;
}

TEST(Numbers, NumberToText) {
  struct Case {
    double v;
    const char* text;
  };
  // Non-negative values get a leading space and negative ones a minus, and a zero integer part is
  // dropped (.5). Up to seven significant digits are printed, so 8.1999998 becomes 8.2 and 9999999
  // stays plain. From eight digits the E form is used: 12345678 prints as 1.234568E+07.
  const Case cases[] = {
      {0, " 0"},           {5, " 5"},           {-5, "-5"},
      {0.5, " .5"},        {-0.25, "-.25"},     {12.5, " 12.5"},
      {100, " 100"},       {1234567, " 1234567"}, {12345678, " 1.234568E+07"},
      {3.14159f, " 3.14159"}, {1.0 / 3, " .3333333"}, {-0.0, " 0"},
      {0.1f, " .1"},       {38.7f, " 38.7"},    {-141, "-141"},
      {1e7, " 1E+07"},     {-2.5e12, "-2.5E+12"}, {219.50151, " 219.5015"},
      {8.1999998, " 8.2"}, {9999999, " 9999999"}, {0.000125, " .000125"},
  };
  for (const Case& c : cases) EXPECT_EQ(num_to_text(c.v), c.text) << c.v;
}

TEST(Numbers, TextToNumberReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double v;
  };
  // Only the leading number is read: "1-2" gives 1 and "3/4" gives 3. Text without digits, such as
  // "abc", "-" or ".", gives 0, and an exponent mark with no digits after it ("2.5E") is ignored.
  const Case cases[] = {
      {"3", 3},   {" 12abc", 12}, {"-2", -2}, {"1-2", 1},  {"-", 0},    {".", 0},
      {"", 0},    {".5", 0.5},    {"3/4", 3}, {"1E3", 1000}, {"2.5E", 2.5}, {"abc", 0},
      {"+7", 7},  {"007", 7},     {"-.5", -0.5}, {"00", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(text_to_num(c.text), c.v) << c.text;
}

TEST(Flow, ComputedJumpRoundsTheSelectorAndFallsThroughOutOfRange) {
  struct Case {
    double selector;
    int targets;
    int picked;
  };
  // The selector is rounded with halves going up, then 1 to targets picks a target and anything
  // else gives 0. For example, 2.5 picks 3, 4.5 rounds to 5 and falls through, and 0.49 rounds to
  // 0; NaN and infinity also give 0.
  const Case cases[] = {{1, 4, 1},   {4, 4, 4},   {4.4, 4, 4},   {4.5, 4, 0},  {0.5, 4, 1},
                        {0.49, 4, 0}, {0, 4, 0},  {-1, 4, 0},    {5, 4, 0},    {2.5, 4, 3},
                        {1e30, 4, 0}, {NAN, 4, 0}, {INFINITY, 4, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(computed_jump(c.selector, c.targets), c.picked) << c.selector;
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
  Random a, b;
  a.seed(141);
  b.seed(141);
  std::set<double> seen;
  // Two generators seeded alike must give the same 1000 values, each below 1 even when narrowed to
  // float, with more than 990 of them distinct.
  for (int i = 0; i < 1000; ++i) {
    double x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
    EXPECT_LT(static_cast<float>(x), 1.0f);
    seen.insert(x);
  }
  EXPECT_GT(seen.size(), 990u);
  Random c;
  // A different seed must give a different first value.
  c.seed(0);
  a.seed(141);
  EXPECT_NE(c.next(), a.next());
}

TEST(Random, QueuedValuesComeFirst) {
  Random r;
  r.seed(5);
  Random ref;
  ref.seed(5);
  // Queued values come out before generated ones and do not advance the seeded sequence, so the
  // third value equals ref's first.
  r.queue({0.25, 0.75});
  EXPECT_EQ(r.next(), 0.25);
  EXPECT_EQ(r.next(), 0.75);
  EXPECT_EQ(r.next(), ref.next());
}

TEST(Clock, TimeOfDayFormat) {
  // The time must be eight characters, HH:MM:SS, with colons in place and an hour of at most 23.
  std::string t = time_of_day();
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[2], ':');
  EXPECT_EQ(t[5], ':');
  EXPECT_LE(std::stoi(t.substr(0, 2)), 23);
}

}  // namespace
}  // namespace cw
