// The runtime layer: drawing a typical screen offscreen, and what each real program costs in its
// window: from start to its first main-menu frame, and while it waits for a key.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "courseware/runtime/key_map.h"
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

// The window's work for one key press: the lesson's key from SDL's key data, over a mix of
// keys (digits, signs, letters, Enter, the keypad, an input method's key, ¥).
void BM_LessonKey(benchmark::State& state) {
  auto keysym = [](SDL_Scancode s, SDL_Keycode k, Uint16 mod) {
    SDL_Keysym key{};
    key.scancode = s;
    key.sym = k;
    key.mod = mod;
    return key;
  };
  const SDL_Keysym keys[] = {
      keysym(SDL_SCANCODE_1, SDLK_1, 0),
      keysym(SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0),
      keysym(SDL_SCANCODE_X, SDLK_x, KMOD_LSHIFT),
      keysym(SDL_SCANCODE_RETURN, SDLK_RETURN, 0),
      keysym(SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM),
      keysym(SDL_SCANCODE_GRAVE, SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_GRAVE), 0),
      keysym(SDL_SCANCODE_INTERNATIONAL3, 0xA5, 0),
      keysym(SDL_SCANCODE_SPACE, SDLK_SPACE, 0),
  };
  for (auto _ : state) {
    for (const SDL_Keysym& k : keys) benchmark::DoNotOptimize(cw::lesson_key(k));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(keys)));
}
BENCHMARK(BM_LessonKey);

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

// The four lesson programs, as the benchmarks below start them.
const char* const kPrograms[] = {"ardwyn", "belvane", "corlith", "dravik"};

// A lesson program started as a user starts it, in a window on the display; ended as when its
// window is closed (SDL turns SIGTERM into a close request). `ended_cleanly` says whether it ended
// by itself with status 0.
class RealProgram {
 public:
  explicit RealProgram(const char* name) {
    std::string program = std::string(COURSEWARE_LESSON_DIR) + "/" + name;
    char* argv[] = {program.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = 0;
  }
  ~RealProgram() { close(); }
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;
  pid_t pid() const { return pid_; }
  bool close() {
    if (pid_ == 0) return ended_cleanly_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    ended_cleanly_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return ended_cleanly_;
  }

 private:
  pid_t pid_ = 0;
  bool ended_cleanly_ = false;
};

// Resident memory of a process in MB, from /proc.
double resident_mb_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// From start to the first main-menu frame on the screen: the real program started in its window,
// and the screen read (one pixel, every half millisecond) until the main menu's deep-blue panel
// shows at a page point that nothing before it paints. range(0) picks the program. Needs a
// display (for instance xvfb-run -s "-screen 0 1920x1080x24").
void BM_StartToMainMenuFrame(benchmark::State& state) {
  const char* name = kPrograms[state.range(0)];
  state.SetLabel(name);
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    state.SkipWithError("no display");
    return;
  }
  // The page (1366 x 768) scaled to the screen, keeping its aspect, centred; the point (700, 600)
  // lies in the menu panel of every program's main menu.
  const Window root = DefaultRootWindow(dpy);
  const int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
  const double scale = std::min(sw / 1366.0, sh / 768.0);
  const int x = static_cast<int>((sw - 1366 * scale) / 2 + 700.5 * scale);
  const int y = static_cast<int>((sh - 768 * scale) / 2 + 600.5 * scale);
  auto shows_panel = [&] {
    XImage* img = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return false;
    const unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    return ((p >> 16) & 255) == 10 && ((p >> 8) & 255) == 30 && (p & 255) == 75;
  };
  bool clean = true;
  for (auto _ : state) {
    if (shows_panel()) {
      state.SkipWithError("the panel shows before the program starts");
      break;
    }
    const auto t0 = std::chrono::steady_clock::now();
    RealProgram program(name);
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10)) {
      shown = shows_panel();
      if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    if (!shown) {
      state.SkipWithError("no main menu within 10 s");
      break;
    }
    clean = program.close() && clean;
  }
  XCloseDisplay(dpy);
  if (!clean) state.SkipWithError("the program did not end cleanly");
}
BENCHMARK(BM_StartToMainMenuFrame)
    ->DenseRange(0, 3)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The real program waiting for a key in its window: at its main menu's number prompt (range(1)
// 0), or at the first key wait of item 1 (range(1) 1: Ardwyn's goal screen, the others' first
// scene), reached by typing into the window with xdotool. The counter cpu_percent is the share of one core the process uses over each second of
// wall time, measured from outside by its own CPU time; rss_mb its resident memory then.
// range(0) picks the program. Needs a display.
void BM_IdleKeyWait(benchmark::State& state) {
  const char* name = kPrograms[state.range(0)];
  const bool at_key_wait = state.range(1) == 1;
  state.SetLabel(std::string(name) + (at_key_wait ? " at a key wait" : " at the number prompt"));
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  RealProgram program(name);
  if (program.pid() == 0) {
    state.SkipWithError("cannot start the program");
    return;
  }
  // Start-up and the first frame take well under a second; then it only polls for keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  if (at_key_wait) {
    std::string title(name);
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
    const std::string keys = "xdotool search --sync --onlyvisible --name '^" + title +
                             "$' windowfocus --sync key --delay 50 1 Return" +
                             (state.range(0) == 0 ? "" : " 1 Return");
    if (std::system(keys.c_str()) != 0) {
      state.SkipWithError("xdotool could not type into the window");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  }
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    auto w0 = std::chrono::steady_clock::now();
    double c0 = cpu_seconds_of(program.pid());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    cpu += cpu_seconds_of(program.pid()) - c0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
  state.counters["rss_mb"] = resident_mb_of(program.pid());
  if (!program.close()) state.SkipWithError("the program did not end cleanly");
}
BENCHMARK(BM_IdleKeyWait)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
