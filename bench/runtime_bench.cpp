// The runtime layer: drawing a typical screen offscreen, and what the real program costs while
// it waits for a key in its window.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/runtime.h"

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

// CPU time a process (all its threads) has used so far, in seconds, from the scheduler's
// nanosecond counts.
double cpu_seconds_of(pid_t pid) {
  double total = 0;
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator(dir, ec)) {
    std::ifstream in(task.path() / "schedstat");
    double ns = 0;
    if (in >> ns) total += ns * 1e-9;
  }
  return total;
}

// The real program waiting for a key in its window: Ardwyn at its main menu's number prompt,
// started as a user starts it. The counter cpu_percent is the share of one core the process
// uses over each second of wall time, measured from outside by its own CPU time. Needs a
// display (for instance under xvfb-run).
void BM_IdleKeyWait(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  std::string program = std::string(COURSEWARE_LESSON_DIR) + "/ardwyn";
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    state.SkipWithError("cannot start ardwyn");
    return;
  }
  // Start-up and the first frame take well under a second; then it only polls for keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    auto w0 = std::chrono::steady_clock::now();
    double c0 = cpu_seconds_of(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    cpu += cpu_seconds_of(pid) - c0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
  // SDL turns SIGTERM into a close: the program ends as when its window is closed.
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    state.SkipWithError("ardwyn did not end cleanly");
}
BENCHMARK(BM_IdleKeyWait)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
