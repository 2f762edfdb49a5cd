// Fraction texts: signed, reduced fractions written as markup.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// Reduces DS / DB, sets its kind YAK (0 zero denominator, 1 whole, 2 reduced, 3 already in
// lowest terms) and sign YAK1, and writes the fraction texts A1$, A2$, A21$, A3$, A31$ and the
// texts without markup TKAI1$, TKAI2$. A zero denominator leaves A2$ and A21$ empty.
void format_fraction(Ctx& c);
// Greatest common divisor X3 and least common multiple X4 of DS and DB (Euclid). Two zeros give
// 0 and 0.
void gcd_lcm(Ctx& c);
// Removes every "^", "ﾝ", "ﾀ" and "=" from A$.
void strip_markup(Ctx& c);
// Brings DSM1/DBM1 and DSM2/DBM2 to the common denominator DB and writes the texts of the two
// fractions and of their sum.
void add_fractions(Ctx& c);

// a - b * INT(a / b); touches no global.
double floored_remainder(double a, double b);

}  // namespace cw
