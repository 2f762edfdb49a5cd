// Ardwyn's item 2: the two proofs of the theorem, each a figure revealed step by step and a proof
// written with four answer boxes that the learner's keys fill one by one.
#include "courseware/lesson/cell.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/answer_proof.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::lesson::point;

using cw::Ctx;
using cw::sj;
using cw::lesson::draw_text;
using cw::lesson::write_at;
namespace colour = cw::lesson::colour;

namespace {

// The left margin of both proofs; their headings stand 36 px left of it.
constexpr double kProofMargin = 72;

// The opening of a proof: the page cleared, its two headings at (36, 30) and (36, 80) in colour 3.
void proof_headings(Ctx& c, const char* first, const char* second) {
  cw::lesson::clear_page(c);
  c.XI1 = kProofMargin;
  c.YI1 = 30;
  write_at(c, c.XI1 - 36, c.YI1, colour::kHeading, sj(first));
  write_at(c, c.XI1 - 36, c.YI1 + 50, colour::kHeading, sj(second));
}

// The proof lines: "<証明>", then c^2 = (①)^2 - 4 × ② (the second proof: (①)^2 + 4 × ②), = ③,
// = ④; the answers fill the boxes.
constexpr ProofPiece kFirstProof[] = {
    proof_line("     <証明>", 50),
    proof_line("c^2=(", 80, true),
    proof_box(144, 50, "a+b"),
    proof_on(")\\2-4*", 4),
    proof_box(144, 80, "ﾀ1/2ﾀab"),
    proof_line("  =", 100),
    proof_box(396, 50, "a^2+2ab+b^2-2ab"),
    proof_line("  =", 100),
    proof_box(180, 50, "a^2+b^2"),
};

constexpr ProofPiece kSecondProof[] = {
    proof_line("     <証明>", 50),
    proof_line("c^2=(", 80, true),
    proof_box(144, 50, "a-b"),
    proof_on(")\\2+4*", 4),
    proof_box(144, 80, "ﾀ1/2ﾀab"),
    proof_line("  =", 100),
    proof_box(396, 50, "a^2-2ab+b^2+2ab"),
    proof_line("  =", 100),
    proof_box(180, 50, "a^2+b^2"),
};

// --- the first proof: points of X(), Y()

constexpr int kA = 1, kB = 2, kC = 3;
constexpr int kOnDE = 8;  // corner of the square on AB, on side DE
constexpr int kOnDF = 9;  // corner of the square on AB, on side DF
constexpr int kD = 11, kE = 12, kF = 13;

// The ends of the nine arcs of the four triangles' sides: pass i draws the arcs i ("c", white, on
// the square on AB), i + 3 ("a") and i + 6 ("b"), from T(k) to F(k).
constexpr int kArcFrom[] = {kOnDF, kOnDE, kB, kA, kOnDF, kOnDE, kF, kD, kE};
constexpr int kArcTo[] = {kA, kOnDF, kOnDE, kF, kD, kE, kOnDF, kOnDE, kB};

void first_proof_points(Ctx& c) {
  // All in grid units from A, then converted.
  const double ax = 7, ay = 7;
  const double bx = ax - 4, by = ay - 3;
  const double p8x = bx - 3, p8y = ay + 1;
  const double p9x = ax - 3, p9y = ay + 4;
  cw::lesson::set_grid_points(c, {{kA, ax, ay},
                                  {kB, bx, by},
                                  {kC, ax, by},
                                  {kOnDE, p8x, p8y},
                                  {kOnDF, p9x, p9y},
                                  {kD, p8x, p9y},
                                  {kE, p8x, by},
                                  {kF, ax, p9y}});
}

// The side labels of triangle ABC: c on AB, a on BC, b on CA, dots and letters in one colour.
void triangle_side_arcs(Ctx& c, int col) {
  cw::lesson::draw_arc(c, {kA, kB, 20, 1, 3, col, col, sj("c")});
  cw::lesson::draw_arc(c, {kB, kC, 20, 1, 4, col, col, sj("a")});
  cw::lesson::draw_arc(c, {kC, kA, 20, 1, 5, col, col, sj("b")});
}

// A square standing on a side: a centred cell with its top-left corner at point k.
void side_square(Ctx& c, int k, double side, const char* area) {
  cw::lesson::centred_cell(c, {c.X_a(k), c.Y_a(k), side, side, 3, 8, 13}, sj(area));
}

// --- the second proof: points of X(), Y()

constexpr int kE2 = 5, kF2 = 6, kG2 = 7, kH2 = 8;

void second_proof_points(Ctx& c) {
  // Legs a = 5 and b = 3 units, all from A.
  const double a = 5, b = 3;
  const double ax = 1, ay = 6;
  const double bx = ax + b, by = ay - a;
  const double cx = bx + a, cy = by + b;
  const double dx = cx - b, dy = cy + a;
  const double ex = ax + b, ey = ay;
  const double fx = ex, fy = ey - (a - b);
  const double gx = fx + (a - b), gy = cy;
  const double hx = gx, hy = gy + (a - b);
  cw::lesson::set_grid_points(c, {{kA, ax, ay},
                                  {kB, bx, by},
                                  {kC, cx, cy},
                                  {4, dx, dy},
                                  {kE2, ex, ey},
                                  {kF2, fx, fy},
                                  {kG2, gx, gy},
                                  {kH2, hx, hy}});
}

// The longer leg of each of the four triangles, from an outer corner along a side of the inner
// square, and the right angle at its far end: vertex, then the rays' points.
struct LegAndMark {
  int from, to;
  int vertex, ray1, ray2;
};
constexpr LegAndMark kLegs[] = {
    {kA, kH2, kH2, kA, 4},
    {kB, kE2, kE2, kB, kA},
    {kC, kF2, kF2, kC, kB},
    {4, kG2, kG2, 4, kC},
};

}  // namespace

