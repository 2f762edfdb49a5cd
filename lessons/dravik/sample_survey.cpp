// Item 1, the sample survey: its entry, goal screen and menu, and the sleep-time ranking scene.
#include "lessons/dravik/sample_survey.h"

#include <array>

#include "courseware/core/prompts.h"
#include "courseware/formula/labels.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;
using cw::sj;
using cw::sng;

// The item is built once, on the first call, and every later call gets the same object. The menu
// line names eight choices but `scenes` holds seven, in the order of ① to ⑦.
const cw::lesson::Item& sample_survey_data() {
  static const cw::lesson::Item item{
      .goal = {{"集団全体の性質を推測するために、"},
               {"どのような調査が行われているか調べよう。", 50}},
      .menu =
          {.line =
               " ①P202　②標本調査,問1　③母集団,問2　④無作為に抽出　⑤例　⑥抽出方法　⑦問３　⑧終了",
           .scenes = {survey_ranking_scene, census_versus_sample_scene, population_sample_scene,
                      random_drawing_scene, sample_choice_scene, random_methods_scene,
                      computer_draw_scene}},
  };
  return item;
}

// Shows the goal screen, then goes straight into the menu. Both read the one static item from
// sample_survey_data.
void sample_survey_item(Ctx& c) {
  sample_survey_goal(c);
  cw::lesson::item_menu(c, sample_survey_data().menu);
}

void sample_survey_goal(Ctx& c) {
  cw::lesson::goal_screen(c, sample_survey_data().goal);
}

