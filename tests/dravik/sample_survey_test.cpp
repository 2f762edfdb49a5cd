// Item 1, the sample survey: its goal screen and menu, the ranking table, census and sample, the
// diagram of population and sample, the ball boxes, the die and the computer's draw.
#include "lessons/dravik/sample_survey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ostream>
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
using dravik_test::split_at_key_waits;
using dravik_test::Steps;
using dravik_test::text_in_box;
using dravik_test::text_width;

// Runs a scene on a fresh Dravik harness with `waits` keys and one to spare.
struct SceneRun {
  // The script holds one key more than the scene should read, each a plain 'k'. With waits 32
  // there are 33 keys; a scene that reads exactly its count leaves one unread, and the
  // parameterised test below uses that leftover key to detect an extra wait.
  explicit SceneRun(void (*scene)(Ctx&), int waits) : h(std::string(waits + 1, 'k')) {
    // The scene runs to its end on the harness before anything is inspected, so every later check
    // sees the whole recording.
    scene(h.c());
    // Steps are cut at Dravik's key waits: steps[0] is what was drawn before the first wait and
    // steps[i] what key i brought on. A scene with n waits therefore yields n + 1 steps, as the
    // ranking test checks with 32 waits and 33 steps.
    steps = split_at_key_waits(h.cmds());
  }
  DravikHarness h;
  Steps steps;
};

// --- every scene's key waits ----------------------------------------------------------------

struct WaitCase {
  const char* name;
  void (*scene)(Ctx&);
  // The number of keys the scene is expected to wait for; it also sizes the script through
  // SceneRun.
  int waits;
};

// Google Test prints a parameter through PrintTo in failure messages, so a failing case is shown
// by its name rather than by its raw bytes.
void PrintTo(const WaitCase& w, std::ostream* os) {
  *os << w.name;
}

class Item1Scene : public ::testing::TestWithParam<WaitCase> {};

// Every item-1 scene must read exactly its own number of keys and must begin by clearing the page.
TEST_P(Item1Scene, ClearsThePageAndWaitsForItsKeys) {
  const WaitCase& w = GetParam();
  SceneRun run(w.scene, w.waits);
  EXPECT_EQ(key_waits(run.h.cmds()), w.waits);
  // One key left means the scene read exactly w.waits keys. If it is 0, the scene waited once too
  // often; if it is 2 or more, it waited too few times.
  EXPECT_EQ(run.h.rec().script.remaining(), 1u) << "the scene must end without another wait";
  const std::vector<DrawCmd> boxes = run.h.of(Op::kFillBox);
  ASSERT_FALSE(boxes.empty());
  // The first fill box in the recording must be the page clear; a scene that drew a box before
  // clearing would fail here.
  EXPECT_TRUE(test::is_page_clear(boxes.front())) << "the scene starts on a cleared page";
}

// The name generator turns each case's name into the test name, so the names must stay valid
// identifiers. The seven counts add up to 89 key waits.
INSTANTIATE_TEST_SUITE_P(Dravik, Item1Scene,
                         ::testing::Values(WaitCase{"ranking", dravik::survey_ranking_scene, 32},
                                           WaitCase{"census", dravik::census_versus_sample_scene,
                                                    13},
                                           WaitCase{"diagram", dravik::population_sample_scene, 12},
                                           WaitCase{"balls", dravik::random_drawing_scene, 5},
                                           WaitCase{"choice", dravik::sample_choice_scene, 1},
                                           WaitCase{"methods", dravik::random_methods_scene, 3},
                                           WaitCase{"draw", dravik::computer_draw_scene, 23}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// --- goal screen and menu ---------------------------------------------------------------------

TEST(DravikSampleSurvey, GoalScreenThenTheMenuLineWithoutAKeyWait) {
  // 0 and 9 write the line again; 8 leaves the item.
  DravikHarness h("0{enter}9{enter}8{enter}x");
  // The script reads 0, 9 and 8 as three numbers. Remaining 1 at the next line shows the trailing
  // x is never read: 8 leaves the item without waiting for another key.
  dravik::sample_survey_item(h.c());
  EXPECT_EQ(h.rec().script.remaining(), 1u);
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(cmds, 44, 305, &colour), "集団全体の性質を推測するために、");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::text_at(cmds, 44, 355, &colour), "どのような調査が行われているか調べよう。");
  EXPECT_EQ(key_waits(cmds), 0);
  const dravik_test::MenuLines lines = dravik_test::menu_lines(cmds);
  // Three numbers were read, so the menu line is written three times, and the goal screen before
  // it takes no key at all.
  EXPECT_EQ(lines.count, 3) << "the line is written for every number read";
  EXPECT_EQ(
      lines.first,
      "①Ｐ２０２　②標本調査，問１　③母集団，問２　④無作為に抽出　⑤例　⑥抽出方法　⑦問３　⑧終了");
}

// --- the ranking table ------------------------------------------------------------------------

