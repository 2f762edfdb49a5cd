// Item 1, choices 5 and 6: choosing a sample, and three ways of drawing at random with the
// picture of a random-number die.
#include <cmath>

#include "courseware/figures/dimension.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/sample_survey.h"
#include "lessons/dravik/scene_parts.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;
using cw::sj;
using cw::sng;

namespace {

constexpr Shown kSampleChoice[] = {
    text(1, 3, at(40, 30), "問"),
    text(1, 0, at(80, 30), "ある中学校の3年生360人の通学時間について、標本調査で調べる"),
    text(1, 0, at(80, 80), "ことになった。次の標本の選び方のうち、適切なものはどれですか。"),
    text(1, 3, at(80, 130), "①"),
    text(1, 0, behind(), "　男子全員を選ぶ。"),
    text(1, 3, at(80, 180), "②"),
    text(1, 0, behind(), "　各クラスの出席番号が4の倍数の生徒を選ぶ。"),
    text(1, 3, at(80, 230), "③"),
    text(1, 0, behind(), "　ある1つのクラス全員を選ぶ。"),
    text(2, 5, at(80, 290), "答 ②"),
};

constexpr Shown kDieMethod[] = {
    text(1, 5, at(80, 30), "<無作為に抽出する方法>"),
    text(1, 0, at(40, 80), "(1)"),
    text(1, 3, behind(), "乱数さい"),
    text(1, 0, behind(), "…正二十面体で、0～9までの数字が2個ずつ書かれている。"),
    text(1, 7, at(80, 130), " 2個を、十、一の位に対応させると、00～99から1つ選べる。"),
};

constexpr Shown kOtherMethods[] = {
    text(2, 0, at(40, 210), "(2)"),
    text(2, 3, behind(), "コンピュータ"),
    text(2, 0, behind(), "…エクセルで、数式「=INT(RAND()*300+1)」"),
    text(2, 0, at(80, 260), "を入力すると、"),
    text(2, 7, behind(), "1～300から1つ選べる。"),
    key_wait(3),
};

constexpr Shown kTableMethod[] = {
    text(1, 0, at(40, 340), "(3)"),
    text(1, 3, behind(), "乱数表"),
    text(1, 0, behind(), "…0～9までの数字を不規則に並べた表。"),
    text(1, 7, at(80, 390), " 出発点を決め、かってに決めた方向へ、1けたなら1つずつ、"),
    text(1, 7, at(80, 440), " 3けたなら3つずつ、数字に対応させる。"),
    text(2, 0, at(40, 520), "どの方法でも、同じ数の場合や資料にない番号のときは、それを除く。"),
};

// The die's points: the centre, the outer hexagon and the inner one (front and back triangles).
constexpr int kCentre = 0;
constexpr int kOuter = 0;   // outer vertex k is point k (1..6)
constexpr int kInner = 10;  // inner vertex k is point 10 + k

// Vertex k + d of a hexagon, counted round 1..6.
int around(int k, int d) {
  return (k - 1 + d + 6) % 6 + 1;
}

void solid_edge(Ctx& c, int a, int b) {
  c.rt.line(c.X_a(a), c.Y_a(a), c.X_a(b), c.Y_a(b), 0);
}

}  // namespace

void sample_choice_scene(Ctx& c) {
  open_scene(c, 40, 80, 30);
  show_steps(c, kSampleChoice);
}

void random_methods_scene(Ctx& c) {
  open_scene(c, 40, 80, 30);
  show_steps(c, kDieMethod);
  // The die's frame stands at the same place on every visit, with room for its name above it.
  cw::lesson::set_frame(c, {.x = kDieFrameX, .y = 350, .columns = 10, .rows = 11, .size = 25});
  draw_icosahedral_die(c);
  cw::lesson::draw_text(c, c.GX1, c.GY1 - 30, 3, sj("正二十面体"));
  show_steps(c, kOtherMethods);
  c.rt.fill_box(0, 310, 0 + 1760, 310 + 1800, cw::lesson::colour::kPage);
  show_steps(c, kTableMethod);
}

void draw_icosahedral_die(Ctx& c) {
  // The centre at grid point (5, 5); vertex k of both hexagons at 90 + 60 (k - 1) degrees, the
  // outer one 5 units out, the inner one 3. Points 7 and 17 repeat points 1 and 11.
  cw::lesson::set_grid_points(c, {{kCentre, 5, 5}});
  const double cx = c.X_a(kCentre), cy = c.Y_a(kCentre);
  c.PI = 3.14159f;
  for (int k = 1; k <= 6; ++k) {
    const double a = (90 + 60.0 * (k - 1)) * static_cast<double>(c.PI) / 180;
    for (const auto& [base, units] : {std::pair{kOuter, 5.0}, std::pair{kInner, 3.0}}) {
      const double r = units * c.SIZE;
      c.X_a(base + k) = sng(cx + r * std::cos(a));
      c.Y_a(base + k) = sng(cy - r * std::sin(a));
    }
  }
  c.X_a(kOuter + 7) = c.X_a(kOuter + 1);
  c.Y_a(kOuter + 7) = c.Y_a(kOuter + 1);
  c.X_a(kInner + 7) = c.X_a(kInner + 1);
  c.Y_a(kInner + 7) = c.Y_a(kInner + 1);

  // The body.
  c.rt.set_draw_width(5);
  std::vector<cw::Point> body;
  for (int k : {1, 6, 5, 4, 3, 2, 1}) body.push_back(cw::lesson::point(c, kOuter + k));
  c.rt.connect_fill(body, 13, 13);

  // The back triangle (inner vertices 1, 3, 5) and its edges to the outline, dotted.
  c.rt.set_draw_width(4);
  for (int k : {1, 3, 5}) {
    cw::lesson::draw_dotted_side(c, kInner + k, kOuter + around(k, -1), 6);
    cw::lesson::draw_dotted_side(c, kInner + k, kOuter + k, 14);
    cw::lesson::draw_dotted_side(c, kInner + k, kOuter + around(k, 1), 6);
    cw::lesson::draw_dotted_side(c, kInner + k, kInner + around(k, 2), 6);
  }

  // The front triangle (inner vertices 2, 4, 6) and its edges to the outline, solid over the dots.
  c.rt.set_draw_width(5);
  for (int k : {2, 4, 6}) {
    solid_edge(c, kInner + k, kInner + around(k, -2));
    for (int d : {-1, 0, 1}) solid_edge(c, kInner + k, kOuter + around(k, d));
  }

  cw::lesson::draw_outline(c, {1, 2, 3, 4, 5, 6}, "");
}

}  // namespace dravik
