// Finding a markup text in a recorded screen: the formula renderer turns a text into glyphs,
// lines (signs, roots) and raised digits, so a test draws the text it expects on a fresh context
// and looks for the same commands, one after another, in what the scene drew.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "courseware/lesson/scene.h"
#include "courseware/runtime/canvas.h"
#include "tests/support/harness.h"

namespace cw::test {

// What draw_formula draws for `markup` (UTF-8) with its top-left at (x, y) in `colour`, with the
// pen width `pen` in force: its drawing commands, font and pen changes left out.
inline std::vector<DrawCmd> formula_commands(double x, double y, int colour,
                                             std::string_view markup, int pen = 5) {
  Harness h;
  h.rt().set_draw_width(pen);
  h.clear();
  lesson::draw_text(h.c(), x, y, colour, sj(markup));
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : h.cmds())
    if (d.op != Op::kFont && d.op != Op::kPen) out.push_back(d);
  return out;
}

// True when `got` is `want` moved right by dx (the pen width counts for lines, not for glyphs).
inline bool same_moved(const DrawCmd& got, const DrawCmd& want, double dx) {
  auto near = [](double a, double b) { return std::fabs(a - b) < 0.01; };
  if (got.op != want.op || got.color != want.color || got.fill != want.fill ||
      got.text != want.text || !(got.font == want.font) ||
      (got.op != Op::kText && got.pen != want.pen) ||
      !near(got.x1, want.x1 + (got.op == Op::kConnect ? 0 : dx)) || !near(got.y1, want.y1) ||
      !near(got.r, want.r))
    return false;
  if (got.op == Op::kLine || got.op == Op::kBox || got.op == Op::kFillBox)
    return near(got.x2, want.x2 + dx) && near(got.y2, want.y2);
  if (got.pts.size() != want.pts.size()) return false;
  for (size_t i = 0; i < got.pts.size(); ++i)
    if (!near(got.pts[i].x, want.pts[i].x + dx) || !near(got.pts[i].y, want.pts[i].y)) return false;
  return true;
}

// The x a command is drawn from: its first point for a polyline.
inline double anchor_x(const DrawCmd& d) {
  return d.op == Op::kConnect && !d.pts.empty() ? d.pts[0].x : d.x1;
}

// Where the markup text stands on row y in `colour`: the x of the first place at which the
// scene drew exactly what draw_formula draws for it there, or nothing.
inline std::optional<double> find_formula(const std::vector<DrawCmd>& cmds, double y, int colour,
                                          std::string_view markup, int pen = 5) {
  const std::vector<DrawCmd> want = formula_commands(0, y, colour, markup, pen);
  if (want.empty()) return std::nullopt;
  std::vector<const DrawCmd*> drawn;
  for (const DrawCmd& d : cmds)
    if (d.op != Op::kFont && d.op != Op::kPen) drawn.push_back(&d);
  for (size_t i = 0; i + want.size() <= drawn.size(); ++i) {
    const double dx = anchor_x(*drawn[i]) - anchor_x(want[0]);
    bool all = true;
    for (size_t k = 0; k < want.size() && all; ++k) all = same_moved(*drawn[i + k], want[k], dx);
    if (all) return dx;
  }
  return std::nullopt;
}

}  // namespace cw::test
