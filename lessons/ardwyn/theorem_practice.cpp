// Ardwyn's item 2, the practice: four problem types on the sides of a right triangle with random
// numbers, each repeated until the learner enters 1, then the closing line.
//
// Types (1) and (3) work in the left half of the page with the 3-4-5 and 5-12-13 families and a
// no-repeat pick; types (2) and (4) in the right half with small whole sides and a square root,
// simplified where it simplifies, as the answer.
#include <utility>
#include <vector>

#include "courseware/core/prompts.h"
#include "courseware/formula/surds.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/random_draw.h"
#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::Text;
using cw::lesson::ProblemArea;
namespace colour = cw::lesson::colour;

namespace {

// One half of the page: its erase box, its figure frame's left edge, the type label's grid x and
// the left margin of the worked rows.
struct Half {
  ProblemArea area;
  double frame_left;
  double label_x;
  double margin;
};
constexpr Half kLeft{ProblemArea::kLeftHalf, 72, 0, 72};
constexpr Half kRight{ProblemArea::kRightHalf, 650, 1.5, 750};

// The figure's points: 1 the top of the vertical leg, 2 the left end of the horizontal leg, 3 the
// right angle, 5 the type label.
constexpr int kTop = 1, kLeftEnd = 2, kRightAngle = 3, kLabel = 5;

// One turn as the learner sees it: the figure of legs v (vertical) and h (horizontal) with its
// side labels and type label, then the worked rows (a key wait after each of the first two), the
// answer in colour 5 right after the last row.
struct Turn {
  const Half& half;
  double v, h;
  Text hypotenuse, horizontal, vertical;  // side labels (markup)
  const char* label;                      // "(1)" ...
  std::vector<Text> rows;
  Text answer;
};

void draw_practice_figure(Ctx& c, const Turn& t) {
  cw::lesson::set_frame(c, {t.half.frame_left, 90, 10, 4, 50});
  c.rt.set_draw_width(5);
  cw::lesson::set_grid_points(c, {{kTop, 9, 4},
                                  {kLeftEnd, 9 - 3 * cw::divide(t.h, t.v), 1},
                                  {kRightAngle, 9, 1},
                                  {kLabel, t.half.label_x, 4}});
  cw::lesson::draw_outline(c, {kTop, kLeftEnd, kRightAngle}, "");
  cw::lesson::draw_mark(c, {kRightAngle, kTop, kLeftEnd, 25, -1});
  cw::lesson::draw_arc(c, {kTop, kLeftEnd, 20, 1, 5, 3, 0, t.hypotenuse});
  cw::lesson::draw_arc(c, {kLeftEnd, kRightAngle, 20, 1, 8, 3, 0, t.horizontal});
  cw::lesson::draw_arc(c, {kRightAngle, kTop, 20, 1, 9, 3, 0, t.vertical});
  cw::lesson::draw_text(c, c.X_a(kLabel), c.Y_a(kLabel), colour::kBody, sj(t.label));
}

void show_turn(Ctx& c, const Turn& t) {
  draw_practice_figure(c, t);
  cw::lesson::reveal_step(c);
  c.XI1 = sng(t.half.margin);
  c.YI1 = c.GY2;
  for (size_t i = 0; i < t.rows.size(); ++i) {
    cw::lesson::write_line(c, colour::kBody, t.rows[i]);
    if (i < 2) cw::lesson::reveal_step(c);
  }
  cw::lesson::write_on(c, colour::kAnswer, t.answer);
}

// T(1), T(2), T(3): the legs and hypotenuse of the triple of pick P1 (1 to 3: 3-4-5, 4 and 5:
// 5-12-13), scaled by its factor, which P1 then holds.
void scaled_triple(Ctx& c) {
  pick_no_repeat(c);
  if (c.P1 > 3) {
    c.T_a(1) = 5;
    c.T_a(2) = 12;
    c.T_a(3) = 13;
    c.P1 = sng(c.P1 - 3.0);
  } else {
    c.T_a(1) = 3;
    c.T_a(2) = 4;
    c.T_a(3) = 5;
  }
  for (int k = 1; k <= 3; ++k) c.T_a(k) = sng(static_cast<double>(c.T_a(k)) * c.P1);
}

double squared(float v) {
  return static_cast<double>(v) * v;
}

}  // namespace

void simplify_practice_root(Ctx& c) {
  c.R1B = c.F_a(6);
  cw::simplify_square_root(c);
  c.F_a(7) = c.R1A;
  c.F_a(8) = c.R1B;
  cw::numbers_to_strings(c);
  if (c.F_a(7) == 1) c.F_s_a(7).clear();
  if (c.F_a(8) == 1)
    c.F_s_a(8).clear();
  else
    c.F_s_a(8) = sj("!") + c.F_s_a(8);
}

Text practice_root_answer(const Ctx& c) {
  if (c.F_a(6) == c.F_a(8)) return sj("!") + c.F_s_a(6) + sj("ﾝ");
  return sj("!") + c.F_s_a(6) + sj("ﾝ=") + c.F_s_a(7) + c.F_s_a(8) + sj("ﾝ");
}

