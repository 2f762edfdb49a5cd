// What the window needs of X11 directly, beside SDL: a close by destroying the window (as a
// desktop's "force close" or `xdotool windowclose` does) is a close like any other, and the X
// errors that SDL's own requests raise once the window is gone must not end the program.
#pragma once

union SDL_Event;
struct SDL_Window;

namespace cw::x11 {

// Installs the X error handler. Call it before SDL starts its video: SDL puts back the handler
// it found when it shuts down, and its connections are closed (their late errors reported)
// after that, so ours must be the one it finds. Errors about the watched window (BadWindow,
// BadDrawable) mark it gone and are dropped; any other error goes to Xlib's handler as before.
void install_error_guard();
// Watches this SDL window (no effect unless it is an X11 window); asks SDL for the X events
// that tell of its destruction.
void watch_window(SDL_Window* window);
// True once the X server said the watched window no longer exists.
bool window_gone();
// Takes an SDL system-window event; true when it is the watched window's destruction.
bool destroys_window(const SDL_Event& ev);

}  // namespace cw::x11
