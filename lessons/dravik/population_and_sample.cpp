// Item 2, population and sample: samples of mandarins drawn live, their means in tables, and box
// plots that compare the sample sizes, from fresh samples and from stored sets.
#include "lessons/dravik/population_and_sample.h"

#include "courseware/core/prompts.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;
using cw::sj;
using cw::sng;

const std::array<std::array<float, 20>, 3> kStoredMeans = {{
    {98,     110.3f, 104.5f, 105.5f, 99.8f,  108,    102,    109.8f, 96.2f,  112.7f,
     108.2f, 97.3f,  101.3f, 106,    107.8f, 104.7f, 106.4f, 107.8f, 103.5f, 110.3f},
    {108,    104.9f, 106.4f, 105.2f, 102.8f, 106.1f, 104.6f, 109.5f, 103.7f, 106.9f,
     105.5f, 106.1f, 104.6f, 107,    102.2f, 106.3f, 105,    106.9f, 106.4f, 103.4f},
    {107.2f, 106.7f, 106.6f, 104.9f, 105.8f, 104.7f, 106,    106.2f, 104.8f, 106.8f,
     105.8f, 105.9f, 104.8f, 107,    105.6f, 106.5f, 106.3f, 107.2f, 104.8f, 105.4f},
}};

const cw::lesson::Item& population_and_sample_data() {
  static const cw::lesson::Item item{
      .goal = {{"標本の性質から母集団の性質を推定しよう。"}},
      .menu = {.line = " ①大きさ１０　②40,90,箱ひげ　③説明しよう　④終了",
               .scenes = {size_ten_means_scene, sample_size_box_plots_scene,
                          box_plot_explanation_scene}},
  };
  return item;
}

void population_and_sample_item(Ctx& c) {
  population_and_sample_goal(c);
  cw::lesson::item_menu(c, population_and_sample_data().menu);
}

void population_and_sample_goal(Ctx& c) {
  cw::lesson::goal_screen(c, population_and_sample_data().goal);
}

float range_of_means(float smallest, float largest) {
  const double range = static_cast<double>(largest) - smallest;
  return sng(cw::to_int(range * 10) / 10.0);
}

