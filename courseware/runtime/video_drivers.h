// Which of SDL's video drivers the window may use. Only a driver that shows a window to a person
// will do: x11, reached through DISPLAY, and wayland, through WAYLAND_DISPLAY. The others an SDL
// build may offer (offscreen, dummy, evdev, KMSDRM) show no window on a desktop, and a lesson
// started on one would run unseen until it is killed; so none of them is ever tried, whether SDL
// would fall back to it or SDL_VIDEODRIVER names it. Without a usable driver the window backend
// refuses to start with one line that says why.
#pragma once

#include <string>
#include <vector>

namespace cw {

// The environment variables that choose a display; null for one that is not set.
struct DisplayEnvironment {
  const char* video_driver = nullptr;     // SDL_VIDEODRIVER: drivers to try, comma-separated
  const char* display = nullptr;          // DISPLAY: the X server
  const char* wayland_display = nullptr;  // WAYLAND_DISPLAY: the Wayland compositor

  // This process's variables.
  static DisplayEnvironment current();
};

struct VideoDriverChoice {
  // The drivers to try, in order, in the form SDL_VIDEODRIVER takes ("x11", "x11,wayland");
  // empty when none will do.
  std::string drivers;
  // When none will do: why, and what to do about it (one line, no newline).
  std::string refusal;
};

// True for a driver that shows a window to a person (x11, wayland; SDL's names ignore case).
bool shows_a_window(const std::string& driver);

// Chooses among `offered`, the drivers this SDL has in the order it tries them: those that show a
// window and whose display variable is set, in SDL's order, or in SDL_VIDEODRIVER's order when
// that is set.
VideoDriverChoice choose_video_drivers(const std::vector<std::string>& offered,
                                       const DisplayEnvironment& env);

// `drivers` (SDL_VIDEODRIVER's form) without `name` (SDL's names ignore case).
std::string without_driver(const std::string& drivers, const std::string& name);
// Whether `drivers` (SDL_VIDEODRIVER's form) names `name`.
bool names_driver(const std::string& drivers, const std::string& name);

// Why none of the chosen `drivers` started although their display variables are set.
std::string no_connection(const std::string& drivers, const DisplayEnvironment& env);

}  // namespace cw
