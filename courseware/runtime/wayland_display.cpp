/*
 * Talks to the Wayland compositor directly, beside SDL, in two ways. keyboard_missing opens a
 * connection of its own, binds every wl_seat the registry announces, and waits through two bounded
 * round trips for the seats' capabilities. It closes everything before it answers. watch_window
 * keeps the display of an SDL Wayland window in g_display, which display_lost polls for a
 * connection or protocol error; until then, display_lost returns false.
 */
#include "courseware/runtime/wayland_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace cw::wayland {
namespace {

// Belongs to SDL's window and is never disconnected here; it stays null for a window that is not
// on Wayland.
wl_display* g_display = nullptr;

std::string named_display() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return std::string("WAYLAND_DISPLAY=") + (name ? name : "");
}

// What the probe learns of the compositor's seats.
struct Seats {
  std::vector<wl_seat*> bound;
  bool keyboard = false;
};

void on_capabilities(void* data, wl_seat*, uint32_t capabilities) {
  // Any seat with a keyboard sets the flag and nothing clears it, so one keyboard among several
  // seats is enough.
  if (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) static_cast<Seats*>(data)->keyboard = true;
}
void on_seat_name(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {on_capabilities, on_seat_name};

void on_global(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) != 0) return;
  auto* seats = static_cast<Seats*>(data);
  // Version 1 has the capabilities event.
  auto* seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  wl_seat_add_listener(seat, &kSeatListener, seats);
  seats->bound.push_back(seat);
}
void on_global_remove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {on_global, on_global_remove};

void on_done(void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }
const wl_callback_listener kSyncListener = {on_done};

// A round trip that gives up after `timeout_ms`: a compositor that takes the connection but
// never answers must not keep the lesson from saying so. False on a failure or a timeout.
bool roundtrip(wl_display* display, int timeout_ms) {
  bool done = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &kSyncListener, &done);
  // The deadline bounds the whole round trip, not each poll. With 5000 ms and 1200 ms already
  // spent, the next poll waits at most 3800 ms.
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(timeout_ms);
  bool ok = true;
  while (!done) {
    // Events already read are dispatched first, so a done event read earlier ends the loop without
    // polling.
    if (wl_display_dispatch_pending(display) < 0) ok = false;
    if (!ok || done) break;
    // EAGAIN means the socket buffer is full, not a failure; the poll below still waits for the
    // reply.
    if (wl_display_flush(display) < 0 && errno != EAGAIN) ok = false;
    const Uint64 now = SDL_GetTicks64();
    pollfd fd{wl_display_get_fd(display), POLLIN, 0};
    if (!ok || now >= deadline || poll(&fd, 1, static_cast<int>(deadline - now)) <= 0) {
      ok = false;
      break;
    }
    // Reads what poll saw arriving and runs the listeners, which may set done.
    if (wl_display_dispatch(display) < 0) ok = false;
  }
  // The callback is destroyed on every exit, so a late done event cannot write to the local `done`
  // after the function returns.
  wl_callback_destroy(sync);
  return ok && done;
}

}  // namespace

std::string keyboard_missing() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return "no connection to the display (" + named_display() + ")";
  Seats seats;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &seats);
  // The first round trip brings the globals, the second the seats' capabilities.
  constexpr int kTimeoutMs = 5000;
  // The && skips the second round trip after a failed first one, so the longest wait is about ten
  // seconds.
  const bool answered = roundtrip(display, kTimeoutMs) && roundtrip(display, kTimeoutMs);
  // The seats and the registry are released before the display is disconnected, and before any
  // answer is returned, so no return path leaves them open.
  for (wl_seat* seat : seats.bound) wl_seat_destroy(seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return "the display does not answer (" + named_display() + ")";
  if (seats.bound.empty())
    return "the display (" + named_display() + ") offers no seat, so no keyboard";
  if (!seats.keyboard) return "the display (" + named_display() + ") offers no keyboard";
  return "";
}

void watch_window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
  g_display = info.info.wl.display;
}

bool display_lost() {
  return g_display && wl_display_get_error(g_display) != 0;
}

std::string display_name() {
  return named_display();
}

}  // namespace cw::wayland
