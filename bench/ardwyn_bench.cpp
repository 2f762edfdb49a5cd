// Ardwyn on the offscreen backend. The reshaping scene: each arrow key moves a vertex and redraws
// the whole page (figure, squares, measurements), which is what a key press costs in the window
// before the frame is presented. The long session does what the window does over a class period
// of arrow keys: it also keeps the commands to render again after a resize. Keys in item 2's proofs and practice, the step that draws the
// most, each answer of item 4, and the cost of a key in the converse's practice scenes.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/cairo_canvas.h"
#include "courseware/runtime/kept_commands.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/ardwyn/ardwyn.h"

namespace {

// Ardwyn on the offscreen backend with a key script, from its start to its end; `keys` of the
// script's keys are the ones measured (the cost per key read).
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

void BM_ReshapeArrowKeys(benchmark::State& state) {
  const int arrows = 200;
  std::string script = "1{enter}x1{enter}x";
  for (int i = 0; i < arrows / 4; ++i) script += "{left}{up}{right}{down}";
  run_keys(state, script, arrows);
}
BENCHMARK(BM_ReshapeArrowKeys)->Unit(benchmark::kMillisecond);

// Item 2: a key in a proof or a practice turn draws the next piece (a practice turn's first key
// a whole half page with its figure).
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

double thread_cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double resident_mb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the window does with each command, at a projector's 1920 x 1080: render it and keep it.
class WindowLikeBackend : public cw::Backend {
 public:
  WindowLikeBackend() : canvas_(1920, 1080, kScale) {}
  void draw(const cw::DrawCmd& c) override {
    if (c.op == cw::Op::kClear) canvas_.clear();
    if (kept_.add(c)) canvas_.draw(c);
  }
  void service() override {}
  void pump(cw::KeyQueue& q, int wait_ms) override { script.pump(q, wait_ms); }
  void idle(int wait_ms) override { script.drop(wait_ms); }
  int64_t ticks_ms() override { return script.ticks(); }
  // A resize: the page rendered again from the kept commands.
  void render_again() {
    cw::CairoCanvas fresh(1920, 1080, kScale);
    for (const cw::DrawCmd& c : kept_.commands()) fresh.draw(c);
  }
  size_t kept() const { return kept_.size(); }
  cw::ScriptedKeys script;

