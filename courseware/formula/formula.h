// The markup renderer: fractions, roots, exponents and symbols.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_formula(Ctx& c);
void measure_text_width(Ctx& c);
void draw_fraction(Ctx& c);
void draw_formula_run(Ctx& c);

}  // namespace cw
