// Dravik's item 3, estimating from a sample: the two examples with their cell and ball figures
// and arrows, the answer to P213 question 1, and the two pieces no menu reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "courseware/lesson/figure_points.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/using_surveys.h"
#include "tests/ardwyn/screen.h"
#include "tests/dravik/dravik_support.h"
#include "tests/dravik/scene_checks.h"

namespace cw {
namespace {

using dravik_test::count_drawn;
using dravik_test::DravikHarness;
using dravik_test::kBehind;
using dravik_test::Placed;
using dravik_test::waits_before;

// Runs a scene with as many keys as it waits for.
struct SceneRun {
  // Built before the scene runs, so the scene draws into this harness's recorder and reads its
  // keys from this harness's script.
  DravikHarness h;
  // The scene runs to its end inside the constructor, so a SceneRun's commands are complete once
  // it is declared; every key is a plain 'k', one per key wait.
  SceneRun(lesson::Element scene, int keys) : h(std::string(static_cast<size_t>(keys), 'k')) {
    scene(h.c());
  }
  // The recorder's own list, valid as long as this SceneRun lives.
  const std::vector<DrawCmd>& cmds() { return h.cmds(); }
};

// --- texts and steps

constexpr Placed kReadingTexts[] = {
    {1, 0, 30, 20, "ある学校の全校生徒1500人から、100人を無作為に抽出してアンケートを"},
    {1, 0, 30, 70, "実施したら、読書が好きな人は60人だった。全校では何人と考えられますか?"},
    {2, 5, 704, 385, "母集団(1500人)"},
    {3, 5, 914, 175, "標本(100人)"},
    {3, 3, 914, 125, "好き(60人)"},
    {3, 7, 30, 120, "<解1>"},
    {4, 0, 165, 140, "読書が好きな人の割合は、"},  // 20 px right of "<解1>" (115 px wide)
    {6, 3, 30, 210, "1500人では "},
    {7, 0, kBehind, 210, "1500×"},
    {8, 5, kBehind, 210, "900(人)"},
    {8, 7, 30, 290, "<解2>"},
    {9, 0, kBehind, 290, "読書が好きな人全体の人数をx人とすると"},
    {9, 0, 66, 350, "100:1500="},
    {10, 0, kBehind, 350, "60:x"},
    {11, 0, 66, 410, "100x=60×1500"},
    {12, 0, 66, 480, " x="},
    {13, 0, kBehind, 480, "60×15="},
    {13, 3, kBehind, 480, "900"},
    {13, 5, 66, 540, "答 およそ900人"},
};

// The first field in each table reaches one more than the scene's key waits in kScenes (13 for 12
// here and in P213, 12 for example 2's 11, 7 for P206's 6): the last texts come after the final
// key.
constexpr Placed kBlackBallTexts[] = {
    {1, 3, 40, 30, "例2 "},
    {1, 0, kBehind, 30, "黒玉の中に、400個の白玉を入れよくかき混ぜ、"},
    {1, 0, 40, 80, "300個を無作為に抽出したら、30個が白玉だった。"},
    {1, 3, 40, 130, "黒玉の個数は？"},
    {3, 5, 748, 225, "母集団"},
    {3, 0, 748, 275, "黒玉？ 白玉400個"},
    {4, 5, 958, 15, "標本"},
    {4, 0, kBehind, 15, "300個"},
    {4, 0, 958, 65, "白玉30個"},
    {5, 0, 36, 190, "黒玉の個数をx個とすると"},
    {5, 0, 112, 228, "x:400="},  // the italic x: drawn 4 px right, 22 px up
    {6, 0, kBehind, 250, "(300-30):30"},
    {7, 0, 112, 288, "x:400=270:30"},
    {8, 0, 112, 348, "x:400=27:3"},
    {9, 0, 108, 430, "3x=27×400"},
    {10, 0, 108, 490, " x=9×400="},
    {11, 3, kBehind, 490, "3600"},
    {11, 5, 108, 550, "答 およそ3600個"},
    {12, 7, 44, 600, "教科書P213 問1　をしなさい。"},
};

// Example 1's two solutions again with 40 sampled, 28 of them liking reading, out of 300: 300 ×
// 28/40 = 210; the fractions themselves are checked in TheFractionsOfTheWorking.
constexpr Placed kP213Texts[] = {
    {1, 3, 30, 30, "教科書P213 問1解答"},
    {2, 7, 30, 80, "<解1>"},
    {3, 0, 165, 100, "読書が好きな人の割合は、"},
    {5, 3, 30, 170, "300人では "},
    {6, 0, kBehind, 170, "300×"},
    {7, 0, kBehind, 170, "30×7="},
    {8, 5, kBehind, 170, "210(人)"},
    {8, 7, 30, 250, "<解2>"},
    {9, 0, kBehind, 250, "読書が好きな人全体の人数をx人とすると"},
    {9, 0, 30, 310, "40:300="},
    {10, 0, kBehind, 310, "28:x"},
    {11, 0, 30, 370, "40x=28×300"},
    {12, 0, 30, 440, " x="},
    {13, 0, kBehind, 440, "7×30="},
    {13, 3, kBehind, 440, "210"},
    {13, 5, 30, 500, "答 およそ210人"},
};

// The working rests on 1525 × 1890 = 2882250 and 2882250 / 215 = 13405.81, rounded in the answer
// to 13400.
constexpr Placed kP206Texts[] = {
    {1, 3, 108, 30, "教科書P206 問２解答"},
    {2, 0, 36, 90, "(1)母集団…池にいる魚全体"},
    {2, 0, 108, 150, "標本…2度目に捕獲した魚"},
    {3, 0, 36, 210, "(2)印をつけた魚が、湖全体にかたよりなく広がるから"},
    {4, 0, 36, 270, "(3)湖全体の魚の数をx匹とすると"},
    {4, 0, 108, 330, "215:1525=1890:x"},
    {5, 0, 108, 390, "215x=1525×1890"},
    {6, 0, 108, 460, " x="},
    {7, 3, kBehind, 460, "13405.81"},
    {7, 5, 108, 540, "答 およそ13400匹"},
};

struct SceneCase {
  const char* name;
  // Run on its own, without the menus, as SceneRun does.
  lesson::Element scene;
  // Both the number of keys given and the number of prompts the scene must draw.
  int waits;
  std::span<const Placed> texts;
};
// The P206 answer, which no menu reaches, is listed beside the menu scenes so its texts are
// checked the same way.
const SceneCase kScenes[] = {
    {"example 1", dravik::reading_estimate_scene, 12, kReadingTexts},
    {"example 2", dravik::black_ball_estimate_scene, 11, kBlackBallTexts},
    {"P213 Q1", dravik::p213_q1_answer_scene, 12, kP213Texts},
    {"P206 Q2", dravik::p206_q2_answer_scene, 6, kP206Texts},
};

TEST(DravikEstimates, EveryTextInItsPlaceColourAndStep) {
  for (const SceneCase& s : kScenes) {
    SceneRun run(s.scene, s.waits);
    // No key left over: with the key-wait count below, the scene waited exactly as often as it was
    // given keys.
    EXPECT_EQ(run.h.rec().script.remaining(), 0u) << s.name;
    EXPECT_EQ(dravik_test::key_waits(run.cmds()), s.waits) << s.name;
    // Each scene clears the page once, at its start, and never between steps.
    int clears = 0;
    for (const DrawCmd& d : run.cmds()) clears += test::is_page_clear(d);
    EXPECT_EQ(clears, 1) << s.name;
    dravik_test::expect_placed(run.cmds(), s.texts, s.name);
  }
}

TEST(DravikEstimates, TheFractionsOfTheWorking) {
  struct Case {
    lesson::Element scene;
    int keys;
    double y;
    std::vector<std::string> parts;  // numerator and denominator glyphs as drawn (any order)
  };
  // For y 140 the fraction of the ratio line: numerator at 130, denominator at 168; for y 480 the
  // fraction after " x=".
  const Case cases[] = {
      {dravik::reading_estimate_scene, 12, 140, {"6", "0", "1", "0", "0"}},
      {dravik::reading_estimate_scene, 12, 480, {"6", "0", "×", "1", "5", "0", "0", "1", "0", "0"}},
      {dravik::p213_q1_answer_scene, 12, 100, {"2", "8", "4", "0"}},
      {dravik::p213_q1_answer_scene, 12, 440, {"2", "8", "×", "3", "0", "0", "4", "0"}},
  };
  for (const Case& k : cases) {
    SceneRun run(k.scene, k.keys);
    // The numerator stands 10 px above the line, the denominator 28 px below it.
    std::vector<std::string> got;
    // Any text at those two heights counts, whatever its x, so another glyph on either height
    // would also show up here.
    for (const DrawCmd& d : run.cmds())
      if (d.op == Op::kText && (d.y1 == k.y - 10 || d.y1 == k.y + 28))
        got.push_back(d.text);
    // Both lists are sorted because the glyphs may be drawn in any order.
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = k.parts;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "line " << k.y;
  }
}

// --- the figures

TEST(DravikEstimates, BothFiguresSetTheSamePointsInTheirFrames) {
  struct Case {
    lesson::Element scene;
    int keys;
    double px[6], py[6];
    double gx0, gy0;
  };
  // Example 2's figure is example 1's moved 44 px right and 110 px up: 704 + 44 = 748, 445 - 110 =
  // 335, 1194 + 44 = 1238, and so on for all six points.
  const Case cases[] = {
      {dravik::reading_estimate_scene, 12,
       {704, 1194, 704, 809, 914, 1194}, {445, 620, 235, 375, 235, 375}, 704, 620},
      {dravik::black_ball_estimate_scene, 11,
       {748, 1238, 748, 853, 958, 1238}, {335, 510, 125, 265, 125, 265}, 748, 510},
  };
  for (const Case& k : cases) {
    SceneRun run(k.scene, k.keys);
    Ctx& c = run.h.c();
    // GX0 is point 1's x and GY0 is point 2's y in both cases (704 and 620, 748 and 510).
    EXPECT_EQ(c.GX0, k.gx0);
    EXPECT_EQ(c.GY0, k.gy0);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(c.X_a(i), k.px[i - 1]) << "point " << i;
      EXPECT_EQ(c.Y_a(i), k.py[i - 1]) << "point " << i;
    }
    // Anything drawn after a figure scene starts from this width unless it sets its own.
    EXPECT_EQ(c.rt.draw_width(), 5) << "the figure scenes leave pen width 5";
  }
}

// A row of cells or balls and the step that shows it.
struct FigureRow {
  // The number of key waits before the row, plus one.
  int step;
  bool ball;
  // Each cell or ball is 35 px square; cell k stands 35 k px to the right.
  double x, y;  // the first cell's top-left
  int count, border, fill;
  // Colour of "……" behind the row, -1 for none.
  int dots;  // colour of "……" behind the row, -1 none
};

// Where the first command drawing exactly this cell stands, or cmds.size().
size_t find_cell(const std::vector<DrawCmd>& cmds, const FigureRow& r, double x) {
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCmd& d = cmds[i];
    // Cells and balls are drawn at pen width 5; anything else at the same place is passed over.
    if (d.pen != 5) continue;
    // The centre of a ball is drawn at whole pixels.
    if (r.ball ? d.op == Op::kCircle && d.x1 == std::round(x + 17.5) &&
                     d.y1 == std::round(r.y + 17.5) && d.r == 17.5 &&
                     d.color == r.border && d.fill == r.fill
               : d.op == Op::kFillBox && d.x1 == x && d.y1 == r.y && d.x2 == x + 35 &&
                     d.y2 == r.y + 35 && d.color == r.border && d.fill == r.fill)
      return i;
  }
  // Not found: callers compare against cmds.size().
  return cmds.size();
}

