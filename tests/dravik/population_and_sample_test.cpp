// Item 2, population and sample: the goal screen and menu, the twenty samples of 10 with their
// summary table and range, the three tables and box plots of fresh samples, and the box plots of
// the stored sets with the explanation.
#include "lessons/dravik/population_and_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "lessons/dravik/dravik.h"
#include "lessons/dravik/populations.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/dravik/scene_support.h"

namespace cw {
namespace {

using dravik_test::boxes_at;
using dravik_test::DravikHarness;
using dravik_test::key_waits;
using dravik_test::line_text;
using dravik_test::split_at_key_waits;
using dravik_test::Steps;
using dravik_test::text_in_box;
using dravik_test::text_width;

// A mean to one decimal as the page shows it: "105.4", or "105" for a whole one.
std::string mean_text(int sum_of_ten) {
  const std::string whole = std::to_string(sum_of_ten / 10);
  return sum_of_ten % 10 == 0 ? whole : whole + "." + std::to_string(sum_of_ten % 10);
}

// The value a mean's text stands for, in tenths.
int tenths(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return std::stoi(text) * 10;
  return std::stoi(text.substr(0, point)) * 10 + std::stoi(text.substr(point + 1));
}

// --- every scene's key waits, the goal screen and the menu -----------------------------------

TEST(DravikPopulationAndSample, KeyWaitsOfEveryScene) {
  struct Case {
    const char* name;
    void (*scene)(Ctx&);
    int waits;
  };
  for (const Case& k : {Case{"means of ten", dravik::size_ten_means_scene, 64},
                        Case{"box plots", dravik::sample_size_box_plots_scene, 1},
                        Case{"explanation", dravik::box_plot_explanation_scene, 7}}) {
    DravikHarness h(std::string(k.waits + 1, 'k'));
    k.scene(h.c());
    EXPECT_EQ(key_waits(h.cmds()), k.waits) << k.name;
    EXPECT_EQ(h.rec().script.remaining(), 1u) << k.name << ": no wait after the last step";
    const auto boxes = h.of(Op::kFillBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(test::is_page_clear(boxes.front())) << k.name;
  }
}

TEST(DravikPopulationAndSample, GoalScreenAndMenu) {
  // 0 and 5 write the line again; 4 leaves the item.
  DravikHarness h("0{enter}5{enter}4{enter}x");
  dravik::population_and_sample_item(h.c());
  EXPECT_EQ(h.rec().script.remaining(), 1u);
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(cmds, 44, 305, &colour), "標本の性質から母集団の性質を推定しよう。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(key_waits(cmds), 0);
  const dravik_test::MenuLines lines = dravik_test::menu_lines(cmds);
  EXPECT_EQ(lines.count, 3);
  EXPECT_EQ(lines.first, "①大きさ１０　②４０，９０，箱ひげ　③説明しよう　④終了");
}

// --- twenty samples of 10 -------------------------------------------------------------------

// Sample k's table: the entry numbers after its first key, the weights after its second, its
// mean after its third.
struct SampleSteps {
  const std::vector<DrawCmd>& entries;
  const std::vector<DrawCmd>& weights;
  const std::vector<DrawCmd>& mean;
};
SampleSteps sample_steps(const Steps& s, int k) {
  const size_t first = static_cast<size_t>(3 * k - 1);
  return {s[first], s[first + 1], s[first + 2]};
}

std::string entry_cell(const std::vector<DrawCmd>& cmds, int j) {
  const double y = 30 + 50 * j;
  return text_in_box(cmds, 920, y, 1040, y + 50);
}
std::string weight_cell(const std::vector<DrawCmd>& cmds, int j) {
  const double y = 30 + 50 * j;
  return text_in_box(cmds, 1040, y, 1160, y + 50);
}

TEST(DravikSizeTenMeans, ASeededRunDrawsTwentySamplesWithoutRepeatsAndTheirMeans) {
  DravikHarness h(std::string(65, 'k'));
  h.c().rt.randomize(20261212);
  dravik::size_ten_means_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  ASSERT_EQ(s.size(), 65u);
  std::vector<int> means;
  std::set<std::string> samples;
  for (int k = 1; k <= 20; ++k) {
    const SampleSteps step = sample_steps(s, k);
    std::set<int> entries;
    int sum = 0;
    for (int j = 1; j <= 10; ++j) {
      const std::string entry = entry_cell(step.entries, j);
      ASSERT_FALSE(entry.empty()) << "sample " << k << ", row " << j;
      const int e = std::stoi(entry);
      EXPECT_GE(e, 1);
      EXPECT_LE(e, 320);
      entries.insert(e);
      EXPECT_EQ(weight_cell(step.entries, j), "") << "the weights come on the next key";
      const std::string weight = weight_cell(step.weights, j);
      EXPECT_EQ(weight, std::to_string(dravik::kMandarins[static_cast<size_t>(e - 1)]))
          << "sample " << k << ", entry " << e;
      sum += std::stoi(weight);
    }
    EXPECT_EQ(entries.size(), 10u) << "sample " << k << " repeats an entry";
    samples.insert(std::to_string(sum) + ":" + std::to_string(*entries.begin()));
    // The mean, sum / 10 to one decimal, in the mean row and in the summary table.
    const std::string mean = text_in_box(step.mean, 1040, 580, 1160, 630);
    EXPECT_EQ(mean, mean_text(sum)) << "sample " << k;
    means.push_back(tenths(mean));
  }
  EXPECT_GT(samples.size(), 15u) << "the samples are drawn afresh";
  // The range: the largest mean minus the smallest, written to one decimal.
  const int range =
      *std::max_element(means.begin(), means.end()) - *std::min_element(means.begin(), means.end());
  int colour = -1;
  EXPECT_EQ(line_text(s[63], 30, 420, &colour),
            "範囲が" + mean_text(range) + "g で散らばりがやや大きい。");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(s[62], 30, 370, &colour), "平均値をくらべていえることは?");
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(test::text_at(s[64], 30, 490, &colour), "標本の大きさを大きくしてみよう。");
  EXPECT_EQ(colour, 5);
}

TEST(DravikSizeTenMeans, MeanKStandsInColumnKMod7RowCeilKOver7) {
  DravikHarness h(std::string(65, 'k'));
  h.c().rt.randomize(7);
  dravik::size_ten_means_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  ASSERT_EQ(s.size(), 65u);
  // The empty summary table of 7 x 3 cells of 120 x 50 comes with the subtitle.
  EXPECT_EQ(test::text_at(s[1], 40, 100), "標本の大きさが10のときの標本の平均値(g)");
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 7; ++column) {
      const auto boxes = boxes_at(s[1], 40 + 120 * (column - 1), 160 + 50 * (row - 1));
      ASSERT_EQ(boxes.size(), 1u) << "row " << row << ", column " << column;
      EXPECT_EQ(boxes[0].fill, row == 2 ? 15 : 13);
      EXPECT_EQ(boxes[0].color, 3);
    }
  struct Place {
    int k, column, row;
  };
  for (const Place& p : {Place{1, 1, 1}, Place{6, 6, 1}, Place{7, 7, 1}, Place{8, 1, 2},
                         Place{14, 7, 2}, Place{15, 1, 3}, Place{20, 6, 3}}) {
    const std::vector<DrawCmd>& step = sample_steps(s, p.k).mean;
    const double x = 40 + 120 * (p.column - 1), y = 160 + 50 * (p.row - 1);
    const auto boxes = boxes_at(step, x, y);
    ASSERT_EQ(boxes.size(), 1u) << "mean " << p.k;
    EXPECT_EQ(boxes[0].fill, p.row == 2 ? 15 : 13) << "mean " << p.k;
    EXPECT_EQ(text_in_box(step, x, y, x + 120, y + 50), text_in_box(step, 1040, 580, 1160, 630))
        << "mean " << p.k;
  }
  // Row 3, column 7 stays empty, and every mean stays once written.
  const std::vector<DrawCmd>& all = h.cmds();
  EXPECT_EQ(text_in_box(all, 760, 260, 880, 310), "");
  for (int k = 1; k <= 20; ++k) {
    const int column = k % 7 == 0 ? 7 : k % 7, row = (k + 6) / 7;
    const double x = 40 + 120 * (column - 1), y = 160 + 50 * (row - 1);
    EXPECT_EQ(boxes_at(all, x, y).size(), 2u) << "mean " << k << ": drawn empty, then filled";
  }
}

TEST(DravikSizeTenMeans, ASampleStaysUntilTheKeyThatStartsTheNext) {
  DravikHarness h(std::string(65, 'k'));
  h.c().rt.randomize(3);
  dravik::size_ten_means_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  // Sample 2 draws its table anew (24 cells, the headers and "平均値" written) on its first key.
  const std::vector<DrawCmd>& next = sample_steps(s, 2).entries;
  int cells = 0;
  for (const DrawCmd& d : next) cells += d.op == Op::kFillBox && (d.x1 == 920 || d.x1 == 1040);
  EXPECT_EQ(cells, 24 + 10) << "the empty table, then the ten entry numbers";
  EXPECT_EQ(text_in_box(next, 920, 30, 1160, 80), "番号重さ");
  const auto header = boxes_at(next, 1040, 30);
  ASSERT_EQ(header.size(), 1u);
  EXPECT_EQ(header[0].fill, 11);
  // Between the keys of sample 1 nothing erases it.
  for (const std::vector<DrawCmd>* step : {&sample_steps(s, 1).weights, &sample_steps(s, 1).mean})
    for (const DrawCmd& d : *step)
      EXPECT_FALSE(d.op == Op::kFillBox && d.x1 == 920) << "the entry column is left alone";
}

// A run that draws its means from queued entries: sample 1 is entries 1 to 10 (mean 105.4),
// sample 2 entries 11 to 20 (108.8), the other eighteen entries 1 to 10 again.
TEST(DravikSizeTenMeans, TheRangeIsWrittenToOneDecimal) {
  DravikHarness h(std::string(65, 'k'));
  for (int k = 1; k <= 20; ++k)
    for (int j = 1; j <= 10; ++j)
      h.c().rt.random().queue(dravik_test::pick(k == 2 ? 10 + j : j, 320));
  dravik::size_ten_means_scene(h.c());
  EXPECT_EQ(to_utf8(h.c().T_s_a(1)), "105.4");
  EXPECT_EQ(to_utf8(h.c().T_s_a(2)), "108.8");
  // In single precision 108.8 - 105.4 is 3.400002.
  EXPECT_EQ(num_to_text(sng(static_cast<double>(108.8f) - 105.4f)), " 3.400002");
  EXPECT_EQ(to_utf8(h.c().HANI_s), "3.4");
  EXPECT_EQ(test::text_at(h.cmds(), 30, 420), "範囲が3.4g で散らばりがやや大きい。");
}

TEST(DravikRangeOfMeans, RoundsTheDifferenceToOneDecimal) {
  struct Case {
    float smallest, largest;
    const char* text;
  };
  for (const Case& k : {Case{105.4f, 108.8f, " 3.4"}, Case{98.6f, 112.7f, " 14.1"},
                        Case{95, 95.1f, " .1"}, Case{101, 110, " 9"}, Case{104.7f, 104.7f, " 0"}})
    EXPECT_EQ(num_to_text(dravik::range_of_means(k.smallest, k.largest)), k.text)
        << k.smallest << " to " << k.largest;
}

// --- three sizes: fresh samples -------------------------------------------------------------

// The x of value v on the fresh frame: from (200, 355), 30 px per gram from 90 g.
double fresh_x(double v) {
  return 200 + 30 * (v - 90);
}

TEST(DravikSizeBoxPlots, ThreeTablesAtOnceThenTheirBoxPlots) {
  DravikHarness h("kk");
  h.c().rt.randomize(11);
  dravik::sample_size_box_plots_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  ASSERT_EQ(s.size(), 2u);
  struct Size {
    const char* number;
    const char* caption;
    double caption_y;
    int colour;  // of the plot
    double centre_y;
    const char* label;
  };
  const Size sizes[] = {
      {"①", "標本の大きさが10のときの標本の平均値(g)", 20, 7, 385, "10のとき"},
      {"②", "40のとき", 125, 3, 435, "40のとき"},
      {"③", "90のとき", 230, 7, 485, "90のとき"},
  };
  std::vector<DrawCmd> plots;  // the boxes: filled polygons in the page colour
  for (const DrawCmd& d : s[1])
    if (d.op == Op::kConnect && d.fill == 15) plots.push_back(d);
  ASSERT_EQ(plots.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const Size& z = sizes[i];
    int colour = -1;
    EXPECT_EQ(line_text(s[0], 30, z.caption_y, &colour), std::string(z.number) + z.caption);
    EXPECT_EQ(colour, 3);
    // The twenty means in two rows of ten, as drawn: the first row filled with 13.
    std::vector<float> means;
    for (int row = 1; row <= 2; ++row)
      for (int column = 1; column <= 10; ++column) {
        const double x = 30 + 100 * (column - 1), y = z.caption_y + 35 * row;
        const auto boxes = boxes_at(s[0], x, y);
        ASSERT_EQ(boxes.size(), 1u) << z.label << " row " << row << ", column " << column;
        EXPECT_EQ(boxes[0].fill, row == 1 ? 13 : 15);
        EXPECT_EQ(boxes[0].x2, x + 100);
        EXPECT_EQ(boxes[0].y2, y + 35);
        const std::string text = text_in_box(s[0], x, y, x + 100, y + 35);
        ASSERT_FALSE(text.empty());
        means.push_back(static_cast<float>(tenths(text)) / 10);
      }
    EXPECT_FALSE(std::is_sorted(means.begin(), means.end())) << "in the order drawn";
    // Each plot shows its table's summary, in its row and colour.
    std::sort(means.begin(), means.end());
    const auto summary = dravik::five_number_summary(means);
    const DrawCmd& box = plots[i];
    EXPECT_EQ(box.color, z.colour);
    EXPECT_EQ(box.pts[0].x, std::round(fresh_x(summary[1]))) << z.label;
    EXPECT_EQ(box.pts[1].x, std::round(fresh_x(summary[3]))) << z.label;
    EXPECT_EQ(box.pts[0].y, z.centre_y - 20);
    EXPECT_EQ(box.pts[2].y, z.centre_y + 20);
    // Its label ends 4 px left of the frame, in the plot's colour.
    EXPECT_EQ(
        test::text_at(s[1], std::round(200 - 4 - text_width(z.label)), z.centre_y - 25, &colour),
        z.label);
    EXPECT_EQ(colour, z.colour);
  }
  // The frame (200, 355)-(1100, 515) and its labels 4 px under it, "(g)" at (1140, 515).
  std::vector<DrawCmd> frames;
  for (const DrawCmd& d : s[1])
    if (d.op == Op::kBox && d.pen == 3) frames.push_back(d);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].x1, 200);
  EXPECT_EQ(frames[0].y1, 355);
  EXPECT_EQ(frames[0].x2, 1100);
  EXPECT_EQ(frames[0].y2, 515);
  EXPECT_EQ(line_text(s[1], 1130, 515), "(g)");  // "(" stands 8 px left of its place
  for (int grams = 90; grams <= 120; grams += 5) {
    const std::string label = std::to_string(grams);
    const double x = std::round(fresh_x(grams) - dravik_test::label_width(label) / 2);
    EXPECT_EQ(text_in_box(s[1], x, 519, x + dravik_test::label_width(label), 545), label);
  }
}

