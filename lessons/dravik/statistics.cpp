// The five-number summary and horizontal box plots on one value axis.
//
// A box-plot frame spans XMAX - XMIN value units of XSIZE px across and TATE rows down; rows are
// HABA px high with AIDA px between them and at the top and bottom. A value v stands at
// GX0 + (v - XMIN) * XSIZE.
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "courseware/runtime/error.h"
#include "lessons/dravik/dravik.h"

namespace dravik {
namespace {

// The median of sorted[from .. from + count - 1].
float median(std::span<const float> sorted, size_t from, size_t count) {
  const size_t mid = from + count / 2;
  if (count % 2 == 1) return sorted[mid];
  return cw::sng((static_cast<double>(sorted[mid - 1]) + sorted[mid]) / 2.0);
}

// The x of value v on the current frame.
double value_x(const cw::Ctx& c, double v) {
  return c.GX0 + (v - c.XMIN) * static_cast<double>(c.XSIZE);
}

}  // namespace

std::array<float, 5> five_number_summary(std::span<const float> sorted) {
  const size_t n = sorted.size();
  if (n == 0) cw::raise_error(cw::kIllegalFunctionCall);
  // The halves below and above the median; an odd count leaves the median out of both.
  const size_t half = n / 2;
  const size_t upper = n - half;
  if (half == 0) return {sorted[0], sorted[0], sorted[0], sorted[0], sorted[0]};
  return {sorted[0], median(sorted, 0, half), median(sorted, 0, n), median(sorted, upper, half),
          sorted[n - 1]};
}

void sort_five_number_summary(cw::Ctx& c) {
  const int n = cw::to_int(c.DOSU);
  if (n < 1) cw::raise_error(cw::kIllegalFunctionCall);
  // The exchange sort: equal values stay where they are.
  for (c.II = 1; c.II <= n - 1; c.II += 1)
    for (c.KK = c.II + 1; c.KK <= n; c.KK += 1)
      if (c.T_a(c.II) > c.T_a(c.KK)) cw::swap_values(c.T_a(c.II), c.T_a(c.KK));
  std::vector<float> sorted;
  sorted.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) sorted.push_back(c.T_a(i));
  const std::array<float, 5> summary = five_number_summary(sorted);
  for (int k = 1; k <= 5; ++k) c.HH_a(k) = summary[static_cast<size_t>(k - 1)];
}

double box_plot_row_y(const cw::Ctx& c, double r) {
  const double haba = c.HABA;
  return c.GY0 - (c.AIDA + haba / 2.0) * r - (haba / 2.0) * (r - 1);
}

void draw_box_plot_grid(cw::Ctx& c) {
  const int pen = c.rt.draw_width();
  if (c.GGX == 0 && c.GGY == 0) {
    c.GGX = 640;
    c.GGY = 180;
  }
  c.XSIZE = cw::sng(cw::divide(c.XSIZE, c.XTANI));
  c.YOKO = cw::sng(static_cast<double>(c.XMAX) - c.XMIN);
  c.GX1 = c.GGX;
  c.GY1 = c.GGY;
  c.GX2 = cw::sng(c.GX1 + static_cast<double>(c.XSIZE) * c.YOKO);
  c.GY2 = cw::sng(c.GY1 + static_cast<double>(c.TATE) * (static_cast<double>(c.HABA) + c.AIDA) +
                  c.AIDA);
  c.GX0 = c.GX1;
  c.GY0 = c.GY2;

  if (c.NASI != 1 && c.NASI != 2) {
    // A line at every whole value right of XMIN, every OKIX-th one bolder; the row lines keep
    // the pen of the last one.
    for (c.II = 1; c.II <= c.YOKO; c.II += 1) {
      c.rt.set_draw_width(cw::mod32(c.II, c.OKIX) == 0 ? 2 : 1);
      const double x = c.GX0 + static_cast<double>(c.XSIZE) * c.II;
      c.rt.line(x, c.GY1, x, c.GY2, 0);
    }
    for (c.II = 1; c.II <= c.TATE; c.II += 1) {
      const double y = box_plot_row_y(c, c.II);
      c.rt.line(c.GX1, y, c.GX2, y, 0);
    }
    c.rt.set_draw_width(3);
    c.rt.box(c.GX1, c.GY1, c.GX2, c.GY2, 0);
  }
  if (c.NASI == 1) {
    c.rt.set_draw_width(3);
    c.rt.line(c.GX1, c.GY2, c.GX2, c.GY2, 0);
  }
  c.rt.set_draw_width(pen);
  c.NASI = 0;
}

void draw_box_plot(cw::Ctx& c) {
  const int pen = c.rt.draw_width();
  c.rt.set_draw_width(5);
  c.X1 = cw::sng(value_x(c, c.HH_a(1)));
  c.X2 = cw::sng(value_x(c, c.HH_a(2)));
  c.X3 = cw::sng(value_x(c, c.HH_a(3)));
  c.X4 = cw::sng(value_x(c, c.HH_a(4)));
  c.X5 = cw::sng(value_x(c, c.HH_a(5)));
  const double haba = c.HABA;
  c.Y1 = cw::sng(box_plot_row_y(c, static_cast<double>(c.TATE) - c.YBAN + 1));
  c.Y2 = cw::sng(c.Y1 + haba / 4);
  c.Y3 = cw::sng(c.Y1 - haba / 4);
  c.Y4 = cw::sng(c.Y1 + haba / 2);
  c.Y5 = cw::sng(c.Y1 - haba / 2);
  const int colour = cw::to_int(c.CCC2);
  // The box covers the grid inside it; then the ticks, whiskers and median over it.
  c.rt.connect_fill({{c.X2, c.Y5}, {c.X4, c.Y5}, {c.X4, c.Y4}, {c.X2, c.Y4}, {c.X2, c.Y5}}, colour,
                    15);
  c.rt.line(c.X1, c.Y2, c.X1, c.Y3, colour);
  c.rt.line(c.X1, c.Y1, c.X2, c.Y1, colour);
  c.rt.line(c.X3, c.Y5, c.X3, c.Y4, colour);
  c.rt.line(c.X5, c.Y2, c.X5, c.Y3, colour);
  c.rt.line(c.X4, c.Y1, c.X5, c.Y1, colour);

  // The row label ends 4 px left of the frame, in the plot's colour.
  c.A_s = c.Y_s;
  cw::measure_text_width(c);
  c.CCC1 = c.CCC2;
  c.X = cw::sng(c.GX0 - static_cast<double>(c.LLT) - 4);
  c.Y = cw::sng(c.Y1 - 25.0);
  c.AA_s = c.Y_s;
  cw::draw_formula(c);
  c.rt.set_draw_width(pen);
}

void draw_axis_labels(cw::Ctx& c) {
  if (c.XKO != 0) {
    c.CCC1 = 0;
    for (c.II = 1; c.II <= c.XKO; c.II += 1) {
      c.A_s = c.X_s_a(c.II);
      cw::measure_label_text(c);
      c.X = cw::sng(value_x(c, cw::text_to_num(c.X_s_a(c.II))) - c.LLT / 2.0);
      c.Y = cw::sng(c.GY0 + 4.0);
      c.AA_s = c.X_s_a(c.II);
      cw::draw_label_text(c);
    }
    c.X = cw::sng(c.GX0 + static_cast<double>(c.XSIZE) * c.YOKO + c.AAAX);
    c.Y = cw::sng(c.GY0 - 30.0 + c.AAAY);
    c.AA_s = c.X_s_a(0);
    cw::draw_label_text(c);
  }
  c.AAAX = 0;
  c.AAAY = 0;
}

}  // namespace dravik
