// Drawing a screen of 20 typical lesson formula lines with the markup renderer, offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/runtime/offscreen_backend.h"

namespace {

// The lines are converted with cw::sj once, before the timed loop, so each iteration measures
// drawing only.
const std::vector<const char*> kLines = {
    "三角形ABCで、∠C=90%ならば a^2+b^2=c^2",
    "x=ﾀ1/2ﾀ*4*2!3ﾝ=4!3ﾝ",
    "=ﾀ24/!3ﾝﾀ=ﾀ24!3ﾝ/3ﾀ=8!3ﾝ",
    "ﾀ448/3ﾀ(cm^3)",
    "1辺のﾀ!3ﾝ/2ﾀ倍",
    "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ",
    "!125ﾝ=5!5ﾝ(cm)",
    "c>0だから c=!2*10^2ﾝ=10!2ﾝ",
    "(!5ﾝ)\\2=5",
    "x^2=(!13ﾝ)\\2-3^2=4",
    "6!2ﾝ/2=3!2ﾝ",
    "∠AOB=120% だから、",
    "ﾀ220*1000*100/10000000ﾀ=2.2",
    "a=3、b=4のとき c=5",
    "x=@2  2*3=6  4/2=2",
    "ﾀ1/2ﾀab=ﾀ1/2ﾀ*6*8=24(cm^2)",
    "直角三角形の斜辺の長さを求めなさい。",
    "#ﾀ1/2ﾀﾝ=ﾀ!2ﾝ/2ﾀ",
    "5lの水を 3.5l ずつ分ける",
    "△ABC≡△DEF",
};

void BM_DrawFormulaScreen(benchmark::State& state) {
  auto backend = std::make_unique<cw::OffscreenBackend>();
  cw::Runtime rt(std::move(backend));
  cw::Ctx c(rt);
  // Font, size and draw width are set once, outside the timed loop.
  rt.set_font_name(cw::sj("ｺﾞｼｯｸ"));
  rt.set_font_size(16);
  rt.set_draw_width(3);
  std::vector<cw::Text> lines;
  for (const char* s : kLines) lines.push_back(cw::sj(s));
  for (auto _ : state) {
    rt.cls();
    float y = 20;
    for (const cw::Text& line : lines) {
      // draw_formula takes its input through the context's fields, all set again before every line
      // so each line starts from the same values.
      c.AA_s = line;
      c.X = 30;
      c.Y = y;
      c.CCC1 = 0;
      cw::draw_formula(c);
      y += 36;
    }
    benchmark::DoNotOptimize(c.X);
  }
  // One item per formula line: 20 per iteration.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_DrawFormulaScreen)->Unit(benchmark::kMillisecond);

}  // namespace
