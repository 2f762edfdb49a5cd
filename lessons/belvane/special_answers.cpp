// Belvane's item 2, choices 5 and 6: the worked answers to questions 4 and 5 on the side ratios.
#include <cmath>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::point;

namespace {

// A text of question 4: at XI1 + dx, YI1 + gap.
struct Q4Line {
  double dx, gap;
  int colour;
  const char* text;
};

// The heading and the numbered lines stand 72 px left of the margin.
constexpr Q4Line kQ4Lines[] = {
    {-72, 0, 3, "問4 解答"}, {-72, 50, 0, "(1) 1:!2ﾝ=3:x"},
    {0, 60, 5, "x=3!2ﾝ"},    {-72, 70, 0, "(2) 2:1=x:4"},
    {0, 60, 5, "x=8"},       {0, 60, 0, "1:!3ﾝ=4:y"},
    {0, 60, 5, "y=4!3ﾝ"},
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

// A text of question 5's working: at the column edge XI0 (the numbered lines and those that
// name the side sought) or at the margin XI1, `gap` below the current line, or on the current
// line; then, where marked, the second column is set (XI0 = 400, XI1 = 454, YI1 = 30) and the
// learner presses a key.
enum class Q5At { kColumn, kMargin, kSameLine };
struct Q5Text {
  Q5At at;
  double gap;
  int colour;
  const char* text;
  bool wait = false;
  bool second_column = false;
};

constexpr Q5Text kQ5Working[] = {
    // ① AD from AD : AC = 2 : √3.
    {Q5At::kColumn, 60, 0, "① 2:!3ﾝ=AD:12", true},
    {Q5At::kMargin, 60, 0, "!3ﾝAD=24"},
    {Q5At::kColumn, 70, 5, "AD"},
    {Q5At::kSameLine, 0, 0, "=ﾀ24/!3ﾝﾀ=ﾀ24!3ﾝ/3ﾀ"},
    {Q5At::kMargin, 80, 5, "=8!3ﾝ(cm)", true},
    // ② CD from AD : CD = 2 : 1.
    {Q5At::kColumn, 90, 0, "② 2:1=8!3ﾝ:CD", true},
    {Q5At::kMargin, 60, 0, "2CD=8!3ﾝ"},
    {Q5At::kColumn, 70, 5, "CD=4!3ﾝ(cm)", true, true},
    // ③ AB from AC : AB = √2 : 1, in the second column from the heading's line.
    {Q5At::kColumn, 0, 0, "③ !2ﾝ:1=12:AB", true},
    {Q5At::kMargin, 60, 0, "!2ﾝAB=12"},
    {Q5At::kColumn, 70, 5, "AB"},
    {Q5At::kSameLine, 0, 0, "=ﾀ12/!2ﾝﾀ=ﾀ12!2ﾝ/2ﾀ"},
    {Q5At::kMargin, 80, 5, "=6!2ﾝ(cm)", true},
    // ④ BC = AB; no key wait after the last text.
    {Q5At::kColumn, 80, 0, "④ "},
    {Q5At::kSameLine, 0, 5, "BC=6!2ﾝcm"},
};

// Sets the column: its edge XI0 and the working's margin 54 px right of it, at the top.
void set_q5_column(Ctx& c, double edge) {
  c.XI0 = cw::sng(edge);
  c.XI1 = cw::sng(edge + 54);
  c.YI1 = 30;
}

}  // namespace

void special_q4_answers(Ctx& c) {
  cw::lesson::clear_page(c);
  c.XI1 = 108;
  c.YI1 = 30;
  for (const Q4Line& l : kQ4Lines)
    cw::lesson::write_at(c, c.XI1 + l.dx, c.YI1 + l.gap, l.colour, sj(l.text));
}

void special_q5_answers(Ctx& c) {
  using cw::lesson::reveal_step;

  cw::lesson::clear_page(c);
  set_q5_column(c, 40);
  c.rt.set_draw_width(5);
  cw::lesson::write_at(c, c.XI1, c.YI1, 3, sj("問5 解答"));
  draw_q5_figure(c);
  reveal_step(c);

  for (const Q5Text& t : kQ5Working) {
    const double x = t.at == Q5At::kColumn ? c.XI0 : t.at == Q5At::kMargin ? c.XI1 : c.XI2;
    cw::lesson::write_at(c, x, c.YI1 + t.gap, t.colour, sj(t.text));
    if (t.second_column) set_q5_column(c, 400);
    if (t.wait) reveal_step(c);
  }
}

}  // namespace belvane
