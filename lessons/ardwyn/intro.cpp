// Ardwyn's item 1, the introduction: a triangle ABC with a square on each side (P on BC, Q on
// CA, R on AB), and the scene in which the learner reshapes the triangle with the arrow keys
// while the areas and side lengths are redrawn.
#include <cmath>

#include "courseware/core/prompts.h"
#include "courseware/figures/angles.h"
#include "courseware/figures/dimension.h"
#include "courseware/figures/frame.h"
#include "courseware/figures/polygon.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"
#include "courseware/runtime/keyboard.h"
#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

using cw::Ctx;
using cw::num_to_text;
using cw::sj;
using cw::sng;
using cw::Text;
using cw::lesson::draw_text;
using cw::lesson::point;
using cw::lesson::set_angle_points;

namespace {

// Figure points, by their index in X() and Y().
constexpr int kH = 0;            // foot of the perpendicular from A to BC; fixed
constexpr int kA = 1;            // the apex; only its y moves
constexpr int kB = 2;            // fixed
constexpr int kC = 3;            // on the line BC; only its x moves
constexpr int kTextColumn = 11;  // the question, the angle and the areas
constexpr int kLengths = 13;     // the side lengths
constexpr int kConclusion = 14;  // the statement of the theorem

// One grid unit of the frame is 16 px and stands for 1 cm; a key moves a vertex by one.
constexpr double kCm = 16;

constexpr const char* kReshapePrompt = "←→（C),↑↓(A)で点を動かす。Enterキーで決定";

const cw::lesson::ItemMenu& intro_menu() {
  static const cw::lesson::ItemMenu menu{
      .line = "①操作　②終了",
      .scenes = {reshape_triangle_scene},
  };
  return menu;
}

// The frame of both pictures: 40 x 40 units of 16 px from (48, 50), no graph paper; its origin
// is (48, 690).
void set_intro_frame(Ctx& c) {
  cw::lesson::set_frame(c, {.x = 48, .y = 50, .columns = 40, .rows = 40, .size = 16});
}

// The start shape: BC 12 cm, the height AH 8 cm, H 2 cm left of C.
void set_start_shape(Ctx& c) {
  cw::lesson::set_grid_points(c, {{kH, 25, 15}, {kA, 25, 23}, {kB, 15, 15}, {kC, 27, 15}});
}

// The distance between points i and j, in px.
double distance(Ctx& c, int i, int j) {
  double dx = c.X_a(i) - c.X_a(j), dy = c.Y_a(i) - c.Y_a(j);
  return cw::sqr(dx * dx + dy * dy);
}

// Point `to` at distance r from point `from` in direction d (radians, y upwards).
void step_from(Ctx& c, int to, int from, double r, double d) {
  c.X_a(to) = sng(c.X_a(from) + r * std::cos(d));
  c.Y_a(to) = sng(c.Y_a(from) - r * std::sin(d));
}

// The side label of the segment from point p to point q: a dimension arc of dots in the page
// colour, its letter in colour 13 as the square letters.
void side_letter(Ctx& c, int p, int q, double step_degrees, const char* letter) {
  cw::lesson::draw_arc(c, {p, q, 20, 1, step_degrees, 15, 13, sj(letter)});
}

bool is_reshape_key(const Text& k) {
  if (k.size() != 1) return false;
  char ch = k[0];
  return ch == cw::key::kEnter || ch == cw::key::kUp || ch == cw::key::kDown ||
         ch == cw::key::kRight || ch == cw::key::kLeft;
}

}  // namespace

void intro_item(Ctx& c) {
  show_intro_goal(c);
  cw::wait_any_key(c);
  show_intro_figure(c);
  intro_submenu(c);
}

void show_intro_goal(Ctx& c) {
  static const std::vector<cw::lesson::GoalLine> goal = {
      {"三角形の各辺を1辺とする3つの正方形の面積の関係を調べよう。"}};
  cw::lesson::clear_page(c);
  cw::lesson::goal_screen(c, goal);
}

void intro_submenu(Ctx& c) {
  cw::lesson::item_menu(c, intro_menu());
}

void show_intro_figure(Ctx& c) {
  set_intro_frame(c);
  set_start_shape(c);
  c.X_a(kTextColumn) = 53;
  c.X_a(kTextColumn) = sng(c.GX0 + c.SIZE * c.X_a(kTextColumn));
  draw_squares_figure(c);
}

