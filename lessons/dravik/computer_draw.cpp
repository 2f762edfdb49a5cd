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

  reveal_sample(c, kRecordTable, "m");
}

}  // namespace dravik
