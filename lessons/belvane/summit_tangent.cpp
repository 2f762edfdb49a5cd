// Scenes 2 and 3 of the summit item, on the earth circle O with the mountain whose summit is A:
// the farthest point B seen from A found by ruler and compass (B is where a tangent from A touches
// circle O), and the length of AB worked out from the height of the mountain and the earth's
// radius.
#include <cmath>

#include "courseware/core/text_line.h"
#include "courseware/figures/angles.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/summit_figure.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::sng;
using namespace summit;

namespace {

// Point indexes of the two scenes beyond the shared ones.
constexpr int kLeftCrossing = 2;  // where the compass arcs cross
constexpr int kRightCrossing = 3;
constexpr int kLeftContact = 4;  // the points B
constexpr int kRightContact = 5;
constexpr int kLeftTangentEnd = 6;
constexpr int kRightTangentEnd = 7;
constexpr int kBelowSummit = 14;  // the point of circle O straight below A

// Both scenes: the frame of 20 x 13 units of 40 px, O, A, the mountain's feet and O'.
void set_tangent_figure(Ctx& c) {
  open_figure(c, {440, 90, 20, 13, 40});
  set_earth_and_summit(c);
  set_midpoint(c);
}

// --- scene 2, the tangent point by ruler and compass

constexpr SummitLine kConstructionHeading[] = {
    {Place::kColumn, 7, "Q 富士山の山頂から見わたせる範囲は?", 0},
};
constexpr SummitLine kConstructionTask[] = {
    {Place::kColumn, 7, "② "},
    {Place::kLineEnd, 0, "山頂から見えるもっとも"},
    {Place::kMargin, 0, "遠い地点Bを図に表そう"},
};
constexpr SummitLine kConstructionIdea[] = {
    {Place::kMargin, 3, "点Aから円Oにひいた"},
    {Place::kMargin, 3, "接線の接点がBになる", 50, true},
};

// A compass arc of radius R2 around point `centre` through both crossings of the arcs, from
// one twentieth of a turn before the first to one twentieth beyond the second, with the
// compass point as a dot at its centre. The rays run to `first` and `second`: the arc covers the
// counterclockwise sweep from the first to the second.
void compass_arc(Ctx& c, int centre, int first, int second) {
  cw::lesson::set_angle_points(c, centre, first, second);
  c.ITI = 1;
  cw::compute_ray_angles(c);
  cw::lesson::draw_dot(c, centre, 8, 7);
  c.rt.circle(c.X_a(centre), c.Y_a(centre), c.R2, 7, c.HH2 - 0.05, c.HH1 + 0.05, 1);
}

// --- scene 3, the length of AB

constexpr SummitLine kLengthTask[] = {
    {Place::kColumn, 7, "③ ", 0},
    {Place::kLineEnd, 0, "ABの長さを求めよう", 50, true},
    {Place::kLineEnd, 3, " 富士山の高さ…3776m"},
    {Place::kLineEnd, 7, " 地球の半径…6378km", 50, true},
};
constexpr SummitLine kLengthWorking[] = {
    {Place::kColumn, 0, "r=6378km,h=3.776km とすると", 50, true},
    {Place::kColumn, 3, "AB^2=AO^2-BO^2", 50, true},
    {Place::kColumn, 0, "=(h+r)^2-r^2=h^2+2hr", 50, true},
    {Place::kColumn, 0, "=3.776^2+2*3.776*6378", 50, true},
    {Place::kColumn, 0, "=14.258176"},
    {Place::kColumn, 0, "  +48166.656", 50, true},
    {Place::kColumn, 0, "=48180.914176", 50, true},
    {Place::kColumn, 0, "x>0 だから", 50, true},
    {Place::kColumn, 3, "x=!48180.914176ﾝ", 60, true},
};

// A dotted dimension arc over the segment from point p to point q, dots in colour 7, its label
// in colour 3.
struct LengthArc {
  int from, to;
  double side;  // 1 to the right of the way from p to q, -1 to its left
  double step;  // degrees
  double height;
  std::string_view label;
};
constexpr LengthArc kLengths[] = {
    {kCentre, kLeftContact, -1, 5, 20, "r=6378km"},    // OB, away from A
    {kSummit, kBelowSummit, -1, 10, 40, "h=3.776km"},  // the height, right of A
    {kCentre, kBelowSummit, 1, 5, 20, "rkm"},          // the radius below A, right of it
};

void length_arc(Ctx& c, const LengthArc& arc) {
  cw::lesson::draw_arc(c, {arc.from, arc.to, arc.height, arc.side, arc.step, 7, 3, sj(arc.label)});
}

// The right angle at B between BA and BO.
void right_angle_at_contact(Ctx& c) {
  cw::lesson::draw_mark(c, {kLeftContact, kSummit, kCentre, 20, -1});
}

// The result of the tangent construction, reduced to what the length needs: OA, the left point
// of contact B (its letter, no dot), the tangent from A through B and the radius OB.
void draw_length_figure(Ctx& c) {
  set_tangent_figure(c);
  c.X_a(kBelowSummit) = c.X_a(kCentre);
  c.Y_a(kBelowSummit) = sng(double(c.Y_a(kCentre)) - c.R1);
  draw_mountain(c);
  draw_earth(c);
  draw_centre_and_summit(c);
  cw::lesson::draw_segment(c, kCentre, kSummit, 0);
  c.R2 = sng(distance(c, kCentre, kMidpoint));
  find_points_of_contact(c);
  c.X_a(kLeftContact) = c.X3;
  c.Y_a(kLeftContact) = c.Y3;
  cw::lesson::draw_label(c, {kLeftContact, -46, -25, "B", 3});
  tangent_end(c, kLeftTangentEnd, kLeftContact);
  cw::lesson::draw_segment(c, kSummit, kLeftTangentEnd, 0);
  cw::lesson::draw_segment(c, kCentre, kLeftContact, 0);
}

}  // namespace