void draw_squares_figure(Ctx& c) {
  cw::lesson::clear_page(c);

  // Square R stands on AB, turned away from C: its sides leave A and B at the angle ABC plus a
  // quarter turn. Square Q stands on CA, turned away from B.
  c.RC = sng(distance(c, kA, kB));
  set_angle_points(c, kB, kH, kA);
  c.ITI = 1;
  cw::angle_degrees_text(c);
  c.HHAA = sng(c.HH5 + c.PI / 2.0);
  c.RB = sng(distance(c, kA, kC));
  set_angle_points(c, kA, kC, kH);
  c.ITI = 1;
  cw::angle_degrees_text(c);
  c.HHBB = sng(2.0 * c.PI - c.HH5);

  // Outer corners: 4, 5 of R (beside A, B), 6, 7 of P (below B, C), 8, 9 of Q (beside C, A).
  step_from(c, 4, kA, c.RC, c.HHAA);
  step_from(c, 5, kB, c.RC, c.HHAA);
  c.X_a(6) = c.X_a(kB);
  c.Y_a(6) = sng(c.Y_a(kB) + (c.X_a(kC) - c.X_a(kB)));
  c.X_a(7) = c.X_a(kC);
  c.Y_a(7) = sng(c.Y_a(kC) + (c.X_a(kC) - c.X_a(kB)));
  step_from(c, 8, kC, c.RB, c.HHBB);
  step_from(c, 9, kA, c.RB, c.HHBB);

  c.rt.set_draw_width(5);
  c.rt.connect_fill({point(c, kA), point(c, kB), point(c, 5), point(c, 4), point(c, kA)}, 3, 12);
  c.rt.connect_fill({point(c, kB), point(c, kC), point(c, 7), point(c, 6), point(c, kB)}, 3, 8);
  c.rt.connect_fill({point(c, kC), point(c, kA), point(c, 9), point(c, 8), point(c, kC)}, 3, 8);

  // The triangle over the squares' inner edges, with the letters A, B, C.
  cw::lesson::draw_outline(c, {kA, kB, kC}, "A", 20, {.sides = 3, .labels = 5});

  // The square letters, placed from the middle of a diagonal of each square.
  draw_text(c, (c.X_a(kA) + c.X_a(5)) / 2 - 20, (c.Y_a(kA) + c.Y_a(5)) / 2 - 20, 13, sj("R"));
  draw_text(c, (c.X_a(kB) + c.X_a(7)) / 2 - 40, (c.Y_a(kB) + c.Y_a(7)) / 2 - 20, 13, sj("P"));
  draw_text(c, (c.X_a(kC) + c.X_a(9)) / 2, (c.Y_a(kC) + c.Y_a(9)) / 2 - 20, 13, sj("Q"));

  // The side letters, outside the triangle over the square on each side.
  c.rt.set_draw_width(3);
  side_letter(c, kA, kB, 3, "c");
  side_letter(c, kB, kC, 4, "a");
  side_letter(c, kC, kA, 5, "b");
  c.rt.set_draw_width(5);

  draw_text(c, c.X_a(kTextColumn), 30, 0, sj("Ｐ,Q,Rの関係は？"));
}

void show_intro_conclusion(Ctx& c) {
  cw::erase_message_box(c);
  draw_text(c, c.X_a(kConclusion) - 216, c.Y_a(kConclusion), 5, sj("∠C=90°ならば a^2+b^2=c^2"));
}

void reshape_triangle_scene(Ctx& c) {
  set_intro_frame(c);
  set_start_shape(c);
  cw::lesson::set_grid_points(c, {{kTextColumn, 53, 33}, {kLengths, 53, 21}, {kConclusion, 53, 8}});

  // The prompt over the first picture; its key only brings up the start shape.
  c.CCC1 = 0;
  c.AA_s = sj(kReshapePrompt);
  cw::show_message_wait_key(c);

  // The reshaping: a full redraw for the shape, then keys until a move or Enter. The whole page
  // is drawn before the next key is polled, so the window shows each shape at once.
  do {
    redraw_reshaped_triangle(c);
  } while (reshape_key_loop(c));
}

