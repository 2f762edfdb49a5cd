// A few screens of the shared library routines and of the other three programs, recorded as one
// dump. The dump kept beside this file was recorded before any program could replace a library
// routine: the other programs must draw it unchanged.
#pragma once

#include <string>

#include "courseware/core/globals.h"

namespace cw::test {

// Draws the library screens on `c` (a fresh context in the start-up state, keys queued as the
// screens need them: see kSharedScreenKeys).
void draw_library_screens(Ctx& c);
inline constexpr const char* kSharedScreenKeys = "abc";

// The whole dump: the library screens on a fresh harness, then Ardwyn's, Belvane's and Corlith's
// runs from start-up through a few menus to their end, each on its own recording. A non-null
// `prepare` runs on every fresh context before it draws.
std::string record_shared_screens(void (*prepare)(Ctx&) = nullptr);

}  // namespace cw::test
