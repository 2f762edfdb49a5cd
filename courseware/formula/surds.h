// Square roots simplified to markup texts.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// The square root of R1B as R1A times the root of R1B (R1B1 keeps the radicand given), with the
// markup texts R1A$, R1A1$, RAB$ (the simplified root), RABM$ (the root given and "=", empty
// when nothing came out) and R1B$. Draws nothing; overwrites A$.
void simplify_square_root(Ctx& c);

}  // namespace cw