struct RankingCell {
  // Rows count from 1, so row_top(1) is the first data row just under the header.
  int row;     // 1..10
  int column;  // 1..3
  const char* text;
  // The expected fill colour: 13 marks the rank column, 11 the average row, and 15 every other
  // cell.
  int fill;
};

// Column edges 880, 940, 1069, 1183; row r from y 120 + 35 (r - 1), 35 px high.
constexpr double kEdges[] = {880, 940, 1069, 1183};
// Row 1 starts at y 120, where the header ends; row 10 starts at 120 + 35 × 9 = 435 and ends at
// 470.
double row_top(int r) {
  return 120 + 35 * (r - 1);
}

TEST(DravikRanking, EveryCellHoldsItsTextInItsFill) {
  // A sample of the table's cells rather than all 30. Rows 4 and 6 are gap rows holding "…", and
  // row 10 is the average row with an empty rank cell.
  const RankingCell cells[] = {
      {1, 1, "1", 13},      {1, 2, "秋田県", 15}, {1, 3, "482", 15},   {3, 3, "476", 15},
      {4, 1, "…", 15},      {4, 2, "…", 15},      {4, 3, "…", 15},     {5, 1, "19", 13},
      {5, 2, "熊本県", 15}, {6, 3, "…", 15},      {7, 1, "45", 13},    {7, 2, "神奈川県", 15},
      {9, 3, "451", 15},    {10, 1, "", 15},      {10, 2, "平均", 11}, {10, 3, "460", 11},
  };
  SceneRun run(dravik::survey_ranking_scene, 32);
  const auto& cmds = run.h.cmds();
  for (const RankingCell& k : cells) {
    // The cell's left edge comes from its column and its right edge from the next one. Column 3,
    // for example, spans 1069 to 1183.
    const double x = kEdges[k.column - 1], y = row_top(k.row);
    const auto boxes = boxes_at(cmds, x, y);
    // Exactly one box may start at a cell's corner; drawing the same cell twice fails this check.
    ASSERT_EQ(boxes.size(), 1u) << "row " << k.row << ", column " << k.column;
    EXPECT_EQ(boxes[0].fill, k.fill) << "row " << k.row << ", column " << k.column;
    EXPECT_EQ(boxes[0].color, 3);
    EXPECT_EQ(boxes[0].x2, kEdges[k.column]);
    EXPECT_EQ(boxes[0].y2, y + 35);
    EXPECT_EQ(text_in_box(cmds, x, y, kEdges[k.column], y + 35), k.text)
        << "row " << k.row << ", column " << k.column;
  }
  // The title and the two-line header.
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 880, 25, &colour), "睡眠時間ランキング");
  EXPECT_EQ(colour, 3);
  const char* header[] = {"順位", "都道府県", "睡眠時間(分)"};
  for (int column = 1; column <= 3; ++column) {
    // The header row spans y 60 to 120, directly above row 1, and shares the column edges of the
    // table.
    const auto boxes = boxes_at(cmds, kEdges[column - 1], 60);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].fill, 13);
    EXPECT_EQ(boxes[0].y2, 120);
    EXPECT_EQ(text_in_box(cmds, kEdges[column - 1], 60, kEdges[column], 120), header[column - 1]);
  }
}

// The rows that each key shows: the cells (row, column) drawn after key i.
TEST(DravikRanking, RevealsCellByCellAndTheGapRowsWithTheirNeighbours) {
  // 32 waits give 33 steps. Steps 1 to 20 reveal the table, and the steps after that write the
  // text column.
  SceneRun run(dravik::survey_ranking_scene, 32);
  const Steps& s = run.steps;
  ASSERT_EQ(s.size(), 33u);
  // Collects the cells whose boxes start at a cell corner, in drawing order, so the comparisons
  // below also check the order in which cells appear.
  auto cells_in = [](const std::vector<DrawCmd>& cmds) {
    std::vector<std::pair<int, int>> out;
    for (const DrawCmd& d : cmds)
      for (int r = 1; r <= 10; ++r)
        for (int col = 1; col <= 3; ++col)
          if (d.op == Op::kFillBox && d.x1 == kEdges[col - 1] && d.y1 == row_top(r))
            out.emplace_back(r, col);
    return out;
  };
  using Cells = std::vector<std::pair<int, int>>;
  // The title and header appear before any key is read. Only the header boxes at y 60 are present;
  // no data cell is.
  EXPECT_EQ(cells_in(s[0]), Cells{}) << "only the title and the header at first";
  EXPECT_EQ(boxes_at(s[0], 880, 60).size(), 1u);
  EXPECT_EQ(cells_in(s[1]), (Cells{{1, 1}}));
  EXPECT_EQ(cells_in(s[8]), (Cells{{3, 2}}));
  // A gap row never gets a key of its own. Row 4 arrives whole together with the last cell of row
  // 3.
  EXPECT_EQ(cells_in(s[9]), (Cells{{3, 3}, {4, 1}, {4, 2}, {4, 3}}));
  // Row 5 and gap row 6 come in one step together.
  EXPECT_EQ(cells_in(s[10]), (Cells{{5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 3}}));
  EXPECT_EQ(cells_in(s[11]), (Cells{{7, 1}}));
  EXPECT_EQ(cells_in(s[19]), (Cells{{9, 3}}));
  EXPECT_EQ(cells_in(s[20]), (Cells{{10, 1}, {10, 2}, {10, 3}}));
  // From key 21 onward only the text column changes; no cell box is drawn again.
  for (size_t i = 21; i < s.size(); ++i) EXPECT_EQ(cells_in(s[i]), Cells{}) << "key " << i;
}

