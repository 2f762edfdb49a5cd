// Ardwyn's reshaping scene on the offscreen backend: each arrow key moves a vertex and redraws
// the whole page (figure, squares, measurements), which is what a key press costs in the window
// before the frame is presented.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "courseware/core/start.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/ardwyn/ardwyn.h"

namespace {

void BM_ReshapeArrowKeys(benchmark::State& state) {
  const int arrows = 200;
  std::string script = "1{enter}x1{enter}x";
  for (int i = 0; i < arrows / 4; ++i) script += "{left}{up}{right}{down}";
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    backend->script.set(cw::parse_key_script(script));
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    cw::run_program(*c, cw::sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  }
  state.SetItemsProcessed(state.iterations() * arrows);
}
BENCHMARK(BM_ReshapeArrowKeys)->Unit(benchmark::kMillisecond);

void BM_StartToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    backend->script.set(cw::parse_key_script("5{enter}"));
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    cw::run_program(*c, cw::sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
