// The stored populations and sampling without repetition.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "courseware/core/text_line.h"
#include "courseware/runtime/error.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/populations.h"
#include "tests/dravik/dravik_support.h"

namespace cw {
namespace {

using dravik_test::DravikHarness;
using dravik_test::pick;

// --- the tables ----------------------------------------------------------------------------

struct TableCase {
  // The name labels each instantiated test and is all that PrintTo prints of a case.
  std::string name;
  std::span<const int> table;
  size_t size;
  // The sum, minimum and maximum the table must have. One mistyped entry changes the total even
  // when the minimum and maximum still match.
  int total, lowest, highest;
  std::vector<std::pair<int, int>> entries;  // entry number, value
};

// GoogleTest calls this to print a parameter in failure messages. Printing only the name keeps a
// failing case readable instead of dumping the whole table.
void PrintTo(const TableCase& t, std::ostream* os) {
  *os << t.name;
}

class PopulationTable : public ::testing::TestWithParam<TableCase> {};

// The size is asserted before anything else because the entry checks below index into the table.
TEST_P(PopulationTable, HoldsTheTypedInValues) {
  const TableCase& t = GetParam();
  ASSERT_EQ(t.table.size(), t.size);
  EXPECT_EQ(std::accumulate(t.table.begin(), t.table.end(), 0), t.total);
  EXPECT_EQ(*std::min_element(t.table.begin(), t.table.end()), t.lowest);
  EXPECT_EQ(*std::max_element(t.table.begin(), t.table.end()), t.highest);
  // Entries are numbered from 1, so entry 100 of the records reads table[99].
  for (auto [entry, value] : t.entries)
    EXPECT_EQ(t.table[static_cast<size_t>(entry) - 1], value) << "entry " << entry;
}

// The lambda names each instantiation after its case, giving test names such as
// Dravik/PopulationTable.records.
INSTANTIATE_TEST_SUITE_P(
    Dravik, PopulationTable,
    ::testing::Values(TableCase{"records",
                                dravik::kRecords,
                                100,
                                2483,
                                16,
                                34,
                                {{1, 20}, {27, 34}, {52, 16}, {99, 19}, {100, 24}}},
                      TableCase{"mandarins",
                                dravik::kMandarins,
                                320,
                                33883,
                                80,
                                138,
                                {{1, 106}, {40, 138}, {91, 80}, {160, 80}, {239, 84}, {320, 90}}},
                      TableCase{"eighty",
                                dravik::kEightyWeights,
                                80,
                                4848,
                                46,
                                75,
                                {{1, 59}, {7, 46}, {27, 75}, {48, 75}, {80, 65}}}),
    [](const auto& test_case) { return test_case.param.name; });

// --- the sampling itself ---------------------------------------------------------------------

const std::vector<int> kTen = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Three picks of entry 5 in a row are needed: the second and third are repeats and must be
// redrawn, each on a new number. Entries 5 and 7 then give kTen[4] = 15 and kTen[6] = 17, summing
// to 32. Reading 0.123 afterwards proves exactly four numbers were used.
TEST(DrawWithoutRepetition, DrawsAgainForAnEntryAlreadyDrawnTakingAFreshNumberEachTime) {
  Random random;
  // Entry 5, entry 5 again, entry 5 once more, then 7; then a marker for the next number.
  random.queue({pick(5, 10), pick(5, 10), pick(5, 10), pick(7, 10), 0.123});
  const dravik::Sample s = dravik::draw_without_repetition(kTen, 2, random);
  EXPECT_EQ(s.entries, (std::vector<int>{5, 7}));
  EXPECT_EQ(s.values, (std::vector<int>{15, 17}));
  EXPECT_EQ(s.sum, 32);
  EXPECT_DOUBLE_EQ(random.next(), 0.123) << "each attempt takes exactly one number";
}

// Traced: 0.0 gives entry 1 and 0.99999 gives entry 10. Then 1.0, -0.25 and 7.5 clamp to 10, 1 and
// 10, which are all repeats. pick(4, 10) gives entry 4, and 0.35 gives 4.5, entry 4 again. The
// last pick gives entry 2, so the sum is 11 + 20 + 14 + 12 = 57.
TEST(DrawWithoutRepetition, KeepsTheOrderOfTheDrawsAndEveryNumberNamesAnEntry) {
  Random random;
  // r * N + 1 is kept within 1..N: 0 is the first entry, a number at or past 1 the last one, a
  // negative number the first one (those two are drawn already here, so they are drawn again).
  random.queue({0.0, 0.99999, 1.0, -0.25, 7.5, pick(4, 10), 0.35, pick(2, 10)});
  const dravik::Sample s = dravik::draw_without_repetition(kTen, 4, random);
  EXPECT_EQ(s.entries, (std::vector<int>{1, 10, 4, 2}));
  EXPECT_EQ(s.values, (std::vector<int>{11, 20, 14, 12}));
  EXPECT_EQ(s.sum, 57);
}

// A fixed seed makes the run repeatable. For each size from 1 up to one short of the population,
// every sample must hold distinct entries in 1..320 whose values and sum match the table.
TEST(DrawWithoutRepetition, NeverRepeatsAnEntryInOneSample) {
  Random random;
  random.seed(20240611);
  std::set<int> seen_anywhere;
  for (int size : {1, 10, 40, 90, 319}) {
    for (int round = 0; round < 20; ++round) {
      const dravik::Sample s = dravik::draw_without_repetition(dravik::kMandarins, size, random);
      // This is an assertion because the loop below indexes values by the number of entries.
      ASSERT_EQ(s.entries.size(), static_cast<size_t>(size));
      const std::set<int> distinct(s.entries.begin(), s.entries.end());
      EXPECT_EQ(distinct.size(), s.entries.size()) << "size " << size;
      EXPECT_GE(*distinct.begin(), 1);
      EXPECT_LE(*distinct.rbegin(), 320);
      int sum = 0;
      for (size_t k = 0; k < s.entries.size(); ++k) {
        EXPECT_EQ(s.values[k], dravik::kMandarins[static_cast<size_t>(s.entries[k]) - 1]);
        sum += s.values[k];
      }
      EXPECT_EQ(s.sum, sum);
      seen_anywhere.insert(s.entries.begin(), s.entries.end());
    }
  }
  // Successive samples start from the whole table, so together they reach every entry.
  EXPECT_EQ(seen_anywhere.size(), 320u);
}

// A sample of the whole population must be a permutation of 1..320. Its mean is 33883 / 320 =
// 105.88, and ten times that, 1058.8, rounds to 1059, giving 105.9.
TEST(DrawWithoutRepetition, TheWholePopulationTakesEveryEntryOnce) {
  Random random;
  random.seed(7);
  const dravik::Sample s = dravik::draw_without_repetition(dravik::kMandarins, 320, random);
  std::vector<int> sorted = s.entries;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(320);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sorted, all);
  EXPECT_EQ(s.sum, 33883);
  EXPECT_FLOAT_EQ(dravik::mean_to_one_decimal(s.sum, 320), 105.9f);
}

// A fresh Random is made for each size. A size of zero, a negative size, or one larger than the
// ten values must throw kIllegalFunctionCall. ADD_FAILURE is reached only when nothing was thrown.
TEST(DrawWithoutRepetition, SizesThePopulationCannotGiveAreARunTimeError) {
  for (int size : {0, -1, 11, 1000}) {
    Random random;
    try {
      dravik::draw_without_repetition(kTen, size, random);
      ADD_FAILURE() << "size " << size << " drew a sample";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kIllegalFunctionCall) << "size " << size;
    }
  }
}

