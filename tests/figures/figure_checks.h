// Shared checks for the figure tests: what reached the page (the text measuring draws below it)
// and where a label's first glyph lands for a given top-left corner.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/runtime/text.h"
#include "tests/support/harness.h"

namespace cw::test {

// Texts measured off the page are drawn from y = 1800 on.
inline bool on_page(const DrawCmd& d) { return d.y1 < 1000; }

inline std::vector<DrawCmd> page_texts(const Harness& h) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : h.of(Op::kText))
    if (on_page(d)) out.push_back(d);
  return out;
}

// The offset of a markup label's first glyph from the label's top-left corner, and the label's
// width, as the formula renderer draws it on a fresh page.
struct GlyphOffset {
  double dx = 0, dy = 0, width = 0;
};

inline GlyphOffset glyph_offset(const std::string& utf8_label) {
  Harness h;
  Ctx& c = h.c();
  c.CCC1 = 0;
  c.X = 0;
  c.Y = 100;
  c.AA_s = sj(utf8_label);
  draw_formula(c);
  const auto texts = page_texts(h);
  GlyphOffset g;
  if (!texts.empty()) {
    g.dx = texts.front().x1;
    g.dy = texts.front().y1 - 100;
  }
  g.width = c.X;
  return g;
}

// The top-left corner of a label LLT wide, h half-high, on the bisector theta (radians) at
// distance n from (x0, y0): the placement rule of a vertex label.
struct Corner {
  double x, y;
};
inline Corner label_corner(double x0, double y0, double theta, double n, double width,
                           double half_height = 22) {
  const double ax = x0 + n * std::cos(theta), ay = y0 - n * std::sin(theta);
  return {ax - width * (1 - std::cos(theta)) / 2, ay - half_height * (1 + std::sin(theta))};
}

}  // namespace cw::test
