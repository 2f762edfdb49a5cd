#include "lessons/belvane/equilateral.h"

#include <array>
#include <string>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "courseware/runtime/error.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::Text;
using cw::lesson::DimensionArc;

namespace {

// Figure points.
constexpr int kA = 1;  // the apex
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kD = 4;  // the foot of the altitude, the midpoint of BC

constexpr double kColumn = 40;  // XI0, the left edge of the text column

// What a step draws.
enum class Piece {
  kTriangle,    // the frame, the points and the triangle ABC with its letters
  kSideArc,     // the arc over AB with the side's length
  kHalfSide,    // the arc over BD with half the side, a tick on each half of BC, the dot and "D"
  kAltitude,    // the line AD
  kRightAngle,  // the mark in the angle ADB
  kHeightArc,   // the arc over AD labelled "hcm"
  kText,        // a text of the working
};

// Where a text stands.
enum class At {
  kNone,        // not drawn in this layout
  kFigure,      // a figure piece
  kSameLine,    // (XI2, YI1)
  kMargin,      // (XI1, YI1 + gap)
  kColumn,      // (XI0, YI1 + gap)
  kSubheading,  // (XI1 - 72, YI1 + gap): its leading blanks bring it onto the page
};

struct Place {
  At at;
  double gap = 0;
};

enum class Wait { kNo, kYes, kAsRecord };

struct Step {
  Piece piece;
  Place example, answer;
  Wait wait_example, wait_answer;
  int colour = 0;
  Text EquilateralTexts::*text = nullptr;  // an instance's text, or
  std::string_view fixed = {};             // a text every instance shares
};

constexpr Place kFig{At::kFigure};
constexpr Place kSame{At::kSameLine};
constexpr Place kNotShown{At::kNone};
constexpr Wait kNo = Wait::kNo;
constexpr Wait kYes = Wait::kYes;

using T = EquilateralTexts;

// The reveal steps after the heading, with the place of each text and the key wait after it in
// each layout.
const std::array<Step, 20>& steps() {
  static const std::array<Step, 20> table = {{
      {Piece::kTriangle, kFig, kFig, kNo, kNo},
      {Piece::kSideArc, kFig, kFig, kYes, kNo},
      {Piece::kHalfSide, kFig, kFig, kYes, kNo},
      {Piece::kAltitude, kFig, kFig, kYes, kNo},
      {Piece::kRightAngle, kFig, kFig, kYes, kYes},
      {Piece::kText, {At::kSubheading, 60}, kNotShown, kNo, kNo, 3, nullptr, "      <解答>"},
      {Piece::kText, {At::kMargin, 50}, {At::kMargin, 50}, kNo, kNo, 0, nullptr, "AD=hcmとすると "},
      {Piece::kHeightArc, kFig, kFig, kYes, kYes},
      {Piece::kText, kSame, kSame, kNo, kNo, 3, &T::side_square},
      {Piece::kText, kSame, kSame, kYes, kYes, 3, &T::sum_of_squares},
      {Piece::kText, {At::kMargin, 60}, {At::kMargin, 60}, kYes, kNo, 0, nullptr, "h^2="},
      {Piece::kText, kSame, kSame, kYes, kYes, 0, &T::difference},
      {Piece::kText, {At::kMargin, 50}, {At::kMargin, 50}, kYes, kNo, 0, nullptr, "h>0 だから"},
      {Piece::kText, {At::kMargin, 60}, {At::kMargin, 60}, kYes, kNo, 0, &T::root},
      {Piece::kText, kSame, kSame, kYes, kYes, 3, &T::height},
      {Piece::kText, kSame, kNotShown, kYes, kNo, 5, &T::height_answer},
      {Piece::kText, {At::kColumn, 50}, {At::kColumn, 80}, kNo, kNo, 3, nullptr, "面積は、"},
      {Piece::kText, {At::kMargin, 80}, kSame, kYes, kNo, 0, &T::area_formula},
      {Piece::kText, kSame, kSame, kYes, kYes, 3, &T::area},
      {Piece::kText, kSame, {At::kColumn, 60}, kYes, Wait::kAsRecord, 5, &T::final_answer},
  }};
  return table;
}

// Where the first closing text stands, below the last line of the working.
constexpr double kClosingGapExample = 70;
constexpr double kClosingGapAnswer = 110;

Text whole(int n) {
  return std::to_string(n);
}

// A coefficient before a root: nothing for 1.
Text coefficient(int n) {
  return n == 1 ? Text() : whole(n);
}

void set_figure(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 792, .y = 90, .columns = 8, .rows = 8, .size = 50});
  // The apex stands 3 units right of B and 3√3 units above it; C and D on B's level.
  const float apex_height = cw::sng(3 * cw::sqr(3));
  const double bx = 1, by = 1;
  cw::lesson::set_grid_points(
      c, {{kA, bx + 3, by + apex_height}, {kB, bx, by}, {kC, bx + 6, by}, {kD, bx + 3, by}});
  cw::lesson::draw_outline(c, {kA, kB, kC}, "A");
}

