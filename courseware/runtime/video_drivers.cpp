/*
 * Decides which of SDL's video drivers the window may try, keeping only x11 and wayland, and only
 * those whose display variable is set. choose_video_drivers walks SDL_VIDEODRIVER's list, or SDL's
 * own list when that is unset. It keeps each window driver that SDL offers once, in SDL's
 * spelling, then drops those whose display variable is empty, and writes a refusal line when
 * nothing is left. without_driver and names_driver work on comma lists without regard to case.
 * After SDL has failed to start, no_connection reports the display variables of the chosen list.
 */
#include "courseware/runtime/video_drivers.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>

namespace cw {
namespace {

// A driver that shows a window, and the variable that names its display.
struct WindowDriver {
  const char* name;
  const char* variable;
  // Pointer to the DisplayEnvironment member that holds this driver's variable, read as
  // env.*value.
  const char* DisplayEnvironment::*value;
};
constexpr WindowDriver kWindowDrivers[] = {
    {"x11", "DISPLAY", &DisplayEnvironment::display},
    {"wayland", "WAYLAND_DISPLAY", &DisplayEnvironment::wayland_display},
};

constexpr char kWhatToDo[] = "start the lesson from a desktop session";

bool is_set(const char* value) {
  // Null and empty both count as unset, so DISPLAY set to nothing gives no display.
  return value && *value;
}

bool same_name(const std::string& a, const char* b) {
  // strcasecmp ignores case, so "X11" matches the table's "x11".
  return strcasecmp(a.c_str(), b) == 0;
}

const WindowDriver* window_driver(const std::string& name) {
  for (const WindowDriver& d : kWindowDrivers)
    if (same_name(name, d.name)) return &d;
  return nullptr;
}

// SDL_VIDEODRIVER's form: names separated by commas (empty names left out).
std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> names;
  std::string::size_type start = 0;
  // The loop runs once more with start equal to the size so that a trailing name is taken. For
  // example, "x11,,wayland" gives x11 and wayland, skipping the empty middle name, and "x11,"
  // gives only x11.
  while (start <= list.size()) {
    std::string::size_type end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) names.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string join(const std::vector<std::string>& names, const char* separator) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : separator) + n;
  return list;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::current() {
  return {std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
}

bool shows_a_window(const std::string& driver) {
  return window_driver(driver) != nullptr;
}

VideoDriverChoice choose_video_drivers(const std::vector<std::string>& offered,
                                       const DisplayEnvironment& env) {
  const bool requested = is_set(env.video_driver);
  // The window drivers asked for (or all, in SDL's order) that this SDL has, in its spelling.
  std::vector<std::string> candidates;
  // When SDL_VIDEODRIVER is set, its order wins. Each name must be both a window driver and
  // offered, and a later mention of a driver already kept, in any case, is dropped: "X11,x11"
  // yields one entry, spelt as SDL offers it.
  for (const std::string& wanted : requested ? split(env.video_driver) : offered) {
    if (!shows_a_window(wanted)) continue;
    auto named = [&](const std::string& n) { return same_name(wanted, n.c_str()); };
    auto o = std::find_if(offered.begin(), offered.end(), named);
    if (o != offered.end() && std::none_of(candidates.begin(), candidates.end(), named))
      candidates.push_back(*o);
  }

  VideoDriverChoice choice;
  if (candidates.empty()) {
    std::vector<std::string> window_drivers;
    for (const std::string& o : offered)
      if (shows_a_window(o)) window_drivers.push_back(o);
    if (!requested)
      choice.refusal = "this SDL has no video driver that shows a window (it has " +
                       join(offered, ", ") + "); install an SDL2 built with x11 support";
    else
      choice.refusal =
          std::string("SDL_VIDEODRIVER=") + env.video_driver +
          " names no video driver that shows a window; unset SDL_VIDEODRIVER" +
          (window_drivers.empty() ? "" : " or set it to " + join(window_drivers, " or "));
    return choice;
  }

  std::vector<std::string> chosen, unset;
  for (const std::string& c : candidates) {
    // window_driver cannot return null here, because every candidate passed shows_a_window.
    const WindowDriver& d = *window_driver(c);
    if (is_set(env.*d.value))
      chosen.push_back(c);
    else
      unset.push_back(d.variable);
  }
  if (chosen.empty()) {
    // With one variable unset this gives "DISPLAY is not set"; with both, "neither DISPLAY nor
    // WAYLAND_DISPLAY is set".
    const std::string which = unset.size() == 1 ? unset[0] + " is not set"
                                                : "neither " + join(unset, " nor ") + " is set";
    choice.refusal = "no display (" + which + ")";
    if (requested) choice.refusal += std::string(" for SDL_VIDEODRIVER=") + env.video_driver;
    choice.refusal += std::string("; ") + kWhatToDo;
    return choice;
  }
  choice.drivers = join(chosen, ",");
  return choice;
}

std::string without_driver(const std::string& drivers, const std::string& name) {
  std::vector<std::string> kept;
  for (const std::string& d : split(drivers))
    if (!same_name(d, name.c_str())) kept.push_back(d);
  return join(kept, ",");
}

bool names_driver(const std::string& drivers, const std::string& name) {
  // Comparing against the list split and rejoined the same way, not against drivers itself, keeps
  // empty names such as "x11,," from counting as a removal.
  return without_driver(drivers, name) != join(split(drivers), ",");
}

std::string no_connection(const std::string& drivers, const DisplayEnvironment& env) {
  std::vector<std::string> displays;
  for (const std::string& name : split(drivers)) {
    if (const WindowDriver* d = window_driver(name)) {
      const char* value = env.*d->value;
      // An unset variable shows as "DISPLAY=" with nothing after it.
      displays.push_back(std::string(d->variable) + "=" + (value ? value : ""));
    }
  }
  return "no connection to the display (" + join(displays, ", ") + "); " + kWhatToDo;
}

}  // namespace cw