// --- the mean to one decimal -------------------------------------------------------------------

struct MeanCase {
  double sum, size;
  float mean;
  std::string text;  // as a scene shows it
};

class MeanToOneDecimal : public ::testing::TestWithParam<MeanCase> {};

// Besides the float, the mean is turned into scene text. strip_blanks removes any blanks
// num_to_text leaves, and a whole mean drops its ".0", so 106.0 shows as "106".
TEST_P(MeanToOneDecimal, RoundsTenTimesTheMeanHalfAwayFromZero) {
  const MeanCase& m = GetParam();
  const float mean = dravik::mean_to_one_decimal(m.sum, m.size);
  EXPECT_FLOAT_EQ(mean, m.mean);
  test::Harness h;
  h.c().A_s = num_to_text(mean);
  strip_blanks(h.c());
  EXPECT_EQ(to_utf8(h.c().A_s), m.text);
}

// For example, 9502 / 90 gives 1055.78 tenths, which rounds to 1056, or 105.6. 4201 / 40 gives
// 1050.25 tenths, which rounds down to 105.0 and is shown as "105".
INSTANTIATE_TEST_SUITE_P(
    Dravik, MeanToOneDecimal,
    ::testing::Values(MeanCase{256, 10, 25.6f, "25.6"}, MeanCase{1062, 10, 106.2f, "106.2"},
                      MeanCase{1060, 10, 106.0f, "106"}, MeanCase{9502, 90, 105.6f, "105.6"},
                      MeanCase{33883, 320, 105.9f, "105.9"},
                      // 10 * 4202 / 40 = 1050.5: the half goes up.
                      MeanCase{4202, 40, 105.1f, "105.1"}, MeanCase{4201, 40, 105.0f, "105"},
                      MeanCase{106, 1, 106.0f, "106"}));

// --- the three samplers on the shared globals ----------------------------------------------

