#include "courseware/core/number_entry.h"

#include <cstdint>

#include "courseware/core/text_line.h"

namespace cw {
namespace {

constexpr int kCursorOn = 5;
constexpr int kCursorOff = 15;
constexpr int kEchoColour = 5;
constexpr int kMaxChars = 9;  // a key typed on a field of more characters clears it

// The cursor disc, radius 4, in the middle of the next glyph's cell. It is taken away with a
// page-coloured disc one pixel larger, which also covers the smoothed rim of the coloured one.
void draw_cursor(Ctx& c, int colour) {
  c.X1 = sng(c.XX + 8);
  c.Y1 = sng(c.YY + 8);
  c.rt.fill_circle(c.X1, c.Y1, colour == kCursorOff ? 5 : 4, colour, colour);
}

}  // namespace

void input_number(Ctx& c) {
  c.XX = c.KAIX;
  c.YY = c.KAIY;
  c.AINP_s.clear();
  c.CCC1 = 0;
  c.X = sng(c.XX - 48);
  c.Y = c.YY;
  c.AA_s = sj("入力");
  draw_text_line(c);
  input_number_keys(c);
  c.rt.fill_box(c.KAIX - 48, c.KAIY - 8, c.KAIX + 192, c.KAIY + 22, 15);
}

void input_number_keys(Ctx& c) {
  // The cursor blinks on the clock while no key comes; it is drawn only when its colour changes,
  // so an idle field draws nothing between two toggles, and the wait for a key lasts until the
  // next toggle at the most. After a key it shows at once.
  int64_t since = c.rt.ticks_ms();
  int shown = kCursorOff;
  for (;;) {
    const int64_t elapsed = c.rt.ticks_ms() - since;
    bool on = (elapsed / kCursorBlinkMs) % 2 == 0;
    int want = on ? kCursorOn : kCursorOff;
    if (want != shown) {
      draw_cursor(c, want);
      shown = want;
    }
    c.I_s = c.rt.inkey(static_cast<int>(kCursorBlinkMs - elapsed % kCursorBlinkMs));
    if (c.I_s.empty()) continue;

    if (c.I_s[0] == key::kBackspace || c.I_s[0] == key::kDelete || klen(c.AINP_s) > kMaxChars) {
      // The clear box covers the cursor too.
      c.rt.fill_box(c.KAIX, c.KAIY - 8, c.KAIX + 192, c.KAIY + 22, 15);
      c.AINP_s.clear();
      c.XX = c.KAIX;
      c.YY = c.KAIY;
      c.I_s.clear();
      shown = kCursorOff;
      since = c.rt.ticks_ms();
    } else if (c.I_s[0] == key::kEnter) {
      if (shown == kCursorOn) draw_cursor(c, kCursorOff);
      return;
    } else if (c.I_s >= "-" && c.I_s <= "9") {
      if (shown == kCursorOn) draw_cursor(c, kCursorOff);
      shown = kCursorOff;
      c.CCC1 = kEchoColour;
      c.A_s = c.I_s;
      c.X = c.XX;
      c.Y = c.YY;
      draw_glyph_run(c);
      c.XX = c.XT;
      c.AINP_s += c.I_s;
      since = c.rt.ticks_ms();
    }
    // Any other key is ignored; the cursor keeps blinking.
  }
}

void parse_number_entry(Ctx& c) {
  c.LEM = static_cast<float>(klen(c.AINP_s));
  c.N = static_cast<float>(kinstr(c.AINP_s, "/"));
  if (c.N == 0) {
    c.AINP = sng(text_to_num(c.AINP_s));
    return;
  }
  c.A_s = kleft(c.AINP_s, c.N - 1);
  c.B_s = kright(c.AINP_s, c.LEM - c.N);
  double denominator = text_to_num(c.B_s);
  // A zero (or empty) denominator is a typo, not a fault: it reads as an entry without a number.
  c.AINP = denominator == 0 ? 0.0f : sng(divide(text_to_num(c.A_s), denominator));
}

}  // namespace cw
