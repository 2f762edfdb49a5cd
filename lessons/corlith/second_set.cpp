// Corlith's second answer set (textbook pages 200 and 201): worked answers with figures. Each
// answer opens with the answer frame, draws its figure with the shared figure calls and writes
// its working down the text column as tables, one table per run of texts between figure steps.
#include <cmath>
#include <span>

#include "courseware/figures/angles.h"
#include "courseware/lesson/column_text.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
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

// --- answer 8: the cone made from a sector of radius 9 cm and 120°, and the shortest string

constexpr ColumnText kConeRadius[] = {
    {At::kMargin, 70, 0, "(1)"},        {At::kOn, 0, 7, "ﾀ半径/母線ﾀ=ﾀ中心角/360ﾀ"},
    {At::kOn, 0, 0, "　だから", kWait}, {At::kMargin, 80, 3, "半径は、"},
    {At::kOn, 0, 0, "ﾀ120/360ﾀ*9="},    {At::kOn, 0, 3, "3(cm)"},
};
constexpr ColumnText kSectorHeightName[] = {
    {At::kMargin, 60, 3, "高さをhcmとすると"},
};
constexpr ColumnText kSectorHeight[] = {
    {At::kMargin, 60, 0, "9^2=", kWait},  {At::kOn, 0, 0, "3^2+h^2", kWait},
    {At::kMargin, 60, 0, "h^2=", kWait},  {At::kOn, 0, 0, "9^2-3^2=81-9=72", kWait},
    {At::kMargin, 60, 0, "h>0 だから、"}, {At::kMargin, 60, 0, "h=!72ﾝ=", kWait},
    {At::kOn, 0, 3, "6!2ﾝ", kWait},       {At::kMargin, 60, 5, "答　6!2ﾝcm", kWait},
};
constexpr ColumnText kStringPart[] = {
    {At::kMargin, 70, 7, "(2)"},
};
constexpr ColumnText kStringLength[] = {
    {At::kOn, 0, 0, "△OAHにおいて"},
    {At::kMargin, 60, 0, "9:AH=", kWait},
    {At::kOn, 0, 0, "2:!3ﾝ", kWait},
    {At::kMargin, 60, 0, "2AH=9!3ﾝ"},
    {At::kMargin, 60, 0, "AH=ﾀ9/2ﾀ!3ﾝ だから"},
    {At::kMargin, 60, 0, "求める長さは、", kWait},
    {At::kMargin, 80, 0, "2*ﾀ9/2ﾀ!3ﾝ="},
    {At::kOn, 0, 5, "9!3ﾝ(cm)"},
};

// The net's points, kept in U(), V() while the cone uses X(), Y().
constexpr int kNetPoints = 10;
void keep_net(Ctx& c) {
  for (int i = 0; i < kNetPoints; ++i) {
    c.U_a(i) = c.X_a(i);
    c.V_a(i) = c.Y_a(i);
  }
}
void restore_net(Ctx& c) {
  for (int i = 0; i < kNetPoints; ++i) {
    c.X_a(i) = c.U_a(i);
    c.Y_a(i) = c.V_a(i);
  }
}

// --- answer 9: the triangle with sides 13, 14 and 15

