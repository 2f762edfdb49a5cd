// The lesson's key for a key pressed in the window. The window takes no text input: an input
// method (ibus, fcitx, a Japanese one in kana mode above all) would hold typed keys as a
// composition and hand back full-width text, so the lessons read key presses and make their
// one-character keys from SDL's key data instead.
#pragma once

#include <SDL_keyboard.h>

#include "courseware/runtime/text.h"

namespace cw {

// The key that a key press gives the lesson, or an empty text when the press is not a key of
// the lesson's:
// - Enter and keypad Enter, Backspace, Delete and the four arrows: their codes (keyboard.h),
//   whatever modifier is held;
// - the digit row: its digit, by the key's position, whatever the layout and Shift (on a layout
//   whose digit row needs Shift for its digits, as the French one, it still gives digits);
// - the keypad's digits and point with NumLock on; its "-", "/", "*" and "+" always;
// - any other key that stands for a printable character on the active layout: that character
//   (a letter in upper case with Shift or Caps Lock, as typed text would have it), so "-", "."
//   and "/" come from the keys that carry them; outside ASCII in code page 932 (¥ is 0x5C), or
//   "?" where the code page has no such character;
// - never a modifier, a function key, an input method's own key (半角/全角, 変換, 無変換,
//   ひらがな/カタカナ), nor a printable key held with Ctrl or the logo key (desktop shortcuts).
// A held key's repeats are key presses like the first.
Text lesson_key(const SDL_Keysym& key);

}  // namespace cw
