// Belvane's item 2, choices 5 and 6: the worked answers to questions 4 and 5 on the side ratios.
#include <cmath>

#include "courseware/lesson/column_text.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::At;
using cw::lesson::ColumnText;
using cw::lesson::point;

namespace {

constexpr bool kWait = true;

// Question 4's texts: the heading and the numbered lines stand 72 px left of the margin.
constexpr ColumnText kQ4Lines[] = {
    {At::kMargin, 0, 3, "問4 解答", false, -72},
    {At::kMargin, 50, 0, "(1) 1:!2ﾝ=3:x", false, -72},
    {At::kMargin, 60, 5, "x=3!2ﾝ"},
    {At::kMargin, 70, 0, "(2) 2:1=x:4", false, -72},
    {At::kMargin, 60, 5, "x=8"},
    {At::kMargin, 60, 0, "1:!3ﾝ=4:y"},
    {At::kMargin, 60, 5, "y=4!3ﾝ"},
};

// Question 5's points: the triangles ABC (right angle at B) and ACD (right angle at C), and the
// centres of the two discs.
constexpr int kA = 1;
constexpr int kB = 2;
constexpr int kC = 3;
constexpr int kD = 4;
constexpr int kDiscB = 5;
constexpr int kDiscC = 6;

void draw_q5_figure(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 700, .y = 50, .columns = 8, .rows = 8, .size = 65});
  // 1 unit = 2 cm: AC = 6 units, CD = 2√3 units; the second disc 2 units from C at 55°.
  const double ax = 4, ay = 7;
  const float cd = cw::sng(2 * cw::sqr(3));
  const double turn = 55 * c.PI / 180;
  cw::lesson::set_grid_points(c, {{kA, ax, ay},
                                  {kB, ax - 3, ay - 3},
                                  {kC, ax, ay - 6},
                                  {kD, ax + cd, ay - 6},
                                  {kDiscB, ax - 3 + 2, ay - 3},
                                  {kDiscC, ax + 2 * std::cos(turn), ay - 6 + 2 * std::sin(turn)}});

  c.rt.connect_fill({point(c, kA), point(c, kB), point(c, kC), point(c, kA)}, 0, 13);
  c.rt.connect_fill({point(c, kA), point(c, kC), point(c, kD), point(c, kA)}, 0, 13);
  c.rt.fill_circle(c.X_a(kDiscB), c.Y_a(kDiscB), 17, 0, 15);
  c.rt.fill_circle(c.X_a(kDiscC), c.Y_a(kDiscC), 17, 0, 15);

  struct Letter {
    int point;
    double dx, dy;
    const char* text;
  };
  constexpr Letter kLetters[] = {
      {kA, -14, -50, "A"}, {kB, -34, -25, "B"}, {kC, -14, 10, "C"}, {kD, -14, 10, "D"}};
  for (const Letter& l : kLetters)
    cw::lesson::draw_text(c, c.X_a(l.point) + l.dx, c.Y_a(l.point) + l.dy, 0, sj(l.text));

  // AC's length, lifted above the first disc.
  cw::lesson::draw_arc(c, {.from = kA,
                           .to = kC,
                           .height = 20,
                           .side = 1,
                           .step = 5,
                           .dots = 3,
                           .label_colour = 3,
                           .label = sj("12cm"),
                           .label_dy = -60});
}

// Question 5's working: the numbered lines and those that name the side sought at the column
// edge XI0, the rest at the margin XI1 54 px right of it. The second column's edge is at 400.
constexpr double kQ5Indent = 54;
constexpr cw::lesson::NewColumn kQ5SecondColumn{.margin = 400 + kQ5Indent, .edge = 400};

constexpr ColumnText kQ5Working[] = {
    // ① AD from AD : AC = 2 : √3.
    {At::kColumn, 60, 0, "① 2:!3ﾝ=AD:12", kWait},
    {At::kMargin, 60, 0, "!3ﾝAD=24"},
    {At::kColumn, 70, 5, "AD"},
    {At::kOn, 0, 0, "=ﾀ24/!3ﾝﾀ=ﾀ24!3ﾝ/3ﾀ"},
    {At::kMargin, 80, 5, "=8!3ﾝ(cm)", kWait},
    // ② CD from AD : CD = 2 : 1.
    {At::kColumn, 90, 0, "② 2:1=8!3ﾝ:CD", kWait},
    {At::kMargin, 60, 0, "2CD=8!3ﾝ"},
    {At::kColumn, 70, 5, "CD=4!3ﾝ(cm)", kWait},
    // ③ AB from AC : AB = √2 : 1, in the second column from the heading's line.
    {At::kColumn, 0, 0, "③ !2ﾝ:1=12:AB", kWait, 0, kQ5SecondColumn},
    {At::kMargin, 60, 0, "!2ﾝAB=12"},
    {At::kColumn, 70, 5, "AB"},
    {At::kOn, 0, 0, "=ﾀ12/!2ﾝﾀ=ﾀ12!2ﾝ/2ﾀ"},
    {At::kMargin, 80, 5, "=6!2ﾝ(cm)", kWait},
    // ④ BC = AB; no key wait after the last text.
    {At::kColumn, 80, 0, "④ "},
    {At::kOn, 0, 5, "BC=6!2ﾝcm"},
};

}  // namespace

void special_q4_answers(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 108;
  c.YI1 = 30;
  cw::lesson::write_column(c, kQ4Lines);
}

void special_q5_answers(Ctx& c) {
  using cw::lesson::reveal_step;

  cw::lesson::clear_page(c);
  c.XI0 = 40;
  c.XI1 = c.XI0 + kQ5Indent;
  c.YI1 = 30;
  c.rt.set_draw_width(5);
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("問5 解答"));
  draw_q5_figure(c);
  reveal_step(c);
  cw::lesson::write_column(c, kQ5Working);
}

}  // namespace belvane