// Queues the random numbers that draw `entries` of a population of n.
void queue_entries(Ctx& c, const std::vector<int>& entries, int n) {
  // One number is queued per entry, in order and with repeats kept, so a repeat consumes its own
  // number.
  for (int e : entries) c.rt.random().queue(pick(e, n));
}

TEST(SampleMandarins, ASampleOfTenIsRecordedInVAndItsMeanGoesToTOfKK) {
  DravikHarness h;
  Ctx& c = h.c();
  // The -7 fill marks every slot, so any write outside the expected ones shows up.
  for (int i = 0; i <= 90; ++i) c.V_a(i) = -7;
  for (int i = 0; i <= 50; ++i) c.T_a(i) = -7;
  // A repeat (1 twice) is drawn again.
  const std::vector<int> entries = {1, 320, 1, 40, 91, 2, 3, 4, 5, 6, 7};
  queue_entries(c, entries, 320);
  c.DOSU = 10;
  c.KK = 3;
  // Entry 1 is drawn twice and redrawn, leaving ten distinct entries. Their weights sum to 106 +
  // 90 + 138 + 80 + 127 + 103 + 104 + 108 + 120 + 94 = 1070 in KEI. The mean, 107.0, goes to T(KK)
  // = T(3).
  dravik::sample_mandarins(c);
  const std::vector<float> numbers = {1, 320, 40, 91, 2, 3, 4, 5, 6, 7};
  const std::vector<float> weights = {106, 90, 138, 80, 127, 103, 104, 108, 120, 94};
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(c.V_a(k), numbers[static_cast<size_t>(k - 1)]) << "V(" << k << ")";
    EXPECT_EQ(c.V_a(k + 10), weights[static_cast<size_t>(k - 1)]) << "V(" << k + 10 << ")";
  }
  EXPECT_EQ(c.V_a(0), -7);
  EXPECT_EQ(c.V_a(21), -7);
  EXPECT_EQ(c.KEI, 1070);
  EXPECT_FLOAT_EQ(c.T_a(3), 107.0f);
  for (int i = 0; i <= 50; ++i)
    if (i != 3) {
      EXPECT_EQ(c.T_a(i), -7) << "T(" << i << ") changed";
    }
  // NO holds the sample size and M the last entry drawn, 7.
  EXPECT_EQ(c.NO, 10);
  EXPECT_EQ(c.M, 7);
  // In U, each drawn entry is set to -1.
  EXPECT_EQ(c.U_a(1), -1);
  EXPECT_EQ(c.U_a(320), -1);
  EXPECT_EQ(c.U_a(8), 84) << "an entry not drawn keeps its weight";
  EXPECT_EQ(c.U_a(0), 0) << "element 0 is not the sampler's";
}

// Samples of 20 or more leave V untouched. Samples of 11 to 19 record their first ten draws.
// Because the entries run 101, 102 and so on, V(i) is 100 + i, and V(i + 10) is the weight of that
// same entry.
TEST(SampleMandarins, LargerSamplesLeaveVAloneOrKeepTheirFirstTenDraws) {
  struct Case {
    float size;
    bool recorded;
  };
  for (const Case& k :
       {Case{40, false}, Case{90, false}, Case{20, false}, Case{15, true}, Case{19, true}}) {
    DravikHarness h;
    Ctx& c = h.c();
    for (int i = 0; i <= 90; ++i) c.V_a(i) = -7;
    std::vector<int> entries(static_cast<size_t>(k.size));
    std::iota(entries.begin(), entries.end(), 101);
    queue_entries(c, entries, 320);
    c.DOSU = k.size;
    c.KK = 20;
    dravik::sample_mandarins(c);
    EXPECT_EQ(c.NO, k.size);
    int sum = 0;
    for (int e : entries) sum += dravik::kMandarins[static_cast<size_t>(e) - 1];
    EXPECT_EQ(c.KEI, sum);
    // KK is 20, so the mean lands in T(20).
    EXPECT_FLOAT_EQ(c.T_a(20), dravik::mean_to_one_decimal(sum, k.size));
    for (int i = 0; i <= 90; ++i) {
      float want = -7;
      if (k.recorded && i >= 1 && i <= 10) want = static_cast<float>(100 + i);
      if (k.recorded && i >= 11 && i <= 20)
        want = static_cast<float>(dravik::kMandarins[static_cast<size_t>(100 + i - 10) - 1]);
      EXPECT_EQ(c.V_a(i), want) << "size " << k.size << ", V(" << i << ")";
    }
  }
}

