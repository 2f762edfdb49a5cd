// The converse item's fixed pages: the worked answers of the textbook's question 4 and the
// construction of a square equal to the sum of two squares.
#include <array>
#include <string_view>

#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::lesson::point;

using cw::sj;
using cw::lesson::Line;
using cw::lesson::colour::kAnswer;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;
using cw::lesson::colour::kTextbook;

namespace {

// --- question 4

// A line of the answers: a text at (x, y), and a second one right after it on the same line.
struct AnswerLine {
  double x, y;
  int colour;
  std::string_view text;
  int then_colour = kBody;
  std::string_view then = {};
};

// Two columns: ア and イ on the left (working at x 108), ウ and エ on the right (x 648), each
// item's letter 36 px left of its column.
constexpr std::array<AnswerLine, 17> kQuestion4 = {{
    {108, 30, kHeading, "教科書P186 問4 解答  ", kAnswer, "イとエ"},
    {72, 90, kHeading, "ア ", kBody, " 5^2+6^2"},
    {108, 140, kBody, "=25+36=61"},
    {108, 200, kBody, "7^2=49"},
    {108, 260, kBody, "だから ", kHeading, "5^2+6^2≠7^2"},
    {72, 330, kHeading, "イ ", kBody, " 7^2+24^2"},
    {108, 390, kBody, "=49+576=625"},
    {108, 450, kBody, "25^2=625"},
    {108, 510, kBody, "だから ", kHeading, "7^2+24^2=25^2"},
    {612, 110, kHeading, "ウ ", kBody, " 0.7^2+1.0^2"},
    {648, 170, kBody, "=0.49+1=1.49"},
    {648, 230, kBody, "1.2^2=1.44"},
    {648, 290, kBody, "だから ", kHeading, "0.7^2+1.0^2≠1.2^2"},
    {612, 360, kHeading, "エ ", kBody, " (!2ﾝ)\\2+(!3ﾝ)\\2"},
    {648, 420, kBody, "=2+3=5"},
    {648, 480, kBody, "(!5ﾝ)\\2=5"},
    {648, 540, kBody, "だから ", kHeading, "(!2ﾝ)\\2+(!3ﾝ)\\2=(!5ﾝ)\\2"},
}};

// --- the construction

// The points: the square ABCD of side a = 5 units and the square CFGE of side b = 3 units,
// side by side on the line BCF.
enum Corner { kA = 1, kB, kC, kD, kE, kF, kG };

void set_construction_points(cw::Ctx& c) {
  cw::lesson::set_frame(c, {720, 90, 8, 8, 50});
  const double bx = 1, by = 1, a = 5, b = 3;
  cw::lesson::set_grid_points(c, {{kA, bx, by + a},
                                  {kB, bx, by},
                                  {kC, bx + a, by},
                                  {kD, bx + a, by + a},
                                  {kE, bx + a, by + b},
                                  {kF, bx + a + b, by},
                                  {kG, bx + a + b, by + b}});
}

// Each letter at an offset from its point: above the top corners, below the bottom ones.
struct Letter {
  int point;
  const char* text;
  double dx, dy;
};
constexpr std::array<Letter, 7> kLetters = {{
    {kA, "A", -14, -50},
    {kB, "B", -14, 10},
    {kC, "C", -14, 10},
    {kD, "D", -14, -50},
    {kE, "E", 10, -50},
    {kF, "F", -14, 10},
    {kG, "G", -14, -50},
}};

// The two squares with their letters and the marks of their sides a and b under the bottom line.
void draw_two_squares(cw::Ctx& c) {
  c.rt.connect({point(c, kA), point(c, kD), point(c, kC), point(c, kB), point(c, kA)}, 0);
  c.rt.connect({point(c, kE), point(c, kG), point(c, kF), point(c, kC), point(c, kE)}, 0);
  for (const Letter& l : kLetters)
    cw::lesson::draw_text(c, c.X_a(l.point) + l.dx, c.Y_a(l.point) + l.dy, kBody, sj(l.text));
  cw::lesson::draw_arc(c, {kB, kC, 20, 1, 5, 3, 3, sj("a")});
  cw::lesson::draw_arc(c, {kC, kF, 20, 1, 10, 3, 3, sj("b")});
}

// The right triangle with the right angle at C between the rays to p and q, and the letter of
// its leg from C to `leg` (dots on the side itself, only the letter shows), moved by (dx, dy).
void draw_leg_triangle(cw::Ctx& c, int p, int q, int leg, const char* letter, double side,
                       double dx, double dy) {
  cw::lesson::draw_mark(c, {kC, p, q, 30, -1});
  cw::lesson::draw_arc(c, {kC, leg, 0, side, 40, 0, 3, sj(letter), dy, dx});
}

void draw_hypotenuse(cw::Ctx& c, int p, int q) {
  c.rt.line(c.X_a(p), c.Y_a(p), c.X_a(q), c.Y_a(q), kAnswer);
  cw::lesson::reveal_step(c);
}

}  // namespace

void converse_q4_answers(cw::Ctx& c) {
  cw::lesson::clear_page(c);
  for (const AnswerLine& l : kQuestion4) {
    cw::lesson::write_at(c, l.x, l.y, l.colour, sj(l.text));
    if (!l.then.empty()) cw::lesson::write_on(c, l.then_colour, sj(l.then));
  }
}

void square_sum_construction(cw::Ctx& c) {
  cw::lesson::clear_page(c);
  c.rt.set_draw_width(5);
  c.XI0 = 40;
  c.XI1 = c.XI0;
  c.YI1 = 30;
  cw::lesson::write_at(c, c.XI1, c.YI1, kTextbook, sj("教科書P187 作図し、理由を説明しよう"));
  set_construction_points(c);
  draw_two_squares(c);

  cw::lesson::reveal_step(c, {{kBody, "面積が、この2つの正方形の", 50},
                              {kBody, "面積の和に等しい正方形の", 50},
                              {kBody, "1辺となる線分をかこう。", 50}});
  cw::lesson::reveal_step(c, {{kHeading, "直角をはさむ2辺がa,bの", 60},
                              {kHeading, "直角三角形の斜辺をかけばよい。", 50}});
  // BCE with the leg b = CE, then its hypotenuse BE; DCF with the leg a = CD, then DF.
  draw_leg_triangle(c, kB, kE, kE, "b", 1, 10, 0);
  cw::lesson::reveal_step(c);
  draw_hypotenuse(c, kB, kE);
  draw_leg_triangle(c, kF, kE, kD, "a", -1, 0, -40);
  cw::lesson::reveal_step(c);
  draw_hypotenuse(c, kD, kF);

  cw::lesson::reveal_step(
      c, {{kTextbook, "<説明>", 60}, {kBody, "直角三角形の斜辺をc とすると、", 50}});
  cw::lesson::reveal_step(c, {{kHeading, "a^2+b^2=c^2", 50}});
  const Line last[] = {{kBody, "a^2+b^2 は2つの正方形の面積の和だから", 50}};
  cw::lesson::write_lines(c, last);
}

}  // namespace ardwyn
