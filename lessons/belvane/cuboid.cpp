// The cuboid in an oblique view, and the two scenes that work out a space diagonal with it: the
// cuboid 4 x 2 x 3 (example 4) and the cube with edges of 2 cm (exercise 9).
#include <array>
#include <span>
#include <string_view>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::Line;
using cw::lesson::reveal_step;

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
constexpr std::array<std::array<int, 2>, 3> kHiddenEdges = {{{kA, kE}, {kF, kE}, {kH, kE}}};

// An edge's length on a dotted arc beside it (colour 3, on the right of the way from `from` to
// `to`, 16 px out), `step` degrees between the dots.
struct EdgeLength {
  int from, to;
  std::string_view label;
  double step;
};

void draw_lengths(Ctx& c, std::span<const EdgeLength> edges) {
  for (const EdgeLength& e : edges)
    cw::lesson::draw_arc(c, {e.from, e.to, 1, 1, e.step, 3, 3, sj(e.label)});
}

void shade_triangle(Ctx& c, int p, int q, int r, int fill) {
  using cw::lesson::point;
  c.rt.connect_fill({point(c, p), point(c, p), point(c, q), point(c, r), point(c, p)}, 0, fill);
}

}  // namespace

void set_cuboid_vertices(Ctx& c, double front_width) {
  // The front face from B (0, 6), 5 units high; the back face 2 units right and 2.5 up.
  const double w = front_width, top = 6, height = 5, back_x = 2, back_y = 2.5;
  cw::lesson::set_grid_points(c, {{kB, 0, top},
                                  {kF, 0, top - height},
                                  {kC, w, top},
                                  {kG, w, top - height},
                                  {kD, w + back_x, top + back_y},
                                  {kH, w + back_x, top + back_y - height},
                                  {kA, back_x, top + back_y},
                                  {kE, back_x, top + back_y - height}});
}

void draw_cuboid(Ctx& c) {
  c.CCC1 = 0;
  for (const Face& f : kFaces) {
    for (int k = 1; k <= 4; ++k) {
      c.T_a(k) = static_cast<float>(f.corners[static_cast<size_t>(k - 1)]);
      c.X_s_a(k) = sj(f.names[static_cast<size_t>(k - 1)]);
    }
    const auto& k = f.corners;
    cw::lesson::draw_outline(c, {k[0], k[1], k[2], k[3]}, "1");
  }
  for (const auto& e : kHiddenEdges) cw::lesson::draw_dotted_side(c, e[0], e[1], 7);
  cw::lesson::draw_label(c, {kE, -36, -40, "E", 0});
}

void cuboid_diagonal_scene(Ctx& c) {
  static constexpr std::array<EdgeLength, 3> kEdges = {{
      {kG, kH, "2㎝", 7},
      {kF, kG, "4㎝", 2},
      {kB, kF, "3㎝", 5},
  }};
  cw::lesson::clear_page(c);
  c.XI1 = 108;
  c.YI1 = 30;
  c.rt.set_draw_width(5);

  // 1: the cuboid with its diagonal BH and its edges' lengths.
  cw::lesson::write_at(c, 72, 30, 3, sj("例題4　直方体の対角線BHの長さを求めなさい。"));
  cw::lesson::set_frame(c, {836, 90, 12, 10, 35});
  set_cuboid_vertices(c, 8);
  cw::lesson::draw_segment(c, kB, kH, 3);
  draw_cuboid(c);
  c.rt.set_draw_width(3);
  draw_lengths(c, kEdges);
  reveal_step(c);

  // 2: the right triangle BFH.
  c.rt.set_draw_width(5);
  shade_triangle(c, kB, kH, kF, 11);
  cw::lesson::draw_segment(c, kB, kH, 3);
  cw::lesson::draw_segment(c, kF, kH, 3);
  draw_cuboid(c);
  cw::lesson::draw_mark(c, {kF, kB, kH, 30, 1});
  reveal_step(c);

  // 3-5: BH^2 = 3^2 + FH^2.
  c.YI1 = 30;
  reveal_step(c, {{0, "BH^2="}});
  reveal_step(c, {{0, "3^2+", 0, true}});
  reveal_step(c, {{0, "FH^2", 0, true}});

  // 6: the right triangle FGH.
  shade_triangle(c, kF, kH, kG, 13);
  cw::lesson::draw_mark(c, {kG, kF, kH, 30, 1});
  cw::lesson::draw_segment(c, kF, kH, 3);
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
  static constexpr std::array<EdgeLength, 3> kEdges = {{
      {kG, kH, "2㎝", 10},
      {kF, kG, "2㎝", 5},
      {kB, kF, "2㎝", 10},
  }};
  cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);

  // 1: the cube with its diagonal BH and its edges.
  cw::lesson::set_frame(c, {836, 90, 8, 10, 50});
  set_cuboid_vertices(c, 5);
  cw::lesson::draw_segment(c, kB, kH, 5);
  draw_cuboid(c);
  draw_lengths(c, kEdges);
  c.XI1 = 36;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("教科書P195 問9 解答"));
  reveal_step(c);

  // 2: the base's diagonal x.
  cw::lesson::write_lines(c, {{0, "底面の対角線の長さをxcmとすると"}});
  cw::lesson::draw_segment(c, kF, kH, 5);
  cw::lesson::draw_arc(c, {kF, kH, 0, 1, 5, 5, 5, sj("x㎝")});
  reveal_step(c);

  // 3: x^2, and the space diagonal y.
  cw::lesson::write_lines(c, {{0, "x^2=2^2+2^2"}, {0, "直方体の対角線の長さをycmとすると"}});
  cw::lesson::draw_arc(c, {kB, kH, 0, 1, 5, 5, 5, sj("y㎝")});
  reveal_step(c);

  // 4, 5: y.
  reveal_step(c, {{0, "y^2=x^2+2^2=2^2+2^2+2^2=3*2^2"}});
  cw::lesson::write_lines(
      c, {{0, "y>0 だから、　y=!3*2^2ﾝ="}, {3, "2!3ﾝ", 0, true}, {5, "答　2!3ﾝcm"}});
}

}  // namespace belvane
