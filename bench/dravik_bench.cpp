// Dravik on the offscreen backend: start-up to the main menu, the sixty samples that one visit of
// the box-plot scene draws, the box-plot frame with three plots and its labels, and the box-plot
// scene itself: from the key that chose it to its first picture (sixty samples and three tables
// drawn), and the whole scene with its plots. Every step of every scene of the five items, and the
// heaviest of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "courseware/runtime/error.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/population_and_sample.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/textbook_answers.h"
#include "lessons/dravik/using_surveys.h"

namespace {

// A fresh Dravik context on the offscreen backend, in the state its start-up leaves; the page at
// `scale`.
struct Offscreen {
  explicit Offscreen(double scale = 1)
      : rt(std::make_unique<cw::OffscreenBackend>(scale)), c(std::make_unique<cw::Ctx>(rt)) {
    c->routines = dravik::routines();
    c->rt.set_draw_width(3);
    cw::dimension_shared_arrays(*c, dravik::program().arrays);
  }
  cw::Runtime rt;
  std::unique_ptr<cw::Ctx> c;
};

void BM_StartToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    auto backend = std::make_unique<cw::OffscreenBackend>();
    backend->script.set(cw::parse_key_script("7{enter}"));
    cw::Runtime rt(std::move(backend));
    auto c = std::make_unique<cw::Ctx>(rt);
    cw::run_program(*c, dravik::program());
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

void BM_SixtyMandarinSamples(benchmark::State& state) {
  Offscreen o;
  cw::Ctx& c = *o.c;
  for (auto _ : state) {
    for (float size : {10.0f, 40.0f, 90.0f}) {
      for (int k = 1; k <= 20; ++k) {
        c.DOSU = size;
        c.KK = static_cast<float>(k);
        dravik::sample_mandarins(c);
      }
      c.DOSU = 20;
      dravik::sort_five_number_summary(c);
    }
    benchmark::DoNotOptimize(c.HH_a(3));
  }
}
BENCHMARK(BM_SixtyMandarinSamples)->Unit(benchmark::kMicrosecond);

void BM_BoxPlotFrameWithThreePlots(benchmark::State& state) {
  Offscreen o;
  cw::Ctx& c = *o.c;
  for (auto _ : state) {
    c.GGX = 200;
    c.GGY = 355;
    c.TATE = 3;
    c.HABA = 40;
    c.AIDA = 10;
    c.XTANI = 1;
    c.XSIZE = 30;
    c.XMIN = 90;
    c.XMAX = 120;
    c.OKIX = 5;
    dravik::draw_box_plot_grid(c);
    c.XKO = 7;
    for (int i = 1; i <= 7; ++i) c.X_s_a(i) = cw::num_to_text(85 + 5 * i).substr(1);
    c.X_s_a(0) = "(g)";
    dravik::draw_axis_labels(c);
    for (int row = 1; row <= 3; ++row) {
      for (int k = 1; k <= 5; ++k) c.HH_a(k) = static_cast<float>(100 + row + k);
      c.YBAN = static_cast<float>(row);
      c.CCC2 = row == 2 ? 3 : 7;
      c.Y_s = cw::sj("10のとき");
      dravik::draw_box_plot(c);
    }
  }
}
BENCHMARK(BM_BoxPlotFrameWithThreePlots)->Unit(benchmark::kMillisecond);

// One scene of items 3 to 5 from its menu choice to its last step, with a key at every key wait,
// on the offscreen backend (cairo draws every command into the page image).
struct SceneRun {
  const char* name;
  cw::lesson::Element scene;
  int keys;  // the keys it reads; a scene that asks for one more stops there
};

// Runs the scene offscreen with its keys, once per iteration.
void run_scene(benchmark::State& state, const SceneRun& run) {
  Offscreen o;
  auto* keys = static_cast<cw::OffscreenBackend*>(&o.rt.backend());
  const auto script = cw::parse_key_script(std::string(static_cast<size_t>(run.keys), 'k'));
  for (auto _ : state) {
    keys->script.set(script);
    try {
      run.scene(*o.c);
    } catch (const cw::ProgramEnd&) {
      // The keys are spent: the step is drawn and the scene waits for the next key.
    }
  }
  state.SetLabel(run.name);
}

constexpr SceneRun kItems345Scenes[] = {
    {"questionnaire", dravik::questionnaire_scene, 8},
    {"library_sample", dravik::library_sample_scene, 1},
    {"example_1", dravik::reading_estimate_scene, 12},
    {"example_2", dravik::black_ball_estimate_scene, 11},
    {"p213_q1", dravik::p213_q1_answer_scene, 12},
    {"p216_q1_to_3", dravik::p216_questions1to3_scene, 10},
    {"p216_q4", dravik::p216_question4_scene, 4},
    {"p217_q1", dravik::p217_question1_scene, 7},
    {"p217_q2", dravik::p217_question2_scene, 23},
};

void BM_Items345Scene(benchmark::State& state) {
  const SceneRun& run = kItems345Scenes[state.range(0)];
  run_scene(state, run);
  // Time per key: what the learner waits between two presses, on average over the scene.
  state.counters["per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * run.keys,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Items345Scene)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Single steps of items 3 to 5: a scene run until it asks for one key more than it is given, the
// page cleared first. Example 2's first step is the heaviest: the question, the frame with its graph paper
// in the page colour (27 lines), four rows of twelve balls and the frame box. P217 question 2's
// second step draws ten of the 80 weights and the empty table of 24 cells, each text measured.
constexpr SceneRun kHeavySteps[] = {
    {"example_2_first_step", dravik::black_ball_estimate_scene, 0},
    {"example_1_question_and_population", dravik::reading_estimate_scene, 1},
    {"p217_q2_opening_and_empty_table", dravik::p217_question2_scene, 1},
};

void BM_Items345HeavyStep(benchmark::State& state) {
  run_scene(state, kHeavySteps[state.range(0)]);
}
BENCHMARK(BM_Items345HeavyStep)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
// The key that chose the box-plot scene to the scene's first key wait: by then its sixty samples
// are drawn and its three tables of means are on the page, ready to be presented. The argument is
// the page's scale in percent (a window larger than the page renders at its own scale).
void BM_BoxPlotSceneFirstPicture(benchmark::State& state) {
  auto backend = std::make_unique<cw::OffscreenBackend>(static_cast<double>(state.range(0)) / 100);
  cw::OffscreenBackend* b = backend.get();
  cw::Runtime rt(std::move(backend));
  auto c = std::make_unique<cw::Ctx>(rt);
  c->routines = dravik::routines();
  cw::dimension_shared_arrays(*c, dravik::program().arrays);
  using Clock = std::chrono::steady_clock;
  Clock::time_point start, shown;
  b->script.on_key([&](size_t) { shown = Clock::now(); });
  for (auto _ : state) {
    b->script.set({cw::Text("k")});
    start = Clock::now();
    dravik::sample_size_box_plots_scene(*c);
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
  }
}
BENCHMARK(BM_BoxPlotSceneFirstPicture)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole scene: the tables, the key, the frame with its labels and the three plots.
void BM_BoxPlotSceneWhole(benchmark::State& state) {
  Offscreen o;
  auto& script = static_cast<cw::OffscreenBackend&>(o.rt.backend()).script;
  for (auto _ : state) {
    script.set({cw::Text("k")});
    dravik::sample_size_box_plots_scene(*o.c);
  }
}
BENCHMARK(BM_BoxPlotSceneWhole)->Unit(benchmark::kMillisecond);

// Every scene of all five items, to find Dravik's heaviest step: the work between a key and the
// next key wait (the first step from the choice's key, the last one up to the scene's end), on the
// offscreen backend.
struct ProgramScene {
  const char* name;
  cw::lesson::Element scene;
  int keys;  // its key waits
};

constexpr ProgramScene kProgramScenes[] = {
    {"1-1 survey_ranking", dravik::survey_ranking_scene, 32},
    {"1-2 census_versus_sample", dravik::census_versus_sample_scene, 13},
    {"1-3 population_sample", dravik::population_sample_scene, 12},
    {"1-4 random_drawing", dravik::random_drawing_scene, 5},
    {"1-5 sample_choice", dravik::sample_choice_scene, 1},
    {"1-6 random_methods", dravik::random_methods_scene, 3},
    {"1-7 computer_draw", dravik::computer_draw_scene, 23},
    {"2-1 size_ten_means", dravik::size_ten_means_scene, 64},
    {"2-2 sample_size_box_plots", dravik::sample_size_box_plots_scene, 1},
    {"2-3 box_plot_explanation", dravik::box_plot_explanation_scene, 7},
    {"3-1 questionnaire", dravik::questionnaire_scene, 8},
    {"3-2 library_sample", dravik::library_sample_scene, 1},
    {"3-3 example_1", dravik::reading_estimate_scene, 12},
    {"3-4 example_2", dravik::black_ball_estimate_scene, 11},
    {"3-5 p213_q1", dravik::p213_q1_answer_scene, 12},
    {"4-1 p216_q1_to_3", dravik::p216_questions1to3_scene, 10},
    {"4-2 p216_q4", dravik::p216_question4_scene, 4},
    {"5-1 p217_q1", dravik::p217_question1_scene, 7},
    {"5-2 p217_q2", dravik::p217_question2_scene, 23},
};

// Runs the scene once with a key at each wait; step_seconds[i] gets the time of step i.
void time_steps(Offscreen& o, const ProgramScene& s, std::vector<double>& step_seconds) {
  using Clock = std::chrono::steady_clock;
  auto& script = static_cast<cw::OffscreenBackend&>(o.rt.backend()).script;
  step_seconds.assign(static_cast<size_t>(s.keys) + 1, 0.0);
  Clock::time_point from = Clock::now();
  script.set(cw::parse_key_script(std::string(static_cast<size_t>(s.keys), 'k')));
  script.on_key([&](size_t i) {
    const Clock::time_point now = Clock::now();
    step_seconds[i] = std::chrono::duration<double>(now - from).count();
    from = now;
  });
  s.scene(*o.c);
  step_seconds.back() = std::chrono::duration<double>(Clock::now() - from).count();
  script.on_key({});
}

// Each scene whole; its heaviest step's mean time (in microseconds) and number as counters.
void BM_ProgramSceneSteps(benchmark::State& state) {
  const ProgramScene& s = kProgramScenes[state.range(0)];
  Offscreen o;
  std::vector<double> steps, sums(static_cast<size_t>(s.keys) + 1, 0.0);
  for (auto _ : state) {
    time_steps(o, s, steps);
    for (size_t i = 0; i < steps.size(); ++i) sums[i] += steps[i];
  }
  size_t heaviest = 0;
  for (size_t i = 1; i < sums.size(); ++i)
    if (sums[i] > sums[heaviest]) heaviest = i;
  state.counters["heaviest_step_us"] =
      1e6 * sums[heaviest] / static_cast<double>(state.iterations());
  state.counters["heaviest_step"] = static_cast<double>(heaviest + 1);
  state.SetLabel(s.name);
}
BENCHMARK(BM_ProgramSceneSteps)
    ->DenseRange(0, static_cast<int>(std::size(kProgramScenes)) - 1)
    ->Unit(benchmark::kMillisecond);

// Dravik's heaviest steps (BM_ProgramSceneSteps finds them; on a quiet machine the first stands
// ahead, the second close behind): the first step of item 1's drawing at random (the question, two
// boxes of 50 filled balls on their coloured ground) and of item 3's second example (the question,
// the frame with its graph paper, four rows of twelve balls), each from the key that chose the
// scene to its first key wait. The second argument is the page's scale in percent (a window larger
// than the page renders at its own scale).
constexpr cw::lesson::Element kHeaviestSteps[] = {dravik::random_drawing_scene,
                                                  dravik::black_ball_estimate_scene};

void BM_HeaviestStep(benchmark::State& state) {
  Offscreen o(static_cast<double>(state.range(1)) / 100);
  auto& script = static_cast<cw::OffscreenBackend&>(o.rt.backend()).script;
  const cw::lesson::Element scene = kHeaviestSteps[state.range(0)];
  for (auto _ : state) {
    script.set({});
    try {
      scene(*o.c);
    } catch (const cw::ProgramEnd&) {
      // The first key wait is on the page: the step is drawn.
    }
  }
  state.SetLabel(state.range(0) == 0 ? "1-4 random_drawing" : "3-4 example_2");
}
BENCHMARK(BM_HeaviestStep)->ArgsProduct({{0, 1}, {100, 200}})->Unit(benchmark::kMillisecond);

}  // namespace