TEST(DravikRanking, TheTextColumnLineByLine) {
  SceneRun run(dravik::survey_ranking_scene, 32);
  const Steps& s = run.steps;
  struct Row {
    size_t step;
    double x, y;
    const char* text;
    // The colour of the first glyph only, because line_text reads the whole line but reports one
    // colour.
    int colour;  // of its first glyph
  };
  const Row rows[] = {
      {21, 30, 20, "この表は、社会生活基本調査結果(総務省実施)", 0},
      {21, 30, 70, "による10歳以上の1日の平均睡眠時間です。", 0},
      {22, 30, 130, "あなたはこの調査に答えましたか？", 7},
      {23, 30, 130, "いいえ", 3},
      {24, 66, 180, "一部の人だけの調査でいいのだろうか？ ", 5},
      {25, 30, 240, "①他に、一部の人だけを調べる調査は?", 7},
      {26, 66, 290, "テレビの視聴率調査", 3},
      {27, 66, 290, ",世論調査など", 3},
      {28, 30, 350, "②対象となる人すべてを調べる調査は?", 7},
      {29, 66, 400, "学校での健康診断", 3},
      {30, 66, 400, ",進路調査など", 3},
      {31, 30, 470, "Q 次の調査は、対象となるものすべてを調べる必要がありますか。", 7},
      {32, 66, 520, "①湖にすむある魚の数の調査　　②学校でおこなう歯科検診", 3},
      {32, 66, 570, "③製品の品質検査　　④入学試験の学力検査", 3},
  };
  // Each line is looked for in the step of the key that wrote it. Lines sharing one step, such as
  // the two at key 32, both come from that step.
  for (const Row& r : rows) {
    int colour = -1;
    EXPECT_EQ(dravik_test::line_text(s[r.step], r.x, r.y, &colour), r.text)
        << "after key " << r.step;
    EXPECT_EQ(colour, r.colour) << r.text;
  }
  // "いいえ" goes on where the question ended.
  const double question_end = 30 + text_width("あなたはこの調査に答えましたか？");
  EXPECT_EQ(test::text_at(s[23], question_end, 130), "いいえ");
}

// --- census and sample survey ---------------------------------------------------------------

TEST(DravikCensus, TextsBehindOthersStartWhereTheyEnded) {
  // 13 waits give 14 steps, and s[13] is the step after the last key.
  SceneRun run(dravik::census_versus_sample_scene, 13);
  const Steps& s = run.steps;
  struct Behind {
    size_t step;
    const char* before;  // the text it follows, at (40, y)
    double y;
    const char* text;
    int colour;
  };
  const Behind cases[] = {
      {2, "　集団全部について調査すること", 120, "(進路調査", 3},
      {3, "　集団全部について調査すること(進路調査", 120, ",歯科検診,入学試験の学力検査)", 3},
      {6, "　(社会生活基本調査", 270, ",魚の数の調査,品質検査)", 3},
      {9, "(1)水質検査…", 370, "標本調査", 3},
      {10, "(2)手荷物検査…", 420, "全数調査", 3},
  };
  for (const Behind& b : cases) {
    int colour = -1;
    // Each continuation starts where its preceding text ended: 40 plus the width of that text. The
    // 'before' strings keep their leading full-width spaces because those spaces add to the width.
    EXPECT_EQ(test::text_at(s[b.step], 40 + text_width(b.before), b.y, &colour), b.text);
    EXPECT_EQ(colour, b.colour) << b.text;
  }
  int colour = -1;
  EXPECT_EQ(test::text_at(s[11], 40, 490, &colour), "Q 標本調査が行われるのはどんな場合?");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(s[13], 40, 590, &colour), "製品をこわすおそれがある場合");
  EXPECT_EQ(colour, 0);
}

// --- population and sample ------------------------------------------------------------------

