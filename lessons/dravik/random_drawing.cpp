// Item 1, choice 4: drawing at random. A well-mixed and a layered box of 50 balls, a sample of 15
// scooped from each, and whether the sample keeps the box's proportion of colours.
#include <array>

#include "courseware/core/prompts.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/scene_parts.h"

namespace dravik {

using cw::Ctx;
using cw::sj;
using cw::sng;

namespace {

// Figure points of the upper frame; the lower frame's are the same plus 10.
enum BoxPoint {
  kGridTopLeft = 1,  // the box's ball grid
  kGridBottomRight = 2,
  kArrowTail = 3,
  kArrowHead = 4,
  kSampleTopLeft = 5,  // the sample's ball grid
  kSampleBottomRight = 6,
  kLetter = 7,   // "ア" / "イ"
  kVerdict = 8,  // the first verdict text
};
constexpr int kLower = 10;
constexpr int kBottom = 31;  // Y(31): the lower frame's bottom

constexpr double kCell = 35;  // SIZE: one ball's cell

// The same eight points in each frame, in grid units.
void set_box_points(Ctx& c, int base) {
  cw::lesson::set_grid_points(c, {{base + kGridTopLeft, 0, 5},
                                  {base + kGridBottomRight, 10, 0},
                                  {base + kArrowTail, 10.5, 2.5},
                                  {base + kArrowHead, 12.5, 2.5},
                                  {base + kSampleTopLeft, 13.2, 3},
                                  {base + kSampleBottomRight, 18.2, 0},
                                  {base + kLetter, -1.5, 6},
                                  {base + kVerdict, 13.2, 5}});
}

// A box of balls: its corner points and its balls row by row from the top, '5' a ball in colour
// 5, '3' one in colour 3.
template <size_t Rows>
struct BallBox {
  int top_left, bottom_right;
  std::array<std::string_view, Rows> rows;
};

// Colour 5 in a checker that shifts by one each row (2/5 of the balls).
constexpr BallBox<5> kMixedBox{
    kGridTopLeft,
    kGridBottomRight,
    {"5353535333", "3535353533", "3353535353", "3335353535", "5353535333"}};
// Colour 5 in the top two rows.
constexpr BallBox<5> kLayeredBox{
    kLower + kGridTopLeft,
    kLower + kGridBottomRight,
    {"5555555555", "5555555555", "3333333333", "3333333333", "3333333333"}};
constexpr BallBox<3> kMixedSample{kSampleTopLeft, kSampleBottomRight, {"53533", "35353", "33535"}};
constexpr BallBox<3> kLayeredSample{
    kLower + kSampleTopLeft, kLower + kSampleBottomRight, {"55555", "55555", "33333"}};

// The box 6 px outside the grid from point M to point N (outline 0 at pen width 8, fill 11),
// then each ball, a disc of radius SIZE / 2 - 3 in its colour at pen width 5, the first centred
// SIZE / 2 right of and below point M, the others SIZE apart.
template <size_t Rows>
void draw_ball_box(Ctx& c, const BallBox<Rows>& box) {
  c.M = sng(box.top_left);
  c.N = sng(box.bottom_right);
  const auto m = static_cast<int>(c.M), n = static_cast<int>(c.N);
  c.rt.set_draw_width(8);
  c.rt.fill_box(c.X_a(m) - 6, c.Y_a(m) - 6, c.X_a(n) + 6, c.Y_a(n) + 6, 0, 11);
  c.rt.set_draw_width(5);
  c.R1 = sng(c.SIZE / 2.0 - 3);
  for (size_t row = 0; row < Rows; ++row) {
    c.JJ = sng(static_cast<double>(row));
    const std::string_view balls = box.rows[row];
    for (size_t column = 0; column < balls.size(); ++column) {
      c.II = sng(static_cast<double>(column));
      c.CCC3 = balls[column] == '5' ? 5 : 3;
      c.X = sng(c.X_a(m) + c.SIZE / 2.0 + static_cast<double>(c.SIZE) * c.II);
      c.Y = sng(c.Y_a(m) + c.SIZE / 2.0 + static_cast<double>(c.SIZE) * c.JJ);
      c.rt.fill_circle(c.X, c.Y, c.R1, c.CCC3, c.CCC3);
    }
  }
}

}  // namespace

void draw_mixed_ball_box(Ctx& c) {
  draw_ball_box(c, kMixedBox);
}

void draw_layered_ball_box(Ctx& c) {
  draw_ball_box(c, kLayeredBox);
}

void draw_mixed_ball_sample(Ctx& c) {
  draw_ball_box(c, kMixedSample);
}

void draw_layered_ball_sample(Ctx& c) {
  draw_ball_box(c, kLayeredSample);
}

void random_drawing_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);
  c.XI1 = 40;
  cw::lesson::write_at(c, c.XI1, 30, 0, sj("箱から適当に玉をすくい出すとき、"));
  cw::lesson::write_on(c, 3, sj("母集団と標本の赤玉と青玉の割合は同じ？"));

  // Two frames of 18 x 6 units of 35 px, the lower one from the upper one's bottom-left corner.
  cw::lesson::set_frame(c, {.x = 120, .y = 90, .columns = 18, .rows = 6, .size = kCell});
  set_box_points(c, 0);
  cw::lesson::set_frame(c, {.x = c.GX1, .y = c.GY2, .columns = 18, .rows = 6, .size = kCell});
  set_box_points(c, kLower);
  c.Y_a(kBottom) = c.GY2;

  draw_mixed_ball_box(c);
  cw::lesson::write_at(c, c.X_a(kLetter), c.Y_a(kLetter), 5, sj("ア"));
  draw_layered_ball_box(c);
  cw::lesson::write_at(c, c.X_a(kLower + kLetter), c.Y_a(kLower + kLetter), 5, sj("イ"));
  cw::wait_any_key(c);

  draw_mixed_ball_sample(c);
  thick_arrow(c, kArrowTail, kArrowHead);
  cw::wait_any_key(c);

  cw::lesson::write_at(c, c.X_a(kVerdict), c.Y_a(kVerdict), 5, sj("かたよりがない"));
  cw::lesson::write_at(c, c.XI2, c.YI1 + 50, 7, sj("同じと考えられる"));
  cw::wait_any_key(c);

  draw_layered_ball_sample(c);
  thick_arrow(c, kLower + kArrowTail, kLower + kArrowHead);
  cw::wait_any_key(c);

  cw::lesson::write_at(c, c.X_a(kLower + kVerdict), c.Y_a(kLower + kVerdict), 5,
                       sj("かたよりがある"));
  cw::lesson::write_at(c, c.XI2 - 40, c.YI1 + 50, 7, sj("同じとは考えられない"));
  cw::wait_any_key(c);

  // What drawing at random means, under the lower frame.
  c.XI1 = 120;
  c.YI1 = c.Y_a(kBottom);
  cw::lesson::write_line(c, 5, sj("無作為に抽出する"), 20);
  cw::lesson::write_line(c, 0, sj("かたよりがないように、母集団から標本を取り出すこと"), 50);
}

}  // namespace dravik