TEST(SampleMandarins, SizeOneAndTheWholePopulation) {
  DravikHarness h;
  Ctx& c = h.c();
  queue_entries(c, {88}, 320);
  c.DOSU = 1;
  c.KK = 1;
  dravik::sample_mandarins(c);
  EXPECT_EQ(c.NO, 1);
  EXPECT_EQ(c.V_a(1), 88);
  // Entry 88 weighs 136, so V(11) and the mean in T(1) are both 136.
  EXPECT_EQ(c.V_a(11), 136);
  EXPECT_FLOAT_EQ(c.T_a(1), 136.0f);

  // The second call runs in the same harness after the first marked U(88) as -1. A sum of 33883
  // and every U(i) at -1 show that entry 88 was drawn again.
  c.DOSU = 320;
  c.KK = 2;
  dravik::sample_mandarins(c);
  EXPECT_EQ(c.KEI, 33883);
  EXPECT_FLOAT_EQ(c.T_a(2), 105.9f);
  for (int i = 1; i <= 320; ++i) ASSERT_EQ(c.U_a(i), -1) << "entry " << i << " not drawn";
}

// Sizes of 0, -3 and 321 throw kIllegalFunctionCall. KK values of 51 and -1 fall outside T(0..50)
// and throw kSubscriptOutOfRange.
TEST(SampleMandarins, SizesAndTargetsNoSceneGivesAreRunTimeErrors) {
  struct Case {
    float size, kk;
    int number;
  };
  for (const Case& k : {Case{0, 1, kIllegalFunctionCall}, Case{-3, 1, kIllegalFunctionCall},
                        Case{321, 1, kIllegalFunctionCall}, Case{10, 51, kSubscriptOutOfRange},
                        Case{10, -1, kSubscriptOutOfRange}}) {
    DravikHarness h;
    h.c().DOSU = k.size;
    h.c().KK = k.kk;
    try {
      dravik::sample_mandarins(h.c());
      ADD_FAILURE() << "DOSU " << k.size << ", KK " << k.kk;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), k.number) << "DOSU " << k.size << ", KK " << k.kk;
    }
  }
}

// This is a case for the fixed ten-entry samplers. n is the population that pick draws from.
struct FixedCase {
  std::string name;
  void (*sampler)(Ctx&);
  int n;
  std::vector<int> entries;  // as drawn, a repeat included
  std::vector<float> numbers, values;
  // The expected sum and mean, compared with T(22), T(21) and KEI.
  float sum, mean;
};

void PrintTo(const FixedCase& f, std::ostream* os) {
  *os << f.name;
}

class SampleTen : public ::testing::TestWithParam<FixedCase> {};

// These samplers lay T out as entries in T(1..10), values in T(11..20), the mean in T(21) and the
// sum in T(22). T(0), T(23) and V must stay at -7.
TEST_P(SampleTen, LeavesTheDrawsTheirValuesTheMeanAndTheSumInT) {
  const FixedCase& f = GetParam();
  DravikHarness h;
  Ctx& c = h.c();
  for (int i = 0; i <= 50; ++i) c.T_a(i) = -7;
  for (int i = 0; i <= 90; ++i) c.V_a(i) = -7;
  queue_entries(c, f.entries, f.n);
  f.sampler(c);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(c.T_a(k), f.numbers[static_cast<size_t>(k - 1)]) << "T(" << k << ")";
    EXPECT_EQ(c.T_a(k + 10), f.values[static_cast<size_t>(k - 1)]) << "T(" << k + 10 << ")";
  }
  EXPECT_FLOAT_EQ(c.T_a(21), f.mean);
  EXPECT_EQ(c.T_a(22), f.sum);
  EXPECT_EQ(c.T_a(0), -7);
  EXPECT_EQ(c.T_a(23), -7);
  EXPECT_EQ(c.V_a(1), -7) << "V() is sample_mandarins' record only";
  EXPECT_EQ(c.NO, 10);
  EXPECT_EQ(c.KEI, f.sum);
  EXPECT_EQ(c.M, f.numbers.back());
}

// "hundred" redraws entry 52, and its values sum to 247, a mean of 24.7. "eighty" redraws entry 27
// just before entry 8, and its values sum to 631, a mean of 63.1.
INSTANTIATE_TEST_SUITE_P(Dravik, SampleTen,
                         ::testing::Values(FixedCase{"hundred",
                                                     dravik::sample_ten_of_hundred,
                                                     100,
                                                     {52, 1, 52, 27, 100, 2, 3, 4, 5, 6, 7},
                                                     {52, 1, 27, 100, 2, 3, 4, 5, 6, 7},
                                                     {16, 20, 34, 24, 26, 24, 26, 25, 25, 27},
                                                     247,
                                                     24.7f},
                                           FixedCase{"eighty",
                                                     dravik::sample_ten_of_eighty,
                                                     80,
                                                     {27, 80, 1, 2, 3, 4, 5, 6, 7, 27, 8},
                                                     {27, 80, 1, 2, 3, 4, 5, 6, 7, 8},
                                                     {75, 65, 59, 52, 63, 70, 69, 73, 46, 59},
                                                     631,
                                                     63.1f}),
                         [](const auto& test_case) { return test_case.param.name; });

}  // namespace
}  // namespace cw