constexpr ColumnText kTriangleFirst[] = {
    {At::kOn, 0, 7, "(1)", false, 50}, {At::kOn, 0, 0, "△ABHで、13^2=", kWait},
    {At::kOn, 0, 0, "x^2+h^2", kWait}, {At::kMargin, 60, 0, "h^2=", kWait},
    {At::kOn, 0, 0, "13^2-x^2="},      {At::kOn, 0, 3, "169-x^2"},
    {At::kOn, 0, 0, "…①", kWait},      {At::kMargin, 60, 0, "△ACHで、15^2="},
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

// --- answer 6: the section of a sphere of radius 10 cm by a plane 8 cm from its centre

constexpr ColumnText kSphereWorking[] = {
    {At::kMargin, 50, 0, "PH=xcm　とすると"},
};
constexpr ColumnText kSphereWorkingRest[] = {
    {At::kMargin, 50, 0, "10^2=x^2+8^2", kWait},
    {At::kMargin, 60, 0, "x^2=", kWait},
    {At::kOn, 0, 0, "10^2-8^2=100-64=36", kWait},
    {At::kMargin, 50, 0, "x>0 だから"},
    {At::kMargin, 60, 0, "x=!36ﾝ=", kWait},
    {At::kOn, 0, 3, "6"},
    {At::kMargin, 60, 5, "答　6cm"},
};

namespace sphere {
constexpr int kO = 1, kP = 2, kQ = 3, kH = 4, kWest = 5, kEast = 6;
constexpr double kRadius = 6;  // grid units
}  // namespace sphere

// A flat ellipse over the segment from point a to point b (left to right) as two dotted halves
// of half-height `height` px in colour `colour`: the near half below, the far half above, each a
// dot every `near_step` or `far_step` degrees.
void flat_ellipse(Ctx& c, int a, int b, double height, int colour, double near_step,
                  double far_step) {
  draw_arc(c, {a, b, height, 1, near_step, colour, 0, {}});
  draw_arc(c, {a, b, height, -1, far_step, colour, 0, {}});
}

// The sphere's outline without the cap above PQ: from Q (60°) clockwise through the bottom to P
// (120°), the arc from 5/6 to 2/3 of a turn that wraps through 0.
void sphere_outline_without_cap(Ctx& c) {
  c.rt.set_draw_width(5);
  const cw::Point o = cw::lesson::point(c, sphere::kO);
  c.rt.circle(o.x, o.y, c.R1, 0, 5.0 / 6, 2.0 / 3, 1);
}

// A filled dot of radius 4 in colour 0 at point i and its letter.
void dot_with_letter(Ctx& c, int i, double dx, double dy, std::string_view letter) {
  cw::lesson::draw_dot(c, i, 4, 0);
  draw_label(c, {i, dx, dy, letter, 0});
}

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

// --- answer 2: the trapezoid and the rectangle with a corner cut off, in metres

constexpr ColumnText kTrapezoidFigure[] = {
    {At::kMargin, 50, 0, "図から、"},
};
constexpr ColumnText kTrapezoidWorking[] = {
    {At::kOn, 0, 3, "x^2=13^2-5^2", kWait},
    {At::kOn, 0, 0, "=169-25"},
    {At::kMargin, 50, 3, "x^2=144", kWait},
    {At::kOn, 0, 0, " x>0 だから "},
    {At::kOn, 0, 3, "x=12", kWait},
    {At::kMargin, 50, 0, " 高さが"},
    {At::kOn, 0, 3, "12m"},
    {At::kOn, 0, 0, "だから 面積は", kWait},
    {At::kMargin, 60, 0, " ﾀ1/2ﾀ*(10+20)*12"},
    {At::kMargin, 60, 0, "=30*6="},
    {At::kOn, 0, 5, "180(m^2)", kWait},
};
constexpr ColumnText kCutFigure[] = {
    {At::kMargin, 0, 0, "図から、"},
};
constexpr ColumnText kCutWorking[] = {
    {At::kMargin, 50, 3, "x^2=10^2-6^2", kWait},
    {At::kOn, 0, 0, "=100-36"},
    {At::kMargin, 50, 3, "x^2=64", kWait},
    {At::kOn, 0, 0, " x>0 だから "},
    {At::kOn, 0, 3, "x=8", kWait},
    {At::kMargin, 50, 3, "長方形の面積から三角形の面積をひくと", kWait},
    {At::kMargin, 60, 0, " 12*20-ﾀ1/2ﾀ*6*8=240-24"},
    {At::kMargin, 60, 5, "=216(m^2)"},
};

// A given length: dots in colour 3, label in colour 0, 20 px off the side.
void given_length(Ctx& c, int from, int to, double side, const char* label) {
  draw_arc(c, {from, to, 20, side, 5, 3, 0, sj(label)});
}

// A working column that starts from the anchor kept in U(k), V(k).
void column_from_anchor(Ctx& c, int k) {
  c.XI0 = c.U_a(k);
  c.XI1 = c.U_a(k);
  c.YI1 = c.V_a(k);
}

// --- answer 3: the triangle with AB = 4√3 cm, ∠B = 60° and ∠C = 45°, to scale

constexpr ColumnText kSpecialAH[] = {
    {At::kMargin, 60, 0, "△ABHで、∠B=60% だから"},
    {At::kMargin, 50, 0, "AH:4!3ﾝ=!3ﾝ:2", kWait},
    {At::kMargin, 50, 0, "2AH=4!3ﾝ*!3ﾝ=4*3=12 "},
    {At::kMargin, 50, 5, "AH=6(cm)"},
};
constexpr ColumnText kSpecialBH[] = {
    {At::kMargin, 50, 0, "BH:4!3ﾝ=1:2", kWait},
    {At::kMargin, 50, 0, "2BH=4!3ﾝ "},
    {At::kOn, 0, 3, "BH=2!3ﾝ"},
};
constexpr ColumnText kSpecialCH[] = {
    {At::kMargin, 60, 0, "△ACHで、∠C=45% だから"},
    {At::kMargin, 50, 0, "CH:6=1:1"},
    {At::kOn, 0, 3, " CH=6"},
};
constexpr ColumnText kSpecialBCandCA[] = {
    {At::kOn, 0, 5, "BC=6+2!3ﾝ(cm)", kWait, 60},
    {At::kMargin, 50, 0, "CA:6=!2ﾝ:1"},
    {At::kOn, 0, 5, " CA=6!2ﾝ(cm)"},
};
constexpr ColumnText kSpecialArea[] = {
    {At::kMargin, 70, 3, "面積は、"},
    {At::kOn, 0, 0, "ﾀ1/2ﾀ(6+2!3ﾝ)*6=3(6+2!3ﾝ)="},
    {At::kOn, 0, 5, "18+6!3ﾝ(cm^2)"},
};

// A measure on a dotted arc in colour 3, 20 px off the segment from point `from` to point `to`.
void measure(Ctx& c, int from, int to, double side, double step, const char* label) {
  draw_arc(c, {from, to, 20, side, step, 3, 3, sj(label)});
}

// One arc of an angle's size inside the angle at `vertex` (radius `radius` - 8, colour 3) and its
// label in colour 3, `radius` px out on the bisector.
void angle_arc(Ctx& c, int vertex, int ray1, int ray2, double radius, const char* label,
               double iti = 1) {
  cw::lesson::draw_sector(c, {vertex, ray1, ray2, iti, radius, 3, 3, sj(label), 1});
}

// --- answer 5: the triangle A(1, 3), B(4, -1), C(8, 2) on a coordinate plane

constexpr ColumnText kPlaneAB[] = {
    {At::kOn, 0, 7, "(1)"},
    {At::kOn, 0, 3, "AB", kWait},
    {At::kMargin, 55, 0, "x座標:4-1=3 ,", kWait},
    {At::kOn, 0, 0, "y座標:3-(-1)=4", kWait},
    {At::kMargin, 55, 0, "AB^2=3^2+4^2=9+16=25"},
    {At::kMargin, 55, 0, "AB>0 だから AB=!25ﾝ="},
    {At::kOn, 0, 3, "5"},
};
constexpr ColumnText kPlaneAC[] = {
    {At::kMargin, 55, 3, "AC"},
    {At::kOn, 0, 0, "x座標:8-1=7 ,", kWait},
    {At::kOn, 0, 0, "y座標:3-2=1", kWait},
    {At::kMargin, 55, 0, "AC^2=7^2+1^2=49+1=50"},
    {At::kMargin, 55, 0, "AC>0 だから AC=!50ﾝ="},
    {At::kOn, 0, 3, "5!2ﾝ"},
};
constexpr ColumnText kPlaneBC[] = {
    {At::kMargin, 55, 3, "BC"},
    {At::kOn, 0, 0, "x座標:8-4=4 ,", kWait},
    {At::kOn, 0, 0, "y座標:2-(-1)=3", kWait},
    {At::kMargin, 55, 0, "BC^2=4^2+3^2=16+9=25"},
    {At::kOn, 0, 0, "BC>0 だから BC=!25ﾝ=", false, 40},
    {At::kOn, 0, 3, "5"},
};
constexpr ColumnText kPlaneKind[] = {
    {At::kMargin, 55, 7, "(2)"},
    {At::kOn, 0, 3, "AB^2+BC^2="},
    {At::kOn, 0, 0, "5^2+5^2=5^2*2=(5!2ﾝ)^2="},
    {At::kOn, 0, 3, "AC^2"},
    {At::kOn, 0, 0, " だから"},
    {At::kMargin, 50, 5, "∠B=90%の直角二等辺三角形", false, 81},
};

// A vertex's coordinates: the segments across to the y-axis and down (or up) to the x-axis, each
// in colour 3 with the coordinate at its foot, placed from the foot by the offsets given.
struct Drop {
  int point;
  const char* y_text;
  double y_dx;  // from the y-axis; the label stands 25 px above the point's level
  const char* x_text;
  double x_dy;  // from the x-axis; the label stands 14 px left of the point's x
};

void draw_drop(Ctx& c, const Drop& d) {
  const cw::Point p = cw::lesson::point(c, d.point);
  c.rt.line(p.x, p.y, c.GX0, p.y, 3);
  cw::lesson::draw_text(c, c.GX0 + d.y_dx, p.y - 25, 0, sj(d.y_text));
  c.rt.line(p.x, p.y, p.x, c.GY0, 3);
  cw::lesson::draw_text(c, p.x - 14, c.GY0 + d.x_dy, 0, sj(d.x_text));
}

// A side's length on a dotted arc outside the triangle, dots and label in colour 7.
void side_length(Ctx& c, int from, int to, double step, const char* label) {
  draw_arc(c, {from, to, 20, 1, step, 7, 7, sj(label)});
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
  c.rt.fill_circle(c.X_a(vertex) + 30 * std::cos(c.HH5), c.Y_a(vertex) - 30 * std::sin(c.HH5), 8, 3,
                   3);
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

void second_set_answer_2(Ctx& c) {
  using cw::lesson::draw_text;
  using cw::lesson::set_frame;
  using cw::lesson::set_grid_points;
  frame(c, 2);
  // (1) The trapezoid, from its lower left corner.
  set_frame(c, {40, 30, 8, 6, 50});
  set_grid_points(c, {{2, 1, 1}, {1, 2.5, 5}, {3, 7, 1}, {4, 5.5, 5}, {5, 2.5, 1}});
  {
    using cw::lesson::point;
    c.rt.connect({point(c, 1), point(c, 4), point(c, 3), point(c, 2), point(c, 1)}, 0);
  }
  given_length(c, 1, 4, -1, "10m");
  given_length(c, 2, 3, 1, "20m");
  given_length(c, 1, 2, 1, "13m");
  given_length(c, 4, 3, -1, "13m");
  draw_text(c, 40, 30, 3, sj("(1)"));
  c.U_a(1) = c.GX1;
  c.V_a(1) = c.GY2;
  // (2) The rectangle with its upper right corner cut off by a 10 m segment.
  set_frame(c, {800, 30, 8, 6, 50});
  set_grid_points(
      c, {{12, 1, 1}, {11, 1, 5}, {13, 7, 1}, {14, 7, 1 + 4.0 / 3}, {15, 5, 5}, {16, 7, 5}});
  {
    using cw::lesson::point;
    c.rt.connect(
        {point(c, 11), point(c, 15), point(c, 14), point(c, 13), point(c, 12), point(c, 11)}, 0);
  }
  given_length(c, 11, 12, 1, "12m");
  given_length(c, 12, 13, 1, "20m");
  given_length(c, 14, 15, -1, "10m");
  given_length(c, 11, 15, -1, "14m");
  draw_mark(c, {12, 11, 13, 25, 1, 3});
  draw_mark(c, {11, 15, 12, 25, 1, 3});
  draw_mark(c, {13, 12, 14, 25, 1, 3});
  draw_text(c, 770, 30, 3, sj("(2)"));
  c.U_a(2) = 640;
  c.V_a(2) = c.GY2;
  column_from_anchor(c, 1);
  reveal_step(c);
  // The working of (1): the height x and the 5 m it cuts off the lower side.
  write_column(c, kTrapezoidFigure);
  draw_segment(c, 1, 5, 0);
  draw_mark(c, {5, 1, 2, 30, 1});
  draw_arc(c, {1, 5, 20, -1, 5, 7, 7, "xm"});
  draw_arc(c, {2, 5, 40, 1, 15, 7, 7, "5m"});
  reveal_step(c);
  write_column(c, kTrapezoidWorking);
  // The working of (2), one key later than the answer of (1): the cut-off corner's legs.
  column_from_anchor(c, 2);
  reveal_step(c);
  write_column(c, kCutFigure);
  draw_segment(c, 16, 15, 3);
  draw_segment(c, 16, 14, 3);
  draw_mark(c, {16, 11, 13, 30, 1});
  draw_arc(c, {16, 14, 20, -1, 10, 7, 7, "xm"});
  draw_arc(c, {15, 16, 20, -1, 15, 7, 7, "6m"});
  reveal_step(c);
  write_column(c, kCutWorking);
}

void second_set_answer_3(Ctx& c) {
  constexpr int kA = 1, kB = 2, kC = 3, kH = 4;
  frame(c, 3);
  cw::lesson::set_frame(c, {760, 90, 12, 8, 40});
  // To scale, one unit a centimetre: B first, A 2√3 right of it and 6 above, C 6 right of A at
  // B's height, H under A.
  const double ax = 1 + 2 * std::sqrt(3.0);
  cw::lesson::set_grid_points(c, {{kB, 1, 1}, {kA, ax, 7}, {kC, ax + 6, 1}, {kH, ax, 1}});
  draw_outline(c, {kA, kB, kC}, "A");
  draw_segment(c, kA, kH, 0);
  draw_label(c, {kH, -14, 10, "H", 0});
  measure(c, kA, kB, 1, 5, "4!3ﾝcm");
  draw_mark(c, {kH, kA, kB, 30, 1});
  angle_arc(c, kB, kC, kA, 50, "60%");
  angle_arc(c, kC, kA, kB, 60, "45%");
  reveal_step(c);
  write_column(c, kSpecialAH);
  measure(c, kA, kH, -1, 5, "6cm");
  reveal_step(c);
  write_column(c, kSpecialBH);
  measure(c, kB, kH, 1, 9, "2!3ﾝcm");
  reveal_step(c);
  write_column(c, kSpecialCH);
  measure(c, kH, kC, 1, 5, "6cm");
  reveal_step(c);
  write_column(c, kSpecialBCandCA);
  measure(c, kA, kC, -1, 5, "6!2ﾝcm");
  reveal_step(c);
  write_column(c, kSpecialArea);
}

void second_set_answer_5(Ctx& c) {
  constexpr int kA = 1, kB = 2, kC = 3;
  frame(c, 5);
  // Bare axes: no grid, no numbers.
  cw::lesson::draw_plane(c, {.x_from = -1,
                             .x_to = 9,
                             .y_from = -2,
                             .y_to = 4,
                             .left = 720,
                             .top = 60,
                             .unit = 50,
                             .grid = 0});
  cw::lesson::set_grid_points(c, {{0, 0, 0}, {kA, 1, 3}, {kB, 4, -1}, {kC, 8, 2}});
  draw_segment(c, kA, kB, 0);
  draw_segment(c, kB, kC, 0);
  draw_segment(c, kC, kA, 0);
  draw_label(c, {kA, -14, -50, "A", 0});
  draw_label(c, {kB, -14, 10, "B", 0});
  draw_label(c, {kC, -14, -50, "C", 0});
  c.rt.set_draw_width(3);
  // B lies below the x-axis: its x stands above the axis; its "-1" further left.
  constexpr Drop kDrops[] = {
      {kA, "3", -34, "1", 10},
      {kB, "-1", -55, "4", -50},
      {kC, "2", -34, "8", 10},
  };
  for (const Drop& d : kDrops) draw_drop(c, d);
  c.rt.set_draw_width(5);
  reveal_step(c);
  write_column(c, kPlaneAB);
  side_length(c, kA, kB, 5, "5");
  reveal_step(c);
  write_column(c, kPlaneAC);
  side_length(c, kC, kA, 4, "5!2ﾝ");
  reveal_step(c);
  write_column(c, kPlaneBC);
  side_length(c, kB, kC, 5, "5");
  reveal_step(c);
  write_column(c, kPlaneKind);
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
  angle_arc(c, kP, kA, kB, 50, "60%");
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

void second_set_answer_6(Ctx& c) {
  using namespace sphere;
  frame(c, 6);
  cw::lesson::set_frame(c, {660, 70, 12, 12, 40});
  c.R1 = cw::sng(c.SIZE * kRadius);
  cw::lesson::set_grid_points(c, {{kO, 6, 6}});
  c.DHRA = cw::sng(120 * c.PI / 180);
  c.DHRB = cw::sng(60 * c.PI / 180);
  c.DHRQ = cw::sng(180 * c.PI / 180);
  c.DHRP = 0;
  on_circle(c, kP, kO, kRadius, 120);
  on_circle(c, kQ, kO, kRadius, 60);
  c.X_a(kH) = cw::sng((c.X_a(kP) + c.X_a(kQ)) / 2);
  c.Y_a(kH) = cw::sng((c.Y_a(kP) + c.Y_a(kQ)) / 2);
  on_circle(c, kWest, kO, kRadius, 180);
  on_circle(c, kEast, kO, kRadius, 0);
  // 1. The sphere: its outline and its equator.
  c.rt.set_draw_width(5);
  const cw::Point o = cw::lesson::point(c, kO);
  c.rt.circle(o.x, o.y, c.R1, 0);
  flat_ellipse(c, kWest, kEast, 40, 0, 1, 5);
  reveal_step(c);
  // 2. The cut through P and Q.
  flat_ellipse(c, kP, kQ, 30, 5, 1, 5);
  reveal_step(c);
  // 3. The sphere without its cap: the cut face whole, the equator, PQ and H.
  cw::lesson::clear_page(c);
  sphere_outline_without_cap(c);
  flat_ellipse(c, kP, kQ, 30, 0, 1, 1);
  flat_ellipse(c, kWest, kEast, 40, 0, 1, 5);
  draw_segment(c, kP, kQ, 0);
  dot_with_letter(c, kH, -22, -48, "H");
  reveal_step(c);
  // 4. The section through O, P and Q, flat, under the header cells again.
  frame(c, 6);
  c.XI1 = 108;
  sphere_outline_without_cap(c);
  dot_with_letter(c, kO, -16, 8, "O");
  draw_segment(c, kP, kQ, 0);
  draw_segment(c, kO, kP, 0);
  draw_segment(c, kO, kQ, 0);
  draw_label(c, {kP, -46, -24, "P", 0});
  draw_label(c, {kQ, 10, -24, "Q", 0});
  draw_arc(c, {kO, kP, 20, -1, 5, 9, 3, "10cm"});
  draw_segment(c, kO, kH, 0);
  draw_label(c, {kH, -22, -48, "H", 0});
  draw_mark(c, {kH, kO, kP, 30, 1});
  draw_arc(c, {kO, kH, 20, 1, 7, 9, 3, "8cm"});
  reveal_step(c);
  write_column(c, kSphereWorking);
  draw_arc(c, {kP, kH, 20, -1, 8, 9, 3, "xcm"});
  reveal_step(c);
  write_column(c, kSphereWorkingRest);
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

void second_set_answer_8(Ctx& c) {
  namespace cone = belvane::cone;
  // The net's points: O, A and A' (the ends of the sector's radii), H (the chord's midpoint), the
  // base circle's centre and the end of its horizontal radius.
  constexpr int kO = 0, kA = 1, kA2 = 2, kH = 3, kBase = 4, kBaseEdge = 5;
  constexpr double kSectorRadius = 9, kBaseRadius = 3;
  frame(c, 8);
  cw::lesson::set_frame(c, {600, 30, 18, 16, 25});
  cw::lesson::set_grid_points(c, {{kO, 10, 15}});
  on_circle(c, kA, kO, kSectorRadius, 210);
  on_circle(c, kA2, kO, kSectorRadius, -30);
  on_circle(c, kH, kO, kSectorRadius / 2, 270);
  on_circle(c, kBase, kO, kSectorRadius + kBaseRadius, 270);
  c.X_a(kBaseEdge) = cw::sng(c.X_a(kBase) + kBaseRadius * c.SIZE);
  c.Y_a(kBaseEdge) = c.Y_a(kBase);
  keep_net(c);
  draw_segment(c, kO, kA, 0);
  draw_segment(c, kO, kA2, 0);
  // The sector's 120° arc below O, from A' to A, and the base circle touching it.
  const cw::Point o = cw::lesson::point(c, kO);
  c.rt.circle(o.x, o.y, kSectorRadius * c.SIZE, 0, 1.0 / 12, 5.0 / 12, 1);
  const cw::Point base = cw::lesson::point(c, kBase);
  c.rt.circle(base.x, base.y, kBaseRadius * c.SIZE, 0);
  angle_arc(c, kO, kA, kA2, 30, "120°");
  draw_arc(c, {kO, kA, 20, 1, 3, 3, 3, "9cm"});
  reveal_step(c);
  // The cone beside the net.
  belvane::cone_frame_and_points(
      c, {.frame = {880, 450, 10, 3, 35}, .apex_height = 8, .point5 = {{3, 5}}});
  belvane::cone_slant_edges(c);
  belvane::cone_base_radius(c);
  belvane::cone_base_outline(c, 7);
  draw_label(c, {cone::kRight, 0, -48, "A", 0});
  belvane::cone_letters(c, {.apex = "", .left = "", .centre = "O'"});
  reveal_step(c);
  draw_arc(c, {cone::kApex, cone::kLeft, 1, 1, 4, 3, 3, sj("9㎝"), -60, 20});
  reveal_step(c);
  write_column(c, kConeRadius);
  draw_arc(c, {cone::kLeft, cone::kCentre, 1, 1, 7, 3, 3, sj("3㎝")});
  reveal_step(c);
  write_column(c, kSectorHeightName);
  belvane::cone_height(c);
  draw_arc(c, {cone::kApex, cone::kCentre, 20, -1, 5, 3, 3, sj("h㎝")});
  reveal_step(c);
  write_column(c, kSectorHeight);
  // The second page: the text column and the header cleared, both figures kept.
  c.rt.fill_box(0, 0, 600, 1800, 15);
  answer_frame_cells(c, AnswerSet::kSecond, 8);
  write_column(c, kStringPart);
  // The string wound once round the cone from A, on the cone's points; its front half reads as
  // solid, its hidden half is dotted.
  draw_arc(c, {cone::kExtra, cone::kRight, -10, 1, 1, 5, 5, {}});
  draw_arc(c, {cone::kExtra, cone::kRight, -10, -1, 8, 5, 5, {}});
  restore_net(c);
  draw_label(c, {kO, -18, -48, "O", 0});
  draw_label(c, {kA, -48, -24, "A", 0});
  draw_label(c, {kA2, 4, -24, "A", 0});
  reveal_step(c);
  draw_segment(c, kA, kA2, 5);
  reveal_step(c);
  draw_label(c, {kH, -18, 6, "H", 0});
  draw_segment(c, kO, kH, 0);
  draw_mark(c, {kH, kA, kO, 25, 1});
  reveal_step(c);
  angle_arc(c, kA, kO, kH, 50, "30°", -1);
  reveal_step(c);
  write_column(c, kStringLength);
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
