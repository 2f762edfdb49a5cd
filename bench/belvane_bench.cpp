// Belvane's items 3, 4 and 5 on the offscreen backend: what a key press costs in their scenes (the
// chord figures with their dotted arcs, the coordinate planes, the practice's new problem on a
// cleared page, the solids redrawn after each strip clear, the textbook answers) before the frame
// is presented; and the program's heaviest steps on their own: the main menu (the slowest to
// draw) and the cone answer's first screen (the most drawing commands of any step, 702).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/textbook_practice.h"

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

void BM_ItemFiveEveryScene(benchmark::State& state) {
  auto x = [](int n) { return std::string(static_cast<size_t>(n), 'x'); };
  const std::string script = "5{enter}1{enter}" + x(14) + "2{enter}" + x(9) + "3{enter}" + x(11) +
                             "4{enter}" + x(3) + "5{enter}6{enter}";
  size_t keys = 0;
  for (auto _ : state) keys += run(script);
  state.SetItemsProcessed(static_cast<int64_t>(keys));
}
BENCHMARK(BM_ItemFiveEveryScene)->Unit(benchmark::kMillisecond);

// One step on its own: `draw` runs on a program context with no keys, so it draws up to its first
// key wait (or number prompt) and stops there. The context is made once, as start-up leaves it.
void one_step(benchmark::State& state, void (*draw)(cw::Ctx&)) {
  cw::Runtime rt(std::make_unique<cw::OffscreenBackend>());
  auto c = std::make_unique<cw::Ctx>(rt);
  cw::dimension_shared_arrays(*c);
  c->TITLE_s = cw::sj(belvane::kTitle);
  c->KAIX = 1056;
  c->KAIY = 648;
  for (auto _ : state) {
    try {
      draw(*c);
    } catch (const cw::ProgramEnd&) {
    }
  }
}

void BM_MainMenuScreen(benchmark::State& state) {
  one_step(state, belvane::belvane_main_menu);
}
BENCHMARK(BM_MainMenuScreen)->Unit(benchmark::kMicrosecond);

void BM_ConeAnswerFirstScreen(benchmark::State& state) {
  one_step(state, belvane::cone_volume_scene);
}
BENCHMARK(BM_ConeAnswerFirstScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
