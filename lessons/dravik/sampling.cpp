// Sampling without repetition from the stored populations.
//
// Each sampler draws from a fresh copy of its table: an entry is taken with the next random
// number and marked as drawn; a marked entry is drawn again. The sample, its sum and its mean to
// one decimal go into the shared arrays for the calling scene.
#include <algorithm>
#include <cmath>

#include "courseware/runtime/error.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/populations.h"

namespace dravik {
namespace {

// The record of a sample in an array: entry numbers from element 1, values from element 11.
// Ten draws fit; a longer sample keeps its first ten there.
constexpr int kRecorded = 10;

void record(cw::Array<float>& a, const Sample& s) {
  const int n = std::min(static_cast<int>(s.entries.size()), kRecorded);
  for (int k = 0; k < n; ++k) {
    a(k + 1) = static_cast<float>(s.entries[static_cast<size_t>(k)]);
    a(k + 1 + kRecorded) = static_cast<float>(s.values[static_cast<size_t>(k)]);
  }
}

// Leaves what the draws left in the shared globals: U(1..N) the table with the drawn entries at
// -1, KEI the sum, NO the number of entries drawn, M the last entry.
Sample draw_into_globals(cw::Ctx& c, std::span<const int> table, int size) {
  Sample s = draw_without_repetition(table, size, c.rt.random());
  for (size_t i = 0; i < table.size(); ++i) c.U_a(static_cast<double>(i) + 1) = table[i];
  for (int entry : s.entries) c.U_a(entry) = -1;
  c.KEI = static_cast<float>(s.sum);
  c.NO = static_cast<float>(s.entries.size());
  c.M = static_cast<float>(s.entries.back());
  return s;
}

// Ten draws from `table`: entries in T(1..10), values in T(11..20), the mean in T(21), the sum
// in T(22).
void sample_ten(cw::Ctx& c, std::span<const int> table) {
  const Sample s = draw_into_globals(c, table, 10);
  record(c.T_a, s);
  c.T_a(22) = c.KEI;
  c.T_a(21) = mean_to_one_decimal(c.KEI, 10);
}

}  // namespace

Sample draw_without_repetition(std::span<const int> table, int size, cw::Random& random) {
  const int n = static_cast<int>(table.size());
  // Only sizes the population can give: a larger one could never finish, 0 has no mean.
  if (size < 1 || size > n) cw::raise_error(cw::kIllegalFunctionCall);
  std::vector<bool> drawn(static_cast<size_t>(n) + 1, false);
  Sample s;
  s.entries.reserve(static_cast<size_t>(size));
  s.values.reserve(static_cast<size_t>(size));
  while (static_cast<int>(s.entries.size()) < size) {
    // A random number outside [0, 1) still names an entry of the table.
    double pick = std::floor(random.next() * n + 1.0);
    if (!(pick >= 1)) pick = 1;
    if (pick > n) pick = n;
    const int entry = static_cast<int>(pick);
    if (drawn[static_cast<size_t>(entry)]) continue;
    drawn[static_cast<size_t>(entry)] = true;
    const int value = table[static_cast<size_t>(entry) - 1];
    s.entries.push_back(entry);
    s.values.push_back(value);
    s.sum += value;
  }
  return s;
}

float mean_to_one_decimal(double sum, double size) {
  return static_cast<float>(cw::to_int(cw::divide(10.0 * sum, size)) / 10.0);
}

void sample_mandarins(cw::Ctx& c) {
  // DOSU counts draws as the sampler's loop does: one more while fewer than DOSU are drawn.
  if (!(c.DOSU >= 1 && c.DOSU <= static_cast<float>(kMandarins.size())))
    cw::raise_error(cw::kIllegalFunctionCall);
  const int size = static_cast<int>(std::ceil(c.DOSU));
  const Sample s = draw_into_globals(c, kMandarins, size);
  if (c.DOSU < 20) record(c.V_a, s);
  c.T_a(c.KK) = mean_to_one_decimal(c.KEI, c.DOSU);
}

void sample_ten_of_hundred(cw::Ctx& c) {
  sample_ten(c, kRecords);
}

void sample_ten_of_eighty(cw::Ctx& c) {
  sample_ten(c, kEightyWeights);
}

}  // namespace dravik
