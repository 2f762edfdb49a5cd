// Belvane's item 5, the textbook's practice problems: the item, its menu and the answer to
// problem 1, the isosceles triangle.
#include "lessons/belvane/textbook_practice.h"

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::Line;
using cw::lesson::reveal_step;

namespace {

// The triangle's points: the apex A, the base BC and H, the foot of the height.
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kH = 4;

// A side's length on a dotted arc, on the right of the way from `from` to `to` unless `side` is
// -1.
struct SideLength {
  int from, to;
  const char* label;
  double height;
  int dots, label_colour;
  double side = 1;
};

void side_length(Ctx& c, const SideLength& s) {
  cw::lesson::draw_arc(c, {.from = s.from,
                           .to = s.to,
                           .height = s.height,
                           .side = s.side,
                           .step = 5,
                           .dots = s.dots,
                           .label_colour = s.label_colour,
                           .label = sj(s.label)});
}

// The triangle with its letters, its three sides' lengths and the ticks of the equal sides.
void isosceles_triangle(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 720, .y = 90, .columns = 10, .rows = 6, .size = 50});
  // The apex is drawn 4√7/3 units above a base of 8: the shape, not the scale, of 6-6-8.
  const double apex_y = 1 + 4 * cw::sqr(7) / 3;
  cw::lesson::set_grid_points(c, {{kA, 5, apex_y}, {kB, 1, 1}, {kC, 9, 1}, {kH, 5, 1}});
  cw::lesson::draw_outline(c, {kA, kB, kC}, "A");
  constexpr SideLength kSides[] = {
      {kA, kB, "6cm", 20, 3, 0}, {kC, kA, "6cm", 20, 3, 0}, {kB, kC, "8cm", 40, 3, 0}};
  for (const SideLength& s : kSides) side_length(c, s);
  cw::lesson::draw_tick(c, kA, kB, 16);
  cw::lesson::draw_tick(c, kA, kC, 16);
}

}  // namespace

const cw::lesson::Item& textbook_practice_data() {
  static const cw::lesson::Item item{
      .goal = {},
      .menu = {.line = "P197(練習問題)の解答　①～④解答　　⑤終了",
               .scenes = {isosceles_triangle_scene, tangent_length_scene, square_pyramid_practice,
                          cone_volume_scene}},
  };
  return item;
}

void textbook_practice_item(Ctx& c) {
  cw::lesson::item_entry(c, textbook_practice_data());
}

void textbook_practice_menu(Ctx& c) {
  cw::lesson::item_menu(c, textbook_practice_data().menu);
}

void isosceles_triangle_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  textbook_practice_cells(c, "1");
  c.rt.set_draw_width(5);
  reveal_step(c);

  isosceles_triangle(c);
  reveal_step(c);

  // The height AH.
  cw::lesson::draw_segment(c, kA, kH, 0);
  cw::lesson::draw_label(c, {.at = kH, .dx = -20, .dy = 4, .text = "H", .colour = 0});
  cw::lesson::draw_mark(c, {.vertex = kH, .ray1 = kA, .ray2 = kB, .size = 40, .iti = 1});
  reveal_step(c);

  side_length(c, {kB, kH, "4cm", 20, 5, 5});
  reveal_step(c);

  cw::lesson::write_lines(c, {{0, "AH=hとすると"}});
  side_length(c, {kA, kH, "h", 20, 3, 3, -1});
  reveal_step(c);

  reveal_step(c, {{0, "6^2="}});
  reveal_step(c, {{0, "4^2+h^2", 0, true}});
  reveal_step(c, {{0, "h^2=", 80}});
  reveal_step(c, {{0, "6^2-4^2=", 0, true}});
  reveal_step(c, {{0, "36-16=20", 0, true}});
  reveal_step(c, {{0, "h>0 だから ", 80}});
  reveal_step(c, {{0, "h=!20ﾝ=", 0, true}});
  reveal_step(c, {{5, "2!5ﾝ (cm)", 0, true}});
  reveal_step(c, {{0, "面積 S=ﾀ1/2ﾀ*8*2!5ﾝ=", 80}});
  cw::lesson::write_lines(c, {{5, "8!5ﾝ (cm^2)", 0, true}});
}

}  // namespace belvane
