#include "courseware/figures/layout.h"

#include "courseware/formula/formula.h"

namespace cw {
namespace {

// The one-byte sign at the front of A$: '+', '-' or 0 for none.
char leading_sign(const Text& s) {
  if (s.empty()) return 0;
  return s[0] == '+' || s[0] == '-' ? s[0] : 0;
}

}  // namespace

void flip_leading_sign(Ctx& c) {
  c.LE = static_cast<float>(len(c.A_s));
  if (c.A_s.empty()) return;
  switch (leading_sign(c.A_s)) {
    case '-':
      c.A_s[0] = '+';
      break;
    case '+':
      c.A_s[0] = '-';
      break;
    default:
      c.A_s.insert(0, "-");
  }
}

void strip_leading_plus(Ctx& c) {
  c.LE = static_cast<float>(len(c.A_s));
  if (leading_sign(c.A_s) == '+') c.A_s.erase(0, 1);
}

void strip_leading_sign(Ctx& c) {
  c.LE = static_cast<float>(len(c.A_s));
  if (leading_sign(c.A_s) != 0) c.A_s.erase(0, 1);
}

void draw_left_brace(Ctx& c) {
  // A box of no height holds no brace.
  if (!(c.HABA > 0)) return;
  const int pen = c.rt.draw_width();
  const double mid_y = c.Y + (double(c.HABA) - 5) / 2;
  c.X1 = sng(c.X + 35.0);
  c.X2 = sng(c.X + 23.0);
  c.X3 = sng(c.X + 8.0);
  c.X4 = c.X1;
  c.Y1 = sng(double(c.Y) + c.HABA - 10);
  c.Y2 = sng(double(c.Y) + c.HABA - 13);
  c.Y3 = sng(mid_y + 7);
  c.Y4 = sng(mid_y);
  c.Y5 = sng(mid_y - 7);
  c.Y7 = sng(c.Y + 5.0);
  c.rt.set_draw_width(5);
  c.rt.connect({{c.X1, c.Y1},
                {c.X2, c.Y2},
                {c.X2, c.Y3},
                {c.X3, c.Y4},
                {c.X2, c.Y5},
                {c.X2, c.Y + 8.0},
                {c.X4, c.Y7}},
               c.CCC1);
  c.rt.set_draw_width(pen);
}

void draw_two_row_layout(Ctx& c) {
  const int pen = c.rt.draw_width();
  c.A_s = c.A1_s;
  measure_text_width(c);
  c.LT1 = c.LLT;
  c.A_s = c.A2_s;
  measure_text_width(c);
  c.LT2 = c.LLT;
  c.LT = c.LT1 > c.LT2 ? c.LT1 : c.LT2;

  c.X1 = c.X;
  c.Y1 = c.Y;
  c.AA_s = c.A1_s;
  c.X = sng(c.X1 + 54.0);
  c.Y = c.Y1;
  draw_formula(c);

  // The operation and ")" stand 6 px lower than the lower operand.
  c.AA_s = c.ENZAN_s;
  c.X = c.X1;
  c.Y = sng(double(c.Y1) + c.TAKASA + 6);
  draw_formula(c);
  c.AA_s = ")";
  draw_formula(c);

  c.AA_s = c.A2_s;
  c.X = sng(c.X1 + 54.0);
  c.Y = sng(double(c.Y1) + c.TAKASA);
  draw_formula(c);

  c.rt.set_draw_width(3);
  c.rt.line_rel(c.X1 + 27.0, c.Y1 + 2.0 * c.TAKASA, double(c.LT) + 30, 0, c.CCC2);
  c.rt.set_draw_width(pen);

  c.YI1 = sng(double(c.Y1) + c.TAKASA);
  c.XI3 = sng(c.X1 + 54.0);
  // The end of the last text, as a scene keeps it after every text.
  c.XI2 = c.X;
}

}  // namespace cw