namespace {

// --- the ranking table

// How a row of the table appears: each cell after its own key, all at once right after the
// previous row, or all at once after one key.
enum class Reveal { kCellByCell, kWithPrevious, kOneKey };

// One row of the ranking table: the rank, prefecture and minutes texts, each cell's fill colour,
// and how the row is revealed.
struct RankingRow {
  std::array<std::string_view, 3> texts;
  std::array<int, 3> fills;
  Reveal reveal;
};

// The rank column shares the header's fill 13 and the other two columns are 15; the "…" gap rows
// are 15 throughout, and the mean row uses 15, 11, 11.
constexpr std::array<int, 3> kRankFills{13, 15, 15};
constexpr std::array<int, 3> kGapFills{15, 15, 15};

// Rows 2 to 11 of the table, in this order. They cost 20 key waits: one per cell in the six
// cell-by-cell rows and one each for the 19th and mean rows. The gap rows take no key.
const RankingRow kRanking[] = {
    {{"1", "秋田県", "482"}, kRankFills, Reveal::kCellByCell},
    {{"2", "青森県", "479"}, kRankFills, Reveal::kCellByCell},
    {{"3", "山形県", "476"}, kRankFills, Reveal::kCellByCell},
    {{"…", "…", "…"}, kGapFills, Reveal::kWithPrevious},
    {{"19", "熊本県", "464"}, kRankFills, Reveal::kOneKey},
    {{"…", "…", "…"}, kGapFills, Reveal::kWithPrevious},
    {{"45", "神奈川県", "453"}, kRankFills, Reveal::kCellByCell},
    {{"46", "千葉県", "452"}, kRankFills, Reveal::kCellByCell},
    {{"47", "埼玉県", "451"}, kRankFills, Reveal::kCellByCell},
    {{"", "平均", "460"}, {15, 11, 11}, Reveal::kOneKey},
};

// The header's two lines per column.
constexpr std::array<std::array<std::string_view, 2>, 3> kRankingHeader{
    {{"順", "位"}, {"都道", "府県"}, {"睡眠時", "間(分)"}}};

constexpr double kHeaderHeight = 60;
constexpr double kRowHeight = 35;

// Column edges X(1..4) = 880, 940, 1069, 1183; the header's top Y(1) = 60, row r's top
// Y(r + 1) = 120 + 35 (r - 1).
void set_ranking_geometry(Ctx& c) {
  // Column k spans X(k) to X(k + 1), so three columns need four edges.
  const double edges[] = {880, 940, 1069, 1183};
  for (int i = 1; i <= 4; ++i) c.X_a(i) = sng(edges[i - 1]);
  c.Y_a(1) = 60;
  c.Y_a(2) = sng(c.Y_a(1) + kHeaderHeight);
  // The loop ends at Y(11), the tenth row's top: 120 + 35 × 9 = 435.
  for (int r = 2; r <= 10; ++r) c.Y_a(r + 1) = sng(c.Y_a(r) + kRowHeight);
}

// The width comes from the next edge, so `column` must be 1 to 3. Column 2, for example, is 1069 −
// 940 = 129 px wide. The outline is always 3.
Cell ranking_cell(const Ctx& c, int row, int column, double height, int fill) {
  return {c.X_a(column), c.Y_a(row), c.X_a(column + 1) - c.X_a(column), height, 3, fill};
}

// draw_label_cell_two_lines takes its cell, texts and colours from the globals, so they are set
// again for every column before the call.
void draw_ranking_header(Ctx& c) {
  for (int column = 1; column <= 3; ++column) {
    const Cell cell = ranking_cell(c, 1, column, kHeaderHeight, 13);
    c.X = sng(cell.x);
    c.Y = sng(cell.y);
    c.HABA = sng(cell.width);
    c.TATE = sng(cell.height);
    c.A1_s = sj(kRankingHeader[static_cast<size_t>(column - 1)][0]);
    c.A2_s = sj(kRankingHeader[static_cast<size_t>(column - 1)][1]);
    c.CCC1 = 0;
    c.CCC2 = 3;
    c.CCC3 = 13;
    cw::draw_label_cell_two_lines(c);
  }
}

// Entry r is drawn on table row r + 2, below the header on row 1. A kOneKey row waits once before
// its cells, while a kCellByCell row waits before each cell. The "…" after 山形県 therefore appears
// as soon as 山形県's last cell is drawn.
void draw_ranking_rows(Ctx& c) {
  for (size_t r = 0; r < std::size(kRanking); ++r) {
    const RankingRow& row = kRanking[r];
    if (row.reveal == Reveal::kOneKey) cw::wait_any_key(c);
    for (size_t k = 0; k < 3; ++k) {
      if (row.reveal == Reveal::kCellByCell) cw::wait_any_key(c);
      const int column = static_cast<int>(k) + 1;
      label_cell(c, ranking_cell(c, static_cast<int>(r) + 2, column, kRowHeight, row.fills[k]),
                 sj(row.texts[k]));
    }
  }
}

// The text column left of the table: the table's source, then who such surveys ask.
constexpr Shown kRankingQuestions[] = {
    text(2, 0, at(30, 20), "この表は、"),
    text(2, 3, behind(), "社会生活基本調査結果(総務省実施)"),
    text(2, 0, at(30, 70), "による10歳以上の1日の平均睡眠時間です。"),
    text(3, 7, at(30, 130), "あなたはこの調査に答えましたか？"),
    text(4, 3, behind(), "いいえ"),
    text(5, 5, at(66, 180), "一部の人だけの調査でいいのだろうか？ "),
    text(6, 7, at(30, 240), "①"),
    text(6, 0, behind(), "他に、一部の人だけを調べる調査は?"),
    text(7, 3, at(66, 290), "テレビの視聴率調査"),
    text(8, 3, behind(), ",世論調査など"),
    text(9, 7, at(30, 350), "②"),
    text(9, 0, behind(), "対象となる人すべてを調べる調査は?"),
    text(10, 3, at(66, 400), "学校での健康診断"),
    text(11, 3, behind(), ",進路調査など"),
    text(12, 7, at(30, 470), "Q 次の調査は、対象となるものすべてを調べる必要がありますか。"),
    text(13, 3, at(66, 520), "①"),
    text(13, 0, behind(), "湖にすむある魚の数の調査　　"),
    text(13, 3, behind(), "②"),
    text(13, 0, behind(), "学校でおこなう歯科検診"),
    text(13, 3, at(66, 570), "③"),
    text(13, 0, behind(), "製品の品質検査　　"),
    text(13, 3, behind(), "④"),
    text(13, 0, behind(), "入学試験の学力検査"),
};

}  // namespace

// The geometry must be set before the header and the rows, because ranking_cell reads X() and Y().
// The text column plays only after the mean row has appeared.
void survey_ranking_scene(Ctx& c) {
  open_scene(c, 30, 66, 20);
  write_label(c, 880, 25, 3, "睡眠時間ランキング");
  set_ranking_geometry(c);
  draw_ranking_header(c);
  draw_ranking_rows(c);
  show_steps(c, kRankingQuestions);
}

}  // namespace dravik
