// The lesson's key for SDL's key data: the keys as SDL 2 reports them on the US, Japanese (jp106)
// and French (AZERTY) layouts, on X11 and Wayland.
#include "courseware/runtime/key_map.h"

#include <gtest/gtest.h>

#include <string>

#include "courseware/runtime/keyboard.h"

namespace cw {
namespace {

struct Case {
  const char* what;
  SDL_Scancode scancode;  // the key's position
  SDL_Keycode sym;        // what the layout puts on it (unshifted)
  Uint16 mod;
  Text want;  // empty: not a key of the lesson's
};

constexpr Uint16 kShift = KMOD_LSHIFT;
constexpr Uint16 kNum = KMOD_NUM;
constexpr Uint16 kCaps = KMOD_CAPS;

// A key that stands for no character: SDL gives it its position's code with the scancode mask.
constexpr SDL_Keycode no_char(SDL_Scancode s) { return SDL_SCANCODE_TO_KEYCODE(s); }

void check(const Case& c) {
  SDL_Keysym k{};
  k.scancode = c.scancode;
  k.sym = c.sym;
  k.mod = c.mod;
  EXPECT_EQ(key_name(lesson_key(k)), key_name(c.want)) << c.what;
}

TEST(LessonKey, DigitsFromTheDigitRowByPositionAndFromTheKeypadWithNumLock) {
  const Case cases[] = {
      {"US 1", SDL_SCANCODE_1, SDLK_1, 0, "1"},
      {"US 0", SDL_SCANCODE_0, SDLK_0, 0, "0"},
      {"US Shift+1 (!)", SDL_SCANCODE_1, SDLK_1, kShift, "1"},
      {"jp106 Shift+2 (\")", SDL_SCANCODE_2, SDLK_2, kShift, "2"},
      // AZERTY: the digits are on Shift; unshifted the row gives & é " ' ( - è _ ç à. SDL 2.26
      // reports the row's codes as digits, an SDL that gave the layout's own characters too.
      {"fr Shift+1", SDL_SCANCODE_1, SDLK_1, kShift, "1"},
      {"fr 1 unshifted (&)", SDL_SCANCODE_1, SDLK_1, 0, "1"},
      {"fr 1 as &", SDL_SCANCODE_1, SDLK_AMPERSAND, 0, "1"},
      {"fr 2 as é", SDL_SCANCODE_2, 0xE9, 0, "2"},
      {"fr 6 as -", SDL_SCANCODE_6, SDLK_MINUS, 0, "6"},
      {"fr 0 as à with Shift", SDL_SCANCODE_0, 0xE0, kShift, "0"},
      {"keypad 1, NumLock on", SDL_SCANCODE_KP_1, SDLK_KP_1, kNum, "1"},
      {"keypad 9, NumLock on", SDL_SCANCODE_KP_9, SDLK_KP_9, kNum, "9"},
      {"keypad 0, NumLock on", SDL_SCANCODE_KP_0, SDLK_KP_0, kNum, "0"},
      {"keypad 1, NumLock off (End)", SDL_SCANCODE_KP_1, SDLK_KP_1, 0, ""},
  };
  for (const Case& c : cases) check(c);
}

TEST(LessonKey, SignsFromTheKeysThatCarryThemAndFromTheKeypad) {
  const Case cases[] = {
      {"US -", SDL_SCANCODE_MINUS, SDLK_MINUS, 0, "-"},
      {"US .", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, "."},
      {"US /", SDL_SCANCODE_SLASH, SDLK_SLASH, 0, "/"},
      {"jp106 - (ほ)", SDL_SCANCODE_MINUS, SDLK_MINUS, 0, "-"},
      {"jp106 . (る)", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, "."},
      {"jp106 / (め)", SDL_SCANCODE_SLASH, SDLK_SLASH, 0, "/"},
      // A key keeps its own character with Shift: the key that carries "-" gives "-".
      {"US Shift+- (_)", SDL_SCANCODE_MINUS, SDLK_MINUS, kShift, "-"},
      {"keypad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, "-"},
      {"keypad - with NumLock", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, kNum, "-"},
      {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0, "/"},
      {"keypad point, NumLock on", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, kNum, "."},
      {"keypad point, NumLock off (Delete)", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, ""},
      {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0, "*"},
      {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0, "+"},
      // AZERTY: "." and "/" are Shift on ";" and ":"; the key is its unshifted character.
      {"fr ; (Shift: .)", SDL_SCANCODE_COMMA, SDLK_SEMICOLON, kShift, ";"},
      {"fr : (Shift: /)", SDL_SCANCODE_PERIOD, SDLK_COLON, kShift, ":"},
      {"fr ) where US has -", SDL_SCANCODE_MINUS, SDLK_RIGHTPAREN, 0, ")"},
  };
  for (const Case& c : cases) check(c);
}

TEST(LessonKey, OtherPrintableKeysAreKeysAsTypedTextWouldBe) {
  const Case cases[] = {
      {"x", SDL_SCANCODE_X, SDLK_x, 0, "x"},
      {"Shift+x", SDL_SCANCODE_X, SDLK_x, kShift, "X"},
      {"Caps Lock x", SDL_SCANCODE_X, SDLK_x, kCaps, "X"},
      {"Caps Lock Shift+x", SDL_SCANCODE_X, SDLK_x, kCaps | kShift, "x"},
      {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, " "},
      {"Alt+x", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, "x"},
      {"fr a on the US q", SDL_SCANCODE_Q, SDLK_a, 0, "a"},
      {"jp106 ^ (へ)", SDL_SCANCODE_EQUALS, SDLK_CARET, 0, "^"},
      {"jp106 @ (゛)", SDL_SCANCODE_LEFTBRACKET, SDLK_AT, 0, "@"},
      {"jp106 \\ (ろ)", SDL_SCANCODE_INTERNATIONAL1, SDLK_BACKSLASH, 0, "\\"},
      // Outside ASCII: in code page 932, as the lessons' texts are, where ¥ is 0x5C; a
      // character it lacks still ends a key wait.
      {"jp106 ¥", SDL_SCANCODE_INTERNATIONAL3, 0xA5, 0, "\\"},
      {"fr ²", SDL_SCANCODE_GRAVE, 0xB2, 0, "?"},
      {"fr ù", SDL_SCANCODE_APOSTROPHE, 0xF9, 0, "?"},
      {"de §", SDL_SCANCODE_GRAVE, 0xA7, kShift, "\x81\x98"},
      {"no character: a surrogate", SDL_SCANCODE_X, 0xD800, 0, ""},
  };
  for (const Case& c : cases) check(c);
}

TEST(LessonKey, TheControlKeysWhateverTheModifiers) {
  const Case cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, "\r"},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, kNum, "\r"},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, "\r"},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, "\b"},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, "\f"},
      {"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, "\x1C"},
      {"left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, "\x1D"},
      {"up", SDL_SCANCODE_UP, SDLK_UP, kShift, "\x1E"},
      {"down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, "\x1F"},
  };
  for (const Case& c : cases) check(c);
}

TEST(LessonKey, NeverModifiersFunctionKeysInputMethodKeysOrShortcuts) {
  const Case cases[] = {
      {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, kShift, ""},
      {"Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, ""},
      {"Alt", SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, ""},
      {"logo key", SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI, ""},
      {"Caps Lock (jp106 英数)", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, kCaps, ""},
      {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, kNum, ""},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, ""},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, ""},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, ""},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, ""},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, ""},
      // 半角/全角 sits where US keyboards have ` (X11 and Wayland give it no character); some
      // keyboards send it as a key of its own.
      {"jp106 半角/全角", SDL_SCANCODE_GRAVE, no_char(SDL_SCANCODE_GRAVE), 0, ""},
      {"jp106 半角/全角, unknown to SDL", SDL_SCANCODE_GRAVE, SDLK_UNKNOWN, 0, ""},
      {"半角/全角 key of its own", SDL_SCANCODE_LANG5, no_char(SDL_SCANCODE_LANG5), 0, ""},
      {"変換", SDL_SCANCODE_INTERNATIONAL4, no_char(SDL_SCANCODE_INTERNATIONAL4), 0, ""},
      {"無変換", SDL_SCANCODE_INTERNATIONAL5, no_char(SDL_SCANCODE_INTERNATIONAL5), 0, ""},
      {"ひらがな/カタカナ", SDL_SCANCODE_INTERNATIONAL2, no_char(SDL_SCANCODE_INTERNATIONAL2), 0,
       ""},
      {"ひらがな", SDL_SCANCODE_LANG4, no_char(SDL_SCANCODE_LANG4), 0, ""},
      {"カタカナ", SDL_SCANCODE_LANG3, no_char(SDL_SCANCODE_LANG3), 0, ""},
      // Even where a layout puts a character on an input method's key.
      {"変換 with a character", SDL_SCANCODE_INTERNATIONAL4, SDLK_SPACE, 0, ""},
      // Desktop shortcuts: Ctrl+Space switches the input method on many desktops.
      {"Ctrl+Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LCTRL, ""},
      {"Ctrl+x", SDL_SCANCODE_X, SDLK_x, KMOD_LCTRL, ""},
      {"Ctrl+1", SDL_SCANCODE_1, SDLK_1, KMOD_RCTRL, ""},
      {"Ctrl+keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_LCTRL | kNum, ""},
      {"logo+x", SDL_SCANCODE_X, SDLK_x, KMOD_LGUI, ""},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace cw
