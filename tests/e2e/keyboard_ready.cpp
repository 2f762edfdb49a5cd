// Makes the X server's keyboard ready for a run of the real-window tests, and checks it:
//
// - Key repeat goes off, so that the server delivers exactly the keys xdotool sends: a sender that
//   stalls between a key's press and its release (a busy machine) must not type the key again.
// - No key may be held down. A key left down (a sender stopped between a press and its release)
//   stays down in the server after its client is gone, and the server drops the next press of
//   that key: the program would miss a key of the next run.
//
//   keyboard_ready     status 0 when no key is held down; status 1 and the held keys on stderr
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

int main(int argc, char**) {
  if (argc != 1) {
    std::fprintf(stderr, "usage: keyboard_ready\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "keyboard_ready: cannot open the display\n");
    return 2;
  }
  XAutoRepeatOff(display);
  char keymap[32];
  XQueryKeymap(display, keymap);
  std::string held;
  for (int code = 0; code < 256; ++code) {
    if (!(keymap[code / 8] & (1 << (code % 8)))) continue;
    const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0);
    const char* name = sym == NoSymbol ? nullptr : XKeysymToString(sym);
    held += (held.empty() ? "" : ", ") + std::string(name ? name : "?") + " (keycode " +
            std::to_string(code) + ")";
  }
  XCloseDisplay(display);
  if (held.empty()) return 0;
  std::fprintf(stderr, "keys held down: %s\n", held.c_str());
  return 1;
}
