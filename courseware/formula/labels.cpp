#include "courseware/formula/labels.h"

#include "courseware/formula/cell_layout.h"

namespace cw {
using cell_layout::cell_box;
using cell_layout::centre_offset;

void draw_label_text(Ctx& c) {
  c.routines.draw_label_text(c);
}

void shared::draw_label_text(Ctx& c) {
  draw_label_text_styled(c, LabelStyle{});
}

// One character per pass, every pass starting again from the top: the pen is taken from X, Y,
// the first character comes off AA$ and is drawn by the first rule of the glyph table that
// matches; its advance moves the pen, which goes back into X, Y.
void draw_label_text_styled(Ctx& c, const LabelStyle& style) {
  for (;;) {
    c.TX = c.X;
    c.TY = c.Y;
    c.DR = static_cast<float>(c.rt.draw_width());
    if (c.AA_s.empty()) {
      c.rt.set_font_bold(0);
      c.rt.set_draw_width(c.DR);
      c.rt.set_font_size(16);
      return;
    }
    c.LEM = static_cast<float>(klen(c.AA_s));
    c.A_s = kleft(c.AA_s, 1);
    c.NAG = sng(c.LEM - 1);
    c.R_s = kright(c.AA_s, c.NAG);
    c.AA_s = c.R_s;
    c.I = 1;
    c.rt.set_font_bold(-1);
    c.rt.set_font_size(15);

    c.B_s = c.A_s;
    c.TA2 = static_cast<float>(len(c.B_s));
    if (c.B_s == "." || c.B_s == ",") {
      c.rt.symbol(c.B_s, c.TX, c.B_s == "." ? c.TY - style.period_lift : c.TY, 3, 2, c.CCC1);
      c.TX = sng(c.TX + 8.0);
    } else if (c.B_s == "(") {
      c.rt.symbol(c.B_s, c.TX - 8.0, c.TY, 3, 2, c.CCC1);
      c.TX = sng(c.TX + 12.0);
    } else if (c.B_s == ")") {
      c.rt.symbol(c.B_s, c.TX, c.TY, 3, 2, c.CCC1);
      c.TX = sng(c.TX + 8.0);
    } else if (c.B_s == " ") {
      c.TX = sng(c.TX + 20.0);
    } else if (c.TA2 == 2) {
      c.rt.symbol(c.B_s, c.TX, c.TY, 2, 2, c.CCC1);
      c.TX = sng(c.TX + 30.0);
    } else if (c.B_s == "a" || c.B_s == "x" || c.B_s == "c") {
      c.rt.set_font_name("Times New Roman");
      c.rt.set_font_size(8);
      c.rt.set_font_italic(-1);
      c.rt.symbol(c.B_s, c.TX + 4.0, c.TY - 12.0, 7, 4, c.CCC1);
      c.rt.set_font_name(sj("ゴシック"));
      c.rt.set_font_italic(0);
      c.B_s.clear();
      c.TX = sng(c.TX + 20.0);
    } else if (c.B_s == "y") {
      c.rt.symbol(c.B_s, c.TX, c.TY - 6.0, 3, 2, c.CCC1);
      c.TX = sng(c.TX + 20.0);
    } else {
      c.rt.symbol(c.B_s, c.TX, c.TY, 3, 2, c.CCC1);
      c.TX = sng(c.TX + 20.0);
    }
    c.X = c.TX;
    c.Y = c.TY;
  }
}

// The width of A$ as a label: drawn from (0, 1800), below the page, and read off the pen.
void measure_label_text(Ctx& c) {
  c.XX1 = c.X;
  c.YY1 = c.Y;
  c.X = 0;
  c.Y = 1800;
  c.AA1_s = c.A_s;
  c.AA_s = c.A_s;
  draw_label_text(c);
  c.LLT = c.X;
  c.X = c.XX1;
  c.Y = c.YY1;
  c.AA_s = c.AA1_s;
}

void draw_label_cell(Ctx& c) {
  c.X1 = c.X;
  c.Y1 = c.Y;
  c.KAKKO1 = c.KAKKO;
  c.MOTOA_s = c.A_s;
  measure_label_text(c);
  c.KAKKO = c.KAKKO1;
  centre_offset(c);
  c.Y2 = sng(c.Y1 + fint((c.TATE - 26.0) / 2.0));
  c.Y3 = sng(c.Y1 + static_cast<double>(c.TATE));
  cell_box(c, c.Y1, c.Y3);
  c.X = sng(c.X1 + static_cast<double>(c.LT1));
  c.Y = c.Y2;
  c.AA_s = c.MOTOA_s;
  draw_label_text(c);
  c.X = sng(c.X1 + static_cast<double>(c.HABA));
  c.Y = c.Y1;
}

void draw_label_cell_two_lines(Ctx& c) {
  c.X1 = c.X;
  c.Y1 = c.Y;
  c.KAKKO1 = c.KAKKO;
  c.MOTOA_s = c.A1_s;
  c.A_s = c.A1_s;
  measure_label_text(c);
  c.KAKKO = c.KAKKO1;
  centre_offset(c);
  c.Y2 = sng(c.Y1 + fint((c.TATE / 2.0 - 26.0) / 2.0));
  c.Y3 = sng(c.Y1 + static_cast<double>(c.TATE));
  cell_box(c, c.Y1, c.Y3);
  c.Y22 = c.A2_s.empty() ? sng(c.Y2 + 15.0) : c.Y2;
  c.X = sng(c.X1 + static_cast<double>(c.LT1));
  c.Y = c.Y22;
  c.AA_s = c.MOTOA_s;
  draw_label_text(c);

  c.MOTOA_s = c.A2_s;
  c.A_s = c.A2_s;
  measure_label_text(c);
  c.KAKKO = c.KAKKO1;
  centre_offset(c);
  c.Y4 = sng(c.Y2 + 30.0);
  c.X = sng(c.X1 + static_cast<double>(c.LT1));
  c.Y = c.Y4;
  c.AA_s = c.MOTOA_s;
  draw_label_text(c);
  c.X = sng(c.X1 + static_cast<double>(c.HABA));
  c.Y = c.Y1;
}

// A text with a "-" anywhere in it goes between parentheses. The full-width minus does not
// count, and no trail byte of a double-byte character is "-", so a byte search is exact.
void parenthesize_if_negative(Ctx& c) {
  c.TA1 = static_cast<float>(instr(c.A_s, "-"));
  if (c.TA1 != 0) c.A_s = "(" + c.A_s + ")";
}

}  // namespace cw
