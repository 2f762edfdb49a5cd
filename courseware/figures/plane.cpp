#include "courseware/figures/plane.h"

#include <cmath>

#include "courseware/core/text_line.h"
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"

namespace cw {
namespace {

// A counted loop of the lessons: `counter` takes `first`, the body runs, the counter grows by 1
// and the loop repeats while it has not passed `last`, read once here. The body runs at least
// once. A counter too large to grow in single precision ends the loop.
template <class Body>
void count_up(float& counter, float first, float last, Body body) {
  counter = first;
  do {
    body();
    const float next = sng(double(counter) + 1);
    if (next == counter) return;
    counter = next;
  } while (counter <= last);
}

// Every fifth grid step (0 and the negative multiples included), tested on the step rounded to a
// whole number, halves away from zero.
bool multiple_of_five(float step) {
  return std::fmod(std::round(step), 5.0) == 0;
}

// A scale of units per step: 0 counts as 1.
double scale_or_one(float scale) {
  return scale == 0 ? 1.0 : scale;
}

// A value as text without blanks, with "0" put before the point of a magnitude below 1 ("0.5",
// "-0.5"). Leaves the magnitude's converted text in A$ and, with its "0", in P2$.
Text value_text(Ctx& c, float value) {
  c.A_s = num_to_text(std::fabs(value));
  strip_blanks(c);
  c.P2_s = c.A_s;
  const float magnitude = std::fabs(value);
  if (magnitude > 0 && magnitude < 1) c.P2_s = "0" + c.P2_s;
  return value < 0 ? "-" + c.P2_s : c.P2_s;
}

}  // namespace

void draw_coordinate_plane(Ctx& c) {
  c.DR = static_cast<float>(c.rt.draw_width());
  if (c.BAIX == 0)
    c.BAIX = 1;
  else if (c.BAIX < 0)
    c.BAIX = std::fabs(c.BAIX);
  if (c.BAIY == 0)
    c.BAIY = 1;
  else if (c.BAIY < 0)
    c.BAIY = std::fabs(c.BAIY);
  c.AA1 = sng(double(c.AA1) / c.BAIX);
  c.AA2 = sng(double(c.AA2) / c.BAIX);
  c.BB1 = sng(double(c.BB1) / c.BAIY);
  c.BB2 = sng(double(c.BB2) / c.BAIY);
  if (c.GGX == 0 && c.GGY == 0) {
    c.GGX = 640;
    c.GGY = 180;
  }
  c.GX0 = sng(c.GGX + double(c.SIZE) * std::fabs(c.AA1));
  c.GY0 = sng(c.GGY + double(c.SIZE) * c.BB2);
  c.GX1 = c.GGX;
  c.GY1 = c.GGY;
  c.GX2 = sng(c.GX0 + double(c.SIZE) * c.AA2);
  c.GY2 = sng(c.GY0 + double(c.SIZE) * std::fabs(c.BB1));
  c.SIZE1 = c.SIZE < 40 ? 26 : 30;
  c.rt.set_font_size(c.SIZE1);

  if (c.CCC2 != 0) {
    // Graph paper: a thin line at every step, half a pixel off the step.
    count_up(c.II, c.AA1, c.AA2, [&] {
      c.rt.set_draw_width(1);
      const double x = c.GX0 + double(c.SIZE) * c.II - 0.5;
      c.rt.line(x, c.GY1, x, c.GY2, 0);
    });
    count_up(c.II, c.BB1, c.BB2, [&] {
      const double y = c.GY0 - double(c.SIZE) * c.II - 0.5;
      c.rt.line(c.GX1, y, c.GX2, y, 0);
    });
    // A bold line at every fifth step, numbered with the step (not with its value).
    auto step_number = [&] {
      c.A_s = num_to_text(c.II);
      strip_blanks(c);
      if (c.II == 0 || c.NASI == -1) c.A_s.clear();
    };
    count_up(c.II, c.AA1, c.AA2, [&] {
      if (!multiple_of_five(c.II)) return;
      c.rt.set_draw_width(3);
      const double x = c.GX0 + double(c.SIZE) * c.II;
      c.rt.line(x, c.GY1, x, c.GY2, 1);
      step_number();
      c.CCC1 = 0;
      if (!c.A_s.empty())
        c.rt.symbol(c.A_s, x - double(c.SIZE1) * klen(c.A_s) / 2, c.GY0, 2, 1, c.CCC1);
    });
    count_up(c.II, c.BB1, c.BB2, [&] {
      if (!multiple_of_five(c.II)) return;
      c.rt.set_draw_width(3);
      const double y = c.GY0 - double(c.SIZE) * c.II;
      c.rt.line(c.GX1, y, c.GX2, y, 1);
      step_number();
      c.CCC1 = 0;
      if (!c.A_s.empty())
        c.rt.symbol(c.A_s, c.GX0 - double(c.SIZE1) * klen(c.A_s), y - c.SIZE1 / 2.0 - 4, 2, 1,
                    c.CCC1);
    });
  }

  c.rt.set_draw_width(4);
  c.rt.line(c.GX0, c.GY1, c.GX0, c.GY2, 0);
  c.rt.line(c.GX1, c.GY0, c.GX2, c.GY0, 0);

  const float letter_size = sng(0.8 * c.SIZE1);
  c.rt.set_font_bold(-1);
  c.rt.set_font_name(sj("Times New Roman"));
  c.rt.set_font_size(letter_size);
  c.rt.set_font_italic(-1);
  c.CCC1 = 0;
  c.rt.symbol("x", c.GX2 - double(letter_size), c.GY0 - 1.5 * c.SIZE1, 3, 2, c.CCC1);

  c.rt.set_font_name(sj("ゴシック"));
  c.rt.set_font_size(c.SIZE1);
  c.rt.set_font_italic(0);
  c.CCC1 = 0;
  c.AA_s = "0";
  c.rt.symbol(c.AA_s, c.GX0 - c.SIZE1, c.GY0, 2, 1, c.CCC1);

  c.CCC1 = 0;
  c.AA_s = "y";
  c.X = c.GX0;
  c.Y = sng(c.GY1 - c.SIZE1 / 2.0);
  c.rt.symbol(c.AA_s, c.X, c.Y, 2, 1, c.CCC1);

  c.rt.set_font_bold(0);
  c.rt.set_font_size(16);
  c.rt.set_draw_width(c.DR);
  c.NASI = 0;
}

void plot_labelled_point(Ctx& c) {
  if (c.BAIX == 0) c.BAIX = 1;
  if (c.BAIY == 0) c.BAIY = 1;
  c.GX = sng(c.GX0 + double(c.SIZE) * c.XG / c.BAIX);
  c.GY = sng(c.GY0 - double(c.SIZE) * c.YG / c.BAIY);
  if (c.R > 0) c.rt.fill_circle(c.GX, c.GY, c.R, c.CCC3, c.CCC3);
  c.CCC1 = c.CCC3;
  c.X = sng(c.GX - 20.0 + c.KASANARIX);
  c.Y = sng(c.GY - 40.0 + c.KASANARIY);
  c.AA_s = c.AAA_s;
  draw_formula(c);
  c.KASANARIX = 0;
  c.KASANARIY = 0;
}

void draw_scaled_tick_labels(Ctx& c) {
  // One axis: every step's value text is formed, the fifth steps other than 0 are labelled.
  auto label_steps = [&](float first, float last, float scale, auto place) {
    count_up(c.II, first, last, [&] {
      c.P1 = sng(double(c.II) * scale);
      c.P2 = std::fabs(c.P1);
      c.P1_s = value_text(c, c.P1);
      if (c.II == 0 || !multiple_of_five(c.II)) return;
      c.A_s = c.P1_s;
      measure_label_text(c);
      place();
      c.CCC1 = 0;
      c.AA_s = c.P1_s;
      draw_label_text(c);
    });
  };
  label_steps(c.AA1, c.AA2, c.BAIX, [&] {
    c.X = sng(c.GX0 + double(c.SIZE) * c.II - c.LLT / 2.0);
    c.Y = sng(c.GY0 + 4.0);
  });
  label_steps(c.BB1, c.BB2, c.BAIY, [&] {
    c.X = sng(double(c.GX0) - c.LLT - 10);
    c.Y = sng(c.GY0 - double(c.SIZE) * c.II - c.SIZE1 / 2.0);
  });
}

void draw_function_graph(Ctx& c) {
  const int pen = c.rt.draw_width();
  if (c.BAIX == 0) c.BAIX = 1;
  if (c.BAIY == 0) c.BAIY = 1;
  if (c.IROIRO == 4 && c.BB == 0) {
    // AA x = CC: a vertical line, none at all when AA is 0 too.
    if (c.AA != 0) {
      c.CC = sng(double(c.CC) / c.AA);
      draw_vertical_graph_line(c);
    }
  } else {
    if (c.IROIRO == 4) {
      c.AA = sng(-double(c.AA) / c.BB);
      c.BB = sng(double(c.CC) / c.BB);
      c.IROIRO = 3;
    }
    plot_function_curve(c);
  }
  c.CCC1 = c.CCC3;
  c.X = sng(double(c.X) + c.KASANARIX);
  c.Y = sng(double(c.Y) + c.KASANARIY);
  c.AA_s = c.AAA_s;
  draw_formula(c);
  c.KASANARIX = 0;
  c.KASANARIY = 0;
  c.BAIX = 1;
  c.BAIY = 1;
  c.rt.set_draw_width(pen);
}

void plot_function_curve(Ctx& c) {
  c.HABA = 5000;
  const bool skips_zero = c.IROIRO != 3;
  const double scale_x = scale_or_one(c.BAIX);
  const double scale_y = scale_or_one(c.BAIY);
  auto f = [&](float x) -> float {
    if (c.IROIRO == 1) return sng(divide(c.AA, x));
    if (c.IROIRO == 2) return sng(double(c.AA) * x * x);
    return sng(double(c.AA) * x + c.BB);
  };
  c.X1 = skips_zero && c.AA1 == 0 ? 0.002f : c.AA1;
  c.Y1 = f(c.X1);
  c.P1 = sng((double(c.AA2) - c.AA1) / c.HABA);
  const float last = c.HABA;
  c.II = 0;
  do {
    c.GX = sng(c.GX0 + double(c.SIZE) * c.X1 / scale_x);
    c.GY = sng(c.GY0 - double(c.SIZE) * c.Y1 / scale_y);
    if (c.GY1 <= c.GY && c.GY <= c.GY2) {
      c.X = c.GX;
      c.Y = c.GY;
      c.rt.fill_circle(c.GX, c.GY, 1, c.CCC3, c.CCC3);
    }
    c.X1 = sng(double(c.X1) + c.P1);
    if (skips_zero && c.X1 == 0) c.X1 = sng(double(c.X1) + c.P1);
    c.Y1 = f(c.X1);
    c.II = c.II + 1;
  } while (c.II <= last);
}

void draw_vertical_graph_line(Ctx& c) {
  c.rt.set_draw_width(5);
  const double scale_x = scale_or_one(c.BAIX);
  const double scale_y = scale_or_one(c.BAIY);
  c.GX5 = sng(c.GX0 + double(c.SIZE) * c.CC / scale_x);
  c.GY5 = sng(c.GY0 - double(c.SIZE) * c.BB2 / scale_y);
  c.rt.line(c.GX5, c.GY0 - double(c.SIZE) * c.BB1 / scale_y, c.GX5, c.GY5, c.CCC3);
  c.X = sng(c.GX5 + 10.0);
  c.Y = c.GY5;
}

}  // namespace cw
