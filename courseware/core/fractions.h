// Fraction texts: signed, reduced fractions written as markup.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void format_fraction(Ctx& c);
void gcd_lcm(Ctx& c);
void strip_markup(Ctx& c);
void add_fractions(Ctx& c);

// a - b * INT(a / b); touches no global.
double floored_remainder(double a, double b);

}  // namespace cw
