// Belvane: the lesson's entry points.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

inline constexpr const char* kTitle = "Belvane";

// The main menu's data: six items, the last one ends the program.
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void belvane_main_menu(cw::Ctx& c);

}  // namespace belvane
