// The formula run: one run of markup characters drawn glyph by glyph from X, Y.
//
// Every character is substituted ("%" "*" "/" "@" "!" become "°" "×" "÷" "±" "√"), then is a
// control character (no glyph, no pen move), a drawn sign (root or parallelogram), or a glyph
// placed by the first rule that fits. After each glyph an open root extends its overline;
// otherwise TXM follows the pen. BUN = 1 selects the fraction style. A program's own run may
// differ from the library's in the few rules that RunStyle names.
#include "courseware/formula/formula.h"

namespace cw {
namespace {

enum class Step { kNext, kGlyph };

// Steps 3 to 5 for the character in B$: substitutions, control characters and drawn signs.
// kNext when the character is used up without a glyph rule.
Step substitute_and_sign(Ctx& c, const RunStyle& style) {
  if (style.fraction_full_signs && c.BUN == 1) {
    if (c.B_s == "-") c.B_s = sj("－");
    if (c.B_s == "+") c.B_s = sj("＋");
  }
  if (c.B_s == "%" && style.percent_is_degree) c.B_s = sj("°");
  if (c.B_s == "*") c.B_s = sj("×");
  if (c.B_s == "/") c.B_s = sj("÷");
  if (c.B_s == "@") c.B_s = sj("±");
  if (c.B_s == "!") c.B_s = sj("√");

  if (c.B_s == "^") {
    c.JYOU = 1;
    return Step::kNext;
  }
  if (c.B_s == "\\") {
    c.JYOUK = 1;
    return Step::kNext;
  }
  if (c.B_s == sj("ﾝ")) {
    c.HROOT = 0;
    return Step::kNext;
  }

  const double tx = c.TX, ty = c.TY;
  if (c.B_s == sj("√")) {
    c.rt.set_draw_width(3);
    if (c.BUN == 1) {
      c.rt.connect({{tx + 26, ty - 6},
                    {tx + 24, ty - 6},
                    {tx + 16, ty + 29},
                    {tx + 8, ty + 13},
                    {tx + 4, ty + 24}},
                   c.CCC1);
      c.HROOT = 11;
      c.TX = sng(tx + 26);
    } else {
      c.rt.connect({{tx + 32, ty - 4},
                    {tx + 24, ty - 4},
                    {tx + 16, ty + 40},
                    {tx + 8, ty + 24},
                    {tx + 4, ty + 36}},
                   c.CCC1);
      c.HROOT = 1;
      c.TX = sng(tx + 28);
    }
    c.TXM = c.TX;
    return Step::kNext;
  }
  if (c.B_s == "&" && style.parallelogram_sign) {
    c.rt.set_draw_width(5);
    c.rt.connect({{tx + 4, ty + 40},
                  {tx + 11, ty + 8},
                  {tx + 32, ty + 8},
                  {tx + 25, ty + 40},
                  {tx + 4, ty + 40}},
                 c.CCC1);
    c.TX = sng(tx + 36);
    c.TXM = c.TX;
    return Step::kNext;
  }
  return Step::kGlyph;
}

// An empty character (the pass of an empty run) shows nothing: no drawing call is made for it.
void glyph(Ctx& c, double x, double y, double fx, double fy) {
  if (!c.B_s.empty()) c.rt.symbol(c.B_s, x, y, fx, fy, c.CCC1);
}

void italic_face(Ctx& c) {
  c.rt.set_font_name("Times New Roman");
  c.rt.set_font_size(8);
  c.rt.set_font_italic(-1);
}

void text_face(Ctx& c) {
  c.rt.set_font_name(sj("ゴシック"));
  c.rt.set_font_size(16);
}

// Step 6: the first glyph rule whose condition holds; returns the advance.
double place_glyph(Ctx& c, const RunStyle& style) {
  const double tx = c.TX, ty = c.TY;
  const Text& b = c.B_s;
  const bool in_fraction = c.BUN == 1;
  c.TA2 = static_cast<float>(len(b));

  if (b == ".") {
    glyph(c, tx - 3, ty + 14, 3, 2);
    return 8;
  }
  if (b == "'" || b == sj("°")) {
    glyph(c, tx, ty, 3, 3);
    return 12;
  }
  if (c.KAKKO == 1 && b == "(") {
    glyph(c, tx - 4, ty - 6, 3, 4);
    return 27;
  }
  if (c.KAKKO == 1 && b == ")") {
    glyph(c, tx + 6, ty - 6, 3, 4);
    c.KAKKO = 0;
    return 27;
  }
  if (b == "=") {
    c.rt.set_font_size(14);
    c.rt.set_font_bold(-1);
    glyph(c, tx + 4, ty, 3, 3);
    if (style.equals_ends_bold) c.rt.set_font_bold(0);
    c.rt.set_font_size(16);
    return 32;
  }
  if (c.JYOUK == 1) {
    c.rt.set_font_size(8);
    glyph(c, tx, ty - 10, 6, 3);
    c.JYOUK = 0;
    c.rt.set_font_size(16);
    return 24;
  }
  if (c.JYOU == 1 && in_fraction) {
    c.rt.set_font_size(8);
    glyph(c, tx, ty - 4, 6, 3);
    c.JYOU = 0;
    c.rt.set_font_size(16);
    return 24;
  }
  if (c.JYOU == 1) {
    glyph(c, tx, ty, 3, 2);
    c.JYOU = 0;
    return 24;
  }
  if (b == "a" || b == "x" || b == "c") {
    italic_face(c);
    if (in_fraction)
      glyph(c, tx + 4, ty - 16, 12, 5);
    else
      glyph(c, tx + 4, ty - 22, 10, 7);
    text_face(c);
    c.rt.set_font_italic(0);
    return in_fraction ? 32 : style.italic_advance;
  }
  if (b == "l") {
    c.rt.set_font_name("MT Extra");
    c.rt.set_font_size(16);
    c.rt.set_font_bold(-1);
    glyph(c, tx, ty, 6, 3);
    text_face(c);
    c.rt.set_font_bold(0);
    return 32;
  }
  if (style.fraction_full_signs && in_fraction && (b == sj("－") || b == sj("＋"))) {
    glyph(c, tx, ty, 2, 2);
    return 28;
  }
  if (style.stroke_signs && (b == "-" || b == "+")) {
    c.rt.set_draw_width(5);
    if (in_fraction) {
      c.rt.line_rel(tx + 6, ty + 14, 20, 0, c.CCC1);
      if (b == "+") c.rt.line_rel(tx + 16, ty + 4, 0, 20, c.CCC1);
    } else {
      c.rt.line_rel(tx + 4, ty + (b == "+" ? 22 : 20), 19, 0, c.CCC1);
      if (b == "+") c.rt.line_rel(tx + 13, ty + 10, 0, 24, c.CCC1);
    }
    c.rt.set_draw_width(3);
    return in_fraction ? 32 : 27;
  }
  if (style.narrow_operators && !in_fraction && (b == sj("×") || b == sj("÷") || b == sj("±"))) {
    glyph(c, tx - 4, ty, 2, 3);
    return 27;
  }
  if (style.blank_skips && b == " ") return 27;
  if (c.TA2 == 2 && in_fraction) {
    c.rt.set_font_size(11);
    glyph(c, tx, ty, 3, 3);
    c.rt.set_font_size(16);
    return 38;
  }
  if (c.TA2 == 2) {
    glyph(c, tx, ty, 2, 3);
    return 34;
  }
  if (in_fraction) {
    glyph(c, tx, ty, 4, 2);
    return 32;
  }
  glyph(c, tx, ty, 3, 3);
  return 27;
}

// Step 7: an open root's overline runs from where the root began to the pen; with no overline
// drawn, TXM follows the pen.
void overline(Ctx& c) {
  double lift;
  if (c.HROOT == 1)
    lift = 4;
  else if (c.HROOT == 11)
    lift = 6;
  else if (c.HROOT == 22 && c.BUN != 1)
    lift = 14;
  else {
    c.TXM = c.TX;
    return;
  }
  c.rt.set_draw_width(3);
  c.rt.line(c.TXM, c.TY - lift, c.TX, c.TY - lift, c.CCC1);
}

}  // namespace

void draw_formula_run(Ctx& c) {
  c.routines.draw_formula_run(c);
}

void shared::draw_formula_run(Ctx& c) {
  draw_formula_run_styled(c, RunStyle{});
}

void draw_formula_run_styled(Ctx& c, const RunStyle& style) {
  c.TX = c.X;
  c.TY = c.Y;
  c.DR = static_cast<float>(c.rt.draw_width());
  c.R_s = c.A_s;
  c.NAG = static_cast<float>(klen(c.R_s));
  if (style.selects_face) {
    c.rt.set_font_name(sj("ゴシック"));
    c.rt.set_font_size(16);
  }
  c.rt.set_font_bold(-1);

  // A counted loop: the limit is read once and the first pass runs before any test, so an empty
  // run makes one pass with an empty character.
  const float last = c.NAG;
  c.I = 1;
  do {
    c.B_s = kmid(c.R_s, c.I, 1);
    if (substitute_and_sign(c, style) == Step::kGlyph) {
      const double advance = place_glyph(c, style);
      c.TX = sng(c.TX + advance);
      overline(c);
    }
    c.I = sng(static_cast<double>(c.I) + 1);
  } while (c.I <= last);

  c.X = c.TX;
  c.Y = c.TY;
  c.rt.set_font_bold(0);
  c.rt.set_draw_width(c.DR);
}

}  // namespace cw
