// Divisor pairs, prime factorisation and the short-division ladder.
#include "courseware/formula/divisors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "courseware/runtime/error.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// --- list_divisor_pairs

struct DivisorCase {
  float in;
  std::vector<double> divisors;  // X(1..P)
  float kosuu;
  float ii;  // the trial counter on return: one step past the last value tried
};

void PrintTo(const DivisorCase& k, std::ostream* os) {
  *os << "DY = " << k.in;
}

class ListDivisorPairsTest : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(ListDivisorPairsTest, ListsEachDivisorWithItsCofactor) {
  const DivisorCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  const size_t p = k.divisors.size();
  c.X_a(static_cast<double>(p) + 1) = -7;  // the element after the list stays as it was
  c.DY = k.in;
  list_divisor_pairs(c);
  const float n = k.in < 0 ? -k.in : k.in;
  EXPECT_EQ(c.DY, n);
  ASSERT_EQ(c.P, static_cast<float>(p));
  for (size_t i = 1; i <= p; ++i) {
    EXPECT_EQ(c.X_a(i), k.divisors[i - 1]) << "X(" << i << ")";
    EXPECT_EQ(c.Y_a(i), static_cast<float>(n / k.divisors[i - 1])) << "Y(" << i << ")";
  }
  EXPECT_EQ(c.X_a(static_cast<double>(p) + 1), -7);
  EXPECT_EQ(c.KOSUU, k.kosuu);
  EXPECT_EQ(c.II, k.ii) << "the trial counter ends one step past its last pass";
  EXPECT_TRUE(h.cmds().empty());
}

std::vector<double> powers_of_two(int up_to) {
  std::vector<double> v;
  for (int e = 0; e <= up_to; ++e) v.push_back(static_cast<double>(1 << e));
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ListDivisorPairsTest,
    ::testing::Values(DivisorCase{12, {1, 2, 3, 4, 6, 12}, 3, 13},
                      DivisorCase{-12, {1, 2, 3, 4, 6, 12}, 3, 13},
                      // A perfect square: the middle pair (6, 6); KOSUU = 4.5 rounded.
                      DivisorCase{36, {1, 2, 3, 4, 6, 9, 12, 18, 36}, 5, 37},
                      DivisorCase{1, {1}, 1, 2}, DivisorCase{97, {1, 97}, 1, 98},
                      // The counter runs 1 to 7 and stops at 8, past 7.5.
                      DivisorCase{7.5f, {}, 0, 8},
                      // 0: the single pass of the counted loop records the pair (1, 0).
                      DivisorCase{0, {1}, 1, 2},
                      DivisorCase{16777216, powers_of_two(24), 13, 16777216 + 1.0f}));

TEST(ListDivisorPairs, StopsWhenTheArraysAreFull) {
  Harness h;
  Ctx& c = h.c();
  c.DY = 720720;  // 240 divisors
  list_divisor_pairs(c);
  std::vector<double> first;
  for (int d = 1; first.size() < 40; ++d)
    if (720720 % d == 0) first.push_back(d);
  ASSERT_EQ(c.P, 40);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(c.X_a(i), first[i - 1]) << i;
    EXPECT_EQ(c.Y_a(i), 720720 / first[i - 1]) << i;
  }
  EXPECT_EQ(c.KOSUU, 20);
}

TEST(ListDivisorPairs, NumberBeyondTheWholeNumberRangeIsAnOverflow) {
  Harness h;
  Ctx& c = h.c();
  c.DY = 3e9f;
  EXPECT_THROW(list_divisor_pairs(c), RuntimeError) << "instead of a trial that never ends";
}

// --- factorize_into_primes

struct FactorCase {
  float in;
  std::vector<std::pair<float, float>> rows;  // (prime, exponent), Q of them
  float cofactor;
};

void PrintTo(const FactorCase& k, std::ostream* os) {
  *os << "SOSU = " << k.in;
}

class FactorizeIntoPrimesTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorizeIntoPrimesTest, FillsTheRowsOfG) {
  const FactorCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  for (int q = 1; q <= 10; ++q) c.G_a(q, 1) = c.G_a(q, 2) = 99;  // left from a figure
  c.SOSU = k.in;
  factorize_into_primes(c);
  const float n = k.in < 0 ? -k.in : k.in;
  ASSERT_EQ(c.Q, static_cast<float>(k.rows.size()));
  for (int q = 1; q <= 9; ++q) {
    const bool filled = q <= static_cast<int>(k.rows.size());
    EXPECT_EQ(c.G_a(q, 1), filled ? k.rows[q - 1].first : 0) << "row " << q;
    EXPECT_EQ(c.G_a(q, 2), filled ? k.rows[q - 1].second : 0) << "row " << q;
  }
  EXPECT_EQ(c.G_a(10, 1), k.cofactor);
  EXPECT_EQ(c.G_a(10, 2), 1);
  EXPECT_EQ(c.SOSU, n) << "SOSU comes back as its magnitude";
  const float primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(c.R_a(i), primes[i - 1]);
  EXPECT_TRUE(h.cmds().empty());
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, FactorizeIntoPrimesTest,
    ::testing::Values(
        FactorCase{360, {{2, 3}, {3, 2}, {5, 1}}, 1}, FactorCase{-360, {{2, 3}, {3, 2}, {5, 1}}, 1},
        FactorCase{1048576, {{2, 20}}, 1}, FactorCase{23, {{23, 1}}, 1}, FactorCase{1, {}, 1},
        FactorCase{62, {{2, 1}}, 31}, FactorCase{186, {{2, 1}, {3, 1}}, 31},
        // 29, the last prime of the table, is tried too.
        FactorCase{29, {{29, 1}}, 1}, FactorCase{58, {{2, 1}, {29, 1}}, 1},
        FactorCase{961, {}, 961},  // 31 squared: no prime of the table
        FactorCase{
            9699690, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}}, 1},
        // 0 would be divisible by every prime for ever: it counts as divisible by none.
        FactorCase{0, {}, 0}));

// --- draw_division_ladder

// A text that the ladder hands to the formula renderer, and where.
struct Placed {
  std::string text;
  double x, y;
};

// The glyphs the renderer draws for such texts: digits and ")" 27 px apart, a blank drawn as
// nothing but taking its 27 px.
std::vector<Placed> as_glyphs(const std::vector<Placed>& texts) {
  std::vector<Placed> out;
  for (const Placed& t : texts)
    for (size_t i = 0; i < t.text.size(); ++i)
      if (t.text[i] != ' ') out.push_back({std::string(1, t.text[i]), t.x + 27.0 * i, t.y});
  return out;
}

// The glyphs drawn in colour 0 (the key-wait prompt has its own colour).
std::vector<Placed> ladder_glyphs(const Harness& h) {
  std::vector<Placed> out;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.color == 0) out.push_back({d.text, d.x1, d.y1});
  return out;
}

struct Rule {
  double x1, x2, y;
};

std::vector<Rule> ladder_rules(const Harness& h) {
  std::vector<Rule> out;
  for (const DrawCmd& d : h.of(Op::kLine))
    if (d.color == 0 && d.y1 == d.y2) out.push_back({d.x1, d.x2, d.y1});
  return out;
}

void expect_glyphs(const Harness& h, const std::vector<Placed>& texts) {
  const auto want = as_glyphs(texts);
  const auto got = ladder_glyphs(h);
  ASSERT_EQ(got.size(), want.size()) << h.dump();
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].text, want[i].text) << i;
    EXPECT_EQ(got[i].x, want[i].x) << i << " " << want[i].text;
    EXPECT_EQ(got[i].y, want[i].y) << i << " " << want[i].text;
  }
}

void expect_rules(const Harness& h, const std::vector<Rule>& want) {
  const auto got = ladder_rules(h);
  ASSERT_EQ(got.size(), want.size()) << h.dump();
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x1, want[i].x1) << i;
    EXPECT_EQ(got[i].x2, want[i].x2) << i;
    EXPECT_EQ(got[i].y, want[i].y) << i;
  }
}

// Factorises `n` and draws its ladder at (x, y).
void ladder(Ctx& c, float n, float x, float y, float nasi) {
  c.SOSU = n;
  factorize_into_primes(c);
  c.XTAKE = x;
  c.YTAKE = y;
  c.NASI = nasi;
  c.CCC1 = 5;
  draw_division_ladder(c);
}

TEST(DivisionLadder, Of360DrawsFiveStepsOnTheGrid) {
  Harness h;
  Ctx& c = h.c();
  ladder(c, 360, 0, 0, 0);
  expect_glyphs(h, {{"2)", 0, 0},
                    {" 360", 30, 0},
                    {" 180", 30, 64},  // step 1
                    {"2)", 0, 64},
                    {" 180", 30, 64},
                    {" 90", 60, 128},  // step 2
                    {"2)", 0, 128},
                    {" 90", 60, 128},
                    {" 45", 60, 192},  // step 3
                    {"3)", 0, 192},
                    {" 45", 60, 192},
                    {" 15", 60, 256},  // step 4
                    {"3)", 0, 256},
                    {" 15", 60, 256},
                    {" 5", 90, 320}});
  expect_rules(h, {{30, 150, 46}, {30, 150, 110}, {30, 150, 174}, {30, 150, 238}, {30, 150, 302}});
  EXPECT_EQ(c.YTAKE, 320);
  EXPECT_EQ(c.TA, 5);
  EXPECT_EQ(c.TA1, 4) << "the starting number's text counts its leading blank";
  EXPECT_EQ(c.II, 4) << "the row counter ends one past Q";
  EXPECT_EQ(c.CCC1, 0);
  EXPECT_EQ(c.NASI, 0);
}