void redraw_reshaped_triangle(Ctx& c) {
  draw_squares_figure(c);

  // The interior angle ACB, and its right-angle mark when it is exactly 90 degrees.
  set_angle_points(c, kC, kA, kB);
  c.ITI = 1;
  cw::angle_degrees_text(c);
  c.T_s_a(1) = c.KAKUDO_s;
  const double x = c.X_a(kTextColumn), y = c.Y_a(kTextColumn);
  draw_text(c, x, y - 60, 7, sj("∠C=") + c.T_s_a(1) + sj("°"));
  if (c.T_s_a(1) == "90") {
    cw::lesson::draw_mark(c, {kC, kA, kB, 30, -1});
  }

  // Areas in cm²: whole numbers, so P+Q equals R exactly when the angle at C is right. Each value
  // is written as the number-to-text conversion gives it, with its blank before it.
  auto sq = [](double v) { return v * v; };
  c.T_a(5) = sng(sq((c.X_a(kC) - c.X_a(kB)) / kCm));
  c.T_a(6) = sng(sq((c.X_a(kA) - c.X_a(kC)) / kCm) + sq((c.Y_a(kA) - c.Y_a(kC)) / kCm));
  c.T_a(7) = sng(sq((c.X_a(kA) - c.X_a(kB)) / kCm) + sq((c.Y_a(kA) - c.Y_a(kB)) / kCm));
  c.T_a(8) = sng(c.T_a(5) + c.T_a(6));
  draw_text(c, x, y, 0, sj("P=") + num_to_text(c.T_a(5)) + sj("cm^2"));
  draw_text(c, x, y + 50, 0, sj("Q=") + num_to_text(c.T_a(6)) + sj("cm^2"));
  draw_text(c, x, y + 100, 0, sj("R=") + num_to_text(c.T_a(7)) + sj("cm^2"));
  draw_text(c, x, y + 150, 3, sj("P+Q=") + num_to_text(c.T_a(8)) + sj("cm^2"));

  // Side lengths in cm, b and c to one decimal.
  c.T_a(2) = sng((c.X_a(kC) - c.X_a(kB)) / kCm);
  c.T_a(3) = sng(cw::to_int(10 * distance(c, kA, kC) / kCm) / 10.0);
  c.T_a(4) = sng(cw::to_int(10 * distance(c, kA, kB) / kCm) / 10.0);
  const double lx = c.X_a(kLengths), ly = c.Y_a(kLengths);
  draw_text(c, lx, ly + 50, 0, sj("a=") + num_to_text(c.T_a(2)) + sj("cm"));
  draw_text(c, lx, ly + 100, 0, sj("b=") + num_to_text(c.T_a(3)) + sj("cm"));
  draw_text(c, lx, ly + 150, 0, sj("c=") + num_to_text(c.T_a(4)) + sj("cm"));
}

bool reshape_key_loop(Ctx& c) {
  do {
    c.CCC1 = 0;
    c.AA_s = sj(kReshapePrompt);
    cw::show_message_wait_key(c);
  } while (!is_reshape_key(c.I_s));

  switch (c.I_s[0]) {
    case cw::key::kEnter:
      show_intro_conclusion(c);
      return false;
    case cw::key::kRight:
      c.X_a(kC) = sng(c.X_a(kC) + kCm);
      break;
    case cw::key::kLeft:
      c.X_a(kC) = sng(c.X_a(kC) - kCm);
      break;
    case cw::key::kDown:
      c.Y_a(kA) = sng(c.Y_a(kA) + kCm);
      break;
    default:  // up
      c.Y_a(kA) = sng(c.Y_a(kA) - kCm);
      break;
  }

  // C stays from 5 cm right of B to 5 cm right of H; A from 7 cm to 20 cm above H.
  if (c.X_a(kC) < c.X_a(kB) + 80)
    c.X_a(kC) = sng(c.X_a(kB) + 80);
  else if (c.X_a(kC) > c.X_a(kH) + 80)
    c.X_a(kC) = sng(c.X_a(kH) + 80);
  if (c.Y_a(kA) > c.Y_a(kH) - 112)
    c.Y_a(kA) = sng(c.Y_a(kH) - 112);
  else if (c.Y_a(kA) < c.Y_a(kH) - 320)
    c.Y_a(kA) = sng(c.Y_a(kH) - 320);
  return true;
}

}  // namespace ardwyn
