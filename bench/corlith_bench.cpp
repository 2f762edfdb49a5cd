// Corlith on the offscreen backend: every answer of both sets from its menu choice to its last
// step, a key at every key wait. Each step (from the key that asked for it to the next key wait)
// is timed on its own; the slowest step of each answer, and of all of them, is what a learner
// waits for after a key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/corlith/corlith.h"

namespace {

struct Answer {
  const char* name;
  cw::lesson::Element scene;
};

const Answer kAnswers[] = {
    {"first 1", corlith::first_set_answer_1},   {"first 2", corlith::first_set_answer_2},
    {"first 3", corlith::first_set_answer_3},   {"first 4", corlith::first_set_answer_4},
    {"first 5", corlith::first_set_answer_5},   {"first 6", corlith::first_set_answer_6},
    {"first 7", corlith::first_set_answer_7},   {"first 8", corlith::first_set_answer_8},
    {"first 9", corlith::first_set_answer_9},   {"second 1", corlith::second_set_answer_1},
    {"second 2", corlith::second_set_answer_2}, {"second 3", corlith::second_set_answer_3},
    {"second 4", corlith::second_set_answer_4}, {"second 5", corlith::second_set_answer_5},
    {"second 6", corlith::second_set_answer_6}, {"second 7", corlith::second_set_answer_7},
    {"second 8", corlith::second_set_answer_8}, {"second 9", corlith::second_set_answer_9},
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// One answer, a key at every wait; the counters give its slowest step and the whole answer (the
// median over the runs: a single run preempted by the machine does not move them).
void BM_CorlithAnswer(benchmark::State& state) {
  const Answer& a = kAnswers[state.range(0)];
  state.SetLabel(a.name);
  using Clock = std::chrono::steady_clock;
  std::vector<double> slowest_of_run, whole_of_run;
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    cw::OffscreenBackend* b = backend.get();
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    // Start-up up to the main menu's first poll, which the empty script ends.
    cw::run_program(*c, cw::sj(corlith::kTitle), corlith::corlith_main_menu);
    b->script.set(std::vector<cw::Text>(40, cw::Text("k")));
    double slowest = 0;
    Clock::time_point last = Clock::now();
    const Clock::time_point start = last;
    b->script.on_key([&](size_t) {
      const Clock::time_point now = Clock::now();
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(now - last).count());
      last = Clock::now();
    });
    a.scene(*c);
    whole_of_run.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    slowest_of_run.push_back(slowest);
  }
  state.counters["slowest_step_ms"] = median(slowest_of_run);
  state.counters["answer_ms"] = median(whole_of_run);
}
BENCHMARK(BM_CorlithAnswer)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

}  // namespace
