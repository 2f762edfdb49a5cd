// Item 1, choice 7: the program draws ten of the 100 stored records at random and shows them in a
// table one per key, then their sum and their mean.
#include "courseware/core/prompts.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/dravik.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/scene_parts.h"

namespace dravik {

using cw::Ctx;
using cw::sj;

namespace {

constexpr SampleTable kRecordTable{.left = 720, .value_heading = "記録", .value_border = 0};

}  // namespace

void computer_draw_scene(Ctx& c) {
  open_scene(c, 40, 80, 30);
  cw::lesson::write_at(c, c.XI0, c.YI1, 3, sj("教科書P208 問3をやろう。"));
  cw::wait_any_key(c);
  sample_ten_of_hundred(c);
  cw::lesson::write_at(c, c.XI1, 100, 0, sj("パソコンで無作為に抽出します。"));
  draw_sample_table(c, kRecordTable);
  cw::wait_any_key(c);

  for (int j = 1; j <= 10; ++j) {
    fill_entry_cell(c, j, number_text(c, c.T_a(j)));
    cw::wait_any_key(c);
  }
  for (int j = 1; j <= 10; ++j) {
    fill_value_cell(c, kRecordTable, j, number_text(c, c.T_a(10 + j)));
    cw::wait_any_key(c);
  }

  c.T_s_a(22) = number_text(c, c.T_a(22));
  cw::lesson::write_at(c, c.XI1, 170, 0, sj("合計 "));
  cw::lesson::write_on(c, 3, c.T_s_a(22) + sj("m"));
  cw::wait_any_key(c);

  fill_value_cell(c, kRecordTable, 11, number_text(c, c.T_a(21)));
}

}  // namespace dravik
