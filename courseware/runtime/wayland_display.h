// What the window needs of Wayland directly, beside SDL: a compositor the lesson can be used on,
// and telling a lost compositor from a close.
//
// SDL (2.26) turns two different things into the same quit event: the user closing the window
// (its close button, SIGTERM, SIGINT) and a broken connection to the compositor. The first ends
// a lesson normally; the second is a fault of the environment and must not look like success.
// And SDL's Wayland driver crashes inside SDL_Init on a compositor that offers no seat (a
// headless compositor), so that is checked before SDL starts.
#pragma once

#include <string>

struct SDL_Window;

namespace cw::wayland {

// Asks the compositor named by WAYLAND_DISPLAY, on a connection of its own that is closed again,
// whether it offers a seat with a keyboard. Empty when it does; otherwise why not, in the form
// of a cause (no newline): no connection, no seat, or a seat without a keyboard.
std::string keyboard_missing();

// Watches this SDL window's compositor connection (no effect unless it is a Wayland window).
void watch_window(SDL_Window* window);
// True once the watched connection has failed (the compositor went away or dropped us).
bool display_lost();
// The watched display for a message: "WAYLAND_DISPLAY=wayland-0".
std::string display_name();

}  // namespace cw::wayland
