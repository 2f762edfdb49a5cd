// Belvane: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"

namespace belvane {

inline constexpr const char* kTitle = "Belvane";

// The main menu; it never returns (the program ends in it).
void belvane_main_menu(cw::Ctx& c);

}  // namespace belvane
