#include "courseware/runtime/key_map.h"

#include <cstdint>
#include <string>

#include "courseware/runtime/keyboard.h"

namespace cw {
namespace {

// The keys an input method switches or converts with. They stand for no character, and a
// learner who hits 半角/全角 on the way to "1" must not end a key wait with it.
bool input_method_key(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_LANG1: case SDL_SCANCODE_LANG2: case SDL_SCANCODE_LANG3:
    case SDL_SCANCODE_LANG4: case SDL_SCANCODE_LANG5: case SDL_SCANCODE_LANG6:
    case SDL_SCANCODE_LANG7: case SDL_SCANCODE_LANG8: case SDL_SCANCODE_LANG9:
    case SDL_SCANCODE_INTERNATIONAL2:  // ひらがな/カタカナ
    case SDL_SCANCODE_INTERNATIONAL4:  // 変換
    case SDL_SCANCODE_INTERNATIONAL5:  // 無変換
      return true;
    default:
      return false;
  }
}

char control_key(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::kEnter;
    case SDLK_BACKSPACE: return key::kBackspace;
    case SDLK_DELETE: return key::kDelete;
    case SDLK_RIGHT: return key::kRight;
    case SDLK_LEFT: return key::kLeft;
    case SDLK_UP: return key::kUp;
    case SDLK_DOWN: return key::kDown;
    default: return 0;
  }
}

// The digit of a digit-row key, by its position; 0 for another key.
char digit_row(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return static_cast<char>('1' + (s - SDL_SCANCODE_1));
  if (s == SDL_SCANCODE_0) return '0';
  return 0;
}

// The character of a keypad key; 0 for another key, and for the digits and the point with
// NumLock off, where they are the keypad's cursor keys.
char keypad(SDL_Scancode s, bool num_lock) {
  switch (s) {
    case SDL_SCANCODE_KP_MINUS: return '-';
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_PLUS: return '+';
    default: break;
  }
  if (!num_lock) return 0;
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return static_cast<char>('1' + (s - SDL_SCANCODE_KP_1));
  if (s == SDL_SCANCODE_KP_0) return '0';
  if (s == SDL_SCANCODE_KP_PERIOD) return '.';
  return 0;
}

// A character outside ASCII as UTF-8; empty for a code that is no character.
std::string utf8(SDL_Keycode code) {
  const auto u = static_cast<uint32_t>(code);
  std::string out;
  if (u < 0xA0 || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return out;
  if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (u & 0x3F));
  return out;
}

}  // namespace

Text lesson_key(const SDL_Keysym& k) {
  if (const char c = control_key(k.sym)) return Text(1, c);
  if (input_method_key(k.scancode)) return Text();
  if (k.mod & (KMOD_CTRL | KMOD_GUI)) return Text();
  if (const char c = digit_row(k.scancode)) return Text(1, c);
  if (const char c = keypad(k.scancode, (k.mod & KMOD_NUM) != 0)) return Text(1, c);
  // SDL's key code is the character the key gives unshifted on the active layout; keys that
  // stand for no character have codes from SDLK_SCANCODE_MASK up.
  if (k.sym > 0x7E) {
    // A character outside ASCII in code page 932, as the lessons' texts are: the Japanese
    // keyboard's ¥ is 0x5C there, and one the code page lacks (é, ü) stands as "?".
    const std::string u = utf8(k.sym);
    if (u.empty()) return Text();
    const Text& t = sj(u);  // a "?" for each byte it cannot convert
    return klen(t) == 1 ? t : Text("?");
  }
  if (k.sym < 0x20) return Text();
  char c = static_cast<char>(k.sym);
  if (c >= 'a' && c <= 'z' && (((k.mod & KMOD_SHIFT) != 0) != ((k.mod & KMOD_CAPS) != 0)))
    c = static_cast<char>(c - 'a' + 'A');
  return Text(1, c);
}

}  // namespace cw