TEST(DravikDiagram, EllipsesDiscsArrowsAndCells) {
  SceneRun run(dravik::population_sample_scene, 12);
  const Steps& s = run.steps;
  const auto& cmds = run.h.cmds();
  // The two ellipses, outlined in 0 at pen width 5, filled with 13.
  const auto ellipses = dravik_test::circles_of_radius(cmds, 190);
  ASSERT_EQ(ellipses.size(), 2u);
  const double centres[][2] = {{230, 252}, {724, 252}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ellipses[i].x1, centres[i][0]);
    EXPECT_EQ(ellipses[i].y1, centres[i][1]);
    EXPECT_NEAR(ellipses[i].aspect, 2.0 / 3.0, 1e-6);
    EXPECT_EQ(ellipses[i].color, 0);
    EXPECT_EQ(ellipses[i].fill, 13);
    EXPECT_EQ(ellipses[i].pen, 5);
  }
  // Six discs in the population, three in the sample, 57 px apart on y 302.
  const auto discs = dravik_test::circles_of_radius(cmds, 19);
  ASSERT_EQ(discs.size(), 9u);
  for (size_t k = 0; k < 9; ++k) {
    // Population discs sit at 88 + 57k, that is 88, 145 and so on up to 373; the sample discs sit
    // at 658, 715 and 772.
    const double x = k < 6 ? 88 + 57.0 * k : 658 + 57.0 * (k - 6);
    EXPECT_EQ(discs[k].x1, x) << "disc " << k;
    EXPECT_EQ(discs[k].y1, 302);
    EXPECT_EQ(discs[k].fill, 7);
  }
  // Three arrows at pen width 20 in colour 3, each with its head at its second point.
  struct Arrow {
    size_t step;
    double tail_x, tail_y, head_x, head_y;
  };
  const Arrow arrows[] = {
      {3, 439, 252, 515, 252}, {5, 724, 404, 724, 480}, {7, 534, 535, 458, 535}};
  for (const Arrow& a : arrows) {
    std::vector<DrawCmd> lines;
    // An arrow listed with key step is looked for in s[step - 1], the step that drew it, where it
    // must be the only set of pen-20 lines.
    for (const DrawCmd& d : s[a.step - 1])
      if (d.op == Op::kLine && d.pen == 20) lines.push_back(d);
    ASSERT_EQ(lines.size(), 3u) << "shaft and two barbs after key " << a.step - 1;
    for (const DrawCmd& d : lines) EXPECT_EQ(d.color, 3);
    // The shaft between the two points; both barbs end at the head.
    EXPECT_EQ(std::set({lines[0].x1, lines[0].x2}), std::set({a.tail_x, a.head_x}));
    EXPECT_EQ(std::set({lines[0].y1, lines[0].y2}), std::set({a.tail_y, a.head_y}));
    for (int b : {1, 2}) {
      const DrawCmd& barb = lines[static_cast<size_t>(b)];
      // A barb may be drawn from the head or towards it; either end touching the head passes.
      EXPECT_TRUE((barb.x1 == a.head_x && barb.y1 == a.head_y) ||
                  (barb.x2 == a.head_x && barb.y2 == a.head_y))
          << to_string(barb);
    }
  }
  // The property cells, 228 x 50, outline 3, fill 11.
  for (auto [x, y, text] :
       {std::tuple{610.0, 510.0, "標本の性質"}, {135.0, 510.0, "母集団の性質"}}) {
    const auto boxes = boxes_at(cmds, x, y);
    ASSERT_EQ(boxes.size(), 1u) << text;
    EXPECT_EQ(boxes[0].x2, x + 228);
    EXPECT_EQ(boxes[0].y2, y + 50);
    EXPECT_EQ(boxes[0].fill, 11);
    EXPECT_EQ(boxes[0].color, 3);
    EXPECT_EQ(text_in_box(cmds, x, y, x + 228, y + 50), text);
  }
  const auto heading = boxes_at(cmds, 40, 30);
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].fill, 4);
  EXPECT_EQ(heading[0].color, 5);
  // No grid shows: whatever the two frames draw is in the page colour.
  for (const DrawCmd& d : s[0]) {
    if (d.op == Op::kLine) {
      EXPECT_EQ(d.color, 15) << to_string(d);
    }
  }
  // The scene finishes with draw width 5.
  EXPECT_EQ(run.h.rt().draw_width(), 5);
}

TEST(DravikDiagram, InferenceLabelStandsCentredAboveTheArrow) {
  SceneRun run(dravik::population_sample_scene, 12);
  const auto& step = run.steps[6];
  // 496 is the midpoint of the shaft from 458 to 534, so subtracting half the label's width
  // centres it.
  const double x = 496 - text_width("推測") / 2;
  int colour = -1;
  EXPECT_EQ(test::text_at(step, x, 471, &colour), "推測");
  EXPECT_EQ(colour, 5);
  // Its 19 dots lie on the shaft, in the shaft's colour.
  const auto dots = dravik_test::circles_of_radius(step, 0.5);
  ASSERT_EQ(dots.size(), 19u);
  for (const DrawCmd& d : dots) {
    EXPECT_NEAR(d.y1, 535, 1e-3);
    EXPECT_GE(d.x1, 458 - 1e-3);
    EXPECT_LE(d.x1, 534 + 1e-3);
    EXPECT_EQ(d.color, 3);
  }
}

