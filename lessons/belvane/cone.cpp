/*
 * Draws a side view of a cone from a few shared points. cone_frame_and_points fills X(), Y() for
 * points 1 to 4, and point 5 when given; every other routine here only reads those points, so it
 * must run first. The base outline is two dotted half-ellipses over the diameter from point 2 to
 * point 4. The remaining elements are segments, a right-angle mark and letters placed at offsets
 * from the points.
 */
#include "lessons/belvane/cone.h"

#include "courseware/lesson/figure_points.h"

namespace belvane {

using cw::lesson::draw_segment;

namespace {

// Half of the base ellipse's short axis, px.
constexpr double kBaseHalfAxis = 30;

// Half the base ellipse: side 1 or -1 picks the half, step sets the degrees between dots, and the
// arc has no label.
void base_half(cw::Ctx& c, double side, double step) {
  cw::lesson::draw_arc(c, {.from = cone::kLeft,
                           .to = cone::kRight,
                           .height = kBaseHalfAxis,
                           .side = side,
                           .step = step,
                           .dots = 0,
                           .label_colour = 3,
                           .label = {}});
}

}  // namespace

void cone_frame_and_points(cw::Ctx& c, const ConeLayout& layout) {
  cw::lesson::set_frame(c, layout.frame);
  c.rt.set_draw_width(5);
  // The base is at y = 1 and the apex is 4 units right of point 2. That gives point 2 = (1, 1),
  // the centre (5, 1) and point 4 = (9, 1), so the centre is the midpoint of the 8-unit diameter.
  const double left_x = 1, base_y = 1;
  const double apex_x = left_x + 4;
  const cw::lesson::GridPoint apex{cone::kApex, apex_x, base_y + layout.apex_height};
  const cw::lesson::GridPoint left{cone::kLeft, left_x, base_y};
  const cw::lesson::GridPoint centre{cone::kCentre, apex_x, base_y};
  const cw::lesson::GridPoint right{cone::kRight, apex_x + 4, base_y};
  // Point 5 is added only when the layout gives one; otherwise four points are converted.
  if (layout.point5)
    cw::lesson::set_grid_points(
        c, {apex, left, centre, right, {cone::kExtra, layout.point5->x, layout.point5->y}});
  else
    cw::lesson::set_grid_points(c, {apex, left, centre, right});
}

void cone_slant_edge(cw::Ctx& c, int end) {
  draw_segment(c, cone::kApex, end, 0);
}

void cone_slant_edges(cw::Ctx& c) {
  cone_slant_edge(c, cone::kLeft);
  cone_slant_edge(c, cone::kRight);
}

void cone_base_radius(cw::Ctx& c) {
  draw_segment(c, cone::kLeft, cone::kCentre, 0);
}

void cone_base_front(cw::Ctx& c) {
  base_half(c, 1, 1);
}

void cone_base_hidden(cw::Ctx& c, double step) {
  base_half(c, -1, step);
}

void cone_base_outline(cw::Ctx& c, double hidden_step) {
  cone_base_front(c);
  cone_base_hidden(c, hidden_step);
}

void cone_height_line(cw::Ctx& c) {
  draw_segment(c, cone::kApex, cone::kCentre, 0);
}

void cone_height_mark(cw::Ctx& c) {
  cw::lesson::draw_mark(
      c, {.vertex = cone::kCentre, .ray1 = cone::kLeft, .ray2 = cone::kApex, .size = 30, .iti = 0});
}

void cone_height(cw::Ctx& c) {
  cone_height_line(c);
  cone_height_mark(c);
}

void cone_letters(cw::Ctx& c, const ConeLetters& letters) {
  const cw::lesson::PointLabel labels[] = {{cone::kApex, -20, -48, letters.apex, 0},
                                           {cone::kLeft, -48, -24, letters.left, 0},
                                           {cone::kCentre, 8, -24, letters.centre, 0}};
  // An empty letter is skipped, so a scene can name only some of the points.
  for (const cw::lesson::PointLabel& l : labels)
    if (!l.text.empty()) cw::lesson::draw_label(c, l);
}

}  // namespace belvane