// The arcs all stand 20 px high with a dot every 5 degrees, dots in colour 3.
DimensionArc length_arc(int from, int to, double side, int label_colour, const Text& label) {
  return {.from = from,
          .to = to,
          .height = 20,
          .side = side,
          .step = 5,
          .dots = 3,
          .label_colour = label_colour,
          .label = label};
}

void draw_piece(Ctx& c, Piece piece, const EquilateralTexts& texts) {
  switch (piece) {
    case Piece::kTriangle:
      set_figure(c);
      break;
    case Piece::kSideArc:
      cw::lesson::draw_arc(c, length_arc(kA, kB, 1, 0, texts.side_label));
      break;
    case Piece::kHalfSide: {
      cw::lesson::draw_arc(c, length_arc(kB, kD, 1, 0, texts.half_side_label));
      cw::lesson::draw_tick(c, kB, kD);
      cw::lesson::draw_tick(c, kD, kC);
      cw::lesson::draw_dot(c, kD, 5, 0);
      cw::lesson::draw_label(c, {kD, -20, 4, "D", 0});
      break;
    }
    case Piece::kAltitude:
      c.rt.line(c.X_a(kA), c.Y_a(kA), c.X_a(kD), c.Y_a(kD), 0);
      break;
    case Piece::kRightAngle:
      cw::lesson::draw_mark(c, {.vertex = kD, .ray1 = kA, .ray2 = kB, .size = 40, .iti = 1});
      break;
    case Piece::kHeightArc:
      cw::lesson::draw_arc(c, length_arc(kA, kD, -1, 3, sj("hcm")));
      break;
    case Piece::kText:
      break;
  }
}

void write_placed(Ctx& c, const Place& place, int colour, const Text& text) {
  switch (place.at) {
    case At::kSameLine:
      cw::lesson::write_on(c, colour, text);
      break;
    case At::kMargin:
      cw::lesson::write_at(c, c.XI1, c.YI1 + place.gap, colour, text);
      break;
    case At::kColumn:
      cw::lesson::write_at(c, c.XI0, c.YI1 + place.gap, colour, text);
      break;
    case At::kSubheading:
      cw::lesson::write_at(c, c.XI1 - 72, c.YI1 + place.gap, colour, text);
      break;
    case At::kNone:
    case At::kFigure:
      break;
  }
}

}  // namespace

EquilateralTexts equilateral_texts(int side, EquilateralLayout layout) {
  if (side < 2 || side % 2 != 0) cw::raise_error(cw::kIllegalFunctionCall);
  const int half = side / 2;
  // h² = s² - (s/2)² = 3 (s/2)², so h = (s/2)√3 and the area ½ s h = (s/2)² √3.
  const Text root3 = sj("!3ﾝ");
  EquilateralTexts t;
  t.side_label = whole(side) + "cm";
  t.half_side_label = whole(half) + "cm";
  t.side_square = whole(side) + "^2=";
  t.sum_of_squares = whole(half) + "^2+h^2";
  t.difference = whole(side) + "^2-" + whole(half) + "^2=" + whole(side * side) + "-" +
                 whole(half * half) + "=" + whole(3 * half * half);
  t.root = "h=!" + whole(3 * half * half) + sj("ﾝ=");
  t.height = coefficient(half) + root3;
  t.area_formula = sj("ﾀ1/2ﾀ*") + whole(side) + "*" + t.height + "=";
  t.area = coefficient(half * half) + root3;
  if (layout == EquilateralLayout::kExample) {
    t.height_answer = sj("  高さ ") + t.height + "cm";
    t.final_answer = sj("  面積 ") + t.area + "cm^2";
  } else {
    t.final_answer = sj("  答 高さ ") + t.height + sj("cm  面積 ") + t.area + "cm^2";
  }
  return t;
}

void equilateral_triangle_scene(Ctx& c, const EquilateralScene& scene) {
  const bool example = scene.layout == EquilateralLayout::kExample;
  const EquilateralTexts texts = equilateral_texts(scene.side, scene.layout);

  c.XI0 = kColumn;
  c.XI1 = cw::sng(kColumn + scene.indent);
  c.YI1 = 30;
  if (!scene.opening) cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);
  if (scene.opening)
    scene.opening(c);
  else
    cw::lesson::write_at(c, c.XI0, c.YI1, 3, sj(scene.heading));

  for (const Step& step : steps()) {
    const Place& place = example ? step.example : step.answer;
    if (place.at == At::kNone) continue;
    if (step.piece == Piece::kText)
      write_placed(c, place, step.colour, step.text ? texts.*step.text : sj(step.fixed));
    else
      draw_piece(c, step.piece, texts);
    const Wait wait = example ? step.wait_example : step.wait_answer;
    if (wait == Wait::kYes || (wait == Wait::kAsRecord && scene.wait_after_answer))
      cw::lesson::reveal_step(c);
  }

  for (size_t i = 0; i < scene.closing.size() && i < 2; ++i) {
    const ClosingText& closing = scene.closing[i];
    const Place place =
        i == 0 ? Place{At::kColumn, example ? kClosingGapExample : kClosingGapAnswer} : kSame;
    write_placed(c, place, closing.colour, sj(closing.text));
  }
}

}  // namespace belvane
