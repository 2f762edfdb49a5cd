// The four programs as a learner meets them: each program's whole walk through its menus (every
// scene of every item, the keys the tests' walk tables give) played on the offscreen backend at
// a projector's 1920 x 1080, each key timed from its reading to the reading of the next one: what
// the learner waits for after that key. The heaviest step of each program is the key whose median
// time over the runs is the largest; its scene (or menu step) is the benchmark's label.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/runtime.h"
#include "tests/ardwyn/walk_table.h"
#include "tests/belvane/walk_table.h"
#include "tests/corlith/walk_table.h"
#include "tests/dravik/walk_table.h"
#include "tests/support/program_walk.h"

namespace {

const cw::test::WalkTable* const kTables[] = {&cw::ardwyn_walk::kTable, &cw::belvane_walk::kTable,
                                              &cw::corlith_walk::kTable, &cw::dravik_walk::kTable};

constexpr double kProjectorScale = 1920.0 / 1366;

// What a step of the walk is called: its scene, or the menu step it is.
std::string step_name(const cw::test::WalkTable& t, const cw::test::WalkStep& s) {
  switch (s.kind) {
    case cw::test::WalkStep::kScene:
      return t.scenes[static_cast<size_t>(s.index)].name;
    case cw::test::WalkStep::kEntry:
      return std::string("opening ") + t.items[static_cast<size_t>(s.index)].name;
    case cw::test::WalkStep::kExit:
      return std::string("leaving ") + t.items[static_cast<size_t>(s.index)].name;
    default:
      return "the main menu";
  }
}

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BM_HeaviestStepOfProgram(benchmark::State& state) {
  const cw::test::WalkTable& table = *kTables[state.range(0)];
  // The walk's keys, and for each key the name of the step it belongs to.
  std::vector<cw::Text> keys;
  std::vector<std::string> key_step;
  for (const cw::test::WalkStep& s : cw::test::walk_plan(table)) {
    for (const cw::Text& k : cw::parse_key_script(s.keys)) {
      keys.push_back(k);
      key_step.push_back(step_name(table, s));
    }
  }
  using Clock = std::chrono::steady_clock;
  std::vector<std::vector<double>> per_key(keys.size());
  std::vector<double> whole;
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>(kProjectorScale);
    cw::OffscreenBackend* b = backend.get();
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    b->script.set(keys);
    Clock::time_point last{};
    size_t last_key = keys.size();
    const Clock::time_point start = Clock::now();
    b->script.on_key([&](size_t i) {
      const Clock::time_point now = Clock::now();
      if (last_key < keys.size())
        per_key[last_key].push_back(std::chrono::duration<double, std::milli>(now - last).count());
      last_key = i;
      last = Clock::now();
    });
    try {
      table.run(*c);
    } catch (const cw::ProgramEnd&) {
    }
    whole.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  size_t heaviest = 0;
  double heaviest_ms = 0;
  for (size_t i = 0; i < per_key.size(); ++i) {
    if (per_key[i].empty()) continue;
    const double m = median(per_key[i]);
    if (m > heaviest_ms) heaviest_ms = m, heaviest = i;
  }
  state.counters["keys"] = static_cast<double>(keys.size());
  state.counters["heaviest_step_ms"] = heaviest_ms;
  state.counters["walk_ms"] = median(whole);
  state.SetLabel(std::string(table.program) + ": " + key_step[heaviest]);
}
BENCHMARK(BM_HeaviestStepOfProgram)->DenseRange(0, 3)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
