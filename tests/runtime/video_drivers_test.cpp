// The window's choice of SDL video driver: only drivers that show a window, only with their
// display named, and one line that says why when none is left.
#include "courseware/runtime/video_drivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cw {
namespace {

// The drivers Debian 12's SDL 2.26 has, in the order it tries them.
const std::vector<std::string> kDebianDrivers = {"x11",       "wayland", "KMSDRM",
                                                 "offscreen", "dummy",   "evdev"};

constexpr char kDesktop[] = "; start the lesson from a desktop session";

TEST(VideoDrivers, OnlyDriversThatShowAWindowWithTheirDisplayNamed) {
  struct Case {
    std::vector<std::string> offered;
    DisplayEnvironment env;  // SDL_VIDEODRIVER, DISPLAY, WAYLAND_DISPLAY
    std::string drivers;     // the choice, or empty
    std::string refusal;     // when the choice is empty
  };
  const std::string none = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  const std::string unset = "; unset SDL_VIDEODRIVER or set it to x11 or wayland";
  const Case cases[] = {
      // SDL's own order, without the drivers that draw nowhere.
      {kDebianDrivers, {nullptr, ":0", nullptr}, "x11", ""},
      {kDebianDrivers, {nullptr, ":0", "wayland-0"}, "x11,wayland", ""},
      {kDebianDrivers, {nullptr, nullptr, "wayland-0"}, "wayland", ""},
      // No display: SDL would fall back to offscreen; an empty variable is no display either.
      {kDebianDrivers, {nullptr, nullptr, nullptr}, "", none + kDesktop},
      {kDebianDrivers, {nullptr, "", ""}, "", none + kDesktop},
      {{"x11", "offscreen", "dummy"},
       {nullptr, nullptr, "wayland-0"},
       "",
       "no display (DISPLAY is not set)" + std::string(kDesktop)},
      // SDL_VIDEODRIVER: its window drivers in its order and SDL's spelling, never another.
      {kDebianDrivers,
       {"offscreen", ":0", nullptr},
       "",
       "SDL_VIDEODRIVER=offscreen names no video driver that shows a window" + unset},
      {kDebianDrivers,
       {"dummy", ":0", "wayland-0"},
       "",
       "SDL_VIDEODRIVER=dummy names no video driver that shows a window" + unset},
      {kDebianDrivers,
       {"evdev", ":0", nullptr},
       "",
       "SDL_VIDEODRIVER=evdev names no video driver that shows a window" + unset},
      {kDebianDrivers,
       {"kmsdrm,offscreen", ":0", nullptr},
       "",
       "SDL_VIDEODRIVER=kmsdrm,offscreen names no video driver that shows a window" + unset},
      {kDebianDrivers, {"offscreen,x11", ":0", nullptr}, "x11", ""},
      {kDebianDrivers, {"WAYLAND,x11,x11", ":0", "wayland-0"}, "wayland,x11", ""},
      {kDebianDrivers, {"", ":0", nullptr}, "x11", ""},
      {kDebianDrivers,
       {"wayland", ":0", nullptr},
       "",
       "no display (WAYLAND_DISPLAY is not set) for SDL_VIDEODRIVER=wayland" +
           std::string(kDesktop)},
      {{"x11", "offscreen"},
       {"wayland", ":0", "wayland-0"},
       "",
       "SDL_VIDEODRIVER=wayland names no video driver that shows a window; unset "
       "SDL_VIDEODRIVER or set it to x11"},
      // An SDL built without a window driver.
      {{"offscreen", "dummy"},
       {nullptr, ":0", nullptr},
       "",
       "this SDL has no video driver that shows a window (it has offscreen, dummy); install an "
       "SDL2 built with x11 support"},
  };
  for (const Case& t : cases) {
    const std::string what =
        std::string("SDL_VIDEODRIVER=") + (t.env.video_driver ? t.env.video_driver : "(unset)") +
        " DISPLAY=" + (t.env.display ? t.env.display : "(unset)") +
        " WAYLAND_DISPLAY=" + (t.env.wayland_display ? t.env.wayland_display : "(unset)");
    const VideoDriverChoice choice = choose_video_drivers(t.offered, t.env);
    EXPECT_EQ(choice.drivers, t.drivers) << what;
    EXPECT_EQ(choice.refusal, t.refusal) << what;
  }
}

TEST(VideoDrivers, ShowsAWindowIsX11AndWaylandInAnyCase) {
  for (const char* d : {"x11", "X11", "wayland", "Wayland"}) EXPECT_TRUE(shows_a_window(d)) << d;
  for (const char* d : {"offscreen", "dummy", "evdev", "KMSDRM", "kmsdrm", "", "x11,wayland"})
    EXPECT_FALSE(shows_a_window(d)) << d;
}

TEST(VideoDrivers, NoConnectionNamesTheDisplaysTried) {
  EXPECT_EQ(no_connection("x11", {nullptr, ":77", nullptr}),
            "no connection to the display (DISPLAY=:77)" + std::string(kDesktop));
  EXPECT_EQ(no_connection("x11,wayland", {"x11,wayland", ":77", "wayland-9"}),
            "no connection to the display (DISPLAY=:77, WAYLAND_DISPLAY=wayland-9)" +
                std::string(kDesktop));
}

// A compositor without a keyboard takes wayland out of the drivers to try; the others stay.
TEST(VideoDrivers, WithoutADriverKeepsTheOthersInOrder) {
  struct Case {
    const char* drivers;
    const char* name;
    const char* left;
    bool named;
  };
  const Case cases[] = {
      {"wayland", "wayland", "", true},
      {"x11,wayland", "wayland", "x11", true},
      {"Wayland,x11", "wayland", "x11", true},
      {"x11", "wayland", "x11", false},
      {"", "wayland", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(without_driver(c.drivers, c.name), c.left) << c.drivers;
    EXPECT_EQ(names_driver(c.drivers, c.name), c.named) << c.drivers;
  }
}

}  // namespace
}  // namespace cw
