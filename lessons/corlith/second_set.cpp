// Corlith's second answer set (textbook pages 200 and 201): worked answers with figures. Each
// answer opens with the answer frame, draws its figure with the shared figure calls and writes
// its working down the text column as tables, one table per run of texts between figure steps.
#include <cmath>
#include <span>

#include "courseware/figures/angles.h"
#include "courseware/lesson/column_text.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/cone.h"
#include "lessons/corlith/answer_frame.h"
#include "lessons/corlith/corlith.h"

namespace corlith {

using cw::Ctx;
using cw::sj;
using cw::lesson::At;
using cw::lesson::ColumnText;
using cw::lesson::draw_arc;
using cw::lesson::draw_label;
using cw::lesson::draw_mark;
using cw::lesson::draw_outline;
using cw::lesson::draw_segment;
using cw::lesson::reveal_step;
using cw::lesson::write_column;

namespace {

constexpr bool kWait = true;

void frame(Ctx& c, int k) {
  answer_frame(c, AnswerSet::kSecond, k);
}

// --- answer 1: the legs of the right triangle with perimeter 24 cm and hypotenuse 10 cm

constexpr ColumnText kLegsUnknown[] = {
    {At::kMargin, 60, 0, "直角をはさむ2辺のうちの1辺をxcmとすると "},
};
constexpr ColumnText kLegsOther[] = {
    {At::kMargin, 50, 0, "周の長さが24cm だから、"},
    {At::kMargin, 50, 0, "もう1辺は(14-x)cm"},
};
constexpr ColumnText kLegsWorking[] = {
    {At::kMargin, 55, 3, "x^2+(14-x)^2=10^2", kWait},
    {At::kMargin, 55, 0, "x^2+196-28x+x^2-100=0", kWait},
    {At::kMargin, 55, 0, "2x^2-28x+96=0", kWait},
    {At::kMargin, 55, 0, "x^2-14x+48=0", kWait},
    {At::kMargin, 55, 0, "(x-6)(x-8)=0", kWait},
    {At::kMargin, 50, 3, "x=6,8", kWait},
    {At::kMargin, 50, 3, "x=6"},
    {At::kOn, 0, 0, "のとき、"},
    {At::kOn, 0, 3, "14-x="},
    {At::kOn, 0, 0, "14-6="},
    {At::kOn, 0, 3, "8", kWait},
    {At::kMargin, 50, 3, "x=8"},
    {At::kOn, 0, 0, "のとき、"},
    {At::kOn, 0, 3, "14-x="},
    {At::kOn, 0, 0, "14-8="},
    {At::kOn, 0, 3, "6", kWait},
    // The answer stands right of the last two lines.
    {At::kMargin, -60, 5, "  答 6cmと8cm", false, 560},
};

// --- answer 9: the triangle with sides 13, 14 and 15

constexpr ColumnText kTriangleFirst[] = {
    {At::kOn, 0, 7, "(1)", false, 50},
    {At::kOn, 0, 0, "△ABHで、13^2=", kWait},
    {At::kOn, 0, 0, "x^2+h^2", kWait},
    {At::kMargin, 60, 0, "h^2=", kWait},
    {At::kOn, 0, 0, "13^2-x^2="},
    {At::kOn, 0, 3, "169-x^2"},
    {At::kOn, 0, 0, "…①", kWait},
    {At::kMargin, 60, 0, "△ACHで、15^2="},
};
constexpr ColumnText kTriangleRest[] = {
    {At::kOn, 0, 0, "(14-x)^2+h^2"},
    {At::kMargin, 60, 0, "h^2=15^2-(14-x)^2="},
    {At::kOn, 0, 3, "-x^2+28x+29"},
    {At::kOn, 0, 0, "…②", kWait},
    {At::kMargin, 60, 0, "①,②から、13^2-x^2=15^2-(14-x)^2", kWait},
    {At::kMargin, 60, 7, "(2)"},
    {At::kOn, 0, 3, "169-x^2=-x^2+28x+29", kWait, 50},
    {At::kMargin, 60, 0, "整理すると、28x=140 "},
    {At::kOn, 0, 3, "x=5", kWait},
    {At::kMargin, 60, 7, "(3)"},
    {At::kOn, 0, 0, "①に代入して、h^2=169-5^2=144", kWait},
    {At::kMargin, 60, 0, "h>0 だから、h=!144ﾝ="},
    {At::kOn, 0, 3, "12", kWait},
    {At::kMargin, 80, 3, "△ABC=ﾀ1/2ﾀ*14*12="},
    {At::kOn, 0, 5, "84(cm^2)"},
};

// --- answer 7: the cone with slant edge 7 cm and base radius 6 cm

constexpr ColumnText kConeHeight[] = {
    {At::kMargin, 60, 3, "高さをhcmとすると"},
};
constexpr ColumnText kConeWorking[] = {
    {At::kMargin, 60, 0, "7^2=", kWait},
    {At::kOn, 0, 0, "6^2+h^2", kWait},
    {At::kMargin, 60, 0, "h^2=", kWait},
    {At::kOn, 0, 0, "7^2-6^2=49-36=13", kWait},
    {At::kMargin, 60, 0, "h>0 だから、"},
    {At::kMargin, 60, 0, "h=", kWait},
    {At::kOn, 0, 3, "!13ﾝ", kWait},
    {At::kMargin, 60, 0, "体積は", kWait},
    {At::kMargin, 80, 0, "ﾀ1/3ﾀ*π*6^2*!13ﾝ=", kWait},
    {At::kOn, 0, 3, "12!13ﾝπ", kWait},
    {At::kMargin, 60, 5, "答　12!13ﾝπcm^3"},
};

// A cone measure: a dotted arc in colour 3 drawn with pen width 3, which it leaves set.
void cone_measure(Ctx& c, int from, int to, double side, double height, const char* label) {
  c.rt.set_draw_width(3);
  draw_arc(c, {from, to, height, side, 2, 3, 3, sj(label)});
}

// --- answer 4: the chord AB under the inscribed angle of 60° in a circle of radius 4 cm

constexpr ColumnText kChordPerpendicular[] = {
    {At::kMargin, 55, 0, "OからABに垂線OH をおろすと"},
};
constexpr ColumnText kChordCongruent[] = {
    {At::kMargin, 50, 3, "△OAH≡△OBH "},
    {At::kOn, 0, 0, "だから、"},
    {At::kMargin, 50, 3, "AH=BH,∠AOH=∠BOH"},
};
constexpr ColumnText kChordCentralAngle[] = {
    {At::kMargin, 50, 0, "∠AOB=120% だから、"},
    {At::kOn, 0, 3, "∠AOH=60%"},
};
constexpr ColumnText kChordLength[] = {
    {At::kMargin, 60, 0, "△OAHで、AH:4=!3ﾝ:2"},
    {At::kMargin, 60, 3, "2AH=4!3ﾝ", kWait},
    {At::kMargin, 60, 0, "AB=2AH だから、"},
    {At::kOn, 0, 5, "AB=4!3ﾝ(cm)"},
};

// A point on the circle of `radius` units around point `centre`, at `degrees` counter-clockwise
// from the right, stored in slot i.
void on_circle(Ctx& c, int i, int centre, double radius, double degrees) {
  const double a = degrees * c.PI / 180;
  c.X_a(i) = cw::sng(c.X_a(centre) + c.SIZE * radius * std::cos(a));
  c.Y_a(i) = cw::sng(c.Y_a(centre) - c.SIZE * radius * std::sin(a));
}

// A filled dot of radius 8 in colour 3, 30 px from the vertex on the bisector of the angle
// between the rays through p and q: one of a pair that marks two equal angles.
void equal_angle_dot(Ctx& c, int vertex, int p, int q) {
  cw::lesson::set_angle_points(c, vertex, p, q);
  c.ITI = 1;
  cw::compute_ray_angles(c);
  c.rt.fill_circle(c.X_a(vertex) + 30 * std::cos(c.HH5), c.Y_a(vertex) - 30 * std::sin(c.HH5), 8,
                   3, 3);
}

}  // namespace

void second_set_answer_1(Ctx& c) {
  frame(c, 1);
  cw::lesson::set_frame(c, {760, 90, 8, 6, 50});
  // The corner with the right angle first; the other two ends from it (a sketch, not to scale).
  cw::lesson::set_grid_points(c, {{2, 1, 1}, {1, 1, 5}, {3, 7, 1}});
  draw_outline(c, {1, 2, 3}, "");
  draw_arc(c, {1, 3, 20, -1, 5, 3, 0, "10"});
  draw_mark(c, {2, 1, 3, 40, 1});
  reveal_step(c);
  write_column(c, kLegsUnknown);
  draw_arc(c, {1, 2, 20, 1, 5, 3, 0, "x"});
  reveal_step(c);
  write_column(c, kLegsOther);
  draw_arc(c, {2, 3, 20, 1, 5, 3, 0, "14-x"});
  reveal_step(c);
  write_column(c, kLegsWorking);
}

void second_set_answer_4(Ctx& c) {
  constexpr int kO = 0, kA = 1, kB = 2, kP = 3, kH = 4;
  constexpr double kRadius = 4;
  frame(c, 4);
  cw::lesson::set_frame(c, {760, 90, 8, 8, 50});
  cw::lesson::set_grid_points(c, {{kO, 4, 4}});
  on_circle(c, kP, kO, kRadius, 100);
  on_circle(c, kA, kO, kRadius, 210);
  on_circle(c, kB, kO, kRadius, 330);
  c.X_a(kH) = cw::sng((c.X_a(kA) + c.X_a(kB)) / 2);
  c.Y_a(kH) = cw::sng((c.Y_a(kA) + c.Y_a(kB)) / 2);
  const cw::Point o = cw::lesson::point(c, kO);
  c.rt.fill_circle(o.x, o.y, 6, 0, 0);
  draw_label(c, {kO, -14, -50, "O", 0});
  c.rt.circle(o.x, o.y, c.SIZE * kRadius, 0);
  using cw::lesson::point;
  c.rt.connect({point(c, kA), point(c, kP), point(c, kB), point(c, kA)}, 0);
  c.rt.connect({point(c, kA), point(c, kO), point(c, kB), point(c, kA)}, 0);
  draw_label(c, {kA, -34, -25, "A", 0});
  draw_label(c, {kB, 14, -25, "B", 0});
  draw_label(c, {kP, -14, -50, "P", 0});
  draw_arc(c, {kA, kO, 20, -1, 5, 3, 3, "4cm"});
  cw::lesson::set_angle_points(c, kP, kA, kB);
  c.HONSU = 1;
  c.NAGASA = 50;
  c.ITI = 1;
  c.CCC3 = 3;
  c.CCC1 = 3;
  c.AAA_s = "60%";
  cw::draw_angle_arcs(c);
  reveal_step(c);
  write_column(c, kChordPerpendicular);
  draw_segment(c, kO, kH, 0);
  draw_label(c, {kH, -14, 10, "H", 0});
  draw_mark(c, {kH, kO, kA, 25, 1});
  reveal_step(c);
  write_column(c, kChordCongruent);
  cw::lesson::draw_tick(c, kA, kH, 15);
  cw::lesson::draw_tick(c, kH, kB, 15);
  equal_angle_dot(c, kO, kA, kH);
  equal_angle_dot(c, kO, kH, kB);
  reveal_step(c);
  write_column(c, kChordCentralAngle);
  // The angle AOH's size: its label alone, beyond the dot.
  cw::lesson::set_angle_points(c, kO, kA, kH);
  c.AAA_s = "60%";
  c.NAGASA = 40;
  c.ITI = 1;
  c.CCC1 = 3;
  cw::draw_vertex_label(c);
  reveal_step(c);
  write_column(c, kChordLength);
}

void second_set_answer_7(Ctx& c) {
  namespace cone = belvane::cone;
  frame(c, 7);
  belvane::cone_frame_and_points(c, {.frame = {680, 90, 9, 5, 60}, .apex_height = 3});
  // First the right triangle that is half the cone's cross-section, with the given measures.
  belvane::cone_slant_edge(c, cone::kLeft);
  belvane::cone_height_line(c);
  belvane::cone_base_radius(c);
  belvane::cone_letters(c, {.apex = "A", .left = "B", .centre = "C"});
  cone_measure(c, cone::kLeft, cone::kCentre, 1, 1, "6㎝");
  cone_measure(c, cone::kApex, cone::kLeft, 1, 1, "7㎝");
  c.rt.set_draw_width(5);
  belvane::cone_height_mark(c);
  reveal_step(c);
  // Then the rest of the cone.
  belvane::cone_slant_edge(c, cone::kRight);
  belvane::cone_base_outline(c, 5);
  reveal_step(c);
  // The height, over the base's dots, named h.
  write_column(c, kConeHeight);
  belvane::cone_height(c);
  cone_measure(c, cone::kApex, cone::kCentre, -1, 20, "h㎝");
  reveal_step(c);
  write_column(c, kConeWorking);
}

void second_set_answer_9(Ctx& c) {
  constexpr int kA = 1, kB = 2, kC = 3, kH = 4;
  frame(c, 9);
  cw::lesson::set_frame(c, {720, 150, 16, 14, 30});
  // To scale from B: A = B + (5, 12), C = B + (14, 0), H under A on BC.
  cw::lesson::set_grid_points(c, {{kA, 6, 13}, {kB, 1, 1}, {kC, 15, 1}, {kH, 6, 1}});
  draw_outline(c, {kA, kB, kC}, "A");
  draw_segment(c, kA, kH, 0);
  draw_mark(c, {kH, kA, kB, 40, 1});
  draw_label(c, {kH, -19, 6, "H", 0});
  draw_arc(c, {kA, kH, 20, -1, 4, 3, 3, "h"});
  draw_arc(c, {kA, kB, 20, 1, 3, 3, 3, "13"});
  draw_arc(c, {kA, kC, 20, -1, 3, 3, 3, "15"});
  draw_arc(c, {kB, kH, 20, 1, 4, 3, 3, "x"});
  draw_arc(c, {kB, kC, 60, 1, 3, 3, 3, "14"});
  c.XI1 = 38;
  c.YI1 = 30;
  reveal_step(c);
  write_column(c, kTriangleFirst);
  draw_arc(c, {kH, kC, 20, 1, 4, 7, 7, "14-x"});
  reveal_step(c);
  write_column(c, kTriangleRest);
}

}  // namespace corlith
