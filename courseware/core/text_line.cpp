#include "courseware/core/text_line.h"

namespace cw {
namespace {

// The two pairs of character tables. Both source texts are single-byte, so a byte position found
// in them is also the character index in the result text.
constexpr const char* kHenk1 = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
constexpr const char* kHenk2 = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
constexpr const char* kHenk = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
constexpr const char* kHenk3 =
    "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒ"
    "ｓｔｕｖｗ△：";

constexpr double kCell = 16;  // every glyph takes a 16 px cell
constexpr double kLift = 4;   // single-byte glyphs sit 4 px higher

// Position of a one-character text in a table; 0 when absent (an empty text is never found).
int table_pos(const Text& table, const Text& ch) {
  return ch.empty() ? 0 : instr(table, ch);
}

}  // namespace

void to_full_width(Ctx& c) {
  static const Text& henk2 = sj(kHenk2);
  static const Text& henk = sj(kHenk);
  static const Text& henk3 = sj(kHenk3);
  c.HENK1_s = kHenk1;
  c.HENK2_s = henk2;
  c.HENK_s = henk;
  c.HENK3_s = henk3;
  c.N1 = static_cast<float>(table_pos(c.HENK1_s, c.B_s));
  if (c.N1 != 0) c.B_s = kmid(c.HENK2_s, c.N1, 1);
  c.N = static_cast<float>(table_pos(c.HENK_s, c.B_s));
  if (c.N != 0) c.B_s = kmid(c.HENK3_s, c.N, 1);
}

void strip_blanks(Ctx& c) {
  c.X9_s.clear();
  c.KB8 = static_cast<float>(len(c.A_s));
  c.IB8 = 1;
  do {
    c.X8_s = mid(c.A_s, c.IB8, 1);
    if (c.X8_s != " ") c.X9_s += c.X8_s;
    c.IB8 += 1;
  } while (c.IB8 <= c.KB8);
  c.A_s = c.X9_s;
}

void draw_glyph_run(Ctx& c) {
  strip_blanks(c);
  c.LE = static_cast<float>(klen(c.A_s));
  c.XT = c.X;
  if (!c.rt.font().bold) c.rt.set_font_bold(-1);
  static const Text& period = sj("．");
  // One pass per character; an empty run still gets one pass, with an empty character.
  c.I = 1;
  do {
    c.B_s = kmid(c.A_s, c.I, 1);
    if (c.B_s == "^") {
      c.JYOU = 1;
    } else {
      if (c.JYOU != 1) {
        to_full_width(c);
      } else {
        c.JYOU = 0;
      }
      c.L = len(c.B_s) == 1 ? kLift : 0;
      if (c.B_s == period) c.XT = sng(c.XT - 4);
      if (!c.B_s.empty()) c.rt.symbol(c.B_s, c.XT, c.Y - c.L, 1, 1, c.CCC1);
      if (c.B_s == period) c.XT = sng(c.XT - 12);
      c.XT = sng(c.XT + kCell);
    }
    c.I += 1;
  } while (c.I <= c.LE);
}

void draw_text_line(Ctx& c) {
  for (;;) {
    c.LEM = static_cast<float>(klen(c.AA_s));
    if (c.LEM == 0) return;
    c.A_s = kleft(c.AA_s, 1);
    c.AA_s = kmid(c.AA_s, 2);
    if (c.A_s == "^") {
      c.JYOU = 1;
      continue;
    }
    draw_glyph_run(c);
    c.X = c.XT;
  }
}

}  // namespace cw
