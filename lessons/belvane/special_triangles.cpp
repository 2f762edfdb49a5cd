// Belvane's item 2, the special right triangles: the item's entry, goal screen and menu, the two
// equilateral-triangle scenes and the side ratios of the 45-45-90 and 30-60-90 triangles.
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/equilateral.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::AngleSector;
using cw::lesson::DimensionArc;
using cw::lesson::Line;

namespace {

const cw::lesson::Item& special_triangles_data() {
  static const cw::lesson::Item item{
      .goal = {{"1 三平方の定理を利用して、正三角形の高さと面積を求めよう。"},
               {"2 特別な角をもつ直角三角形の3辺の比を使って問題を解こう。"}},
      .menu = {.line = " ①正三角形　②問3　③３辺の比　④練習　⑤問４　⑥問５　⑦終了",
               .scenes = {equilateral_example, equilateral_q3_answer, special_triangle_ratios,
                          special_triangle_practice, special_q4_answers, special_q5_answers}},
  };
  return item;
}

// --- the side ratios

// Points of the first triangle (half of a square) and of the second (half of an equilateral
// triangle).
constexpr int kSquareCorner = 1;
constexpr int kA1 = 2;   // 45°
constexpr int kB1 = 3;   // the right angle
constexpr int kC1 = 4;   // 45°
constexpr int kA2 = 11;  // 30°, the apex of the equilateral triangle
constexpr int kB2 = 12;  // 60°
constexpr int kThirdCorner = 13;
constexpr int kC2 = 14;  // the right angle, the midpoint of its base

void set_ratio_figure(Ctx& c) {
  // The points reach beyond the frame's seven columns; only its origin and GY2 are used.
  cw::lesson::set_frame(c, {.x = 72, .y = 90, .columns = 7, .rows = 8, .size = 50});
  const float height = cw::sng(4 * cw::sqr(3));
  cw::lesson::set_grid_points(c, {{kSquareCorner, 1, 6},
                                  {kA1, 1, 1},
                                  {kB1, 6, 1},
                                  {kC1, 6, 6},
                                  {kA2, 14, 1 + height},
                                  {kB2, 10, 1},
                                  {kThirdCorner, 18, 1},
                                  {kC2, 14, 1}});
}

// A side's length on a dotted arc 20 px high, in colour 5.
DimensionArc side_length(int from, int to, const char* label) {
  return {.from = from,
          .to = to,
          .height = 20,
          .side = 1,
          .step = 5,
          .dots = 3,
          .label_colour = 5,
          .label = sj(label)};
}

AngleSector angle_sector(int vertex, int ray1, int ray2, double iti, double radius,
                         const char* label) {
  return {.vertex = vertex,
          .ray1 = ray1,
          .ray2 = ray2,
          .iti = iti,
          .radius = radius,
          .fill = 3,
          .label_colour = 5,
          .label = sj(label)};
}

void draw_ratio_outlines(Ctx& c) {
  c.X_s_a(1) = sj("C");
  c.X_s_a(2) = sj("A");
  c.X_s_a(3) = sj("B");
  cw::lesson::draw_outline(c, {kC1, kA1, kB1}, "1");
  cw::lesson::draw_dotted_side(c, kSquareCorner, kC1, 5);
  cw::lesson::draw_dotted_side(c, kSquareCorner, kA1, 5);
  cw::lesson::draw_mark(c, {.vertex = kB1, .ray1 = kA1, .ray2 = kC1, .size = 40, .iti = 1});
  cw::lesson::draw_outline(c, {kA2, kB2, kC2}, "A");
  cw::lesson::draw_dotted_side(c, kA2, kThirdCorner, 5);
  cw::lesson::draw_dotted_side(c, kC2, kThirdCorner, 7);
  cw::lesson::draw_mark(c, {.vertex = kC2, .ray1 = kA2, .ray2 = kB2, .size = 40, .iti = 1});
}

}  // namespace

void special_triangles_item(Ctx& c) {
  special_triangles_aims(c);
  special_triangles_menu(c);
}

void special_triangles_aims(Ctx& c) {
  cw::lesson::goal_screen(c, special_triangles_data().goal);
}

void special_triangles_menu(Ctx& c) {
  cw::lesson::item_menu(c, special_triangles_data().menu);
}

void equilateral_example(Ctx& c) {
  static const EquilateralScene scene{
      .side = 10,
      .layout = EquilateralLayout::kExample,
      .heading = "例題1　1辺が10cmの正三角形の高さと面積を求めなさい。",
      .closing = {{"教科書P191 問3　をしなさい。", 7}},
  };
  equilateral_triangle_scene(c, scene);
}

void equilateral_q3_answer(Ctx& c) {
  static const EquilateralScene scene{
      .side = 4,
      .layout = EquilateralLayout::kAnswer,
      .heading = "問3 解答",
      .wait_after_answer = true,
      .closing = {{"正三角形の高さは、", 7}, {"1辺のﾀ!3ﾝ/2ﾀ倍", 5}},
  };
  equilateral_triangle_scene(c, scene);
}

void special_triangle_ratios(Ctx& c) {
  using cw::lesson::draw_arc;
  using cw::lesson::draw_sector;
  using cw::lesson::reveal_step;

  cw::lesson::clear_page(c);
  c.XI1 = 40;
  c.YI1 = 30;
  c.rt.set_draw_width(5);
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("<特別な角をもつ直角三角形の3辺の比>"));
  set_ratio_figure(c);
  draw_ratio_outlines(c);
  reveal_step(c);

  // The first triangle: its angles, its legs, its hypotenuse.
  draw_sector(c, angle_sector(kA1, kC1, kB1, -1, 50, "45°"));
  draw_sector(c, angle_sector(kC1, kA1, kB1, 1, 50, "45°"));
  reveal_step(c);
  draw_arc(c, side_length(kA1, kB1, "1"));
  draw_arc(c, side_length(kB1, kC1, "1"));
  reveal_step(c);
  draw_arc(c, side_length(kC1, kA1, "!2ﾝ"));
  reveal_step(c);

  // The second triangle.
  draw_sector(c, angle_sector(kB2, kA2, kThirdCorner, -1, 50, "60°"));
  draw_sector(c, angle_sector(kA2, kB2, kC2, 1, 70, "30°"));
  reveal_step(c);
  draw_arc(c, side_length(kA2, kB2, "2"));
  reveal_step(c);
  draw_arc(c, side_length(kB2, kC2, "1"));
  reveal_step(c);
  draw_arc(c, side_length(kC2, kA2, "!3ﾝ"));
  reveal_step(c);

  // Why: the theorem in each triangle, the first reason under the first figure.
  reveal_step(c, {{7, "下のような比になる理由を説明しよう。", 50}});
  c.XI1 = 40;
  c.YI1 = c.GY2;
  reveal_step(c, {{3, "AC^2=", 30}, {0, "1^2+1^2=1+1=", 0, true}, {3, "2", 0, true}});
  reveal_step(c, {{0, "AC>0 だから ", 50}, {3, "AC=!2ﾝ", 0, true}});
  c.XI1 = 600;
  c.YI1 = c.GY2;
  reveal_step(c, {{3, "AC^2=", 30}, {0, "2^2-1^2=4-1=", 0, true}, {3, "3", 0, true}});
  const Line last[] = {{0, "AC>0 だから ", 50}, {3, "AC=!3ﾝ", 0, true}};
  cw::lesson::write_lines(c, last);
}

}  // namespace belvane