TEST(DravikDiagram, TheAnswerColumn) {
  SceneRun run(dravik::population_sample_scene, 12);
  const Steps& s = run.steps;
  struct Row {
    size_t step;
    double y;
    const char* text;
    int colour;
  };
  const Row rows[] = {
      {9, 20, "<解答>母集団…", 3}, {10, 70, "ある牛乳の工場で", 5},  {10, 220, "牛乳", 5},
      {10, 270, "標本…", 0},       {11, 470, "30本のパックづめ", 5}, {11, 570, "標本の大きさ…", 0},
  };
  for (const Row& r : rows) {
    int colour = -1;
    // The answer column starts at x 924. Each row is read in the step that first shows it.
    EXPECT_EQ(dravik_test::line_text(s[r.step], 924, r.y, &colour), r.text);
    EXPECT_EQ(colour, r.colour) << r.text;
  }
  int colour = -1;
  // "30" follows the label on the same line, so its x is the label's start plus the label's width.
  EXPECT_EQ(test::text_at(s[12], 924 + text_width("標本の大きさ…"), 570, &colour), "30");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(test::text_at(s[8], 44, 590, &colour), "教科書P205 問2 をやろう。");
  EXPECT_EQ(colour, 7);
}

// --- the ball boxes ---------------------------------------------------------------------------

// Which balls are colour 5, by the rules of each box.
bool mixed_box_ball(int row, int column) {
  // In the 5 × 10 box each row holds four colour-5 balls. Row 0 has columns 0, 2, 4 and 6; row 1
  // has 1, 3, 5 and 7; row 2 has 2, 4, 6 and 8; row 3 has 3, 5, 7 and 9; row 4 repeats row 0. That
  // gives the 20 of its case.
  switch (row) {
    case 0:
    case 4:
      return column % 2 == 0 && column < 8;
    case 1:
      return column % 2 == 1 && column < 9;
    case 2:
      return column % 2 == 0 && column > 1;
    default:
      return column % 2 == 1 && column > 2;
  }
}
// In the 3 × 5 sample each row holds two colour-5 balls: columns 0 and 2, then 1 and 3, then 2 and
// 4. That gives 6.
bool mixed_sample_ball(int row, int column) {
  if (row == 0) return column % 2 == 0 && column < 3;
  if (row == 1) return column % 2 == 1;
  return column % 2 == 0 && column > 1;
}
// The top two rows are all colour 5. That is 2 × 10 = 20 in the box and 2 × 5 = 10 in the sample.
bool layered_ball(int row, int) {
  return row < 2;
}

struct BallBoxCase {
  const char* name;
  void (*draw)(Ctx&);
  double box[4];    // the box's corners
  double first[2];  // the first ball's centre
  int rows, columns;
  // Decides, from a zero-based row and column, whether a ball has colour 5; every other ball must
  // be colour 3.
  bool (*is_five)(int row, int column);
  // The expected count of colour-5 balls. It is checked against the drawn fills, independently of
  // is_five.
  int fives;
};

void PrintTo(const BallBoxCase& b, std::ostream* os) {
  *os << b.name;
}

class DravikBallBox : public ::testing::TestWithParam<BallBoxCase> {};

TEST_P(DravikBallBox, DrawsItsBoxAndItsPatternOfBalls) {
  const BallBoxCase& b = GetParam();
  // Running the scene first leaves the harness in the state the scene leaves behind before the
  // routine is called on its own.
  SceneRun run(dravik::random_drawing_scene, 5);
  // The routine once more on the scene's points, on its own recording.
  run.h.clear();
  // The recording is cleared and the width set to 3, so the check at the end proves the routine
  // itself leaves draw width 5.
  run.h.rt().set_draw_width(3);
  b.draw(run.h.c());
  const auto& cmds = run.h.cmds();
  const auto boxes = run.h.of(Op::kFillBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, b.box[0]);
  EXPECT_EQ(boxes[0].y1, b.box[1]);
  EXPECT_EQ(boxes[0].x2, b.box[2]);
  EXPECT_EQ(boxes[0].y2, b.box[3]);
  EXPECT_EQ(boxes[0].color, 0);
  EXPECT_EQ(boxes[0].fill, 11);
  EXPECT_EQ(boxes[0].pen, 8);
  const auto balls = dravik_test::circles_of_radius(cmds, 14.5);
  // Balls are matched in drawing order, row by row, so ball (row, column) sits at index row ×
  // columns + column.
  ASSERT_EQ(balls.size(), static_cast<size_t>(b.rows * b.columns));
  int fives = 0;
  for (int row = 0; row < b.rows; ++row)
    for (int column = 0; column < b.columns; ++column) {
      const DrawCmd& d = balls[static_cast<size_t>(row * b.columns + column)];
      // Whole pixels on the page: the half-pixel centres round up.
      EXPECT_EQ(d.x1, std::round(b.first[0] + 35 * column));
      EXPECT_EQ(d.y1, std::round(b.first[1] + 35 * row));
      const int colour = b.is_five(row, column) ? 5 : 3;
      EXPECT_EQ(d.fill, colour) << b.name << " row " << row << ", column " << column;
      EXPECT_EQ(d.color, colour);
      EXPECT_EQ(d.pen, 5);
      fives += d.fill == 5;
    }
  EXPECT_EQ(fives, b.fives);
  EXPECT_EQ(run.h.rt().draw_width(), 5);
}

