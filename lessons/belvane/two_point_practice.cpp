// Belvane's practice on the distance between two points: A and B in opposite quadrants (II and
// IV) with random coordinates, the right triangle whose legs run along the grid, and AB worked out
// from the two coordinate differences as a simplified square root.
#include <cmath>

#include "courseware/core/prompts.h"
#include "courseware/figures/angles.h"
#include "courseware/formula/surds.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/belvane.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using cw::Text;

namespace {

// The three points in plane units at 1, 2, 3 (A, B, C) and in px at 11, 12, 13.
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kPixels = 10;

// What differs between the two cases. In case 1 A lies in quadrant II and B in quadrant IV; in
// case 2 the other way round. C, the corner in quadrant III, takes its x from `c_x_of` and its y
// from the other point.
struct PracticeCase {
  int c_x_of;
  double label_iti;             // of the letter C, so that it lands outside the right angle
  const char* horizontal_name;  // the leg along the x axis
  int horizontal_from;          // its arc runs from this point to C
  const char* vertical_name;    // the leg along the y axis
  int vertical_from;
  double hypotenuse_side;  // HOUKOU of the arc over AB
  bool exchange;           // the coordinates' texts change places before the leg texts
};
constexpr PracticeCase kCases[] = {
    {.c_x_of = kA,
     .label_iti = 1,
     .horizontal_name = "BC",
     .horizontal_from = kB,
     .vertical_name = "AC",
     .vertical_from = kA,
     .hypotenuse_side = -1,
     .exchange = false},
    {.c_x_of = kB,
     .label_iti = -1,
     .horizontal_name = "AC",
     .horizontal_from = kA,
     .vertical_name = "BC",
     .vertical_from = kB,
     .hypotenuse_side = 1,
     .exchange = true},
};

// A whole number drawn uniformly from `lowest` to lowest + count - 1.
float draw(Ctx& c, double count, double lowest) {
  return sng(cw::fint(c.rt.rnd() * count + lowest));
}

// A leg or the hypotenuse: dots in colour 0, the label in 5.
void practice_arc(Ctx& c, int from, int to, double side, const Text& label) {
  cw::lesson::draw_arc(c, {kPixels + from, kPixels + to, 20, side, 5, 0, 5, label});
}

void draw_problem_numbers(Ctx& c) {
  c.T_a(1) = draw(c, 4, 2);
  c.F_a(1) = draw(c, 5, 1);
  c.T_a(2) = draw(c, 5, 1);
  c.F_a(2) = draw(c, 4, 2);
  c.P = draw(c, 2, 1);
  if (c.P == 1) {
    c.T_a(1) = -c.T_a(1);
    c.F_a(2) = -c.F_a(2);
  } else {
    c.F_a(1) = -c.F_a(1);
    c.T_a(2) = -c.T_a(2);
  }
  c.T_a(4) = sng(std::fabs(double(c.T_a(2)) - c.T_a(1)));
  c.T_a(5) = sng(std::fabs(double(c.F_a(1)) - c.F_a(2)));
  c.T_a(6) = sng(double(c.T_a(4)) * c.T_a(4));
  c.T_a(7) = sng(double(c.T_a(5)) * c.T_a(5));
  c.T_a(8) = sng(double(c.T_a(6)) + c.T_a(7));
  c.R1B = c.T_a(8);
  cw::simplify_square_root(c);
  c.RAB_s_a(1) = c.RAB_s;
  c.RABM_s_a(1) = c.RABM_s;
  cw::numbers_to_strings(c);
}

}  // namespace

void two_point_distance_practice(Ctx& c) {
  cw::lesson::practice_loop(c, cw::lesson::ProblemArea::kWholePage, two_point_distance_problem);
  cw::lesson::draw_text(c, 44, 590, cw::lesson::colour::kTextbook,
                        sj("教科書P184 問8　をしなさい。"));
}

