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

// Item 2 on the offscreen backend: a key in a proof or a practice turn draws the next piece (a
// practice turn's first key a whole half page with its figure); the cost per key read.
void run_keys(benchmark::State& state, const std::string& script, int keys) {
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    backend->script.set(cw::parse_key_script(script));
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    cw::run_program(*c, cw::sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  }
  state.SetItemsProcessed(state.iterations() * keys);
}

void BM_TheoremProofKeys(benchmark::State& state) {
  const int visits = 20;
  std::string script = "2{enter}";
  for (int i = 0; i < visits; ++i) script += "1{enter}xxxxxxxx2{enter}xxxxxx";
  script += "7{enter}5{enter}";
  run_keys(state, script, visits * (8 + 6));
}
BENCHMARK(BM_TheoremProofKeys)->Unit(benchmark::kMillisecond);

void BM_TheoremPracticeKeys(benchmark::State& state) {
  const int turns = 50;
  std::string script = "2{enter}4{enter}";
  for (int type = 1; type <= 4; ++type) {
    for (int i = 1; i < turns; ++i) script += "xxx2{enter}";
    script += "xxx1{enter}";
  }
  script += "7{enter}5{enter}";
  run_keys(state, script, 4 * turns * 5);  // three key waits and an entry of two keys a turn
}
BENCHMARK(BM_TheoremPracticeKeys)->Unit(benchmark::kMillisecond);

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
