// Test support for Dravik's scenes: a recording cut at the key waits, and what stands in a box of
// the page.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "courseware/runtime/canvas.h"
#include "tests/dravik/dravik_support.h"

namespace cw::dravik_test {

using Steps = std::vector<std::vector<DrawCmd>>;

// The recording cut at Dravik's key waits: part 0 is what came before the first wait, part i what
// came after the i-th (the wait's own box and prompt left out).
inline Steps split_at_key_waits(const std::vector<DrawCmd>& cmds) {
  Steps parts(1);
  bool in_wait = false;
  for (const DrawCmd& d : cmds) {
    // The wait: its box from (96, 639), its prompt and the erase of its strip from (0, 639).
    if (d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.color == 4 && d.fill == 4) {
      in_wait = true;
      parts.emplace_back();
      continue;
    }
    if (in_wait) {
      if (d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 639 && d.x2 == 400) in_wait = false;
      continue;
    }
    parts.back().push_back(d);
  }
  return parts;
}

// The glyphs whose top-left corner lies inside the box from (x1, y1) to (x2, y2), joined in the
// order drawn (texts measured out of sight are never inside a box on the page).
inline std::string text_in_box(const std::vector<DrawCmd>& cmds, double x1, double y1, double x2,
                               double y2) {
  std::string out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 >= x1 && d.x1 < x2 && d.y1 >= y1 - 6 && d.y1 < y2) out += d.text;
  return out;
}

// The width Dravik's renderers give a markup text and a plain label.
inline double text_width(const char* text) {
  DravikHarness h;
  h.c().A_s = sj(text);
  measure_text_width(h.c());
  return h.c().LLT;
}
inline double label_width(const std::string& text) {
  DravikHarness h;
  h.c().A_s = sj(text);
  measure_label_text(h.c());
  return h.c().LLT;
}

// The glyphs of a line of the page from x rightwards (any within 25 px of y: italic letters stand
// higher), joined left to right; `colour` gets the colour of the first.
inline std::string line_text(const std::vector<DrawCmd>& cmds, double x, double y,
                             int* colour = nullptr) {
  std::vector<const DrawCmd*> line;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 >= x && std::fabs(d.y1 - y) <= 25) line.push_back(&d);
  std::stable_sort(line.begin(), line.end(),
                   [](const DrawCmd* a, const DrawCmd* b) { return a->x1 < b->x1; });
  std::string out;
  for (const DrawCmd* d : line) out += d->text;
  if (colour) *colour = line.empty() ? -1 : line.front()->color;
  return out;
}

// The item menu's line at y 666: how often it was written (its first glyph "①") and its first
// writing's glyphs, joined.
struct MenuLines {
  int count = 0;
  std::string first;
};
inline MenuLines menu_lines(const std::vector<DrawCmd>& cmds) {
  MenuLines out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.y1 == 666) {
      out.count += d.text == "①";
      if (out.count == 1) out.first += d.text;
    }
  return out;
}

// The filled boxes drawn from (x, y) (a cell's box), in order.
inline std::vector<DrawCmd> boxes_at(const std::vector<DrawCmd>& cmds, double x, double y) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kFillBox && d.x1 == x && d.y1 == y) out.push_back(d);
  return out;
}

// The circles drawn with radius r (within a hundredth of a pixel).
inline std::vector<DrawCmd> circles_of_radius(const std::vector<DrawCmd>& cmds, double r) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && std::fabs(d.r - r) < 0.01) out.push_back(d);
  return out;
}

// Whether any command of `cmds` draws something on the page (not a font or pen change, not a
// text measured out of sight).
inline bool draws_on_page(const std::vector<DrawCmd>& cmds) {
  return std::any_of(cmds.begin(), cmds.end(), [](const DrawCmd& d) {
    return d.op != Op::kFont && d.op != Op::kPen && d.y1 < 1000;
  });
}

}  // namespace cw::dravik_test
