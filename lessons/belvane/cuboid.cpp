// The cuboid in an oblique view, and the two scenes that work out a space diagonal with it: the
// cuboid 4 x 2 x 3 (example 4) and the cube with edges of 2 cm (exercise 9).
#include <array>
#include <string_view>

#include "courseware/lesson/figure_steps.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::DimensionArc;
using cw::lesson::Line;
using cw::lesson::reveal_step;
using cw::lesson::RightAngle;

namespace {

// The corners by their index in X(), Y(): the front face BFGC, the back face ADHE behind it.
constexpr int kB = 1;
constexpr int kF = 2;
constexpr int kC = 3;
constexpr int kG = 4;
constexpr int kD = 5;
constexpr int kH = 6;
constexpr int kA = 7;
constexpr int kE = 8;

// A visible face: its corners in drawing order and their names (an empty name draws none).
struct Face {
  std::array<int, 4> corners;
  std::array<std::string_view, 4> names;
};

// Every visible edge is drawn at least once; C is named by the right face only.
constexpr std::array<Face, 3> kFaces = {{
    {{kA, kB, kC, kD}, {"A", "B", "", "D"}},  // top
    {{kB, kF, kG, kC}, {"", "F", "G", ""}},   // front
    {{kC, kG, kH, kD}, {"C", "", "H", ""}},   // right
}};

// The edges at the hidden corner E, dotted along the edge.
constexpr std::array<DimensionArc, 3> kHiddenEdges = {{
    {kA, kE, "", 0, 1, 7, 0, 0},
    {kF, kE, "", 0, 1, 7, 0, 0},
    {kH, kE, "", 0, 1, 7, 0, 0},
}};

void shade_triangle(Ctx& c, int p, int q, int r, int fill) {
  using cw::lesson::point;
  c.rt.connect_fill({point(c, p), point(c, p), point(c, q), point(c, r), point(c, p)}, 0, fill);
}

void draw_arcs(Ctx& c, std::span<const DimensionArc> arcs) {
  for (const DimensionArc& a : arcs) cw::lesson::dimension_arc(c, a);
}

}  // namespace

void set_cuboid_vertices(Ctx& c, double front_width) {
  c.X_a(kB) = 0;
  c.X_a(kC) = cw::sng(c.X_a(kB) + front_width);
  c.X_a(kD) = cw::sng(c.X_a(kB) + front_width + 2);
  c.X_a(kA) = cw::sng(c.X_a(kB) + 2.0);
  c.X_a(kF) = c.X_a(kB);
  c.X_a(kG) = c.X_a(kC);
  c.X_a(kH) = c.X_a(kD);
  c.X_a(kE) = c.X_a(kA);
  c.Y_a(kB) = 6;
  c.Y_a(kF) = cw::sng(c.Y_a(kB) - 5.0);
  c.Y_a(kC) = c.Y_a(kB);
  c.Y_a(kG) = cw::sng(c.Y_a(kC) - 5.0);
  c.Y_a(kD) = cw::sng(c.Y_a(kC) + 2.5);
  c.Y_a(kH) = cw::sng(c.Y_a(kD) - 5.0);
  c.Y_a(kA) = c.Y_a(kD);
  c.Y_a(kE) = cw::sng(c.Y_a(kA) - 5.0);
  cw::lesson::convert_grid_points(c, 1, 8);
}

void draw_cuboid(Ctx& c) {
  c.CCC1 = 0;
  for (const Face& f : kFaces) {
    for (int k = 1; k <= 4; ++k) {
      c.T_a(k) = static_cast<float>(f.corners[static_cast<size_t>(k - 1)]);
      c.X_s_a(k) = sj(f.names[static_cast<size_t>(k - 1)]);
    }
    cw::lesson::polygon(c, {f.corners, 5, 0, "1", 10, 0});
  }
  draw_arcs(c, kHiddenEdges);
  cw::lesson::point_label(c, {kE, -36, -40, "E", 0});
}

