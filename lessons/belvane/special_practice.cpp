// Belvane's item 2, choice 4: find x in the special right triangles. Four kinds of problem, each
// on a random whole length T from 1 to 9 and each repeated until the learner enters 1: the
// proportion between the sides, the triangle's ratio, cross-multiplying, rationalising the
// denominator and the value of x.
#include "lessons/belvane/special_practice.h"

#include <array>

#include "courseware/core/fractions.h"
#include "courseware/core/prompts.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::Text;
using cw::lesson::DimensionArc;
using cw::lesson::ProblemArea;

namespace {

// Figure points: the triangle's vertices and the place of the problem label.
constexpr int kP1 = 1;
constexpr int kP2 = 2;
constexpr int kP3 = 3;
constexpr int kLabel = 5;

// Where a side's length arc stands and what it says.
enum class Label { kGiven, kAsked };
struct SideArc {
  int from, to;
  double side;  // HOUKOU
  double step;  // HABA
  Label label;
};

// A label of the ratio beside the middle of a side (on a dotted line drawn on the side itself).
struct RatioLabel {
  int from, to;
  const char* text;
};

struct PracticeType {
  ProblemArea area;
  int divisor;        // k, x = (T/k) times the root; 0 in type 1, x = T√2
  double frame_x;     // GGX
  double columns;     // YOKO
  bool thirty_sixty;  // the 30-60-90 triangle, else the 45-45-90 one
  cw::lesson::RightAngleMark mark;
  cw::lesson::AngleSector angle;
  std::array<SideArc, 2> arcs;
  const char* problem_label;
  double margin;                           // XI1 of the working
  std::array<RatioLabel, 2> ratio_labels;  // on the figure; none when `from` is 0
  double ratio_side;                       // HOUKOU of the ratio labels
  const char* ratio;
};

constexpr ProblemArea kNarrowLeft{0, 80, 600, 1800};

// The right-angle mark: 25 px in colour 5, rays exchanged.
cw::lesson::RightAngleMark mark(int vertex, int ray1, int ray2) {
  return {.vertex = vertex, .ray1 = ray1, .ray2 = ray2, .size = 25, .iti = -1};
}

// The angle shown: a sector filled in colour 9 with its text in colour 3.
cw::lesson::AngleSector angle(int vertex, int ray1, int ray2, double iti, double radius,
                              const char* text) {
  return {.vertex = vertex,
          .ray1 = ray1,
          .ray2 = ray2,
          .iti = iti,
          .radius = radius,
          .fill = 9,
          .label_colour = 3,
          .label = sj(text)};
}

// The four types, in the order they are set.
const std::array<PracticeType, 4>& practice_types() {
  using enum Label;
  // clang-format off
  static const std::array<PracticeType, 4> types = {{
      {ProblemArea::kLeftHalf, 0, 72, 10, false, mark(kP2, kP1, kP3),
       angle(kP3, kP2, kP1, -1, 50, "45°"),
       {{{kP1, kP2, 1, 5, kGiven}, {kP3, kP1, 1, 9, kAsked}}}, "(1)", 72,
       {{{kP1, kP2, "1"}, {kP3, kP1, "!2ﾝ"}}}, -1, "1:!2ﾝ"},
      {ProblemArea::kRightHalf, 2, 650, 10, false, mark(kP2, kP1, kP3),
       angle(kP3, kP2, kP1, -1, 50, "45°"),
       {{{kP1, kP2, 1, 5, kAsked}, {kP3, kP1, 1, 9, kGiven}}}, "(2)", 750,
       {}, 0, "1:!2ﾝ"},
      {kNarrowLeft, 3, 72, 9, true, mark(kP3, kP1, kP2),
       angle(kP1, kP2, kP3, 1, 50, "60°"),
       {{{kP1, kP3, -1, 9, kAsked}, {kP2, kP3, 1, 7, kGiven}}}, "(3)", 72,
       {{{kP1, kP3, "1"}, {kP3, kP2, "!3ﾝ"}}}, 1, "1:!3ﾝ"},
      {ProblemArea::kRightHalf, 2, 650, 10, true, mark(kP3, kP1, kP2),
       angle(kP2, kP3, kP1, 1, 70, "30°"),
       {{{kP2, kP3, 1, 5, kAsked}, {kP1, kP2, 1, 9, kGiven}}}, "(4)", 750,
       {}, 0, "2:!3ﾝ"},
  }};
  // clang-format on
  return types;
}

// T(1) from 1 to 9 and the texts of the problem: T$(1); in types 2-4 the coefficient A2$ = T/k,
// reduced ("" for 1); in types 1 and 4 T$(11), the factor T before a root ("" for 1).
void draw_problem_numbers(Ctx& c, int number, const PracticeType& type) {
  c.T_a(1) = cw::sng(cw::fint(c.rt.rnd() * 9 + 1));
  if (type.divisor != 0) {
    c.DS = c.T_a(1);
    c.DB = cw::sng(type.divisor);
    cw::format_fraction(c);
  }
  cw::numbers_to_strings(c);
  if (type.divisor != 0 && c.T_a(1) == type.divisor) c.A2_s.clear();
  if (number == 1 || number == 4) c.T_s_a(11) = c.T_a(1) == 1 ? Text() : c.T_s_a(1);
}

void draw_practice_figure(Ctx& c, const PracticeType& type) {
  cw::lesson::set_frame(
      c, {.x = type.frame_x, .y = 90, .columns = type.columns, .rows = 4, .size = 50});
  c.rt.set_draw_width(5);
  if (type.thirty_sixty) {
    const float base = cw::sng(3 * cw::sqr(3));
    cw::lesson::set_grid_points(c, {{kP1, 7, 4}, {kP2, 7 - base, 1}, {kP3, 7, 1}, {kLabel, 0, 4}});
  } else {
    cw::lesson::set_grid_points(c, {{kP1, 4, 4}, {kP2, 4, 0}, {kP3, 8, 0}, {kLabel, 0, 4}});
  }
  cw::lesson::draw_outline(c, {kP1, kP2, kP3}, "");
  cw::lesson::draw_mark(c, type.mark);
  cw::lesson::draw_sector(c, type.angle);
  for (const SideArc& arc : type.arcs) {
    const Text label = arc.label == Label::kGiven ? c.T_s_a(1) + "cm" : Text(sj("xcm"));
    cw::lesson::draw_arc(c, {.from = arc.from,
                             .to = arc.to,
                             .height = 20,
                             .side = arc.side,
                             .step = arc.step,
                             .dots = 3,
                             .label_colour = 0,
                             .label = label});
  }
  cw::lesson::draw_text(c, c.X_a(kLabel), c.Y_a(kLabel), 0, sj(type.problem_label));
}

// The ratio beside the sides, in colour 7; false when the type shows none.
bool draw_ratio_labels(Ctx& c, const PracticeType& type) {
  if (type.ratio_labels[0].from == 0) return false;
  for (const RatioLabel& r : type.ratio_labels)
    cw::lesson::draw_arc(c, {.from = r.from,
                             .to = r.to,
                             .height = 0,
                             .side = type.ratio_side,
                             .step = 30,
                             .dots = 0,
                             .label_colour = 7,
                             .label = sj(r.text)});
  return true;
}

}  // namespace

