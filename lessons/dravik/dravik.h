// Dravik: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"

namespace dravik {

inline constexpr const char* kTitle = "Dravik";

// The main menu; it never returns (the program ends in it).
void dravik_main_menu(cw::Ctx& c);

}  // namespace dravik
