// Divisor pairs, prime factorisation and the short-division ladder.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// The divisors of |DY| in X(1..P) in increasing order, their cofactors in Y(); KOSUU = P / 2.
void list_divisor_pairs(Ctx& c);
// |SOSU| as powers of the primes 2 to 29: Q rows of (prime, exponent) in G(), the rest of the
// number in G(10, 1). SOSU comes back as its magnitude.
void factorize_into_primes(Ctx& c);
// The ladder of short divisions for the factorisation of SOSU left in Q and G(), with its corner
// at (XTAKE, YTAKE); NASI = 1 waits for a key after each rule and each quotient. NASI ends 0.
void draw_division_ladder(Ctx& c);

}  // namespace cw