PracticeWorking special_practice_working(const Ctx& c, int number) {
  const Text& t = c.T_s_a(1);
  // The triangle's root: √2 in types 1 and 2, √3 in types 3 and 4.
  const Text digit = number <= 2 ? "2" : "3";
  const Text root = "!" + digit + sj("ﾝ");
  PracticeWorking w;
  if (number == 1 || number == 4) {
    // T : x = 1 : √2 or 2 : √3, x on the right: x is T√2, or T√3 over 2.
    w.proportion = t + ":x=";
    if (number == 4) w.equation = "2x=" + c.T_s_a(11) + root;
    w.x_line = "x=";
    w.value = (number == 1 ? c.T_s_a(11) : c.A2_s) + root;
  } else {
    // x : T = 1 : √2 or 1 : √3: x is T over the root, rationalised.
    w.proportion = "x:" + t + "=";
    w.equation = root + "x=" + t;
    w.x_line = sj("x=ﾀ") + t + "/" + root + sj("ﾀ=ﾀ") + t + "*" + root + "/" + digit + sj("ﾀ=");
    w.value = c.A2_s + root;
  }
  return w;
}

void special_practice_problem(Ctx& c, int number) {
  using cw::lesson::reveal_step;
  using cw::lesson::write_line;
  using cw::lesson::write_on;
  const PracticeType& type = practice_types().at(static_cast<size_t>(number - 1));

  draw_problem_numbers(c, number, type);
  draw_practice_figure(c, type);
  c.XI1 = cw::sng(type.margin);
  c.YI1 = c.GY2;
  reveal_step(c);

  const PracticeWorking w = special_practice_working(c, number);
  write_line(c, 0, w.proportion);
  reveal_step(c);
  if (draw_ratio_labels(c, type)) reveal_step(c);
  write_on(c, 0, sj(type.ratio));
  reveal_step(c);
  if (!w.equation.empty()) {
    write_line(c, 0, w.equation);
    reveal_step(c);
  }
  write_line(c, 0, w.x_line);
  reveal_step(c);
  write_on(c, 5, w.value);
}

void special_triangle_practice(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1, c.YI1, 0, sj("問　xの値を求めなさい。"));
  for (int number = 1; number <= 4; ++number) {
    cw::lesson::practice_loop(c, practice_types().at(static_cast<size_t>(number - 1)).area,
                              [number](Ctx& ctx) { special_practice_problem(ctx, number); });
  }
  cw::lesson::write_at(c, 44, 590, 7, sj("教科書P192 問4,問5　をしなさい。"));
}

}  // namespace belvane