void expect_rows(const std::vector<DrawCmd>& cmds, const std::vector<FigureRow>& rows,
                 const char* scene) {
  for (const FigureRow& r : rows) {
    const std::string what = std::string(scene) + " row at y " + std::to_string(r.y);
    for (int k = 0; k < r.count; ++k) {
      const size_t i = find_cell(cmds, r, r.x + 35 * k);
      // ASSERT returns from expect_rows at the first missing cell, leaving later rows unchecked.
      ASSERT_LT(i, cmds.size()) << what << " cell " << k;
      EXPECT_EQ(waits_before(cmds, i) + 1, r.step) << what << " cell " << k;
    }
    // Nothing drawn right behind the last cell but "……" where the row has it.
    int colour = -1;
    // Right behind the last cell, e.g. 704 + 35 × 12 = 1124 for a population row of twelve.
    const std::string dots = test::text_at(cmds, r.x + 35 * r.count, r.y, &colour);
    EXPECT_EQ(dots, r.dots < 0 ? "" : "……") << what;
    if (r.dots >= 0) {
      EXPECT_EQ(colour, r.dots) << what;
    }
  }
}

TEST(DravikEstimates, ExampleOnesPupilsInCells) {
  SceneRun run(dravik::reading_estimate_scene, 12);
  std::vector<FigureRow> rows;
  // Five rows of twelve white cells for the population, shown after the first key.
  for (int r = 0; r <= 4; ++r) rows.push_back({2, false, 704, 445.0 + 35 * r, 12, 0, 15, 0});
  // The sample: three rows of six cells in colour 9, then a fourth row in white with no "……".
  for (int r = 0; r <= 2; ++r) rows.push_back({3, false, 914, 235.0 + 35 * r, 6, 0, 9, 0});
  rows.push_back({3, false, 914, 340, 6, 0, 15, -1});
  expect_rows(run.cmds(), rows, "example 1");
  // Each frame lies 4 px outside the points it spans: points 1 and 2, (704,445)-(1194,620), give
  // (700,441)-(1198,624); points 5 and 6 give (910,231)-(1198,379).
  EXPECT_EQ(count_drawn(run.cmds(), "box (700,441)-(1198,624) c=5 pen=5"), 1);
  EXPECT_EQ(count_drawn(run.cmds(), "box (910,231)-(1198,379) c=5 pen=5"), 1);
}