void pick_no_repeat(Ctx& c) {
  c.P1 = sng(cw::lesson::random_whole(c, 5, 1));
  if (c.P1 == c.FMAESU && c.P1 > 1)
    c.P1 = 1;
  else if (c.P1 == c.FMAESU)
    c.P1 = 2;
  c.FMAESU = c.P1;
}

void practice_hypotenuse_whole(Ctx& c) {
  scaled_triple(c);
  c.T_a(4) = sng(squared(c.T_a(1)));
  c.T_a(5) = sng(squared(c.T_a(2)));
  c.T_a(6) = sng(static_cast<double>(c.T_a(4)) + c.T_a(5));
  cw::numbers_to_strings(c);
  const auto& T = c.T_s_a;
  show_turn(c, {kLeft,
                c.T_a(1),
                c.T_a(2),
                sj("xcm"),
                T(2) + sj("cm"),
                T(1) + sj("cm"),
                "(1)",
                {sj("x^2=") + T(1) + sj("^2+") + T(2) + sj("^2"),
                 sj("  =") + T(4) + sj("+") + T(5) + sj("=") + T(6),
                 sj("x>0 だから x=!") + T(6) + sj("ﾝ=")},
                T(3)});
}

void practice_hypotenuse_root(Ctx& c) {
  c.F_a(1) = sng(cw::lesson::random_whole(c, 4, 2));
  c.F_a(2) = sng(cw::lesson::random_whole(c, 4, 4));
  if (c.F_a(1) == 2 && c.F_a(2) == 7) c.F_a(2) = 5;
  if (c.F_a(1) > c.F_a(2)) std::swap(c.F_a(1), c.F_a(2));
  c.F_a(4) = sng(squared(c.F_a(1)));
  c.F_a(5) = sng(squared(c.F_a(2)));
  c.F_a(6) = sng(static_cast<double>(c.F_a(4)) + c.F_a(5));
  simplify_practice_root(c);
  const auto& F = c.F_s_a;
  show_turn(c, {kRight,
                c.F_a(1),
                c.F_a(2),
                sj("xcm"),
                F(2) + sj("cm"),
                F(1) + sj("cm"),
                "(2)",
                {sj("x^2=") + F(1) + sj("^2+") + F(2) + sj("^2"),
                 sj("  =") + F(4) + sj("+") + F(5) + sj("=") + F(6), sj("x>0 だから "), sj("x=")},
                practice_root_answer(c)});
}

void practice_leg_whole(Ctx& c) {
  scaled_triple(c);
  c.T_a(4) = sng(squared(c.T_a(3)));
  c.T_a(5) = sng(squared(c.T_a(2)));
  c.T_a(6) = sng(static_cast<double>(c.T_a(4)) - c.T_a(5));
  cw::numbers_to_strings(c);
  const auto& T = c.T_s_a;
  show_turn(c, {kLeft,
                c.T_a(1),
                c.T_a(2),
                T(3) + sj("cm"),
                T(2) + sj("cm"),
                sj("xcm"),
                "(3)",
                {T(3) + sj("^2=x^2+") + T(2) + sj("^2"),
                 sj("x^2=") + T(4) + sj("-") + T(5) + sj("=") + T(6),
                 sj("x>0 だから x=!") + T(6) + sj("ﾝ=")},
                T(1)});
}

void practice_leg_root(Ctx& c) {
  c.F_a(3) = sng(cw::lesson::random_whole(c, 5, 5));
  c.F_a(2) = sng(cw::lesson::random_whole(c, 3, 1));
  c.F_a(2) = sng(static_cast<double>(c.F_a(3)) - c.F_a(2));
  c.F_a(4) = sng(squared(c.F_a(3)));
  c.F_a(5) = sng(squared(c.F_a(2)));
  c.F_a(6) = sng(static_cast<double>(c.F_a(4)) - c.F_a(5));
  c.F_a(1) = sng(cw::sqr(c.F_a(6)));
  simplify_practice_root(c);
  const auto& F = c.F_s_a;
  show_turn(c, {kRight,
                c.F_a(1),
                c.F_a(2),
                F(3) + sj("cm"),
                F(2) + sj("cm"),
                sj("xcm"),
                "(4)",
                {F(3) + sj("^2=x^2+") + F(2) + sj("^2"),
                 sj("x^2=") + F(4) + sj("-") + F(5) + sj("=") + F(6), sj("x>0 だから "), sj("x=")},
                practice_root_answer(c)});
}

void theorem_practice_scene(Ctx& c) {
  cw::lesson::scene(c, {"問　xの値を求めなさい。", colour::kBody}, 72);
  cw::lesson::practice_loop(c, kLeft.area, practice_hypotenuse_whole);
  cw::lesson::practice_loop(c, kRight.area, practice_hypotenuse_root);
  cw::lesson::practice_loop(c, kLeft.area, practice_leg_whole);
  cw::lesson::practice_loop(c, kRight.area, practice_leg_root);
  cw::lesson::write_at(c, 44, 590, colour::kTextbook, sj("教科書P184 問1,問2　をしなさい。"));
}

}  // namespace ardwyn
