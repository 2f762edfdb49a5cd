// The number field: typed keys, echo, cursor and parsing.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void input_number(Ctx& c);
void input_number_keys(Ctx& c);
void parse_number_entry(Ctx& c);

}  // namespace cw
