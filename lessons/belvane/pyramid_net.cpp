// Exercise 10: the net of the square pyramid with base edge 6 cm and lateral edge 9 cm, the
// height of a lateral face and the lateral area.
#include <array>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::reveal_step;

namespace {

// The base square ABCD, the apexes of the four lateral faces (O on AD, then on AB, BC and CD),
// and M, the middle of AD. Grid units of the frame.
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kD = 4;
constexpr int kO = 5;
constexpr int kM = 9;

void set_points(Ctx& c) {
  cw::lesson::set_grid_points(c, {{kA, 4, 7},
                                  {kB, 4, 4},
                                  {kC, 7, 4},
                                  {kD, 7, 7},
                                  {kO, 4 + 1.5, 7 + 4},  // the apex of the face on AD
                                  {6, 0, 7 - 1.5},       // on AB
                                  {7, 5.5, 0},           // on BC
                                  {8, 7 + 4, 5.5},       // on CD
                                  {kM, 5.5, 7}});
}

// Each lateral face as a closed outline: apex, the two ends of its base side, apex.
constexpr std::array<std::array<int, 4>, 4> kFaces = {
    {{5, 4, 1, 5}, {6, 1, 2, 6}, {7, 2, 3, 7}, {8, 3, 4, 8}}};

void draw_net(Ctx& c) {
  cw::lesson::draw_outline(c, {kA, kB, kC, kD}, "A", 20);
  for (const auto& f : kFaces) {
    using cw::lesson::point;
    c.rt.connect({point(c, f[0]), point(c, f[1]), point(c, f[2]), point(c, f[3])}, 0);
  }
  cw::lesson::draw_label(c, {kO, -14, -50, "O", 0});
  cw::lesson::draw_mark(c, {kB, kA, kC, 25, -1, 3});
  cw::lesson::draw_arc(c, {kB, kC, 1, 1, 10, 3, 3, sj("6㎝")});
  cw::lesson::draw_arc(c, {kA, kO, 1, -1, 5, 3, 3, sj("9㎝")});
}

}  // namespace

void pyramid_net_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 40;
  c.YI1 = 30;
  c.rt.set_draw_width(5);

  // 1: the net.
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("教科書P196 問10 解答"));
  cw::lesson::set_frame(c, {640, 50, 11, 11, 50});
  set_points(c);
  draw_net(c);
  reveal_step(c, {{0, "展開図をかくと", 0, true, 30}});

  // 2: the perpendicular OM to AD.
  cw::lesson::write_lines(c, {{3, "<高さ>", 50},
                              {0, "頂点Oから辺ADに垂線OMをひくと、", 0, true},
                              {0, " MはADの中点になり、", 50},
                              {3, " AM=3cm", 0, true}});
  cw::lesson::draw_label(c, {kM, -14, 10, "M", 0});
  cw::lesson::draw_segment(c, kO, kM, 0);
  cw::lesson::draw_mark(c, {kM, kO, kA, 25, -1, 3});
  cw::lesson::draw_arc(c, {kA, kM, 1, 1, 15, 3, 3, sj("3㎝"), 0, -8});
  reveal_step(c);

  // 3: OM = x in the right triangle OAM.
  cw::lesson::write_lines(c, {{0, "△OAMは直角三角形だから、", 50}, {0, "  OM=xcmとすると、", 50}});
  cw::lesson::draw_arc(c, {kO, kM, 1, -1, 8, 3, 3, sj("x㎝")});
  reveal_step(c);

  // 4-11: x, the face's area and the lateral area.
  reveal_step(c, {{0, "   9^2=3^2+x^2", 50}});
  reveal_step(c, {{0, "   x^2=81-9=72", 50}});
  reveal_step(c, {{0, "x>0だから、x=", 50}});
  reveal_step(c, {{3, "6!2ﾝ(cm)", 0, true, 4}});
  reveal_step(c, {{3, "<三角形の面積>", 50, false, 48}, {0, "ﾀ1/2ﾀ*6*6!2ﾝ=", 50}});
  reveal_step(c, {{3, "18!2ﾝ(cm^2)", 0, true, 4}});
  reveal_step(c, {{3, "<側面積>", 50, false, 48}, {0, "4*18!2ﾝ=", 50}});
  cw::lesson::write_lines(c, {{3, "72!2ﾝ(cm^2)", 0, true, 4}});
}

}  // namespace belvane