 private:
  static constexpr double kScale = 1920.0 / 1366;
  cw::CairoCanvas canvas_;
  cw::KeptCommands kept_;
};

// The per-key cost (CPU time of 1,000 arrow keys) after `range(0)` arrow keys in the reshaping
// scene, with the kept-command count, the resident memory and the cost of a resize then.
void BM_LongSession(benchmark::State& state) {
  const size_t before = static_cast<size_t>(state.range(0)), measured = 1000;
  const std::string to_scene = "1{enter}x1{enter}x";
  const size_t first = cw::parse_key_script(to_scene).size() + before;
  std::string script = to_scene;
  for (size_t i = 0; i < (before + measured) / 4 + 1; ++i) script += "{left}{up}{right}{down}";
  for (auto _ : state) {
    auto backend = std::make_unique<WindowLikeBackend>();
    WindowLikeBackend* b = backend.get();
    b->script.set(cw::parse_key_script(script));
    double t0 = 0, t1 = 0, resize = 0, rss = 0;
    size_t kept = 0;
    b->script.on_key([&](size_t i) {
      if (i == first) t0 = thread_cpu_seconds();
      if (i == first + measured) {
        t1 = thread_cpu_seconds();
        kept = b->kept();
        rss = resident_mb();
        // A resize: the median of five, so that one preempted render does not move it.
        std::vector<double> resizes;
        for (int r = 0; r < 5; ++r) {
          const double r0 = thread_cpu_seconds();
          b->render_again();
          resizes.push_back(thread_cpu_seconds() - r0);
        }
        std::sort(resizes.begin(), resizes.end());
        resize = resizes[2];
        throw cw::ProgramEnd{};
      }
    });
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    cw::run_program(*c, cw::sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
    state.SetIterationTime(t1 - t0);
    state.counters["ms_per_key"] = 1000 * (t1 - t0) / static_cast<double>(measured);
    state.counters["kept"] = static_cast<double>(kept);
    state.counters["rss_mb"] = rss;
    state.counters["resize_ms"] = 1000 * resize;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(measured));
}
BENCHMARK(BM_LongSession)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// --- the heaviest step and the practice scenes

namespace {

// One program context on the offscreen backend, kept across iterations; each run gets its keys.
class OffscreenLesson {
 public:
  OffscreenLesson() {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    backend_ = backend.get();
    rt_ = std::make_unique<cw::Runtime>(std::move(backend));
    c_ = std::make_unique<cw::Ctx>(*rt_);
    // Start-up runs up to the main menu's first poll, which ends the run: the context is left as
    // start-up leaves it.
    cw::run_program(*c_, cw::sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  }
  // Runs a scene with `keys`; returns the number of keys it read.
  size_t run(void (*scene)(cw::Ctx&), const std::vector<cw::Text>& keys) {
    backend_->script.set(keys);
    scene(*c_);
    return backend_->script.consumed();
  }

 private:
  cw::OffscreenBackend* backend_;
  std::unique_ptr<cw::Runtime> rt_;
  std::unique_ptr<cw::Ctx> c_;
};

// The step that draws the most: the worked answers of the converse's question 4, a whole page of
// formulas in one step (about 1,300 drawing commands: glyphs, signs, roots, exponents), drawn
// before the item menu polls for its number.
void BM_HeaviestStepQuestion4Page(benchmark::State& state) {
  OffscreenLesson lesson;
  for (auto _ : state) lesson.run(ardwyn::converse_q4_answers, {});
}
BENCHMARK(BM_HeaviestStepQuestion4Page)->Unit(benchmark::kMillisecond);

// Each answer of the practice problems of page 187, every step of it.
void BM_ExerciseAnswer(benchmark::State& state) {
  void (*const scenes[])(cw::Ctx&) = {ardwyn::exercise1_answers, ardwyn::exercise2_answer,
                                      ardwyn::exercise3_answers};
  OffscreenLesson lesson;
  const std::vector<cw::Text> keys(5, "x");
  size_t read = 0;
  for (auto _ : state) read += lesson.run(scenes[state.range(0) - 1], keys);
  state.SetItemsProcessed(static_cast<int64_t>(read));
}
BENCHMARK(BM_ExerciseAnswer)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// The cost of a key in the converse's practice scenes (the theorem's practice is measured above):
// each key (a key wait or a character of the number typed at the next-step prompt) and the
// drawing it brings, up to the next poll. `turns` problems, 2 and Enter for another one, 1 and
// Enter after the last.
std::vector<cw::Text> practice_keys(const char* per_turn, int turns) {
  std::string script;
  for (int i = 1; i < turns; ++i) script += std::string(per_turn) + "2{enter}";
  script += std::string(per_turn) + "1{enter}";
  return cw::parse_key_script(script);
}

void run_practice(benchmark::State& state, void (*scene)(cw::Ctx&),
                  const std::vector<cw::Text>& keys) {
  OffscreenLesson lesson;
  size_t read = 0;
  for (auto _ : state) read += lesson.run(scene, keys);
  state.SetItemsProcessed(static_cast<int64_t>(read));
  state.counters["per_key"] = benchmark::Counter(
      static_cast<double>(read), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PracticeKeysConverse(benchmark::State& state) {
  // Five key waits a problem; every problem redraws the whole page.
  run_practice(state, ardwyn::converse_right_triangle_practice, practice_keys("xxxxx", 20));
}
BENCHMARK(BM_PracticeKeysConverse)->Unit(benchmark::kMillisecond);

void BM_PracticeKeysCongruence(benchmark::State& state) {
  // A key wait and the prompt a pair; the explanation's two waits at the end.
  std::vector<cw::Text> keys = practice_keys("x", 20);
  keys.push_back("x");
  keys.push_back("x");
  run_practice(state, ardwyn::congruence_task_scene, keys);
}
BENCHMARK(BM_PracticeKeysCongruence)->Unit(benchmark::kMillisecond);

}  // namespace
