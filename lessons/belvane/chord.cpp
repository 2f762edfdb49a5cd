#include "lessons/belvane/chord.h"

#include <cmath>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::lesson::Line;

namespace {

// Figure points, by their index in X() and Y().
constexpr int kO = 1;
constexpr int kA = 2;
constexpr int kB = 3;
constexpr int kH = 4;

// The circle's radius in grid units: the same figure whatever the lengths.
constexpr double kRadiusUnits = 7;

// Where the figure stands: a frame of `columns` x `rows` units of 40 px from (660, 70), the
// centre O at a grid point, A and B on the circle in the given directions (degrees,
// counter-clockwise, y upwards).
struct FigureLayout {
  double columns, rows;
  double ox, oy;
  double a_degrees, b_degrees;
};
constexpr FigureLayout kExampleLayout{14, 9, 7, 7, 230, 310};
constexpr FigureLayout kAnswerLayout{12, 7, 6, 6, 225, -45};

const FigureLayout& layout_of(const ChordRow& row) {
  return row.figure == ChordFigure::kExample ? kExampleLayout : kAnswerLayout;
}

void set_figure(Ctx& c, const FigureLayout& f) {
  cw::lesson::set_frame(c, {.x = 660, .y = 70, .columns = f.columns, .rows = f.rows, .size = 40});
  cw::lesson::set_grid_points(c, {{kO, f.ox, f.oy}});

  c.R1 = sng(kRadiusUnits * c.SIZE);
  c.DHRA = sng(f.a_degrees * c.PI / 180);
  c.DHRB = sng(f.b_degrees * c.PI / 180);
  c.X_a(kA) = sng(c.X_a(kO) + double(c.R1) * std::cos(c.DHRA));
  c.Y_a(kA) = sng(c.Y_a(kO) - double(c.R1) * std::sin(c.DHRA));
  c.X_a(kB) = sng(c.X_a(kO) + double(c.R1) * std::cos(c.DHRB));
  c.Y_a(kB) = sng(c.Y_a(kO) - double(c.R1) * std::sin(c.DHRB));
  c.X_a(kH) = sng((double(c.X_a(kA)) + c.X_a(kB)) / 2);
  c.Y_a(kH) = sng((double(c.Y_a(kA)) + c.Y_a(kB)) / 2);
}

// A point's letter in colour 0, moved from the point by (dx, dy).
void letter(Ctx& c, int p, double dx, double dy, std::string_view text) {
  cw::lesson::draw_label(c, {p, dx, dy, text, 0});
}

// The arc on OH or AH, its label in colour 3: each side keeps its side of the segment in every
// instance.
void side_arc(Ctx& c, ChordSide side, std::string_view label, int dots, double step,
              double bulge = 20) {
  if (side == ChordSide::kOH)
    cw::lesson::draw_arc(c, {kO, kH, bulge, -1, step, dots, 3, sj(label)});
  else
    cw::lesson::draw_arc(c, {kA, kH, bulge, 1, step, dots, 3, sj(label)});
}

void radius_arc(Ctx& c, std::string_view label, int dots) {
  cw::lesson::draw_arc(c, {kO, kA, 20, 1, 5, dots, 3, sj(label)});
}

// `count` equal ticks across the segment from p to q.
void equal_ticks(Ctx& c, int p, int q, int count) {
  cw::lesson::draw_tick(c, p, q, 10, count);
}

// The lower half of the circle through A and B, its centre dot and the letter O.
void half_circle(Ctx& c) {
  c.rt.circle(c.X_a(kO), c.Y_a(kO), c.R1, 0, 0, 0.5, 1);
  cw::lesson::draw_dot(c, kO, 4, 0);
  letter(c, kO, -16, -46, "O");
}

void chord_letters(Ctx& c) {
  letter(c, kA, -40, 4, "A");
  letter(c, kB, 10, 4, "B");
}

void foot_of_perpendicular(Ctx& c) {
  cw::lesson::draw_segment(c, kO, kH, 0);
  letter(c, kH, -20, 8, "H");
}

// The example's figure, built up in four steps: first the chord, OA and the given distance OH as
// a dotted line only; then the perpendicular OH, OB with OA = OB, and the halves of the chord.
void example_opening(Ctx& c, const ChordRow& row) {
  half_circle(c);
  cw::lesson::draw_segment(c, kA, kB, 0);
  cw::lesson::draw_segment(c, kO, kA, 0);
  chord_letters(c);
  radius_arc(c, row.radius_text, 3);
  side_arc(c, row.given, row.given_text, 0, 5, 0);
  cw::lesson::draw_mark(c, {kH, kA, kO, 30, -1, 3});
  cw::lesson::reveal_step(c);

  cw::lesson::write_line(c, 0, sj("垂線OHをひくと、"), 50);
  foot_of_perpendicular(c);
  cw::lesson::reveal_step(c);

  cw::lesson::write_on(c, 0, sj("OA=OB だから"));
  cw::lesson::draw_segment(c, kO, kB, 0);
  equal_ticks(c, kO, kA, 2);
  equal_ticks(c, kO, kB, 2);
  cw::lesson::reveal_step(c);

  cw::lesson::write_line(c, 3, sj("AB=2AH、"), 50);
  equal_ticks(c, kA, kH, 1);
  equal_ticks(c, kH, kB, 1);
  cw::lesson::reveal_step(c);
}

// An answer's figure, whole in one step.
void answer_opening(Ctx& c, const ChordRow& row) {
  half_circle(c);
  cw::lesson::draw_segment(c, kA, kB, 0);
  cw::lesson::draw_segment(c, kO, kA, 0);
  cw::lesson::draw_segment(c, kO, kB, 0);
  chord_letters(c);
  radius_arc(c, row.radius_text, row.arc_colour);
  foot_of_perpendicular(c);
  side_arc(c, row.given, row.given_text, row.arc_colour, 8);
  cw::lesson::draw_mark(c, {kH, kO, kA, 30, 1});
  equal_ticks(c, kA, kH, 1);
  equal_ticks(c, kH, kB, 1);
  cw::lesson::reveal_step(c);
}

ChordSide sought_side(const ChordRow& row) {
  return row.given == ChordSide::kOH ? ChordSide::kAH : ChordSide::kOH;
}

}  // namespace

