// The number field: typed keys, echo, cursor and parsing.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// How long the field's cursor stays on, and then off, while no key comes.
inline constexpr int kCursorBlinkMs = 400;

// Shows the field at KAIX, KAIY with its label, runs the key loop until Enter and erases the
// field. Leaves the typed characters in AINP_s and Enter in I_s.
void input_number(Ctx& c);
// The key loop of the field; returns on Enter.
void input_number_keys(Ctx& c);
// AINP from AINP_s: its leading number, or the part before the first "/" divided by the part
// after it. A denominator that reads as 0 gives AINP = 0, as an entry without a number does.
void parse_number_entry(Ctx& c);

}  // namespace cw
