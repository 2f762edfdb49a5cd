// The proof of the converse (the textbook's question 3): beside ABC a right triangle DEF with the
// same legs, its hypotenuse x = c, so the triangles are congruent and the angle C is right.
#include <array>
#include <string_view>

#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/ardwyn/figure_points.h"

namespace ardwyn {

using cw::sj;
using cw::lesson::AnswerBox;
using cw::lesson::colour::kBody;
using cw::lesson::colour::kHeading;

namespace {

// The points: ABC above, DEF below, both a right triangle of legs 4 and 3 units.
enum Vertex { kA = 1, kB, kC, kD, kE, kF };

// A row of the proof: its text at the margin, then the blank box `box` (0: none) and a text 10 px
// right of the box.
struct ProofRow {
  std::string_view text;
  int box = 0;
  std::string_view after = {};
};

constexpr std::array<ProofRow, 7> kRows = {{
    {"DE=x とすると、三平方の定理から"},
    {"x^2=", 1},
    {"仮定から a^2+b^2=c^2 だから、x^2=", 2},
    {"x>0,c>0だから、x=", 3},
    {"", 4, "がそれぞれ等しいので"},
    {"△ABC≡△DEF"},
    {"したがって、∠C=", 5},
}};

struct Answer {
  AnswerBox box;
  std::string_view text;
};
constexpr std::array<Answer, 5> kAnswers = {{
    {{180}, "a^2+b^2"},
    {{108}, "c^2"},
    {{72}, "c"},
    {{180}, "3組の辺"},
    {{180}, "∠F=90°"},
}};

void set_proof_points(cw::Ctx& c) {
  set_plain_frame(c, 900, 60, 6, 10, 55);
  c.rt.set_draw_width(5);
  // Built from E: D = E + (4, 3), F below D, B two units above D, A = B + (4, 3), C below A.
  const double ex = 1, ey = 1;
  const double dx = ex + 4, dy = ey + 3;
  const double bx = ex, by = dy + 2;
  const double ax = bx + 4, ay = by + 3;
  const double ox = c.GX0, oy = c.GY0;
  set_grid_point(c, kA, ax, ay, ox, oy);
  set_grid_point(c, kB, bx, by, ox, oy);
  set_grid_point(c, kC, ax, by, ox, oy);
  set_grid_point(c, kD, dx, dy, ox, oy);
  set_grid_point(c, kE, ex, ey, ox, oy);
  set_grid_point(c, kF, dx, ey, ox, oy);
}

}  // namespace

void converse_proof_scene(cw::Ctx& c) {
  cw::lesson::scene(c, {"問3  a^2+b^2=c^2 ならば ∠C=90°", kHeading}, 36);
  c.XI1 = 72;
  cw::lesson::write_line(c, kBody, sj("     <証明>"), 50);

  const ArcStyle black{.dots = 0, .label_colour = 0};
  set_proof_points(c);
  draw_lettered_triangle(c, kA, kB, kC, "A", 3, 3);
  draw_side_arc(c, kA, kB, 3, sj("c"), black);
  draw_side_arc(c, kB, kC, 4, sj("a"), black);
  draw_side_arc(c, kC, kA, 5, sj("b"), black);
  cw::lesson::reveal_step(c);

  draw_lettered_triangle(c, kD, kE, kF, "D", 3, 3);
  draw_side_arc(c, kE, kF, 4, sj("a"), black);
  draw_side_arc(c, kF, kD, 5, sj("b"), black);
  draw_corner_mark(c, kF, kD, kE, 25, 5);
  cw::lesson::reveal_step(c);

  draw_side_arc(c, kD, kE, 3, sj("x"), {.dots = 7, .label_colour = 0});
  for (size_t i = 0; i < kRows.size(); ++i) {
    const ProofRow& row = kRows[i];
    cw::lesson::write_line(c, kBody, sj(row.text), i == 0 ? 50 : 60);
    if (row.box == 0) continue;
    cw::lesson::answer_box(c, row.box, kAnswers[static_cast<size_t>(row.box - 1)].box);
    if (!row.after.empty()) cw::lesson::write_at(c, c.XI2 + 10, c.YI1, kBody, sj(row.after));
  }
  cw::lesson::reveal_step(c);

  for (int k = 1; k <= static_cast<int>(kAnswers.size()); ++k) {
    const Answer& answer = kAnswers[static_cast<size_t>(k - 1)];
    cw::lesson::fill_answer_box(c, k, answer.box, sj(answer.text));
    if (k < static_cast<int>(kAnswers.size())) cw::lesson::reveal_step(c);
  }
}

}  // namespace ardwyn
