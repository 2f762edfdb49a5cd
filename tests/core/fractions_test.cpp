/*
 * Tests for the fraction helpers. Each one sets input fields on a fresh or reused Harness context,
 * calls one routine and compares the fields it writes. The routines are format_fraction (reduce
 * and write texts), gcd_lcm, floored_remainder, strip_markup and add_fractions. The parameterized
 * suites hold worked results as tables, one row per input. The plain tests cover single rules:
 * when the gcd fields are written, stale texts, single-precision reduction, and the sign step of a
 * sum.
 */
#include "courseware/core/fractions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// --- format_fraction ----------------------------------------------------------------------------

struct FractionCase {
  float ds, db;  // given
  // YAK is the kind of result the tables show: 0 for a zero denominator, 1 for a whole result, 2
  // for a reduced or sign-moved fraction, 3 for a positive fraction already in lowest terms. YAK1
  // is the sign: -1 or 1, and 1 when the denominator is zero.
  float yak, yak1;
  float ds_after, db_after;
  // Texts in UTF-8 ("ﾀ" is the fraction mark).
  std::string a1, a2, a21, a3, a31, tkai1, tkai2;
};

// Prints a case as numerator/denominator, so a failing parameter is named by its fraction.
std::ostream& operator<<(std::ostream& o, const FractionCase& k) {
  return o << k.ds << "/" << k.db;
}

class FormatFraction : public ::testing::TestWithParam<FractionCase> {};

// After the call, DS and DB hold the reduced pair and E1 and E2 copy it. DS1 and DB1 keep the
// given values, and A_s must equal TKAI2_s. FDS1_s is "+" only for a positive sign. The routine
// must draw nothing, so an empty command list is required.
TEST_P(FormatFraction, WritesKindSignAndTexts) {
  const FractionCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.DS = k.ds;
  c.DB = k.db;
  format_fraction(c);
  EXPECT_EQ(c.YAK, k.yak);
  EXPECT_EQ(c.YAK1, k.yak1);
  EXPECT_EQ(c.DS, k.ds_after);
  EXPECT_EQ(c.DB, k.db_after);
  EXPECT_EQ(c.E1, k.ds_after);
  EXPECT_EQ(c.E2, k.db_after);
  EXPECT_EQ(c.DS1, k.ds);
  EXPECT_EQ(c.DB1, k.db);
  EXPECT_EQ(to_utf8(c.A1_s), k.a1);
  EXPECT_EQ(to_utf8(c.A2_s), k.a2);
  EXPECT_EQ(to_utf8(c.A21_s), k.a21);
  EXPECT_EQ(to_utf8(c.A3_s), k.a3);
  EXPECT_EQ(to_utf8(c.A31_s), k.a31);
  EXPECT_EQ(to_utf8(c.TKAI1_s), k.tkai1);
  EXPECT_EQ(to_utf8(c.TKAI2_s), k.tkai2);
  EXPECT_EQ(c.A_s, c.TKAI2_s);
  EXPECT_EQ(c.FDS1_s, k.yak1 == 1 ? "+" : "");
  EXPECT_TRUE(h.cmds().empty());
}