TEST(DravikEstimates, ExampleTwosBallsTheWhiteTopRowOneKeyLater) {
  SceneRun run(dravik::black_ball_estimate_scene, 11);
  std::vector<FigureRow> rows;
  // Rows two to five of black balls come with the first step; the white top row follows one key
  // later.
  for (int r = 1; r <= 4; ++r) rows.push_back({1, true, 748, 335.0 + 35 * r, 12, 14, 0, 3});
  rows.push_back({2, true, 748, 335, 12, 14, 15, 0});
  rows.push_back({4, true, 958, 125, 6, 0, 15, 3});
  for (int r = 1; r <= 3; ++r) rows.push_back({4, true, 958, 125.0 + 35 * r, 6, 14, 0, 3});
  expect_rows(run.cmds(), rows, "example 2");
  EXPECT_EQ(count_drawn(run.cmds(), "box (744,331)-(1242,514) c=5 pen=5"), 1);
  EXPECT_EQ(count_drawn(run.cmds(), "box (954,121)-(1242,269) c=5 pen=5"), 1);
  // The population's frame box comes in the first step, with its top row still empty.
  int first_box = -1;
  // The loop keeps the last match, which with the single box checked above is its only one; 0
  // waits before puts it ahead of the first key.
  for (size_t i = 0; i < run.cmds().size(); ++i)
    if (to_string(run.cmds()[i]) == "box (744,331)-(1242,514) c=5 pen=5") first_box = waits_before(run.cmds(), i);
  EXPECT_EQ(first_box, 0);
}

