// The five-number summary, the box-plot frame, the box plots and the axis labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "lessons/dravik/dravik.h"
#include "tests/dravik/dravik_support.h"

namespace cw {
namespace {

using dravik_test::DravikHarness;
using dravik_test::drawn_on_page;

// --- the summary -------------------------------------------------------------------------

// Sorted values T(i) = 10 i: the summary names the positions that it averages.
struct PositionCase {
  int n;
  float q1, median, q3;  // in units of "T(i)" = 10 i: 15 is (T(1) + T(2)) / 2
};

class QuartilePositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(QuartilePositions, FollowTheMediansOfTheHalves) {
  const PositionCase& p = GetParam();
  std::vector<float> sorted;
  for (int i = 1; i <= p.n; ++i) sorted.push_back(static_cast<float>(10 * i));
  const auto s = dravik::five_number_summary(sorted);
  EXPECT_EQ(s[0], 10);
  EXPECT_FLOAT_EQ(s[1], p.q1 * 10);
  EXPECT_FLOAT_EQ(s[2], p.median * 10);
  EXPECT_FLOAT_EQ(s[3], p.q3 * 10);
  EXPECT_EQ(s[4], 10 * p.n);
}

INSTANTIATE_TEST_SUITE_P(Dravik, QuartilePositions,
                         ::testing::Values(PositionCase{2, 1, 1.5, 2}, PositionCase{3, 1, 2, 3},
                                           PositionCase{4, 1.5, 2.5, 3.5},
                                           PositionCase{5, 1.5, 3, 4.5}, PositionCase{6, 2, 3.5, 5},
                                           PositionCase{7, 2, 4, 6}, PositionCase{8, 2.5, 4.5, 6.5},
                                           PositionCase{9, 2.5, 5, 7.5},
                                           PositionCase{20, 5.5, 10.5, 15.5}),
                         [](const auto& test_case) {
                           return "n" + std::to_string(test_case.param.n);
                         });

// The stored sets of twenty means for the sample sizes 10, 40 and 90, in the order they arose,
// and the summaries and box-plot positions they give on a frame from (280, 70), 30 px per gram
// from 95.
struct StoredSet {
  int size;
  std::vector<float> means;
  std::array<float, 5> summary;
  std::array<double, 5> x;
};

const std::vector<StoredSet> kStoredSets = {
    {10,
     {98,     110.3f, 104.5f, 105.5f, 99.8f,  108,    102,    109.8f, 96.2f,  112.7f,
      108.2f, 97.3f,  101.3f, 106,    107.8f, 104.7f, 106.4f, 107.8f, 103.5f, 110.3f},
     {96.2f, 101.65f, 105.75f, 108.1f, 112.7f},
     {316, 479.5, 602.5, 673, 811}},
    {40,
     {108,    104.9f, 106.4f, 105.2f, 102.8f, 106.1f, 104.6f, 109.5f, 103.7f, 106.9f,
      105.5f, 106.1f, 104.6f, 107,    102.2f, 106.3f, 105,    106.9f, 106.4f, 103.4f},
     {102.2f, 104.6f, 105.8f, 106.65f, 109.5f},
     {496, 568, 604, 629.5, 715}},
    {90,
     {107.2f, 106.7f, 106.6f, 104.9f, 105.8f, 104.7f, 106,    106.2f, 104.8f, 106.8f,
      105.8f, 105.9f, 104.8f, 107,    105.6f, 106.5f, 106.3f, 107.2f, 104.8f, 105.4f},
     {104.7f, 105.15f, 105.95f, 106.65f, 107.2f},
     {571, 584.5, 608.5, 629.5, 646}},
};

TEST(SortFiveNumberSummary, SortsTInPlaceAndSummarisesTheStoredSets) {
  for (const StoredSet& set : kStoredSets) {
    DravikHarness h;
    Ctx& c = h.c();
    c.T_a(0) = -1;
    c.T_a(21) = -2;
    for (int i = 1; i <= 20; ++i) c.T_a(i) = set.means[static_cast<size_t>(i - 1)];
    c.DOSU = 20;
    dravik::sort_five_number_summary(c);
    for (int i = 2; i <= 20; ++i) EXPECT_LE(c.T_a(i - 1), c.T_a(i)) << "size " << set.size;
    EXPECT_EQ(c.T_a(0), -1);
    EXPECT_EQ(c.T_a(21), -2);
    for (int k = 1; k <= 5; ++k)
      EXPECT_NEAR(c.HH_a(k), set.summary[static_cast<size_t>(k - 1)], 1e-4)
          << "size " << set.size << ", HH(" << k << ")";
    // Where the explanation scene's frame puts them: from (280, 70), 30 px per gram from 95.
    c.GGX = 280;
    c.GGY = 70;
    c.TATE = 3;
    c.HABA = 40;
    c.AIDA = 20;
    c.XTANI = 1;
    c.XSIZE = 30;
    c.XMIN = 95;
    c.XMAX = 115;
    c.OKIX = 5;
    c.NASI = 2;
    dravik::draw_box_plot_grid(c);
    c.YBAN = 1;
    dravik::draw_box_plot(c);
    const float xs[] = {c.X1, c.X2, c.X3, c.X4, c.X5};
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(xs[k], set.x[k], 2e-3) << "size " << set.size;
    EXPECT_EQ(c.Y1, 110);
  }
}

TEST(SortFiveNumberSummary, ASingleValueIsItsOwnSummaryAndNoValuesIsARunTimeError) {
  DravikHarness h;
  Ctx& c = h.c();
  c.T_a(1) = 42;
  c.DOSU = 1;
  dravik::sort_five_number_summary(c);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(c.HH_a(k), 42);
  c.DOSU = 0;
  EXPECT_THROW(dravik::sort_five_number_summary(c), RuntimeError);
  c.DOSU = 51;
  EXPECT_THROW(dravik::sort_five_number_summary(c), RuntimeError);
}

// --- the frame ---------------------------------------------------------------------------

// The frame of the box-plot scene: three rows of 40 px with 10 px between, 90 to 120 g at 30 px.
void scene_frame(Ctx& c, float ggx = 200, float ggy = 355) {
  c.GGX = ggx;
  c.GGY = ggy;
  c.TATE = 3;
  c.HABA = 40;
  c.AIDA = 10;
  c.XTANI = 1;
  c.XSIZE = 30;
  c.XMIN = 90;
  c.XMAX = 120;
  c.OKIX = 5;
}

// The same frame set without drawing it, for the plots and labels on it.
void invisible_scene_frame(Ctx& c) {
  scene_frame(c);
  c.NASI = 2;
  dravik::draw_box_plot_grid(c);
}

TEST(DrawBoxPlotGrid, SpansTheWorkedFrameWithItsRowsAndBoldLines) {
  DravikHarness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(7);
  scene_frame(c);
  c.NASI = 0;
  h.clear();
  dravik::draw_box_plot_grid(c);
  EXPECT_EQ(c.GX1, 200);
  EXPECT_EQ(c.GY1, 355);
  EXPECT_EQ(c.GX2, 1100);
  EXPECT_EQ(c.GY2, 515);
  EXPECT_EQ(c.GX0, 200);
  EXPECT_EQ(c.GY0, 515);
  EXPECT_EQ(c.YOKO, 30);
  EXPECT_EQ(c.XSIZE, 30);
  EXPECT_DOUBLE_EQ(dravik::box_plot_row_y(c, 1), 485);
  EXPECT_DOUBLE_EQ(dravik::box_plot_row_y(c, 2), 435);
  EXPECT_DOUBLE_EQ(dravik::box_plot_row_y(c, 3), 385);

  std::vector<std::string> want;
  for (int i = 1; i <= 30; ++i) {
    const std::string x = std::to_string(200 + 30 * i);
    want.push_back("line (" + x + ",355)-(" + x + ",515) c=0 pen=" + (i % 5 == 0 ? "2" : "1"));
  }
  // The row lines keep the pen of the last vertical line, a bold one here.
  for (int y : {485, 435, 385}) {
    const std::string ys = std::to_string(y);
    want.push_back("line (200," + ys + ")-(1100," + ys + ") c=0 pen=2");
  }
  want.push_back("box (200,355)-(1100,515) c=0 pen=3");
  EXPECT_EQ(drawn_on_page(h), want);
  EXPECT_EQ(c.rt.draw_width(), 7);
  EXPECT_EQ(c.NASI, 0);
}

TEST(DrawBoxPlotGrid, DefaultsAndDrawingOptions) {
  struct Case {
    float ggx, ggy, nasi, okix;
    float want_x, want_y;
    std::vector<std::string> drawn;  // empty: only the count is checked
    size_t count;
  };
  const Case cases[] = {
      // Both 0: the default place. One 0 alone is a place.
      {0, 0, 2, 5, 640, 180, {}, 0},
      {0, 70, 2, 5, 0, 70, {}, 0},
      {200, 0, 2, 5, 200, 0, {}, 0},
      // The base line alone.
      {200, 355, 1, 5, 200, 355, {"line (200,515)-(1100,515) c=0 pen=3"}, 1},
      // Every line bold when every value is a multiple of OKIX; rows then pen 2, 3 + 30 + 1.
      {200, 355, 0, 1, 200, 355, {}, 34},
  };
  for (const Case& k : cases) {
    DravikHarness h;
    Ctx& c = h.c();
    scene_frame(c, k.ggx, k.ggy);
    c.NASI = k.nasi;
    c.OKIX = k.okix;
    h.clear();
    dravik::draw_box_plot_grid(c);
    EXPECT_EQ(c.GGX, k.want_x);
    EXPECT_EQ(c.GGY, k.want_y);
    EXPECT_EQ(c.GX1, k.want_x);
    EXPECT_EQ(c.GY1, k.want_y);
    EXPECT_EQ(c.GY2, k.want_y + 160);
    EXPECT_EQ(c.NASI, 0) << "NASI is a one-call option";
    const auto lines = drawn_on_page(h);
    EXPECT_EQ(lines.size(), k.count) << k.ggx << "," << k.ggy << " NASI " << k.nasi;
    if (!k.drawn.empty()) {
      EXPECT_EQ(lines, k.drawn);
    }
    if (k.okix == 1) {
      for (const DrawCmd& d : h.of(Op::kLine)) EXPECT_EQ(d.pen, 2);
    }
  }
}

TEST(DrawBoxPlotGrid, AZeroScaleOrGridStepIsARunTimeError) {
  DravikHarness h;
  scene_frame(h.c());
  h.c().XTANI = 0;
  EXPECT_THROW(dravik::draw_box_plot_grid(h.c()), RuntimeError);
  scene_frame(h.c());
  h.c().OKIX = 0;
  EXPECT_THROW(dravik::draw_box_plot_grid(h.c()), RuntimeError);
}

// --- plots and labels --------------------------------------------------------------------

void set_summary(Ctx& c, const std::array<float, 5>& s) {
  for (int k = 1; k <= 5; ++k) c.HH_a(k) = s[static_cast<size_t>(k - 1)];
}

TEST(DrawBoxPlot, DrawsTheBoxWhiskersAndLabelInItsRow) {
  DravikHarness h;
  Ctx& c = h.c();
  invisible_scene_frame(c);
  c.rt.set_draw_width(8);
  set_summary(c, {95, 100, 105, 110, 120});
  c.YBAN = 1;
  c.CCC2 = 7;
  c.Y_s = sj("10のとき");
  h.clear();
  dravik::draw_box_plot(c);
  const auto lines = drawn_on_page(h);
  ASSERT_GE(lines.size(), 6u);
  // Values 95 .. 120 at x 350, 500, 650, 800, 1100; the top row's centre at y 385.
  EXPECT_EQ(lines[0],
            "connect (500,365) (800,365) (800,405) (500,405) (500,365) c=7 fill=15 pen=5");
  EXPECT_EQ(lines[1], "line (350,395)-(350,375) c=7 pen=5");
  EXPECT_EQ(lines[2], "line (350,385)-(500,385) c=7 pen=5");
  EXPECT_EQ(lines[3], "line (650,365)-(650,405) c=7 pen=5");
  EXPECT_EQ(lines[4], "line (1100,395)-(1100,375) c=7 pen=5");
  EXPECT_EQ(lines[5], "line (800,385)-(1100,385) c=7 pen=5");
  // The label ends 4 px left of the frame, 25 px above the row line, in the plot's colour.
  const auto texts = h.of(Op::kText);
  std::vector<DrawCmd> on_page;
  for (const DrawCmd& d : texts)
    if (d.y1 < 1000) on_page.push_back(d);
  ASSERT_EQ(on_page.size(), 5u);
  EXPECT_EQ(on_page.front().y1, 360);
  EXPECT_EQ(on_page.front().color, 7);
  EXPECT_EQ(on_page.front().x1, 200 - 4 - (2 * 27 + 3 * 34));
  EXPECT_EQ(c.CCC1, 7);
  EXPECT_EQ(c.rt.draw_width(), 8);
}

TEST(DrawBoxPlot, RowsCountFromTheTopAndValuesOutsideTheAxisAreNotClipped) {
  for (float yban : {1.0f, 2.0f, 3.0f}) {
    DravikHarness h;
    Ctx& c = h.c();
    invisible_scene_frame(c);
    set_summary(c, {80, 100, 105, 110, 130});
    c.YBAN = yban;
    c.CCC2 = 3;
    h.clear();
    dravik::draw_box_plot(c);
    const double y = 385 + 50 * (yban - 1);
    const auto whisker = h.of(Op::kLine)[1];
    EXPECT_EQ(whisker.y1, y);
    EXPECT_EQ(whisker.x1, 200 - 300) << "80 g lies 10 units left of the axis";
    EXPECT_EQ(h.of(Op::kLine)[4].x2, 1100 + 300);
  }
}

TEST(DrawAxisLabels, CentresEachValueUnderItsOwnValueAndPutsTheUnitAtTheRightEnd) {
  DravikHarness h;
  Ctx& c = h.c();
  invisible_scene_frame(c);
  // Out of order on purpose: each label stands at the value its text names.
  const char* labels[] = {"105", "90", "120", "95.5"};
  c.XKO = 4;
  for (int i = 1; i <= 4; ++i) c.X_s_a(i) = sj(labels[i - 1]);
  c.X_s_a(0) = sj("(g)");
  c.AAAX = 40;
  c.AAAY = 30;
  c.CCC1 = 5;
  h.clear();
  dravik::draw_axis_labels(c);
  std::vector<DrawCmd> first;  // the first glyph drawn on the page for each label
  double last_x = -1e9;
  for (const DrawCmd& d : h.of(Op::kText)) {
    if (d.y1 >= 1000) continue;
    if (d.x1 < last_x || d.x1 > last_x + 40) first.push_back(d);
    last_x = d.x1;
  }
  ASSERT_EQ(first.size(), 5u);
  // "105": 60 px wide at x 650; "90" 40 px at 200; "120" at 1100; "95.5" 68 px at 365.
  EXPECT_EQ(first[0].x1, 650 - 30);
  EXPECT_EQ(first[1].x1, 200 - 20);
  EXPECT_EQ(first[2].x1, 1100 - 30);
  EXPECT_EQ(first[3].x1, 365 - 34);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(first[i].y1, 519);
    EXPECT_EQ(first[i].color, 0);
  }
  // "(g)": its "(" 8 px left of the pen at (1140, 515).
  EXPECT_EQ(first[4].text, "(");
  EXPECT_EQ(first[4].x1, 1140 - 8);
  EXPECT_EQ(first[4].y1, 515);
  // Dravik's label period stands 3 px higher than the digits.
  bool period = false;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.text == "." && d.y1 < 1000) {
      period = true;
      EXPECT_EQ(d.y1, 516);
    }
  EXPECT_TRUE(period);
  EXPECT_EQ(c.AAAX, 0);
  EXPECT_EQ(c.AAAY, 0);
  EXPECT_EQ(c.CCC1, 0);
}