TEST(DivisionLadder, StandsWhereItsCornerIs) {
  Harness h;
  Ctx& c = h.c();
  ladder(c, 12, 200, 100, 0);
  expect_glyphs(h, {{"2)", 200, 100},
                    {" 12", 230, 100},
                    {" 6", 260, 164},
                    {"2)", 200, 164},
                    {" 6", 260, 164},
                    {" 3", 260, 228}});
  expect_rules(h, {{230, 320, 146}, {230, 320, 210}});
  EXPECT_EQ(c.YTAKE, 228);
  EXPECT_EQ(c.TA, 3);
}

TEST(DivisionLadder, CofactorStaysInTheLastNumber) {
  Harness h;
  Ctx& c = h.c();
  ladder(c, 186, 0, 0, 0);  // 2 * 3 * 31: only 186 -> 93
  expect_glyphs(h, {{"2)", 0, 0}, {" 186", 30, 0}, {" 93", 60, 64}});
  expect_rules(h, {{30, 150, 46}});
  EXPECT_EQ(c.TA, 93);
  EXPECT_EQ(c.YTAKE, 64);
}

TEST(DivisionLadder, NothingToDivideDrawsNothing) {
  // 7: a table prime of exponent 1; 1 and 0: no rows at all (Q = 0).
  for (float n : {7.0f, 1.0f, 0.0f}) {
    Harness h;
    Ctx& c = h.c();
    ladder(c, n, 0, 40, 1);
    EXPECT_TRUE(h.rec().drawn().empty()) << n << "\n" << h.dump();
    EXPECT_EQ(c.NASI, 0) << n;
    EXPECT_EQ(c.YTAKE, 40) << n;
    EXPECT_EQ(c.TA, n) << n;
  }
}

TEST(DivisionLadder, RowWithoutAPrimeDoesNotDivide) {
  Harness h;
  Ctx& c = h.c();
  c.SOSU = 12;
  c.Q = 1;
  c.G_a(1, 1) = 0;
  c.G_a(1, 2) = 3;
  c.XTAKE = 0;
  c.YTAKE = 0;
  c.NASI = 1;
  draw_division_ladder(c);
  EXPECT_TRUE(h.rec().drawn().empty()) << h.dump();
  EXPECT_EQ(c.NASI, 0);
}

TEST(DivisionLadder, WaitsAfterEachRuleAndEachQuotient) {
  {
    // At each wait: the ladder glyphs and rules drawn so far.
    Harness h("0123456789");
    std::vector<std::pair<size_t, size_t>> seen;
    h.rec().script.on_key(
        [&](size_t) { seen.emplace_back(ladder_glyphs(h).size(), ladder_rules(h).size()); });
    ladder(h.c(), 360, 0, 0, 1);
    const std::vector<std::pair<size_t, size_t>> want = {
        {5, 1}, {8, 1}, {13, 2}, {15, 2}, {19, 3}, {21, 3}, {25, 4}, {27, 4}, {31, 5}, {32, 5}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(h.c().NASI, 0);
    EXPECT_EQ(h.c().YTAKE, 320);
    EXPECT_EQ(h.rec().script.remaining(), 0u);
  }
  {
    Harness h("012345678");
    EXPECT_THROW(ladder(h.c(), 360, 0, 0, 1), ProgramEnd) << "a tenth wait follows";
  }
  {
    // One key: the first wait comes after the first rule; the second after the quotient.
    Harness h("x");
    EXPECT_THROW(ladder(h.c(), 360, 0, 0, 1), ProgramEnd);
    expect_glyphs(h, {{"2)", 0, 0}, {" 360", 30, 0}, {" 180", 30, 64}});
    expect_rules(h, {{30, 150, 46}});
  }
  {
    // Without NASI = 1 no key is asked for.
    Harness h;
    ladder(h.c(), 360, 0, 0, 2);
    EXPECT_EQ(h.c().YTAKE, 320);
  }
}

}  // namespace
}  // namespace cw
