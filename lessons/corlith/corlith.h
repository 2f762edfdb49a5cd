// Corlith: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"

namespace corlith {

inline constexpr const char* kTitle = "Corlith";

// The main menu; it never returns (the program ends in it).
void corlith_main_menu(cw::Ctx& c);

}  // namespace corlith
