// The square pyramid OABCD and the scene of its height and volume.
#include "lessons/belvane/pyramid.h"

#include <array>

#include "courseware/core/prompts.h"
#include "courseware/lesson/figure_points.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::Line;
using cw::lesson::PointLabel;
using namespace pyramid;

namespace {

// The visible edges, solid, in drawing order.
constexpr std::array<std::array<int, 2>, 5> kVisibleEdges = {
    {{kO, kA}, {kO, kB}, {kO, kC}, {kA, kB}, {kB, kC}}};

// The edges at the hidden corner D, dotted along the edge itself (the label colour 3 is never
// seen: they have no label).
struct HiddenEdge {
  int from, to;
  double side;
};
constexpr std::array<HiddenEdge, 3> kHiddenEdges = {{{kD, kO, 1}, {kD, kA, -1}, {kD, kC, -1}}};

constexpr std::array<PointLabel, 5> kLetters = {{
    {kA, -20, -48, "A", 0},
    {kB, -24, 4, "B", 0},
    {kC, 8, -24, "C", 0},
    {kD, -36, -40, "D", 0},
    {kO, -16, -48, "O", 0},
}};

constexpr cw::lesson::Frame kFrame{748, 90, 14, 12, 35};

// Everything right of the text column: the figure's strip.
void clear_figure_strip(Ctx& c) {
  c.rt.fill_box(kFrame.x, 0, kFrame.x + 1760, 0 + 1800, 15);
}

void draw_h(Ctx& c) {
  cw::lesson::draw_label(c, {kH, -30, 8, "H", 3});
}

// The base's diagonals crossing at H, the right angle at B, the pyramid over them.
void draw_diagonal_figure(Ctx& c) {
  cw::lesson::draw_segment(c, kA, kC, 3);
  cw::lesson::draw_segment(c, kB, kD, 3);
  draw_h(c);
  cw::lesson::draw_mark(c, {kB, kA, kC, 30, 1});
  draw_square_pyramid(c);
}

// The triangle OHA shaded, the diagonals and the height OH, the right angle at H, the pyramid
// over them.
void draw_height_figure(Ctx& c) {
  using cw::lesson::point;
  c.rt.connect_fill({point(c, kO), point(c, kO), point(c, kH), point(c, kA), point(c, kO)}, 0, 11);
  cw::lesson::draw_segment(c, kA, kC, 3);
  cw::lesson::draw_segment(c, kB, kD, 3);
  cw::lesson::draw_segment(c, kO, kH, 3);
  draw_h(c);
  cw::lesson::draw_mark(c, {kH, kA, kO, 30, 1});
  draw_square_pyramid(c);
}

// The length of AH above its middle: dots laid on AH over the diagonal, the label in colour 7.
void draw_ah_label(Ctx& c, const PyramidRow& row) {
  cw::lesson::draw_arc(c, {kA, kH, 0, -1, 2, 3, 7, sj(row.ah_label)});
}

void open_scene(Ctx& c, const PyramidOpening& opening) {
  switch (opening.kind) {
    case PyramidOpening::Kind::kHeading:
      cw::lesson::clear_page(c);
      if (opening.pen_before_heading) c.rt.set_draw_width(5);
      c.XI1 = 36;
      c.YI1 = 30;
      cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj(opening.heading));
      break;
    case PyramidOpening::Kind::kHeaderCells:
      cw::lesson::clear_page(c);
      opening.draw(c);
      c.rt.set_draw_width(5);
      cw::lesson::reveal_step(c);
      break;
    case PyramidOpening::Kind::kAnswerFrame:
      opening.draw(c);
      break;
  }
}

}  // namespace

void draw_square_pyramid(Ctx& c) {
  c.rt.set_draw_width(3);
  cw::lesson::draw_arc(c, {kA, kO, 20, -1, 2, 3, 3, c.T_s_a(2) + sj("㎝")});
  cw::lesson::draw_arc(c, {kA, kB, 20, 1, 2, 3, 3, c.T_s_a(1) + sj("㎝")});
  c.rt.set_draw_width(5);
  for (const auto& e : kVisibleEdges) cw::lesson::draw_segment(c, e[0], e[1], 0);
  for (const HiddenEdge& e : kHiddenEdges)
    cw::lesson::draw_arc(c, {e.from, e.to, 0, e.side, 7, 0, 3, {}});
  c.CCC1 = 0;
  for (const PointLabel& l : kLetters) cw::lesson::draw_label(c, l);
}

void set_pyramid_points(Ctx& c, double apex_height) {
  cw::lesson::set_frame(c, kFrame);
  // Grid units, from A; H straight below the apex, on the level of A.
  const double ax = 1, ay = 2;
  cw::lesson::set_grid_points(c, {{kA, ax, ay},
                                  {kB, ax + 7, ay - 2.5},
                                  {kC, ax + 12, ay},
                                  {kD, ax + 5, ay + 2.5},
                                  {kO, ax + 6, ay + apex_height},
                                  {kH, ax + 6, ay}});
}

void square_pyramid_scene(Ctx& c, const PyramidRow& row) {
  using cw::lesson::reveal_step;
  open_scene(c, row.opening);

  // 1: the pyramid.
  set_pyramid_points(c, row.apex_height);
  c.T_s_a(1) = sj(row.base_edge);
  c.T_s_a(2) = sj(row.lateral_edge);
  draw_square_pyramid(c);
  reveal_step(c);

  // 2: H, where the diagonals cross.
  cw::lesson::write_lines(c, {{0, "正方形ABCDの対角線の交点をHとすると、", row.first_gap}});
  draw_diagonal_figure(c);
  reveal_step(c);

  // 3: OH is the height.
  cw::lesson::write_lines(c, {{3, "OH"}, {0, "が正四角錐の高さになる。", 0, true}});
  clear_figure_strip(c);
  draw_height_figure(c);
  reveal_step(c);

  // 4: back to the base: the right isosceles triangle ABC.
  clear_figure_strip(c);
  draw_diagonal_figure(c);
  cw::lesson::write_lines(
      c, {{7, row.lead_in}, {0, "△ABCは直角二等辺三角形だから、", 0, true}, {0, "AC="}});
  reveal_step(c);

  // 5, 6: AC, then AH as half of it.
  cw::lesson::reveal_step(c, row.ac_text);
  cw::lesson::write_lines(c, {{0, row.ah_working, 0, true}, {3, row.ah_value, 0, true}});
  draw_ah_label(c, row);
  reveal_step(c);

  // 7: the right triangle OAH again.
  clear_figure_strip(c);
  draw_height_figure(c);
  cw::lesson::write_lines(c, {{7, ""}, {0, " 直角三角形OAHにおいて", 0, true}});
  draw_ah_label(c, row);
  reveal_step(c);

  // 8-11: the height.
  reveal_step(c, {{0, row.pythagoras}});
  reveal_step(c, {{0, row.ah_squared, 0, true}});
  reveal_step(c, {{0, row.oh_squared_line}});
  cw::lesson::write_lines(
      c, {{0, "OH>0 だから、"}, {0, row.oh_root, 0, true}, {5, row.oh_value, 0, true}});
  if (row.volume_working.empty() && row.volume_value.empty()) return;
  reveal_step(c);

  // 12, 13: the volume.
  reveal_step(c, {{7, "(体積) "}});
  cw::lesson::write_lines(c, {{0, row.volume_working, 0, true}, {5, row.volume_value, 0, true}});
  if (row.closing.empty()) return;
  reveal_step(c);

  // 14: the closing line.
  cw::lesson::write_at(c, 44, c.YI1 + 60, 3, sj(row.closing));
}

}  // namespace belvane
