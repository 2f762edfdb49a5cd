// Small queries over a recorded screen for the lesson tests.
#pragma once

#include "tests/support/program_run.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "tests/support/harness.h"

namespace cw::test {

// The text drawn from (x, y): the glyph drawn there and the glyphs that follow it on its line
// (same colour, within 25 px of its y, each at most 70 px right of the one before), joined.
// Lines drawn in between (a "+" is drawn as two lines) are passed over. Empty when nothing
// starts there.
inline std::string text_at(const std::vector<DrawCmd>& cmds, double x, double y,
                           int* colour = nullptr) {
  std::string out;
  size_t i = 0;
  for (; i < cmds.size(); ++i)
    if (cmds[i].op == Op::kText && cmds[i].x1 == x && cmds[i].y1 == y) break;
  if (i == cmds.size()) return out;
  const DrawCmd& first = cmds[i];
  if (colour) *colour = first.color;
  double last_x = first.x1 - 1;
  for (; i < cmds.size(); ++i) {
    const DrawCmd& d = cmds[i];
    if (d.op == Op::kFont || d.op == Op::kPen || d.op == Op::kLine) continue;
    if (d.op != Op::kText || d.color != first.color || std::fabs(d.y1 - first.y1) > 25 ||
        d.x1 <= last_x || d.x1 > last_x + 70)
      break;
    out += d.text;
    last_x = d.x1;
  }
  return out;
}

// The texts of one row: every glyph from x to x + 600 within 25 px of y (a letter such as an
// italic "a" is drawn higher than the row), joined left to right. `colour` gets the colour of
// the row's first glyph.
inline std::string row_text(const std::vector<DrawCmd>& cmds, double x, double y,
                            int* colour = nullptr) {
  std::vector<const DrawCmd*> row;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.x1 >= x && d.x1 < x + 600 && std::fabs(d.y1 - y) <= 25)
      row.push_back(&d);
  std::stable_sort(row.begin(), row.end(),
                   [](const DrawCmd* a, const DrawCmd* b) { return a->x1 < b->x1; });
  std::string out;
  for (const DrawCmd* d : row) out += d->text;
  if (colour) *colour = row.empty() ? -1 : row.front()->color;
  return out;
}

// The texts drawn on the page, joined (texts measured out of sight, below the page, left out).
inline std::string page_text(const std::vector<DrawCmd>& cmds) {
  std::string out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.y1 < kPageHeight) out += d.text;
  return out;
}

// True when a filled box with these corners (either way round) and fill was drawn.
inline bool has_fill_box(const std::vector<DrawCmd>& cmds, double x1, double y1, double x2,
                         double y2, int fill) {
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kFillBox && std::fmin(d.x1, d.x2) == std::fmin(x1, x2) &&
        std::fmin(d.y1, d.y2) == std::fmin(y1, y2) && std::fmax(d.x1, d.x2) == std::fmax(x1, x2) &&
        std::fmax(d.y1, d.y2) == std::fmax(y1, y2) && d.fill == fill)
      return true;
  return false;
}

inline bool is_page_clear(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 0 && d.x2 == 1760 && d.y2 == 1800 &&
         d.fill == 15;
}

inline int count_page_clears(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += is_page_clear(d);
  return n;
}

// What was drawn after the last whole-page clear.
inline std::vector<DrawCmd> since_last_page_clear(const std::vector<DrawCmd>& cmds) {
  size_t start = 0;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (is_page_clear(cmds[i])) start = i + 1;
  return {cmds.begin() + static_cast<std::ptrdiff_t>(start), cmds.end()};
}

// Runs `fn` until it returns or the key script runs out; true when it returned.
template <class Fn>
bool run_until_keys_end(Fn&& fn) {
  try {
    fn();
  } catch (const ProgramEnd&) {
    return false;
  }
  return true;
}

}  // namespace cw::test

namespace cw::test {

// The glyphs of one colour in a row from x to x + width within 25 px of y (as row_text), joined
// left to right.
inline std::string row_text_in_colour(const std::vector<DrawCmd>& cmds, double x, double y,
                                      int colour, double width = 600) {
  std::vector<const DrawCmd*> row;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.color == colour && d.x1 >= x && d.x1 < x + width &&
        std::fabs(d.y1 - y) <= 25)
      row.push_back(&d);
  std::stable_sort(row.begin(), row.end(),
                   [](const DrawCmd* a, const DrawCmd* b) { return a->x1 < b->x1; });
  std::string out;
  for (const DrawCmd* d : row) out += d->text;
  return out;
}

// The drawing split at every whole-page clear: part 0 is what came before the first clear, part
// k what the k-th clear began.
inline std::vector<std::vector<DrawCmd>> split_at_page_clears(const std::vector<DrawCmd>& cmds) {
  std::vector<std::vector<DrawCmd>> parts(1);
  for (const DrawCmd& d : cmds) {
    if (is_page_clear(d)) parts.emplace_back();
    parts.back().push_back(d);
  }
  return parts;
}

}  // namespace cw::test
