#include "courseware/formula/cells.h"

#include "courseware/formula/cell_layout.h"
#include "courseware/formula/formula.h"

namespace cw {
namespace {

using cell_layout::cell_box;
using cell_layout::centre_offset;

// N1 = the character position of the first fraction mark in A$, 0 when there is none.
void find_fraction_mark(Ctx& c) {
  c.N1 = static_cast<float>(kinstr(c.A_s, sj("ﾀ")));
}

// LLT = the width of A$. Measuring may draw a large ")" and so clear KAKKO; the text is then
// drawn with the KAKKO that the caller gave, kept in KAKKO1.
void measure_keeping_kakko(Ctx& c) {
  measure_text_width(c);
  c.KAKKO = c.KAKKO1;
}

// The height a text is centred as: 50 with a fraction, else 44.
double text_height(const Ctx& c) {
  return c.N1 == 0 ? 44.0 : 50.0;
}

// Draws MOTOA$ at (x, y) with the markup renderer in CCC1.
void cell_text(Ctx& c, double x, double y) {
  c.X = sng(x);
  c.Y = sng(y);
  c.AA_s = c.MOTOA_s;
  draw_formula(c);
}

// X = the box's right edge, Y = the Y given.
void leave_at_right_edge(Ctx& c) {
  c.X = sng(c.X1 + static_cast<double>(c.HABA));
  c.Y = c.Y1;
}

}  // namespace

// (X, Y) is the box's top-left corner; the text is centred in the box both ways, shifted by
// AAAX, AAAY, which are used up.
void draw_cell_centered(Ctx& c) {
  c.routines.draw_cell_centered(c);
}

void shared::draw_cell_centered(Ctx& c) {
  c.X1 = c.X;
  c.Y1 = c.Y;
  c.KAKKO1 = c.KAKKO;
  c.MOTOA_s = c.A_s;
  find_fraction_mark(c);
  measure_keeping_kakko(c);
  centre_offset(c);
  c.Y2 = sng(c.Y1 + fint((c.TATE - text_height(c)) / 2.0));
  c.Y3 = sng(c.Y1 + static_cast<double>(c.TATE));
  cell_box(c, c.Y1, c.Y3);
  cell_text(c, c.X1 + static_cast<double>(c.LT1) + c.AAAX, c.Y2 + static_cast<double>(c.AAAY));
  c.AAAX = 0;
  c.AAAY = 0;
  leave_at_right_edge(c);
}

// (X, Y) is the top-left corner of the text on its row; the box stands around a 44-pixel row,
// whatever the text holds.
void draw_cell_on_row(Ctx& c) {
  c.X1 = c.X;
  c.Y1 = c.Y;
  c.KAKKO1 = c.KAKKO;
  c.MOTOA_s = c.A_s;
  measure_keeping_kakko(c);
  centre_offset(c);
  const double d = fint((c.TATE - 44.0) / 2.0);
  c.Y2 = sng(c.Y1 - d);
  c.Y3 = sng(c.Y1 + static_cast<double>(c.TATE) - d);
  cell_box(c, c.Y2, c.Y3);
  cell_text(c, c.X1 + static_cast<double>(c.LT1), c.Y1);
  leave_at_right_edge(c);
}

// (X, Y) is the box's top-left corner; A1$ is centred in the upper half, 25 pixels lower when
// A2$ is empty, and A2$ stands one text height below where it would be centred there.
void draw_cell_two_lines(Ctx& c) {
  c.X1 = c.X;
  c.Y1 = c.Y;
  c.KAKKO1 = c.KAKKO;
  c.MOTOA_s = c.A1_s;
  c.A_s = c.A1_s;
  find_fraction_mark(c);
  measure_keeping_kakko(c);
  centre_offset(c);
  c.Y2 = sng(c.Y1 + fint((c.TATE / 2.0 - text_height(c)) / 2.0));
  c.Y3 = sng(c.Y1 + static_cast<double>(c.TATE));
  cell_box(c, c.Y1, c.Y3);
  c.Y22 = c.A2_s.empty() ? sng(c.Y2 + 25.0) : c.Y2;
  cell_text(c, c.X1 + static_cast<double>(c.LT1), c.Y22);

  c.MOTOA_s = c.A2_s;
  c.A_s = c.A2_s;
  find_fraction_mark(c);
  measure_keeping_kakko(c);
  centre_offset(c);
  const double t = text_height(c);
  c.Y4 = sng(c.Y1 + t + fint((c.TATE / 2.0 - t) / 2.0));
  cell_text(c, c.X1 + static_cast<double>(c.LT1), c.Y4);
  leave_at_right_edge(c);
}

}  // namespace cw