// Whether a segment between a and b (either way round) was drawn in colour 3 at pen width 10.
bool has_arrow_line(const std::vector<DrawCmd>& cmds, Point a, Point b) {
  for (const DrawCmd& d : cmds) {
    if (d.op != Op::kLine || d.color != 3 || d.pen != 10) continue;
    // Ends computed in floating point are matched within a thousandth of a pixel.
    auto near = [](double u, double v) { return std::fabs(u - v) < 1e-3; };
    if ((near(d.x1, a.x) && near(d.y1, a.y) && near(d.x2, b.x) && near(d.y2, b.y)) ||
        (near(d.x1, b.x) && near(d.y1, b.y) && near(d.x2, a.x) && near(d.y2, a.y)))
      return true;
  }
  return false;
}

TEST(DravikEstimates, TheArrowPointsUpFromThePopulationToTheSample) {
  struct Case {
    lesson::Element scene;
    int keys;
    double x, tip, tail;
    int step;
  };
  // The shaft runs up the middle of the sample frame, (910 + 1198) / 2 = 1054, from 4 px above the
  // population frame's top (441 - 4 = 437) to 4 px below the sample frame's bottom (379 + 4 =
  // 383); example 2 gives 1098, 327 and 273 the same way.
  const Case cases[] = {
      {dravik::reading_estimate_scene, 12, 1054, 383, 437, 3},
      {dravik::black_ball_estimate_scene, 11, 1098, 273, 327, 4},
  };
  for (const Case& k : cases) {
    SceneRun run(k.scene, k.keys);
    const auto& cmds = run.cmds();
    EXPECT_TRUE(has_arrow_line(cmds, {k.x, k.tail}, {k.x, k.tip})) << "shaft at " << k.x;
    // The head at the upper end: barbs from 20 px below the tip, 10 px to either side.
    EXPECT_TRUE(has_arrow_line(cmds, {k.x - 10, k.tip + 20}, {k.x, k.tip})) << k.x;
    EXPECT_TRUE(has_arrow_line(cmds, {k.x + 10, k.tip + 20}, {k.x, k.tip})) << k.x;
    // Every pen-10 line is counted, whatever its colour, and the earliest one marks the step of
    // the arrow.
    int lines = 0;
    size_t first = cmds.size();
    for (size_t i = 0; i < cmds.size(); ++i)
      if (cmds[i].op == Op::kLine && cmds[i].pen == 10) {
        ++lines;
        first = std::min(first, i);
      }
    // The shaft and two barbs make three.
    EXPECT_EQ(lines, 3) << "one head only";
    EXPECT_EQ(waits_before(cmds, first) + 1, k.step);
  }
}