void first_proof_scene(Ctx& c) {
  // 1: the triangle with its sides labelled.
  proof_headings(c, "直角三角形ABCで", "∠C=90°ならば a^2+b^2=c^2");
  cw::lesson::set_frame(c, {792, 100, 10, 11, 45});
  c.rt.set_draw_width(5);
  first_proof_points(c);
  c.X_s_a(1) = "";
  c.X_s_a(2) = "";
  c.X_s_a(3) = sj("C");
  cw::lesson::draw_outline(c, {kA, kB, kC}, "1", 10, {.sides = 3, .labels = colour::kAnswer});
  triangle_side_arcs(c, 0);
  cw::lesson::draw_mark(c, {kC, kA, kB, 25, -1});
  draw_text(c, c.X_a(kA) + 10, c.Y_a(kA) - 45, colour::kAnswer, sj("A"));
  draw_text(c, c.X_a(kB) - 45, c.Y_a(kB) + 10, colour::kAnswer, sj("B"));
  cw::lesson::reveal_step(c);

  // 2: the squares on the sides; their fills cover the black arcs, drawn again in white.
  side_square(c, kB, 4 * c.SIZE, "a^2");
  side_square(c, kA, 3 * c.SIZE, "b^2");
  c.rt.connect_fill({point(c, kA), point(c, kB), point(c, kOnDE), point(c, kOnDF), point(c, kA)}, 3,
                    12);
  draw_text(c, (c.X_a(kA) + c.X_a(kOnDE)) / 2 - 20, (c.Y_a(kA) + c.Y_a(kOnDE)) / 2 - 20, 13,
            sj("c^2"));
  draw_text(c, c.X_a(kA) + 10, c.Y_a(kA) - 45, colour::kAnswer, sj("A"));
  c.rt.set_draw_width(3);
  triangle_side_arcs(c, colour::kPage);
  c.rt.set_draw_width(5);
  cw::lesson::reveal_step(c);

  // 3: the square DECF of side a+b around the square on AB.
  c.X_s_a(1) = sj("D");
  c.X_s_a(2) = sj("E");
  c.X_s_a(3) = "";
  c.X_s_a(4) = sj("F");
  cw::lesson::draw_outline(c, {kD, kE, kC, kF}, "1", 10, {.sides = 3, .labels = colour::kAnswer});
  cw::lesson::draw_mark(c, {kF, kA, kOnDF, 25, -1});
  cw::lesson::draw_mark(c, {kD, kOnDE, kOnDF, 25, -1});
  cw::lesson::draw_mark(c, {kE, kOnDE, kB, 25, -1});
  cw::lesson::reveal_step(c);

  // 4: the sides of the four triangles: c white on the square on AB, a and b black outside.
  c.rt.set_draw_width(3);
  for (int k = 1; k <= 9; ++k) {
    c.T_a(k) = static_cast<float>(kArcFrom[k - 1]);
    c.F_a(k) = static_cast<float>(kArcTo[k - 1]);
  }
  auto arc = [&c](int k, double step, const char* letter, int col) {
    cw::lesson::draw_arc(c, {static_cast<int>(c.T_a(k)), static_cast<int>(c.F_a(k)), 20, 1, step,
                             col, col, sj(letter)});
  };
  for (int i = 1; i <= 3; ++i) {
    arc(i, 3, "c", colour::kPage);
    arc(i + 3, 4, "a", 0);
    arc(i + 6, 5, "b", 0);
  }
  cw::lesson::reveal_step(c);

  // 5: the proof with its blank boxes, then the answers one per key.
  write_proof(c, kFirstProof);
  cw::lesson::reveal_step(c);
  reveal_answers(c, kFirstProof);
}

void second_proof_scene(Ctx& c) {
  // 1: the square on the hypotenuse, the inner square, the four legs and their right angles.
  proof_headings(c, "別証　直角三角形ABEで", "∠E=90°ならば a^2+b^2=c^2");
  cw::lesson::set_frame(c, {756, 100, 10, 10, 50});
  c.rt.set_draw_width(5);
  second_proof_points(c);
  cw::lesson::draw_outline(c, {kA, kB, kC, 4}, "A", 10, {.sides = 3, .labels = 3});
  cw::lesson::draw_outline(c, {kE2, kF2, kG2, kH2}, "E", 10, {.sides = 3, .labels = 3});
  for (const LegAndMark& l : kLegs) {
    c.rt.line(c.X_a(l.from), c.Y_a(l.from), c.X_a(l.to), c.Y_a(l.to), 3);
    cw::lesson::draw_mark(c, {l.vertex, l.ray1, l.ray2, 25, -1});
  }
  cw::lesson::reveal_step(c);

  // 2: the sides of triangle ABE.
  cw::lesson::draw_arc(c, {kA, kB, 20, 1, 5, 0, 0, sj("c")});
  cw::lesson::draw_arc(c, {kB, kE2, 20, 1, 8, 0, 0, sj("a")});
  cw::lesson::draw_arc(c, {kE2, kA, 20, 1, 9, 0, 0, sj("b")});
  cw::lesson::reveal_step(c);

  // 3: the proof with its blank boxes, then the answers one per key.
  write_proof(c, kSecondProof);
  cw::lesson::reveal_step(c);
  reveal_answers(c, kSecondProof);
}

}  // namespace ardwyn
