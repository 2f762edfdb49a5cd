// Divisor pairs, prime factorisation and the short-division ladder.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void list_divisor_pairs(Ctx& c);
void factorize_into_primes(Ctx& c);
void draw_division_ladder(Ctx& c);

}  // namespace cw