void two_point_distance_problem(Ctx& c) {
  draw_problem_numbers(c);
  const PracticeCase& pc = kCases[c.P == 1 ? 0 : 1];
  c.X_a(kA) = c.T_a(1);
  c.Y_a(kA) = c.F_a(1);
  c.X_a(kB) = c.T_a(2);
  c.Y_a(kB) = c.F_a(2);
  const int c_y_of = pc.c_x_of == kA ? kB : kA;
  c.X_a(kC) = c.X_a(pc.c_x_of);
  c.Y_a(kC) = c.Y_a(c_y_of);

  // The question, the plane and the two points.
  cw::lesson::draw_plane(
      c, {.x_from = -6, .x_to = 6, .y_from = -6, .y_to = 6, .left = 748, .top = 120, .unit = 40});
  cw::lesson::plot_point(c, {c.X_a(kA), c.Y_a(kA), "A", 10, -10});
  cw::lesson::plot_point(c, {c.X_a(kB), c.Y_a(kB), "B", 10, -10});
  c.rt.set_draw_width(5);
  for (int k = kA; k <= kC; ++k) cw::lesson::to_pixels(c, k, kPixels + k);
  c.XI1 = 72;
  c.YI1 = 30;
  cw::lesson::write_at(c, 72, 30, cw::lesson::colour::kBody,
                       sj("問　２点A(") + c.T_s_a(1) + "," + c.F_s_a(1) + sj(")、B(") + c.T_s_a(2) +
                           "," + c.F_s_a(2) + sj(")の距離を求めなさい。"));
  cw::lesson::reveal_step(c);

  // The right triangle, C's letter outside its right angle.
  cw::lesson::draw_segment(c, kPixels + kA, kPixels + kB, 3);
  cw::lesson::draw_segment(c, kPixels + kA, kPixels + kC, 3);
  cw::lesson::draw_segment(c, kPixels + kC, kPixels + kB, 3);
  cw::lesson::set_angle_points(c, kPixels + kC, kPixels + kA, kPixels + kB);
  c.ITI = sng(pc.label_iti);
  c.NAGASA = 10;
  c.AAAX = 0;
  c.AAAY = 0;
  c.CCC1 = 3;
  c.AAA_s = sj("C");
  cw::draw_vertex_label(c);
  cw::lesson::draw_mark(c, {kPixels + kC, kPixels + kA, kPixels + kB, 40, 1});
  cw::lesson::reveal_step(c);

  // The legs: the positive coordinate minus the negative one.
  if (pc.exchange) std::swap(c.T_s_a(1), c.T_s_a(2));
  c.X_s_a(1) = sj(pc.horizontal_name);
  cw::lesson::write_line(c, 0,
                         c.X_s_a(1) + "=" + c.T_s_a(2) + "-(" + c.T_s_a(1) + ")=" + c.T_s_a(4), 80);
  practice_arc(c, pc.horizontal_from, kC, -1, c.T_s_a(4));
  if (pc.exchange) std::swap(c.F_s_a(1), c.F_s_a(2));
  c.X_s_a(1) = sj(pc.vertical_name);
  cw::lesson::write_line(c, 0,
                         c.X_s_a(1) + "=" + c.F_s_a(1) + "-(" + c.F_s_a(2) + ")=" + c.T_s_a(5));
  practice_arc(c, pc.vertical_from, kC, 1, c.T_s_a(5));
  cw::lesson::reveal_step(c);

  // AB = x by the theorem, as a simplified root.
  cw::lesson::write_line(c, 0, sj("AB=xとすると、"));
  practice_arc(c, kA, kB, pc.hypotenuse_side, "x");
  cw::lesson::write_line(c, 0, "x^2=" + c.T_s_a(4) + "^2+" + c.T_s_a(5) + "^2");
  cw::lesson::write_line(c, 0, "  =" + c.T_s_a(6) + "+" + c.T_s_a(7));
  cw::lesson::write_line(c, 0, "  =" + c.T_s_a(8));
  cw::lesson::write_line(c, 0, sj("x>0 だから、x=") + c.RABM_s_a(1));
  cw::lesson::draw_text(c, c.XI2, c.YI1, cw::lesson::colour::kAnswer, c.RAB_s_a(1));
}

}  // namespace belvane