void summit_tangent_point(Ctx& c) {
  open_scene(c);
  write_lines(c, kConstructionHeading);
  set_tangent_figure(c);
  c.R2 = sng(c.SIZE * 3.0);
  c.X_a(kLeftCrossing) = sng(double(c.X_a(kMidpoint)) - c.R2);
  c.Y_a(kLeftCrossing) = c.Y_a(kMidpoint);
  c.X_a(kRightCrossing) = sng(double(c.X_a(kMidpoint)) + c.R2);
  c.Y_a(kRightCrossing) = c.Y_a(kMidpoint);
  write_lines(c, kConstructionTask);
  draw_mountain(c);
  draw_earth(c);
  draw_centre_and_summit(c);
  cw::lesson::reveal_step(c);
  write_lines(c, kConstructionIdea);

  cw::lesson::draw_segment(c, kCentre, kSummit, 0);
  cw::lesson::reveal_step(c);

  // Two compass arcs of one radius, around O and around A, cross at two points.
  c.R2 = sng(distance(c, kCentre, kLeftCrossing));
  compass_arc(c, kCentre, kRightCrossing, kLeftCrossing);
  cw::lesson::reveal_step(c);
  compass_arc(c, kSummit, kLeftCrossing, kRightCrossing);
  cw::lesson::reveal_step(c);

  // The line through the crossings bisects OA at O'.
  cw::lesson::draw_segment(c, kLeftCrossing, kRightCrossing, 0);
  cw::lesson::reveal_step(c);
  cw::lesson::draw_dot(c, kMidpoint, 4, 0);
  cw::lesson::draw_label(c, {kMidpoint, -46, 6, "O'", 0});
  cw::lesson::reveal_step(c);

  // The circle on OA as diameter meets circle O at the points of contact.
  c.R2 = sng(distance(c, kCentre, kMidpoint));
  c.rt.circle(c.X_a(kMidpoint), c.Y_a(kMidpoint), c.R2, 3);
  cw::lesson::reveal_step(c);
  find_points_of_contact(c);
  c.X_a(kLeftContact) = c.X3;
  c.Y_a(kLeftContact) = c.Y3;
  c.X_a(kRightContact) = c.X4;
  c.Y_a(kRightContact) = c.Y4;
  cw::lesson::draw_dot(c, kLeftContact, 6, 5);
  cw::lesson::draw_label(c, {kLeftContact, -46, -25, "B", 5});
  cw::lesson::draw_dot(c, kRightContact, 6, 5);
  cw::lesson::draw_label(c, {kRightContact, 10, -25, "B", 5});
  cw::lesson::reveal_step(c);

  // The tangents from A, on beyond the points B.
  tangent_end(c, kLeftTangentEnd, kLeftContact);
  tangent_end(c, kRightTangentEnd, kRightContact);
  cw::lesson::draw_segment(c, kSummit, kLeftTangentEnd, 7);
  cw::lesson::draw_segment(c, kSummit, kRightTangentEnd, 7);
}

void summit_distance_ab(Ctx& c) {
  open_scene(c);
  draw_length_figure(c);
  write_lines(c, kLengthTask);

  for (const LengthArc& arc : kLengths) length_arc(c, arc);
  right_angle_at_contact(c);
  write_lines(c, kLengthWorking);

  // The one value worked out while the scene runs: the square root, in single precision.
  c.T_a(1) = sng(std::sqrt(48180.914176));
  c.A_s = cw::num_to_text(c.T_a(1));
  cw::strip_blanks(c);
  c.T_s_a(1) = c.A_s;
  write_line_at(c, Place::kColumn, 5, sj(" =") + c.T_s_a(1));
  cw::lesson::reveal_step(c);
  write_line_at(c, Place::kColumn, 5, sj("約 220km"));
}

}  // namespace belvane