TEST(DravikEstimates, ExampleOneTwiceDrawsTheSamePicture) {
  // The same shapes and glyphs in the same places and colours; only the face may differ, since
  // the first visit starts in the start-up face.
  auto picture = [](const std::vector<DrawCmd>& cmds) {
    std::vector<std::string> out;
    for (const DrawCmd& d : cmds) {
      // Pen, font and page-clear commands are left out, so only the drawn shapes and glyphs are
      // compared.
      if (d.op == Op::kFont || d.op == Op::kPen || test::is_page_clear(d)) continue;
      DrawCmd shape = d;
      shape.font.face.clear();
      out.push_back(to_string(shape));
    }
    return out;
  };
  // 24 keys, 12 for each run of example 1.
  DravikHarness h(std::string(24, 'k'));
  dravik::reading_estimate_scene(h.c());
  const std::vector<std::string> first = picture(h.cmds());
  // Emptying the recorder between the runs makes each picture hold only its own run.
  h.clear();
  dravik::reading_estimate_scene(h.c());
  EXPECT_EQ(first, picture(h.cmds()));
}

TEST(DravikEstimates, RepeatedVisitsConvertOnlyTheFigurePoints) {
  // The figures convert points 1 to 6 alone: a table's columns kept in X(10) and up, and any
  // other point, stay as they are however often the examples are shown.
  DravikHarness h(std::string(23 * 20, 'k'));
  Ctx& c = h.c();
  c.X_a(0) = 1;
  c.X_a(10) = 720;
  c.Y_a(10) = 30;
  for (int visit = 0; visit < 20; ++visit) {
    dravik::reading_estimate_scene(c);
    dravik::black_ball_estimate_scene(c);
  }
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(c.X_a(0), 1);
  EXPECT_EQ(c.X_a(10), 720);
  EXPECT_EQ(c.Y_a(10), 30);
  // Point 5 keeps example 2's value, since that figure was the last one drawn.
  EXPECT_EQ(c.X_a(5), 958);
  // No run fell through to the error screen.
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);
}