// Trace of 6/8: gcd 2 gives 3/4 with kind 2, and A3 joins the given and reduced texts with "=". A
// positive result gets a leading "+" in A21, A31 and TKAI2. A negative one puts "-" before the
// mark pair instead, and never "+".
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, FormatFraction,
    ::testing::Values(
        FractionCase{6, 8, 2, 1, 3, 4, "ﾀ6/8ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ",
                     "3/4", "+3/4"},
        FractionCase{3, 4, 3, 1, 3, 4, "ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "3/4",
                     "+3/4"},
        FractionCase{-6, 8, 2, -1, -3, 4, "ﾀ-6/8ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ",
                     "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
        FractionCase{3, -4, 2, -1, -3, 4, "ﾀ3/-4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ",
                     "ﾀ3/-4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
        FractionCase{-3, -4, 2, 1, 3, 4, "ﾀ-3/-4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ-3/-4ﾀ=ﾀ3/4ﾀ",
                     "+ﾀ-3/-4ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
        FractionCase{6, 3, 1, 1, 2, 1, "ﾀ6/3ﾀ", "2", "+2", "ﾀ6/3ﾀ=2", "+ﾀ6/3ﾀ=+2", "2", "+2"},
        FractionCase{-6, 3, 1, -1, -2, 1, "ﾀ-6/3ﾀ", "-2", "-2", "ﾀ-6/3ﾀ=-2", "ﾀ-6/3ﾀ=-2", "-2",
                     "-2"},
        FractionCase{5, 1, 1, 1, 5, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+5"},
        FractionCase{0, 5, 1, 1, 0, 1, "ﾀ0/5ﾀ", "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0", "+0"}));

// Boundaries of the kind choice. Denominator 1 skips reduction entirely, so 2.5/1 stays 2.5.
// Denominator -1 and a negative sign go through the reducing path. Zero denominators produce kind
// 0 with empty value texts.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FormatFraction,
    ::testing::Values(
        // Denominator exactly 1: nothing is reduced, not even a value that is not whole.
        FractionCase{-5, 1, 1, -1, -5, 1, "ﾀ-5/1ﾀ", "-5", "-5", "ﾀ-5/1ﾀ=-5", "ﾀ-5/1ﾀ=-5", "-5",
                     "-5"},
        FractionCase{2.5f, 1, 1, 1, 2.5f, 1, "ﾀ2.5/1ﾀ", "2.5", "+2.5", "ﾀ2.5/1ﾀ=2.5",
                     "+ﾀ2.5/1ﾀ=+2.5", "2.5", "+2.5"},
        // Denominator -1 takes the reducing path.
        FractionCase{5, -1, 1, -1, -5, 1, "ﾀ5/-1ﾀ", "-5", "-5", "ﾀ5/-1ﾀ=-5", "ﾀ5/-1ﾀ=-5", "-5",
                     "-5"},
        FractionCase{0, -5, 1, 1, 0, 1, "ﾀ0/-5ﾀ", "0", "+0", "ﾀ0/-5ﾀ=0", "+ﾀ0/-5ﾀ=+0", "0", "+0"},
        FractionCase{-3, 4, 2, -1, -3, 4, "ﾀ-3/4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ",
                     "ﾀ-3/4ﾀ=-ﾀ3/4ﾀ", "-3/4", "-3/4"},
        FractionCase{7, 2, 3, 1, 7, 2, "ﾀ7/2ﾀ", "ﾀ7/2ﾀ", "+ﾀ7/2ﾀ", "ﾀ7/2ﾀ", "+ﾀ7/2ﾀ", "7/2",
                     "+7/2"},
        FractionCase{1, 2, 3, 1, 1, 2, "ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "1/2",
                     "+1/2"},
        FractionCase{2, 2, 1, 1, 1, 1, "ﾀ2/2ﾀ", "1", "+1", "ﾀ2/2ﾀ=1", "+ﾀ2/2ﾀ=+1", "1", "+1"},
        FractionCase{3, 3, 1, 1, 1, 1, "ﾀ3/3ﾀ", "1", "+1", "ﾀ3/3ﾀ=1", "+ﾀ3/3ﾀ=+1", "1", "+1"},
        FractionCase{4, 2, 1, 1, 2, 1, "ﾀ4/2ﾀ", "2", "+2", "ﾀ4/2ﾀ=2", "+ﾀ4/2ﾀ=+2", "2", "+2"},
        // Values that are not whole reduce as their exact single-precision values.
        FractionCase{1.5f, 2.5f, 2, 1, 3, 5, "ﾀ1.5/2.5ﾀ", "ﾀ3/5ﾀ", "+ﾀ3/5ﾀ", "ﾀ1.5/2.5ﾀ=ﾀ3/5ﾀ",
                     "+ﾀ1.5/2.5ﾀ=+ﾀ3/5ﾀ", "3/5", "+3/5"},
        FractionCase{0.5f, 2, 2, 1, 1, 4, "ﾀ.5/2ﾀ", "ﾀ1/4ﾀ", "+ﾀ1/4ﾀ", "ﾀ.5/2ﾀ=ﾀ1/4ﾀ",
                     "+ﾀ.5/2ﾀ=+ﾀ1/4ﾀ", "1/4", "+1/4"},
        // A zero denominator: kind 0, no division, no value texts.
        FractionCase{5, 0, 0, 1, 5, 0, "ﾀ5/0ﾀ", "", "", "ﾀ5/0ﾀ=", "+ﾀ5/0ﾀ=", "", ""},
        FractionCase{-5, 0, 0, 1, -5, 0, "ﾀ-5/0ﾀ", "", "", "ﾀ-5/0ﾀ=", "+ﾀ-5/0ﾀ=", "", ""}));

// X3 and X4 act as sentinels: 77 and 88 survive only when the routine skips the gcd. The table
// shows gcd and lcm taken on absolute values: -6/3 gives 3 and 6, and 5/-1 gives 1 and 5.
TEST(FormatFractionGcd, WrittenOnlyWhenTheDenominatorIsNeitherZeroNorOne) {
  struct Case {
    float ds, db;
    float x3, x4;  // 77, 88: left as they were
  };
  const std::vector<Case> cases = {{6, 8, 2, 24},  {5, -1, 1, 5},  {-6, 3, 3, 6},
                                   {5, 1, 77, 88}, {5, 0, 77, 88}, {-5, 0, 77, 88}};
  for (const Case& k : cases) {
    Harness h;
    h.c().X3 = 77;
    h.c().X4 = 88;
    h.c().DS = k.ds;
    h.c().DB = k.db;
    format_fraction(h.c());
    EXPECT_EQ(h.c().X3, k.x3) << k.ds << "/" << k.db;
    EXPECT_EQ(h.c().X4, k.x4) << k.ds << "/" << k.db;
  }
}

// DS_s and DB_s are the unsigned reduced parts, so -5/0 gives "5" even though nothing is divided.
// DS1_s and DA1_s keep the given signed values.
TEST(FormatFractionTexts, NumeratorAndDenominatorTexts) {
  Harness h;
  Ctx& c = h.c();
  c.DS = -5;
  c.DB = 0;
  format_fraction(c);
  EXPECT_EQ(c.DS_s, "5");
  EXPECT_EQ(c.DB_s, "0");
  EXPECT_EQ(c.DS1_s, "-5");
  EXPECT_EQ(c.DA1_s, "0");
  // The same context is reused, so the second call must overwrite every text from the first.
  c.DS = -6;
  c.DB = -8;
  format_fraction(c);
  EXPECT_EQ(c.DS_s, "3");
  EXPECT_EQ(c.DB_s, "4");
  EXPECT_EQ(c.DS1_s, "-6");
  EXPECT_EQ(c.DA1_s, "-8");
  EXPECT_EQ(c.LEM, 1);
}

// A kind-0 call must clear value texts left by an earlier call, or the old 3/4 would still show
// after 1/0.
TEST(FormatFractionTexts, KindZeroEmptiesStaleValueTexts) {
  Harness h;
  Ctx& c = h.c();
  c.DS = 6;
  c.DB = 8;
  format_fraction(c);
  ASSERT_FALSE(c.A2_s.empty());
  c.DS = 1;
  c.DB = 0;
  format_fraction(c);
  EXPECT_EQ(c.A2_s, "");
  EXPECT_EQ(c.A21_s, "");
  EXPECT_EQ(c.TKAI1_s, "");
  EXPECT_EQ(c.TKAI2_s, "");
}

// The reduction runs on exact binary values, so 0.1/0.3 does not come back as 1/3. The gcd is
// 2^-27, which leaves the two large integer multiples, with kind 2.
TEST(FormatFractionPrecision, DecimalsWithoutABinaryValueReduceAsSinglePrecision) {
  Harness h;
  Ctx& c = h.c();
  c.DS = 0.1f;
  c.DB = 0.3f;
  format_fraction(c);
  EXPECT_EQ(c.X3, std::ldexp(1.0f, -27));
  EXPECT_EQ(c.DS, 13421773.0f);  // 0.1f = 13421773 * 2^-27
  EXPECT_EQ(c.DB, 40265320.0f);  // 0.3f = 40265320 * 2^-27
  EXPECT_EQ(c.YAK, 2);
}

// Runs all 18 fractions on one context, so earlier calls must not leak into later ones. For
// example, 6/3 gives kind 1 and "2", while 7/3 gives kind 3 with the fraction text unchanged.
TEST(FormatFractionBelvane, OneToNineOverTwoOrThreeGiveWholeOrLowestTerms) {
  Harness h;
  Ctx& c = h.c();
  for (int db = 2; db <= 3; ++db) {
    for (int ds = 1; ds <= 9; ++ds) {
      c.DS = static_cast<float>(ds);
      c.DB = static_cast<float>(db);
      format_fraction(c);
      if (ds % db == 0) {
        EXPECT_EQ(c.YAK, 1) << ds << "/" << db;
        EXPECT_EQ(c.A2_s, std::to_string(ds / db));
      } else {
        EXPECT_EQ(c.YAK, 3) << ds << "/" << db;
        EXPECT_EQ(c.A2_s, sj("ﾀ") + std::to_string(ds) + "/" + std::to_string(db) + sj("ﾀ"));
      }
    }
  }
}

// --- gcd_lcm and floored_remainder --------------------------------------------------------------

TEST(GcdLcm, EuclidOnNonNegativeValues) {
  // X3 is the gcd, X4 the lcm and LB8 the plain product. In every row the lcm equals the product
  // over the gcd: 48/2=24, and 3.75/0.5=7.5.
  struct Case {
    float ds, db, gcd, lcm;
  };
  const std::vector<Case> cases = {
      {6, 8, 2, 24},
      {8, 6, 2, 24},
      {0, 5, 5, 0},
      {5, 0, 5, 0},
      {7, 7, 7, 7},
      {9, 1, 1, 9},
      {1.5f, 2.5f, 0.5f, 7.5f},
      // Two zeros have no divisor to divide by: both results are 0, no run-time error.
      {0, 0, 0, 0}};
  // ASSERT_NO_THROW is needed for the 0,0 row, which must return zeros rather than divide by zero.
  for (const Case& k : cases) {
    Harness h;
    h.c().DS = k.ds;
    h.c().DB = k.db;
    ASSERT_NO_THROW(gcd_lcm(h.c()));
    EXPECT_EQ(h.c().X3, k.gcd) << k.ds << ", " << k.db;
    EXPECT_EQ(h.c().X4, k.lcm) << k.ds << ", " << k.db;
    EXPECT_EQ(h.c().LB8, k.ds * k.db);
    EXPECT_EQ(h.c().X2, 0);
    EXPECT_EQ(h.c().DS, k.ds);  // the inputs stay
    EXPECT_EQ(h.c().DB, k.db);
  }
}

// The result takes the divisor's sign. For -7,3: floor(-7/3) = -3, so -7 - 3·(-3) = 2. For 7,-3: 7
// - (-3)·(-3) = -2. A zero divisor throws RuntimeError.
TEST(FlooredRemainder, TakesTheFloorOfTheQuotient) {
  struct Case {
    double a, b, r;
  };
  const std::vector<Case> cases = {{7, 3, 1},    {6, 3, 0},     {0, 5, 0},
                                   {2, 5, 2},    {-7, 3, 2},    {7, -3, -2},
                                   {-7, -3, -1}, {7.5, 2, 1.5}, {2.5, 1.5, 1}};
  for (const Case& k : cases)
    EXPECT_DOUBLE_EQ(floored_remainder(k.a, k.b), k.r) << k.a << ", " << k.b;
  EXPECT_THROW(floored_remainder(1, 0), RuntimeError);
}

// --- strip_markup -------------------------------------------------------------------------------

TEST(StripMarkup, RemovesTheFourMarks) {
  // The cases show the four removed marks are ﾀ, ^, = and ﾝ, while other characters such as "!"
  // and "/" stay. Text is held after sj conversion, so two-byte characters must be stepped over
  // whole; otherwise their trail bytes would be taken as marks.
  struct Case {
    std::string in, out;  // UTF-8
  };
  const std::vector<Case> cases = {{"-ﾀ3/4ﾀ", "-3/4"},
                                   {"+ﾀ3/4ﾀ", "+3/4"},
                                   {"ﾀ6/8ﾀ=ﾀ3/4ﾀ", "6/83/4"},
                                   {"", ""},
                                   {"12", "12"},
                                   {"a^2=!3ﾝ", "a2!3"},
                                   // Trail bytes 0x5E ("タ") and 0xDD ("み") are not marks.
                                   {"タみ^2", "タみ2"}};
  // One harness serves every case, so TA1 to TA3 must come back to zero after each call.
  Harness h;
  for (const Case& k : cases) {
    h.c().A_s = sj(k.in);
    strip_markup(h.c());
    EXPECT_EQ(to_utf8(h.c().A_s), k.out) << k.in;
    EXPECT_EQ(h.c().TA1, 0);
    EXPECT_EQ(h.c().TA2, 0);
    EXPECT_EQ(h.c().TA3, 0);
  }
}

// --- add_fractions ------------------------------------------------------------------------------

struct SumCase {
  // The inputs are the two fractions DSM1/DBM1 and DSM2/DBM2. The expected values are the common
  // denominator DB, the two rescaled numerators DS1 and DS2, and their sum DS4.
  float dsm1, dbm1, dsm2, dbm2;
  float db, ds1, ds2, ds4;
  std::string a1, a11, a2, a21, a3, a4, a41, a5, b3, b4;  // UTF-8
  std::string ds1_s, ds2_s;
};

std::ostream& operator<<(std::ostream& o, const SumCase& k) {
  return o << k.dsm1 << "/" << k.dbm1 << " + " << k.dsm2 << "/" << k.dbm2;
}

class AddFractions : public ::testing::TestWithParam<SumCase> {};

// Trace of 1/2 + 1/3: common denominator 6, numerators 3 and 2, sum 5. A3 writes "ﾀ3+2/6ﾀ" and A5
// joins the two signed terms. B3 and B4 are the terms without their signs. A_s must equal DS4_s.
TEST_P(AddFractions, WritesTheSumOverTheCommonDenominator) {
  const SumCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.DSM1 = k.dsm1;
  c.DBM1 = k.dbm1;
  c.DSM2 = k.dsm2;
  c.DBM2 = k.dbm2;
  add_fractions(c);
  EXPECT_EQ(c.DB, k.db);
  EXPECT_EQ(c.DS1, k.ds1);
  EXPECT_EQ(c.DS2, k.ds2);
  EXPECT_EQ(c.DS4, k.ds4);
  EXPECT_EQ(to_utf8(c.A1_s), k.a1);
  EXPECT_EQ(to_utf8(c.A11_s), k.a11);
  EXPECT_EQ(to_utf8(c.A2_s), k.a2);
  EXPECT_EQ(to_utf8(c.A21_s), k.a21);
  EXPECT_EQ(to_utf8(c.A3_s), k.a3);
  EXPECT_EQ(to_utf8(c.A4_s), k.a4);
  EXPECT_EQ(to_utf8(c.A41_s), k.a41);
  EXPECT_EQ(to_utf8(c.A5_s), k.a5);
  EXPECT_EQ(to_utf8(c.B3_s), k.b3);
  EXPECT_EQ(to_utf8(c.B4_s), k.b4);
  EXPECT_EQ(c.DS1_s, k.ds1_s);
  EXPECT_EQ(c.DS2_s, k.ds2_s);
  EXPECT_EQ(c.A_s, c.DS4_s);
  // The sign step leaves every denominator non-negative.
  EXPECT_GE(c.DBM1, 0);
  EXPECT_GE(c.DBM2, 0);
}

// Row 4 traces the sign step: -3/-4 becomes 3/4, and with 1/5 it goes over 20 as 15 + 4 = 19. Row
// 5 turns 1/-1 into -6 over 6.
INSTANTIATE_TEST_SUITE_P(
    Sums, AddFractions,
    ::testing::Values(
        SumCase{1,       2,        1,       3,        6,         3,       2,        5,
                "ﾀ3/6ﾀ", "+ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ3+2/6ﾀ", "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ", "ﾀ3/6ﾀ+ﾀ2/6ﾀ",
                "ﾀ3/6ﾀ", "ﾀ2/6ﾀ",  "3",     "+2"},
        SumCase{
            -1,       2,        1,       3,        6,          -3,       2,        -1,
            "-ﾀ3/6ﾀ", "-ﾀ3/6ﾀ", "ﾀ2/6ﾀ", "+ﾀ2/6ﾀ", "ﾀ-3+2/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ3/6ﾀ+ﾀ2/6ﾀ",
            "ﾀ3/6ﾀ",  "ﾀ2/6ﾀ",  "-3",    "+2"},
        SumCase{1,          4,         1,         6,
                12,         3,         2,         5,
                "ﾀ3/12ﾀ",   "+ﾀ3/12ﾀ", "ﾀ2/12ﾀ",  "+ﾀ2/12ﾀ",
                "ﾀ3+2/12ﾀ", "ﾀ5/12ﾀ",  "+ﾀ5/12ﾀ", "ﾀ3/12ﾀ+ﾀ2/12ﾀ",
                "ﾀ3/12ﾀ",   "ﾀ2/12ﾀ",  "3",       "+2"},
        SumCase{-3,          -4,         1,          5,
                20,          15,         4,          19,
                "ﾀ15/20ﾀ",   "+ﾀ15/20ﾀ", "ﾀ4/20ﾀ",   "+ﾀ4/20ﾀ",
                "ﾀ15+4/20ﾀ", "ﾀ19/20ﾀ",  "+ﾀ19/20ﾀ", "ﾀ15/20ﾀ+ﾀ4/20ﾀ",
                "ﾀ15/20ﾀ",   "ﾀ4/20ﾀ",   "15",       "+4"},
        SumCase{5,       6,        1,        -1,       6,         5,        -6,       -1,
                "ﾀ5/6ﾀ", "+ﾀ5/6ﾀ", "-ﾀ6/6ﾀ", "-ﾀ6/6ﾀ", "ﾀ5-6/6ﾀ", "-ﾀ1/6ﾀ", "-ﾀ1/6ﾀ", "ﾀ5/6ﾀ-ﾀ6/6ﾀ",
                "ﾀ5/6ﾀ", "ﾀ6/6ﾀ",  "5",      "-6"},
        // A zero sum is written as a zero term is: with "-" in front, as a term and as a
        // following term alike.
        SumCase{3,       4,        -3,       4,        4,          3,        -3,       0,
                "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ3-3/4ﾀ", "-ﾀ0/4ﾀ", "-ﾀ0/4ﾀ", "ﾀ3/4ﾀ-ﾀ3/4ﾀ",
                "ﾀ3/4ﾀ", "ﾀ3/4ﾀ",  "3",      "-3"},
        SumCase{0,        2,        0,        3,        6,          0,        0,        0,
                "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ", "ﾀ0+0/6ﾀ", "-ﾀ0/6ﾀ", "-ﾀ0/6ﾀ",
                "-ﾀ0/6ﾀ-ﾀ0/6ﾀ", "ﾀ0/6ﾀ", "ﾀ0/6ﾀ", "0", "+0"},
        // Whole numbers: the first three cases of the common denominator.
        SumCase{2,       1,        3,       1,        1,         2,       3,        5,
                "ﾀ2/1ﾀ", "+ﾀ2/1ﾀ", "ﾀ3/1ﾀ", "+ﾀ3/1ﾀ", "ﾀ2+3/1ﾀ", "ﾀ5/1ﾀ", "+ﾀ5/1ﾀ", "ﾀ2/1ﾀ+ﾀ3/1ﾀ",
                "ﾀ2/1ﾀ", "ﾀ3/1ﾀ",  "2",     "+3"},
        SumCase{1,       1,        1,       3,        3,         3,       1,        4,
                "ﾀ3/3ﾀ", "+ﾀ3/3ﾀ", "ﾀ1/3ﾀ", "+ﾀ1/3ﾀ", "ﾀ3+1/3ﾀ", "ﾀ4/3ﾀ", "+ﾀ4/3ﾀ", "ﾀ3/3ﾀ+ﾀ1/3ﾀ",
                "ﾀ3/3ﾀ", "ﾀ1/3ﾀ",  "3",     "+1"},
        // A zero numerator keeps its "-" as a term and its "+" inside the joined numerator.
        SumCase{0,        2,        1,       2,        2,         0,       1,        1,
                "-ﾀ0/2ﾀ", "-ﾀ0/2ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "ﾀ0+1/2ﾀ", "ﾀ1/2ﾀ", "+ﾀ1/2ﾀ", "-ﾀ0/2ﾀ+ﾀ1/2ﾀ",
                "ﾀ0/2ﾀ",  "ﾀ1/2ﾀ",  "0",     "+1"}));

// The sign step moves each denominator's sign into its numerator and keeps the rewritten inputs.
// -3/-4 becomes 3/4 and 1/-5 becomes -1/5. X3 and X4 then hold the gcd 1 and lcm 20 of the
// denominators 4 and 5.
TEST(AddFractionsSignStep, RewritesTheInputs) {
  Harness h;
  Ctx& c = h.c();
  c.DSM1 = -3;
  c.DBM1 = -4;
  c.DSM2 = 1;
  c.DBM2 = -5;
  add_fractions(c);
  EXPECT_EQ(c.DSM1, 3);
  EXPECT_EQ(c.DBM1, 4);
  EXPECT_EQ(c.DSM2, -1);
  EXPECT_EQ(c.DBM2, 5);
  EXPECT_EQ(c.X3, 1);
  EXPECT_EQ(c.X4, 20);
}

}  // namespace
}  // namespace cw