namespace {

constexpr int kSamples = 20;  // samples of each size
constexpr float kSizes[] = {10, 40, 90};

// Twenty samples of `size` mandarins: their means in T(1..20), in the order drawn.
void draw_twenty_samples(Ctx& c, float size) {
  for (int k = 1; k <= kSamples; ++k) {
    c.DOSU = size;
    c.KK = sng(k);
    sample_mandarins(c);
  }
}

// Sorts T(1..20) and keeps the five-number summary in F(first .. first + 4).
void keep_summary(Ctx& c, int first) {
  c.DOSU = kSamples;
  sort_five_number_summary(c);
  for (int k = 0; k < 5; ++k) c.F_a(first + k) = c.HH_a(1 + k);
}

// --- the box plots of the three sizes

// A frame of three rows of 40 px, 30 px per gram, a bold line every 5 g.
struct PlotFrame {
  double x, y;
  double gap;    // AIDA
  int from, to;  // grams at the left and right edges
};

constexpr PlotFrame kFreshFrame{.x = 200, .y = 355, .gap = 10, .from = 90, .to = 120};
constexpr PlotFrame kStoredFrame{.x = 280, .y = 70, .gap = 20, .from = 95, .to = 115};

struct PlotRow {
  std::string_view label;
  int colour;
};
constexpr PlotRow kPlotRows[] = {{"10のとき", 7}, {"40のとき", 3}, {"90のとき", 7}};

// The frame and its labels (every 5 g, "(g)" at its right end), then the plots of the summaries
// in F(1..15), the size 10 in the top row.
void draw_size_box_plots(Ctx& c, const PlotFrame& frame) {
  c.GGX = sng(frame.x);
  c.GGY = sng(frame.y);
  c.TATE = 3;
  c.HABA = 40;
  c.AIDA = sng(frame.gap);
  c.XTANI = 1;
  c.XSIZE = 30;
  c.XMIN = sng(frame.from);
  c.XMAX = sng(frame.to);
  c.OKIX = 5;
  c.NASI = 0;
  draw_box_plot_grid(c);

  int labels = 0;
  for (int grams = frame.from; grams <= frame.to; grams += 5)
    c.X_s_a(++labels) = number_text(c, grams);
  c.X_s_a(0) = sj("(g)");
  c.XKO = sng(labels);
  c.AAAX = 40;
  c.AAAY = 30;
  draw_axis_labels(c);

  for (int row = 1; row <= 3; ++row) {
    for (int k = 1; k <= 5; ++k) c.HH_a(k) = c.F_a(5 * (row - 1) + k);
    c.YBAN = sng(row);
    c.Y_s = sj(kPlotRows[row - 1].label);
    c.CCC2 = sng(kPlotRows[row - 1].colour);
    draw_box_plot(c);
  }
}

// --- the means of twenty samples of 10

constexpr SampleTable kWeightTable{.left = 920, .value_heading = "重さ", .value_border = 3};

// The summary table: 7 columns of 120 px from x 40 in X(1..7), 3 rows of 50 px from y 160 in
// Y(1..3).
void set_summary_geometry(Ctx& c) {
  for (int column = 1; column <= 7; ++column) c.X_a(column) = sng(40 + 120 * (column - 1));
  for (int row = 1; row <= 3; ++row) c.Y_a(row) = sng(160 + 50 * (row - 1));
}

// Cell (row, column) of the summary table: rows 1 and 3 filled with 13, row 2 with 15.
Cell summary_cell(const Ctx& c, int row, int column) {
  return {c.X_a(column), c.Y_a(row), 120, 50, 3, row == 2 ? 15 : 13};
}

// Mean k stands in column k mod 7 (7 for 0), row 1 for k <= 7, 2 up to 14, 3 from 15.
Cell summary_cell_of_mean(const Ctx& c, int k) {
  const int column = cw::mod32(k, 7) == 0 ? 7 : cw::mod32(k, 7);
  const int row = k <= 7 ? 1 : k <= 14 ? 2 : 3;
  return summary_cell(c, row, column);
}

void size_ten_sample(Ctx& c, int k) {
  cw::wait_any_key(c);
  draw_sample_table(c, kWeightTable);
  c.DOSU = 10;
  c.KK = sng(k);
  sample_mandarins(c);
  for (int j = 1; j <= 10; ++j) fill_entry_cell(c, j, number_text(c, c.V_a(j)));

  cw::wait_any_key(c);
  for (int j = 1; j <= 10; ++j) fill_value_cell(c, kWeightTable, j, number_text(c, c.V_a(10 + j)));

  cw::wait_any_key(c);
  c.T_s_a(k) = number_text(c, c.T_a(k));
  fill_value_cell(c, kWeightTable, 11, c.T_s_a(k));
  centred_cell(c, summary_cell_of_mean(c, k), c.T_s_a(k));
}

// --- three tables of twenty means

// Ten columns of 100 px from x 30 in X(1..10); rows of 35 px from y 20 in Y(1..10): each size
// has its caption row and two rows of ten means.
void set_means_geometry(Ctx& c) {
  for (int i = 1; i <= 10; ++i) {
    c.X_a(i) = sng(30 + 100 * (i - 1));
    c.Y_a(i) = sng(20 + 35 * (i - 1));
  }
}

struct MeansCaption {
  std::string_view number;
  std::string_view text;
};
constexpr MeansCaption kMeansCaptions[] = {
    {"①", "標本の大きさが10のときの標本の平均値(g)"}, {"②", "40のとき"}, {"③", "90のとき"}};

// Size s (0, 1, 2): its caption and its means T(1..20) in two rows (fill 13, then 15).
void means_table(Ctx& c, int s) {
  const int caption_row = 1 + 3 * s;
  write_label(c, c.X_a(1), c.Y_a(caption_row), 3, kMeansCaptions[s].number);
  write_label(c, c.XI2, c.YI1, 7, kMeansCaptions[s].text);
  for (int k = 1; k <= kSamples; ++k) {
    const int row = k <= 10 ? 1 : 2;
    const int column = k - 10 * (row - 1);
    label_cell(c, {c.X_a(column), c.Y_a(caption_row + row), 100, 35, 3, row == 1 ? 13 : 15},
               number_text(c, c.T_a(k)));
  }
}

// --- the explanation

constexpr Shown kExplanation[] = {
    text(1, 0, at(30, 20), "標本の大きさ"),
    text(1, 3, at(280, 20), "みかんの重さの平均値"),
    text(2, 7, at(30, 320), "母集団の平均値は105.9g です。箱ひげ図からいえることは?"),
    text(3, 3, at(30, 370), "標本の大きさが大きくなるほど、範囲も四分位範囲も小さくなる。"),
    text(4, 3, at(30, 420), "標本の中央値は、どれも母集団の平均値に近い値"),
    text(5, 7, at(30, 480), "標本調査をするときの注意点"),
    text(6, 0, at(30, 530), "①ある程度の違いを考慮して、母集団の性質を推測する。"),
    text(7, 0, at(30, 580), "②適切に標本の大きさを決める。"),
    key_wait(8),
};

}  // namespace

void size_ten_means_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  cw::lesson::write_at(c, 40, 30, 3, sj("標本の平均値をくらべよう。"));
  cw::wait_any_key(c);

  cw::lesson::write_at(c, 40, 100, 0, sj("標本の大きさが10のときの標本の平均値(g)"));
  set_summary_geometry(c);
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 7; ++column) centred_cell(c, summary_cell(c, row, column), {});

  for (int k = 1; k <= kSamples; ++k) size_ten_sample(c, k);

  c.DOSU = kSamples;
  sort_five_number_summary(c);
  c.HANI = range_of_means(c.HH_a(1), c.HH_a(5));
  c.HANI_s = number_text(c, c.HANI);
  cw::wait_any_key(c);

  cw::lesson::write_at(c, 30, 370, 7, sj("平均値をくらべていえることは?"));
  cw::wait_any_key(c);
  cw::lesson::write_at(c, 30, 420, 3, sj("範囲が") + c.HANI_s + sj("g で散らばりがやや大きい。"));
  cw::wait_any_key(c);
  cw::lesson::write_at(c, 30, 490, 5, sj("標本の大きさを大きくしてみよう。"));
}

void sample_size_box_plots_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  set_means_geometry(c);
  for (int s = 0; s < 3; ++s) {
    draw_twenty_samples(c, kSizes[s]);
    means_table(c, s);
    keep_summary(c, 1 + 5 * s);
  }
  cw::wait_any_key(c);
  draw_size_box_plots(c, kFreshFrame);
}

void box_plot_explanation_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  for (int s = 0; s < 3; ++s) {
    for (int k = 1; k <= kSamples; ++k) c.T_a(k) = kStoredMeans[static_cast<size_t>(s)][k - 1];
    keep_summary(c, 1 + 5 * s);
  }
  draw_size_box_plots(c, kStoredFrame);
  show_steps(c, kExplanation);
  cw::lesson::write_at(c, c.XI2 + 30, c.YI1, 0, sj("③無作為に抽出する。"));
}

}  // namespace dravik