TEST(DrawAxisLabels, NoLabelsAtAllWhenThereAreNone) {
  DravikHarness h;
  Ctx& c = h.c();
  scene_frame(c);
  dravik::draw_box_plot_grid(c);
  c.XKO = 0;
  c.X_s_a(0) = sj("(g)");
  c.AAAX = 40;
  c.AAAY = 30;
  c.CCC1 = 5;
  h.clear();
  dravik::draw_axis_labels(c);
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(c.CCC1, 5);
  EXPECT_EQ(c.AAAX, 0);
  EXPECT_EQ(c.AAAY, 0);
}

// The box-plot scene's frame with its three plots, as a picture to look at.
TEST(BoxPlotPicture, ThreePlotsOnOneAxis) {
  const std::string path =
      (std::filesystem::path(::testing::TempDir()) / "dravik_box_plots.png").string();
  const bool written = test::snapshot_png(path, [](Ctx& c) {
    c.routines = dravik::routines();
    c.rt.fill_box(0, 0, 1760, 1800, 15);
    scene_frame(c);
    c.NASI = 0;
    dravik::draw_box_plot_grid(c);
    const char* labels[] = {"90", "95", "100", "105", "110", "115", "120"};
    c.XKO = 7;
    for (int i = 1; i <= 7; ++i) c.X_s_a(i) = sj(labels[i - 1]);
    c.X_s_a(0) = sj("(g)");
    c.AAAX = 40;
    c.AAAY = 30;
    dravik::draw_axis_labels(c);
    const char* names[] = {"10のとき", "40のとき", "90のとき"};
    const int colours[] = {7, 3, 7};
    for (int k = 0; k < 3; ++k) {
      set_summary(c, kStoredSets[static_cast<size_t>(k)].summary);
      c.YBAN = static_cast<float>(k + 1);
      c.CCC2 = static_cast<float>(colours[k]);
      c.Y_s = sj(names[k]);
      dravik::draw_box_plot(c);
    }
  });
  EXPECT_TRUE(written) << path;
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace cw
