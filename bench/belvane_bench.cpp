// Belvane's items 3 and 4 on the offscreen backend: what a key press costs in their scenes (the
// chord figures with their dotted arcs, the coordinate planes, the practice's new problem on a
// cleared page, the solids redrawn after each strip clear) before the frame is presented.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "courseware/core/start.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/belvane/belvane.h"

namespace {

// Runs Belvane offscreen with the script; returns the keys it read.
size_t run(const std::string& script) {
  auto backend = std::make_unique<cw::OffscreenBackend>();
  backend->script.set(cw::parse_key_script(script));
  cw::OffscreenBackend* b = backend.get();
  cw::Runtime rt(std::move(backend));
  auto c = std::make_unique<cw::Ctx>(rt);
  cw::run_program(*c, cw::sj(belvane::kTitle), belvane::belvane_main_menu);
  return b->script.consumed();
}

void BM_ItemThreeEveryScene(benchmark::State& state) {
  const std::string script =
      "3{enter}1{enter}xxxxxxxxxxxx2{enter}xxxxxxxxx3{enter}xxxxxx4{enter}xxxxxxxxxx"
      "5{enter}xxx1{enter}6{enter}xxxxxx7{enter}6{enter}";
  size_t keys = 0;
  for (auto _ : state) keys += run(script);
  state.SetItemsProcessed(static_cast<int64_t>(keys));
}
BENCHMARK(BM_ItemThreeEveryScene)->Unit(benchmark::kMillisecond);

void BM_PracticeProblems(benchmark::State& state) {
  const int problems = 20;
  std::string script = "3{enter}5{enter}";
  for (int i = 0; i < problems; ++i) script += "xxx0{enter}";
  script += "xxx1{enter}7{enter}6{enter}";
  for (auto _ : state) run(script);
  state.SetItemsProcessed(state.iterations() * (problems + 1));
}
BENCHMARK(BM_PracticeProblems)->Unit(benchmark::kMillisecond);

void BM_ItemFourEveryScene(benchmark::State& state) {
  auto x = [](int n) { return std::string(static_cast<size_t>(n), 'x'); };
  const std::string script = "4{enter}1{enter}" + x(13) + "2{enter}" + x(4) + "3{enter}" + x(13) +
                             "4{enter}" + x(10) + "5{enter}" + x(12) + "6{enter}" + x(7) +
                             "7{enter}6{enter}";
  size_t keys = 0;
  for (auto _ : state) keys += run(script);
  state.SetItemsProcessed(static_cast<int64_t>(keys));
}
BENCHMARK(BM_ItemFourEveryScene)->Unit(benchmark::kMillisecond);

}  // namespace
