// Scene 1 of the summit item: a mountain on flat ground, where the line of sight from the summit
// reaches every observer, then on the top of a sphere, where it reaches only as far as the point
// of contact of the tangent from the summit.
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/summit_figure.h"

namespace belvane {

using cw::Ctx;
using cw::sng;
using namespace summit;

namespace {

// An observer: the dot at `point` and the line of sight from `sight_from` to the summit.
struct Observer {
  int point;
  int sight_from;
};

// On flat ground the observers stand below the ones on the sphere, on the level of the feet.
constexpr Observer kOnFlatGround[] = {{1, 1}, {2, 2}, {3, 3}};
// The second one on the sphere stands near the point of contact; its line of sight starts
// beyond it, at point 7.
constexpr Observer kOnSphere[] = {{4, 4}, {6, 7}, {8, 8}};

constexpr SummitLine kOpening[] = {
    {Place::kColumn, 7, "Q 富士山の頂上から見わたせる範囲はどれくらいだろう?", 0},
    {Place::kColumn, 7, "① "},
    {Place::kLineEnd, 0, "図で考えよう"},
};

// The figure's points: observers on the sphere at 110, 125 and 150 degrees, the end of the second
// one's line of sight (beyond it by the distance from the summit), and the observers on flat
// ground straight above those on the sphere, level with the mountain's feet.
void set_observers(Ctx& c) {
  earth_point(c, 4, 110);
  earth_point(c, 6, 125);
  earth_point(c, 8, 150);
  c.X_a(7) = sng(2.0 * c.X_a(6) - c.X_a(kSummit));
  c.Y_a(7) = sng(2.0 * c.Y_a(6) - c.Y_a(kSummit));
  for (int k = 1; k <= 3; ++k) {
    c.X_a(k) = c.X_a(2 * k + 2);
    c.Y_a(k) = c.Y_a(kLeftFoot);
  }
}

// One observer and its line of sight, then a key wait.
void show_observer(Ctx& c, const Observer& o) {
  cw::lesson::draw_dot(c, o.point, 6, 3);
  cw::lesson::draw_segment(c, o.sight_from, kSummit, 7);
  cw::lesson::reveal_step(c);
}

}  // namespace

void summit_flat_or_sphere(Ctx& c) {
  open_scene(c);
  write_lines(c, std::span(kOpening).first(1));
  open_figure(c, {440, 90, 20, 14, 40});
  set_earth_and_summit(c);
  set_observers(c);
  write_lines(c, std::span(kOpening).subspan(1));
  draw_mountain(c);
  cw::lesson::reveal_step(c);

  // Flat ground: the ground line through the mountain's feet across the frame.
  write_line_at(c, Place::kMargin, 0, cw::sj("水平ならば"));
  c.rt.line(c.GX1, c.Y_a(kLeftFoot), c.GX2, c.Y_a(kLeftFoot), 0);
  cw::lesson::reveal_step(c);
  for (const Observer& o : kOnFlatGround) show_observer(c, o);
  write_line_at(c, Place::kMargin, 3, cw::sj("どこまでも見える"));
  cw::lesson::reveal_step(c);

  // A sphere: the figure area cleared, the texts beside it stay.
  c.rt.fill_box(c.GX1, c.GY1, c.GX2, c.GY2, cw::lesson::colour::kPage);
  write_line_at(c, Place::kMargin, 0, cw::sj("球ならば"));
  draw_mountain(c);
  draw_earth(c);
  cw::lesson::reveal_step(c);
  for (const Observer& o : kOnSphere) show_observer(c, o);
  write_line_at(c, Place::kMargin, 3, cw::sj("接点までしか見えない"));
}

}  // namespace belvane
