// The markup text call and its width measuring.
//
// draw_formula takes AA$ apart one character at a time: "ﾀ" body "ﾀ" goes to draw_fraction, "#"
// draws the large root sign, "^" sets the pending exponent, and every other character goes alone
// to draw_formula_run. The renderer state (JYOU, JYOUK, HROOT, TXM, KAKKO, BUN) lives in the
// shared globals and is never reset here: a mark left open at the end of a text acts on the next.
#include "courseware/formula/formula.h"

namespace cw {
namespace {

// The large root sign at the pen: 74 px tall, its top stroke reaching 6 px past the new pen x,
// where the overline or a fraction's second bar continues it.
void draw_large_root_sign(Ctx& c) {
  const double x = c.X, y = c.Y;
  c.rt.set_draw_width(3);
  c.rt.connect(
      {{x + 38, y - 14}, {x + 30, y - 14}, {x + 16, y + 60}, {x + 8, y + 24}, {x + 4, y + 36}},
      c.CCC1);
  c.B_s.clear();
  c.HROOT = 22;
  c.rt.set_draw_width(c.DR);
  c.X = sng(x + 32);
  c.TXM = c.X;
}

}  // namespace

void draw_formula(Ctx& c) {
  const Text& fraction_mark = sj("ﾀ");
  for (;;) {
    c.DR = static_cast<float>(c.rt.draw_width());
    c.LEM = static_cast<float>(klen(c.AA_s));
    if (c.LEM == 0) {
      c.rt.set_draw_width(c.DR);
      return;
    }
    c.A_s = kleft(c.AA_s, 1);
    c.AA_s = kright(c.AA_s, c.LEM - 1);

    if (c.A_s == fraction_mark) {
      c.N = static_cast<float>(kinstr(c.AA_s, fraction_mark));
      // Without a closing mark the opening one is dropped and the rest is drawn as it stands.
      if (c.N == 0) continue;
      c.A_s = kleft(c.AA_s, c.N - 1);
      c.AA_A_s = kright(c.AA_s, c.LEM - c.N - 1);
      // Measuring the fraction's parts overwrites AA$: the rest of the text waits in AA_A$.
      draw_fraction(c);
      c.AA_s = c.AA_A_s;
      continue;
    }
    if (c.A_s == "#") {
      draw_large_root_sign(c);
      continue;
    }
    if (c.A_s == "^") {
      c.JYOU = 1;
      continue;
    }
    draw_formula_run(c);
  }
}

void measure_text_width(Ctx& c) {
  // The caller's values are kept here, per call: draw_fraction measures its parts with nested
  // calls while an outer measuring is under way.
  const float kept_x = c.X, kept_y = c.Y;
  const Text kept_a = c.A_s;
  // Drawn for real, far below the page, so that the renderer state changes as drawing does.
  c.X = 0;
  c.Y = 1800;
  c.AA_s = c.A_s;
  draw_formula(c);
  c.LLT = c.X;
  c.X = kept_x;
  c.Y = kept_y;
  c.A_s = kept_a;
}

}  // namespace cw
