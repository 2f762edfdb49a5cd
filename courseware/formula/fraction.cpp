// Fraction layout: the body between two "ﾀ" marks as numerator over a bar over denominator.
//
// Both parts are measured in the fraction style (BUN = 1), the bar takes the wider width, the
// narrower part is centred (half pixels kept), and the pen ends at the bar's right end. The
// renderer state flows through four passes in this order: numerator measured, denominator
// measured, denominator drawn, numerator drawn.
#include "courseware/formula/formula.h"

namespace cw {

void draw_fraction(Ctx& c) {
  const Text& root_sign = sj("√");
  c.XT = c.X;
  c.YT = c.Y;
  c.TA5 = static_cast<float>(kinstr(c.A_s, "!"));
  c.TA6 = static_cast<float>(kinstr(c.A_s, root_sign));

  // Split at the first "/"; a further "/" stays in the denominator and is drawn as "÷". A body
  // without "/" is all denominator, with an empty numerator.
  c.TA1 = static_cast<float>(kinstr(c.A_s, "/"));
  c.RTASKAI1_s = c.TA1 > 0 ? kleft(c.A_s, c.TA1 - 1) : Text();
  c.RTASKAI2_s = kmid(c.A_s, c.TA1 + 1);

  c.X = c.XT;
  c.Y = c.YT;
  c.A_s = c.RTASKAI1_s;
  c.BUN = 1;
  measure_text_width(c);
  c.TBSI = c.LLT;

  c.X = c.XT;
  c.Y = c.YT;
  c.A_s = c.RTASKAI2_s;
  c.BUN = 1;
  measure_text_width(c);
  c.TBBO = c.LLT;
  c.BUN = 0;

  c.NAGA = c.TBSI >= c.TBBO ? c.TBSI : c.TBBO;
  c.TBSI1 = sng((static_cast<double>(c.NAGA) - c.TBSI) / 2);
  c.TBBO1 = sng((static_cast<double>(c.NAGA) - c.TBBO) / 2);

  // The bar; the pen goes back to the width that the text call saved in DR.
  c.rt.set_draw_width(4);
  c.BSEN = sng(static_cast<double>(c.YT) + 25);
  c.rt.line_rel(c.XT, c.BSEN, c.NAGA, 0, c.CCC1);
  c.rt.set_draw_width(c.DR);

  // Under a large root still open after the measuring, its overline spans the fraction.
  if (c.HROOT == 22) {
    c.rt.set_draw_width(3);
    c.rt.line_rel(c.XT, static_cast<double>(c.YT) - 14, c.NAGA, 0, c.CCC1);
    c.rt.set_draw_width(c.DR);
  }

  // The denominator's row: lower when it holds a root sign or an exponent, and lower again when
  // the body holds a root.
  c.TA1 = static_cast<float>(kinstr(c.RTASKAI2_s, root_sign));
  c.TA2 = static_cast<float>(kinstr(c.RTASKAI2_s, "^"));
  c.Y = sng(static_cast<double>(c.YT) + (c.TA1 == 0 && c.TA2 == 0 ? 28 : 36));
  if (c.TA5 != 0 || c.TA6 != 0) c.Y = sng(static_cast<double>(c.Y) + 8);

  c.X = sng(static_cast<double>(c.XT) + c.TBBO1);
  c.BUN = 1;
  c.A_s = c.RTASKAI2_s;
  draw_formula_run(c);

  c.X = sng(static_cast<double>(c.XT) + c.TBSI1);
  c.Y = sng(static_cast<double>(c.YT) - 10);
  c.BUN = 1;
  c.A_s = c.RTASKAI1_s;
  draw_formula_run(c);

  c.BUN = 0;
  c.X = sng(static_cast<double>(c.XT) + c.NAGA);
  c.Y = c.YT;
}

}  // namespace cw