// --- the stored sets ------------------------------------------------------------------------

TEST(DravikBoxPlotExplanation, StoredSetsStandAtTheirPlaces) {
  DravikHarness h(std::string(8, 'k'));
  dravik::box_plot_explanation_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  ASSERT_EQ(s.size(), 8u);
  // x = 280 + 30 (value - 95): the summaries of the three stored sets.
  struct Plot {
    int colour;
    double centre_y;
    double x[5];  // minimum, quartiles, median, maximum
  };
  const Plot plots[] = {
      {7, 110, {316, 479.5, 602.5, 673, 811}},
      {3, 170, {496, 568, 604, 629.5, 715}},
      {7, 230, {571, 584.5, 608.5, 629.5, 646}},
  };
  std::vector<DrawCmd> boxes, lines;
  for (const DrawCmd& d : s[0]) {
    if (d.op == Op::kConnect && d.fill == 15) boxes.push_back(d);
    if (d.op == Op::kLine && d.pen == 5) lines.push_back(d);
  }
  ASSERT_EQ(boxes.size(), 3u);
  ASSERT_EQ(lines.size(), 15u);
  for (size_t i = 0; i < 3; ++i) {
    const Plot& p = plots[i];
    // On the page in whole pixels: a half-pixel place goes to either neighbour, as the single-
    // precision summary falls (the third quartile 106.65 of two means is 106.649998).
    const DrawCmd& box = boxes[i];
    EXPECT_EQ(box.color, p.colour);
    EXPECT_NEAR(box.pts[0].x, p.x[1], 0.5);
    EXPECT_NEAR(box.pts[1].x, p.x[3], 0.5);
    EXPECT_EQ(box.pts[0].y, p.centre_y - 20);
    // Minimum tick, left whisker, median, maximum tick, right whisker.
    const DrawCmd* l = &lines[5 * i];
    EXPECT_NEAR(l[0].x1, p.x[0], 0.5);
    EXPECT_NEAR(l[1].x2, p.x[1], 0.5);
    EXPECT_NEAR(l[2].x1, p.x[2], 0.5);
    EXPECT_NEAR(l[3].x1, p.x[4], 0.5);
    EXPECT_NEAR(l[4].x1, p.x[3], 0.5);
    EXPECT_EQ(l[1].y1, p.centre_y);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(l[k].color, p.colour);
  }
  // The summaries behind them, unrounded, in F(1..15).
  const float expected[] = {96.2f,   101.65f, 105.75f, 108.1f,  112.7f,  102.2f,  104.6f, 105.8f,
                            106.65f, 109.5f,  104.7f,  105.15f, 105.95f, 106.65f, 107.2f};
  for (int k = 1; k <= 15; ++k)
    EXPECT_NEAR(h.c().F_a(k), expected[k - 1], 1e-4) << "F(" << k << ")";
  EXPECT_FLOAT_EQ(280 + 30 * (h.c().F_a(2) - 95), 479.5f);
  EXPECT_EQ(boxes[0].pts[0].x, 480) << "the first quartile 101.65 at x 479.5";

  int colour = -1;
  EXPECT_EQ(test::text_at(s[0], 30, 20, &colour), "標本の大きさ");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::text_at(s[0], 280, 20, &colour), "みかんの重さの平均値");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(line_text(s[0], 910, 270), "(g)");
  struct Row {
    size_t step;
    double y;
    const char* text;
    int colour;
  };
  const Row rows[] = {
      {1, 320, "母集団の平均値は105.9g です。箱ひげ図からいえることは?", 7},
      {2, 370, "標本の大きさが大きくなるほど、範囲も四分位範囲も小さくなる。", 3},
      {3, 420, "標本の中央値は、どれも母集団の平均値に近い値", 3},
      {4, 480, "標本調査をするときの注意点", 7},
      {5, 530, "①ある程度の違いを考慮して、母集団の性質を推測する。", 0},
      {6, 580, "②適切に標本の大きさを決める。", 0},
      {7, 580, "③無作為に抽出する。", 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(line_text(s[r.step], 30, r.y, &colour), r.text) << "after key " << r.step;
    EXPECT_EQ(colour, r.colour) << r.text;
  }
  // The last one 30 px after the end of the one before.
  EXPECT_EQ(test::text_at(s[7], 30 + text_width("②適切に標本の大きさを決める。") + 30, 580),
            "③無作為に抽出する。");
}

TEST(DravikBoxPlotExplanation, TheSameOnEveryVisit) {
  DravikHarness h(std::string(16, 'k'));
  dravik::box_plot_explanation_scene(h.c());
  const std::string first = h.dump();
  h.clear();
  h.c().rt.randomize(5);
  dravik::sample_size_box_plots_scene(h.c());
  h.clear();
  dravik::box_plot_explanation_scene(h.c());
  EXPECT_EQ(h.dump(), first);
}

}  // namespace
}  // namespace cw