void open_with_heading(Ctx& c, const ChordHeading& heading) {
  cw::lesson::clear_page(c);
  if (heading.xi0) c.XI0 = sng(*heading.xi0);
  c.XI1 = sng(heading.xi1);
  c.YI1 = 30;
  cw::lesson::write_at(c, heading.x, c.YI1, 3, sj(heading.text));
}

void chord_scene(Ctx& c, const ChordRow& row, const ChordOpening& open) {
  open(c);
  set_figure(c, layout_of(row));
  c.rt.set_draw_width(5);

  const bool example = row.figure == ChordFigure::kExample;
  if (example)
    example_opening(c, row);
  else
    answer_opening(c, row);

  // The working: x for the sought side, the theorem for triangle OAH, x^2 and x.
  const ChordSide sought = sought_side(row);
  cw::lesson::write_lines(
      c, std::initializer_list<Line>{
             {0, sought == ChordSide::kAH ? "AH=xcm　とすると" : "OH=xcm　とすると", 50, example}});
  side_arc(c, sought, "xcm", row.arc_colour, 7);
  cw::lesson::reveal_step(c);
  cw::lesson::reveal_step(c, {{0, row.equation, 50}});
  cw::lesson::reveal_step(c, {{0, "x^2=", 60}});
  cw::lesson::reveal_step(c, {{0, row.difference, 0, true}});
  cw::lesson::reveal_step(c, {{0, "x>0 だから", 50}, {0, row.root_line, 60}});

  if (row.chord_value.empty()) {
    // The sought length is the answer.
    cw::lesson::write_lines(
        c, std::initializer_list<Line>{{3, row.value, 0, true}, {5, row.answer_line, 60}});
  } else {
    // The chord is twice AH.
    cw::lesson::reveal_step(c, {{3, row.value, 0, true}});
    cw::lesson::reveal_step(c, {{0, "したがって AB=", 60}});
    cw::lesson::reveal_step(
        c,
        {{0, row.double_text, 0, true}, {3, row.chord_value, 0, true}, {5, row.answer_line, 60}});
  }
  if (!row.reference.empty()) cw::lesson::write_at(c, 44, 590, 0, sj(row.reference));
}

}  // namespace belvane
