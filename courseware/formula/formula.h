// The markup renderer: fractions, roots, exponents and symbols.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_formula(Ctx& c);
void measure_text_width(Ctx& c);
void draw_fraction(Ctx& c);
void draw_formula_run(Ctx& c);

// The glyph rules in which a program's run may differ from the library's own (RunStyle{}).
struct RunStyle {
  bool selects_face = true;          // a run starts in "ゴシック" 16 (else the face stays)
  bool percent_is_degree = true;     // "%" becomes "°"
  bool parallelogram_sign = true;    // "&" is drawn as the parallelogram sign
  bool stroke_signs = true;          // "-" and "+" are drawn as strokes
  bool narrow_operators = true;      // "×" "÷" "±" outside a fraction: 4 px left, advance 27
  bool blank_skips = true;           // a half-width blank advances 27 and draws nothing
  bool fraction_full_signs = false;  // in a fraction "-" "+" become "－" "＋": 2, 2, advance 28
  bool equals_ends_bold = false;     // "=" turns bold off behind it
  double italic_advance = 27;        // italic a, x, c outside a fraction
};
// The run drawn by the rules of `style`.
void draw_formula_run_styled(Ctx& c, const RunStyle& style);

}  // namespace cw