// --- the pieces no menu reaches

TEST(DravikUnreached, TheP206AnswerWorksOutItsQuotient) {
  SceneRun run(dravik::p206_q2_answer_scene, 6);
  Ctx& c = run.h.c();
  // 1525 × 1890, the right side of "215x=1525×1890".
  EXPECT_EQ(c.T_a(1), 2882250);
  // Divided in single precision, so the expected quotient is a float division too.
  EXPECT_FLOAT_EQ(c.T_a(2), 2882250.0f / 215.0f);
  EXPECT_EQ(to_utf8(c.T_s_a(2)), "13405.81");
  EXPECT_EQ(c.XI1, 108);
}

// The block is drawn directly, with a frame and grid points set up by hand rather than by a scene.
TEST(DravikUnreached, TheCellBlockStandsAtPointThreeInTheFillCCC3Holds) {
  for (int fill : {9, 13}) {
    DravikHarness h;
    Ctx& c = h.c();
    lesson::set_frame(c, {.x = 704, .y = 200, .columns = 14, .rows = 12, .size = 35});
    lesson::set_grid_points(c, {{3, 0, 11}, {4, 3, 7}});
    c.rt.set_draw_width(5);
    c.CCC3 = static_cast<float>(fill);
    // Cleared after the setup so only the block's own drawing is compared.
    h.clear();
    dravik::draw_cell_block(c);
    // The expected block: one cell at (704,235), then three rows of three cells below it, all
    // framed 4 px outside: 704 + 3 × 35 + 4 = 813, 235 + 4 × 35 + 4 = 379.
    std::vector<std::string> want = {"fillbox (704,235)-(739,270) c=0 fill=" + std::to_string(fill) + " pen=5"};
    for (int r = 1; r <= 3; ++r)
      for (int k = 0; k < 3; ++k) {
        const int x = 704 + 35 * k, y = 235 + 35 * r;
        want.push_back("fillbox (" + std::to_string(x) + "," + std::to_string(y) + ")-(" +
                       std::to_string(x + 35) + "," + std::to_string(y + 35) +
                       ") c=0 fill=" + std::to_string(fill) + " pen=5");
      }
    want.push_back("box (700,231)-(813,379) c=5 pen=5");
    std::vector<std::string> got;
    // Only filled boxes and plain boxes are kept; any other drawn line is left out of the
    // comparison.
    for (const std::string& line : dravik_test::drawn_on_page(h))
      if (line.rfind("fillbox", 0) == 0 || line.rfind("box", 0) == 0) got.push_back(line);
    EXPECT_EQ(got, want) << "fill " << fill;
    EXPECT_EQ(c.CCC1, 3);
    EXPECT_EQ(c.M, 3);
    EXPECT_EQ(c.N, 4);
  }
}

}  // namespace
}  // namespace cw