INSTANTIATE_TEST_SUITE_P(Dravik, DravikBallBox,
                         ::testing::Values(BallBoxCase{"mixed_box",
                                                       dravik::draw_mixed_ball_box,
                                                       {114, 119, 476, 306},
                                                       {137.5, 142.5},
                                                       5,
                                                       10,
                                                       mixed_box_ball,
                                                       20},
                                           BallBoxCase{"layered_box",
                                                       dravik::draw_layered_ball_box,
                                                       {114, 329, 476, 516},
                                                       {137.5, 352.5},
                                                       5,
                                                       10,
                                                       layered_ball,
                                                       20},
                                           BallBoxCase{"mixed_sample",
                                                       dravik::draw_mixed_ball_sample,
                                                       {576, 189, 763, 306},
                                                       {599.5, 212.5},
                                                       3,
                                                       5,
                                                       mixed_sample_ball,
                                                       6},
                                           BallBoxCase{"layered_sample",
                                                       dravik::draw_layered_ball_sample,
                                                       {576, 399, 763, 516},
                                                       {599.5, 422.5},
                                                       3,
                                                       5,
                                                       layered_ball,
                                                       10}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Five waits give six steps: both boxes, the first sample, its verdict, the second sample, its
// verdict, and the closing definition.
TEST(DravikBalls, TheScenesStepsAndVerdicts) {
  SceneRun run(dravik::random_drawing_scene, 5);
  const Steps& s = run.steps;
  // Both boxes at once, each sample with its arrow on its own key.
  EXPECT_EQ(dravik_test::circles_of_radius(s[0], 14.5).size(), 100u);
  EXPECT_EQ(dravik_test::circles_of_radius(s[1], 14.5).size(), 15u);
  EXPECT_EQ(dravik_test::circles_of_radius(s[3], 14.5).size(), 15u);
  int colour = -1;
  // The label is placed at x 67.5 and recorded at 68, whole pixels rounding the half upward.
  EXPECT_EQ(test::text_at(s[0], 68, 90, &colour), "ア");  // at x 67.5
  EXPECT_EQ(test::text_at(s[0], 68, 300, &colour), "イ");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(dravik_test::line_text(s[0], 40, 30),
            "箱から適当に玉をすくい出すとき、母集団と標本の赤玉と青玉の割合は同じ？");
  // The verdicts: the first starts where its opening ended, the second 40 px before.
  EXPECT_EQ(test::text_at(s[2], 582, 125, &colour), "かたよりがない");
  EXPECT_EQ(test::text_at(s[2], 582 + text_width("かたよりがない"), 175, &colour),
            "同じと考えられる");
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(test::text_at(s[4], 582, 335, &colour), "かたよりがある");
  // The second verdict's second line starts 40 px left of where its first line ended.
  EXPECT_EQ(test::text_at(s[4], 582 + text_width("かたよりがある") - 40, 385, &colour),
            "同じとは考えられない");
  EXPECT_EQ(test::text_at(s[5], 120, 530, &colour), "無作為に抽出する");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(test::text_at(s[5], 120, 580, &colour),
            "かたよりがないように、母集団から標本を取り出すこと");
  EXPECT_EQ(colour, 0);
}

// --- the die ----------------------------------------------------------------------------------

double distance(double x1, double y1, double x2, double y2) {
  // Euclidean distance between two points, used to measure radii and segment lengths.
  return std::hypot(x2 - x1, y2 - y1);
}

TEST(DravikDie, RadiiEdgesAndDots) {
  SceneRun run(dravik::random_methods_scene, 3);
  const std::vector<DrawCmd>& step = run.steps[0];
  // The frame from x 30: the centre at grid point (5, 5), 125 px right of its left edge, y 500.
  const double cx = dravik::kDieFrameX + 125, cy = 500;
  std::vector<DrawCmd> bodies;
  for (const DrawCmd& d : step)
    if (d.op == Op::kConnect && d.fill == 13) bodies.push_back(d);
  ASSERT_EQ(bodies.size(), 1u);
  // Seven points: the top vertex is first and the bottom vertex is the fourth.
  ASSERT_EQ(bodies[0].pts.size(), 7u);
  // The page takes whole pixels: a vertex lies within 0.71 px of its place.
  for (const Point& p : bodies[0].pts) EXPECT_NEAR(distance(cx, cy, p.x, p.y), 125, 0.71);
  EXPECT_EQ(bodies[0].pts[0].y, 375) << "the top vertex 25 px below the frame's top";
  EXPECT_EQ(bodies[0].pts[3].y, 625) << "the bottom vertex on the frame's bottom edge";
  EXPECT_EQ(bodies[0].color, 13);

  // Solid lines in colour 0 at pen width 5: 12 front edges (each from an inner vertex, 75 px
  // out) and the 6 sides of the outline.
  int front = 0, sides = 0;
  for (const DrawCmd& d : step) {
    if (d.op != Op::kLine || d.color != 0) continue;
    EXPECT_EQ(d.pen, 5);
    // A front edge starts at radius 75; a side has both ends at radius 125. Any other solid
    // colour-0 line is reported as a failure.
    const double r1 = distance(cx, cy, d.x1, d.y1), r2 = distance(cx, cy, d.x2, d.y2);
    if (std::fabs(r1 - 75) < 0.71)
      ++front;
    else if (std::fabs(r1 - 125) < 0.71 && std::fabs(r2 - 125) < 0.71)
      ++sides;
    else
      ADD_FAILURE() << to_string(d);
  }
  EXPECT_EQ(front, 12);
  EXPECT_EQ(sides, 6);

  // The back edges' dots, edge by edge in the order drawn: from inner vertex k (1, 3, 5) to outer
  // vertices k - 1, k, k + 1 and to inner vertex k + 2. Vertex k lies at 90 + 60 (k - 1) degrees.
  auto vertex = [&](int k, double r) {
    // ((k − 1) % 6 + 6) % 6 wraps indices, so k 0 maps to 5 and k 7 maps to 0. Vertex 1 is at 90°,
    // the top, and y is subtracted because page y grows downward.
    const double a = (90 + 60.0 * (((k - 1) % 6 + 6) % 6)) * 3.14159 / 180;
    return Point{cx + r * std::cos(a), cy - r * std::sin(a)};
  };
  const auto dots = dravik_test::circles_of_radius(step, 0.5);
  // Three inner vertices times 31 + 13 + 31 + 31 dots gives 318 dots, consumed in drawing order
  // through next.
  ASSERT_EQ(dots.size(), 3u * (31 + 13 + 31 + 31));
  size_t next = 0;
  for (int k : {1, 3, 5}) {
    const Point from = vertex(k, 75);
    const std::pair<Point, int> edges[] = {{vertex(k - 1, 125), 31},
                                           {vertex(k, 125), 13},
                                           {vertex(k + 1, 125), 31},
                                           {vertex(k + 2, 75), 31}};
    for (const auto& [to, count] : edges) {
      const double length = distance(from.x, from.y, to.x, to.y);
      for (int i = 0; i < count; ++i, ++next) {
        const DrawCmd& d = dots[next];
        // On the segment: the two distances to its ends add up to its length.
        EXPECT_NEAR(distance(from.x, from.y, d.x1, d.y1) + distance(d.x1, d.y1, to.x, to.y), length,
                    1.0)
            << "vertex " << k << ", dot " << i;
        EXPECT_EQ(d.color, 0);
        EXPECT_EQ(d.pen, 4);
      }
    }
  }
  int colour = -1;
  EXPECT_EQ(test::text_at(step, dravik::kDieFrameX, 320, &colour), "正二十面体");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(run.h.rt().draw_width(), 5);
}

TEST(DravikDie, StandsAtTheSamePlaceOnEveryVisit) {
  // Visits of the methods scene with scenes that set other frames in between.
  DravikHarness h(std::string(3 + 5 + 3 + 12 + 3 + 1, 'k'));
  Ctx& c = h.c();
  std::vector<std::vector<std::pair<double, double>>> bodies;
  std::vector<double> labels;
  auto visit = [&] {
    // Clearing the recording before each visit means only that visit's commands are scanned, not
    // those of the scenes in between.
    h.clear();
    dravik::random_methods_scene(c);
    for (const DrawCmd& d : h.cmds()) {
      if (d.op == Op::kConnect && d.fill == 13) {
        bodies.emplace_back();
        for (const Point& p : d.pts) bodies.back().emplace_back(p.x, p.y);
      }
      // Only the first glyph of the label, "正", is matched, so its x gives where the label starts.
      if (d.op == Op::kText && d.text == "正" && d.y1 == 320) labels.push_back(d.x1);
    }
  };
  visit();
  dravik::random_drawing_scene(c);  // its last frame ends at x 750
  visit();
  dravik::population_sample_scene(c);  // its last frame ends at x 1028
  visit();
  ASSERT_EQ(bodies.size(), 3u);
  // The die's vertices must match exactly, so no frame left by the previous scene may shift it.
  EXPECT_EQ(bodies[1], bodies[0]);
  EXPECT_EQ(bodies[2], bodies[0]);
  EXPECT_EQ(labels, (std::vector<double>{30, 30, 30}));
}

TEST(DravikMethods, TheThirdMethodErasesTheDie) {
  SceneRun run(dravik::random_methods_scene, 3);
  const Steps& s = run.steps;
  // After the second key, a fill in colour 15 starting at (0, 310) covers the area the die
  // occupied.
  EXPECT_TRUE(test::has_fill_box(s[2], 0, 310, 1760, 2110, 15));
  int colour = -1;
  EXPECT_EQ(dravik_test::line_text(s[1], 40, 210),
            "(2)コンピュータ…エクセルで、数式「=INT(RAND()×300+1)」");
  EXPECT_EQ(dravik_test::line_text(s[2], 40, 340, &colour),
            "(3)乱数表…0～9までの数字を不規則に並べた表。");
  EXPECT_EQ(test::text_at(s[3], 40, 520, &colour),
            "どの方法でも、同じ数の場合や資料にない番号のときは、それを除く。");
  EXPECT_EQ(colour, 0);
}

TEST(DravikChoice, TheAnswerAfterOneKey) {
  SceneRun run(dravik::sample_choice_scene, 1);
  const Steps& s = run.steps;
  int colour = -1;
  EXPECT_EQ(dravik_test::line_text(s[0], 80, 180, &colour),
            "②　各クラスの出席番号が4の倍数の生徒を選ぶ。");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(s[0], 40, 30, &colour), "問");
  EXPECT_EQ(test::text_at(s[1], 80, 290, &colour), "答 ②");
  EXPECT_EQ(colour, 5);
}

// --- the computer's draw ----------------------------------------------------------------------

struct DrawCase {
  const char* name;
  std::vector<int> entries;
  const char* sum;
  const char* mean;
};

void PrintTo(const DrawCase& d, std::ostream* os) {
  *os << d.name;
}

class DravikComputerDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DravikComputerDraw, FillsTheTableOnePerKeyThenTheSumAndTheMean) {
  const DrawCase& t = GetParam();
  DravikHarness h(std::string(24, 'k'));
  // The values are queued in order, so the scene's ten draws come out as the listed entries and
  // the table's contents are known in advance.
  for (int e : t.entries) h.c().rt.random().queue(dravik_test::pick(e, 100));
  dravik::computer_draw_scene(h.c());
  const Steps s = split_at_key_waits(h.cmds());
  // 23 waits give 24 steps: the heading, the empty table, ten numbers, ten records, the sum, and
  // finally the mean.
  ASSERT_EQ(s.size(), 24u);
  int colour = -1;
  EXPECT_EQ(test::text_at(s[0], 40, 30, &colour), "教科書P208 問3をやろう。");
  EXPECT_EQ(test::text_at(s[1], 80, 100, &colour), "パソコンで無作為に抽出します。");
  // The empty table: 24 cells, the headers and "平均値" written.
  EXPECT_EQ(text_in_box(s[1], 720, 30, 960, 630), "番号平均値記録");
  for (int j = 1; j <= 10; ++j) {
    // Row j's cells span y 30 + 50j to 80 + 50j. Row 1 starts at 80 and row 10 at 530, leaving 580
    // to 630 for the mean.
    const double y = 30 + 50 * j;
    const int entry = t.entries[static_cast<size_t>(j - 1)];
    EXPECT_EQ(text_in_box(s[1 + j], 720, y, 840, y + 50), std::to_string(entry)) << "row " << j;
    EXPECT_EQ(text_in_box(s[1 + j], 840, y, 960, y + 50), "") << "records after the numbers";
    // A record appears ten keys after its number and is looked up from kRecords by the entry
    // drawn. Entries run from 1, hence the index entry − 1.
    EXPECT_EQ(text_in_box(s[11 + j], 840, y, 960, y + 50),
              std::to_string(dravik::kRecords[static_cast<size_t>(entry - 1)]))
        << "row " << j;
    const auto left = boxes_at(s[1 + j], 720, y), right = boxes_at(s[11 + j], 840, y);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].fill, 13);
    EXPECT_EQ(left[0].color, 3);
    EXPECT_EQ(right[0].fill, 15);
    EXPECT_EQ(right[0].color, 0);
  }
  EXPECT_EQ(dravik_test::line_text(s[22], 80, 170, &colour), std::string("合計 ") + t.sum + "m");
  EXPECT_EQ(colour, 0);
  // The sum and the mean take separate keys, so the mean cell is still empty when the sum is
  // shown.
  EXPECT_EQ(text_in_box(s[22], 840, 580, 960, 630), "") << "the mean after one more key";
  EXPECT_EQ(text_in_box(s[23], 840, 580, 960, 630), t.mean);
}

INSTANTIATE_TEST_SUITE_P(
    Dravik, DravikComputerDraw,
    ::testing::Values(
        DrawCase{"with_entry_100", {100, 52, 1, 27, 99, 50, 13, 2, 64, 8}, "242", "24.2"},
        DrawCase{"a_whole_mean", {5, 6, 16, 23, 30, 36, 45, 47, 61, 80}, "250", "25"}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

TEST(DravikComputerDraw, AThreeDigitNumberIsCentredInItsCell) {
  DravikHarness h(std::string(24, 'k'));
  for (int e : {100, 52, 1, 27, 99, 50, 13, 2, 64, 8})
    h.c().rt.random().queue(dravik_test::pick(e, 100));
  dravik::computer_draw_scene(h.c());
  // The gap left over in the 120 px number cell is split evenly on both sides of "100", and the
  // result is rounded to the whole pixel the page uses.
  const double x = 720 + (120 - text_width("100")) / 2;  // on the page, in whole pixels
  EXPECT_EQ(test::text_at(h.cmds(), std::round(x), 83), "100");
}

}  // namespace
}  // namespace cw
