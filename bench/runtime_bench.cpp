// The runtime layer: drawing a typical screen offscreen, and what a program costs while it waits
// for a key in a real window.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <stdexcept>

#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/runtime.h"
#include "courseware/runtime/window_backend.h"

namespace {

// About 200 glyphs, 30 lines and 10 circles, after a page clear.
void BM_DrawScreen(benchmark::State& state) {
  cw::Runtime rt(std::make_unique<cw::OffscreenBackend>());
  rt.set_font_name(cw::sj("ｺﾞｼｯｸ"));
  rt.set_font_size(16);
  rt.set_font_bold(-1);
  const cw::Text glyphs[] = {cw::sj("三"), cw::sj("角"), cw::sj("形"), cw::sj("2"), cw::sj("x")};
  for (auto _ : state) {
    rt.fill_box(0, 0, 1760, 1800, 15);
    for (int i = 0; i < 200; ++i)
      rt.symbol(glyphs[i % 5], 20 + (i % 40) * 32, 40 + (i / 40) * 60, 2, 3, i % 8);
    rt.set_draw_width(5);
    for (int i = 0; i < 30; ++i) rt.line(100 + i * 30, 400, 300 + i * 20, 700, i % 8);
    for (int i = 0; i < 10; ++i) rt.circle(150 + i * 110, 550, 20 + i * 4, 3, 0, 0, 1);
    rt.set_draw_width(3);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawScreen)->Unit(benchmark::kMillisecond);

double process_cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A program polling for a key that does not come, for one second of wall time: the share of one
// core it uses is the counter cpu_percent. Needs a display (for instance under xvfb-run).
void BM_IdleKeyWait(benchmark::State& state) {
  std::unique_ptr<cw::Runtime> rt;
  try {
    rt = std::make_unique<cw::Runtime>(std::make_unique<cw::WindowBackend>("idle"));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  rt->symbol(cw::sj("何かキーを押して下さい。"), 100, 100, 1, 1, 9);
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    double c0 = process_cpu_seconds();
    int64_t t0 = rt->ticks_ms();
    while (rt->ticks_ms() - t0 < 1000) benchmark::DoNotOptimize(rt->inkey());
    cpu += process_cpu_seconds() - c0;
    wall += static_cast<double>(rt->ticks_ms() - t0) / 1000;
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
}
BENCHMARK(BM_IdleKeyWait)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
