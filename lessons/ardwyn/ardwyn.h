// Ardwyn: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"

namespace ardwyn {

inline constexpr const char* kTitle = "Ardwyn";

// The main menu; it never returns (the program ends in it).
void ardwyn_main_menu(cw::Ctx& c);

}  // namespace ardwyn