void cuboid_diagonal_scene(Ctx& c) {
  static constexpr std::array<DimensionArc, 3> kEdges = {{
      {kG, kH, "2㎝", 1, 1, 7, 3, 3},
      {kF, kG, "4㎝", 1, 1, 2, 3, 3},
      {kB, kF, "3㎝", 1, 1, 5, 3, 3},
  }};
  cw::lesson::clear_page(c);
  c.XI1 = 108;
  c.YI1 = 30;
  c.rt.set_draw_width(5);

  // 1: the cuboid with its diagonal BH and its edges' lengths.
  cw::lesson::write_at(c, 72, 30, 3, sj("例題4　直方体の対角線BHの長さを求めなさい。"));
  cw::lesson::set_frame(c, {836, 90, 12, 10, 35});
  set_cuboid_vertices(c, 8);
  cw::lesson::line_between(c, kB, kH, 3);
  draw_cuboid(c);
  c.rt.set_draw_width(3);
  draw_arcs(c, kEdges);
  reveal_step(c);

  // 2: the right triangle BFH.
  c.rt.set_draw_width(5);
  shade_triangle(c, kB, kH, kF, 11);
  cw::lesson::line_between(c, kB, kH, 3);
  cw::lesson::line_between(c, kF, kH, 3);
  draw_cuboid(c);
  cw::lesson::right_angle_mark(c, {kF, kB, kH, 30, 5, 1});
  reveal_step(c);

  // 3-5: BH^2 = 3^2 + FH^2.
  c.YI1 = 30;
  reveal_step(c, {{0, "BH^2="}});
  reveal_step(c, {{0, "3^2+", 0, true}});
  reveal_step(c, {{0, "FH^2", 0, true}});

  // 6: the right triangle FGH.
  shade_triangle(c, kF, kH, kG, 13);
  cw::lesson::right_angle_mark(c, {kG, kF, kH, 30, 5, 1});
  cw::lesson::line_between(c, kF, kH, 3);
  draw_cuboid(c);
  reveal_step(c);

  // 7-13: FH^2, then BH^2 in full.
  reveal_step(c, {{0, "FH^2="}});
  reveal_step(c, {{0, "4^2+2^2", 0, true}});
  cw::lesson::write_lines(c, {{0, "したがって、"}, {0, "BH^2"}});
  c.XI3 = c.X;
  reveal_step(c, {{0, "=3^2+", 0, true}});
  reveal_step(c, {{0, "4^2+2^2", 0, true}});
  cw::lesson::write_at(c, c.XI3, c.YI1 + 60, 0, sj("=9+16+4=29"));
  reveal_step(c);
  reveal_step(c, {{0, "BH=!29ﾝ"}});
  reveal_step(c, {{5, "答　!29ﾝcm"}});

  // 14: the exercise to do next.
  cw::lesson::write_at(c, 44, 590, 0, sj("教科書P195 問9　をしなさい。"));
}

void cube_diagonal_scene(Ctx& c) {
  static constexpr std::array<DimensionArc, 3> kEdges = {{
      {kG, kH, "2㎝", 1, 1, 10, 3, 3},
      {kF, kG, "2㎝", 1, 1, 5, 3, 3},
      {kB, kF, "2㎝", 1, 1, 10, 3, 3},
  }};
  cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);

  // 1: the cube with its diagonal BH and its edges.
  cw::lesson::set_frame(c, {836, 90, 8, 10, 50});
  set_cuboid_vertices(c, 5);
  cw::lesson::line_between(c, kB, kH, 5);
  draw_cuboid(c);
  draw_arcs(c, kEdges);
  c.XI1 = 36;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("教科書P195 問9 解答"));
  reveal_step(c);

  // 2: the base's diagonal x.
  cw::lesson::write_lines(c, {{0, "底面の対角線の長さをxcmとすると"}});
  cw::lesson::line_between(c, kF, kH, 5);
  cw::lesson::dimension_arc(c, {kF, kH, "x㎝", 0, 1, 5, 5, 5});
  reveal_step(c);

  // 3: x^2, and the space diagonal y.
  cw::lesson::write_lines(c, {{0, "x^2=2^2+2^2"}, {0, "直方体の対角線の長さをycmとすると"}});
  cw::lesson::dimension_arc(c, {kB, kH, "y㎝", 0, 1, 5, 5, 5});
  reveal_step(c);

  // 4, 5: y.
  reveal_step(c, {{0, "y^2=x^2+2^2=2^2+2^2+2^2=3*2^2"}});
  cw::lesson::write_lines(
      c, {{0, "y>0 だから、　y=!3*2^2ﾝ="}, {3, "2!3ﾝ", 0, true}, {5, "答　2!3ﾝcm"}});
}

}  // namespace belvane
