/*
 * Marks the watched X window gone in two ways. The X error handler catches BadWindow or
 * BadDrawable errors about it, and destroys_window spots its DestroyNotify among SDL's
 * system-window events. The window id and the gone flag are atomics, read through window_gone.
 */
#include "courseware/runtime/x11_guard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace cw::x11 {
namespace {

std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_gone{false};
XErrorHandler g_xlib_handler = nullptr;

int on_error(Display* display, XErrorEvent* e) {
  unsigned long w = g_window.load();
  bool missing = e->error_code == BadWindow || e->error_code == BadDrawable;
  if (w != 0 && e->resourceid == w && missing) {
    // Requests still in flight when the window went (SDL's own wake-up message, its focus and
    // input bookkeeping, the last frame) fail harmlessly.
    g_gone = true;
    return 0;
  }
  return g_xlib_handler ? g_xlib_handler(display, e) : 0;
}

}  // namespace

void install_error_guard() {
  XErrorHandler previous = XSetErrorHandler(on_error);
  // Skipping our own handler keeps a second install from making on_error forward to itself.
  if (previous != on_error) g_xlib_handler = previous;
}

void watch_window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_window = info.info.x11.window;
  // A newly watched window starts as not gone.
  g_gone = false;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool window_gone() {
  return g_gone.load();
}

bool destroys_window(const SDL_Event& ev) {
  if (ev.type != SDL_SYSWMEVENT || !ev.syswm.msg || ev.syswm.msg->subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent& x = ev.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify || x.xdestroywindow.window != g_window.load()) return false;
  g_gone = true;
  return true;
}

}  // namespace cw::x11
