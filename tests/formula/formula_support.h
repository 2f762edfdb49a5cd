// Shared helpers of the formula renderer tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "tests/support/harness.h"

namespace cw::formula_test {

// The lowest y a drawing command touches.
inline double top_of(const DrawCmd& d) {
  if (d.op == Op::kConnect) {
    double y = d.pts.empty() ? 0 : d.pts.front().y;
    for (const Point& p : d.pts) y = std::min(y, p.y);
    return y;
  }
  return d.op == Op::kLine || d.op == Op::kBox ? std::min(d.y1, d.y2) : d.y1;
}

// The drawing commands (no font or pen changes), one line each; with `page_only` the commands
// of the measuring far below the page are left out.
inline std::vector<std::string> drawn(test::Harness& h, bool page_only = true) {
  std::vector<std::string> out;
  for (const DrawCmd& d : h.cmds()) {
    if (d.op == Op::kFont || d.op == Op::kPen) continue;
    if (page_only && top_of(d) > kPageHeight) continue;
    out.push_back(to_string(d));
  }
  return out;
}

// Draws a markup text (UTF-8 source) with draw_formula at (x, y).
inline void draw_text(Ctx& c, const std::string& utf8, float x = 100, float y = 200) {
  c.AA_s = sj(utf8);
  c.X = x;
  c.Y = y;
  draw_formula(c);
}

// The font texts of the recording, for the expected lines.
inline const std::string kGothic = "font=ゴシック/16/bold";
inline const std::string kTimes = "font=Times New Roman/8/bold/italic";

// One recorded text or line in colour 5, as the recording prints it.
inline std::string T(const std::string& s, int x, int y, const std::string& f,
                     const std::string& font = kGothic) {
  return "text \"" + s + "\" (" + std::to_string(x) + "," + std::to_string(y) + ") f=" + f +
         " c=5 " + font;
}
inline std::string L(int x1, int y1, int x2, int y2, int pen) {
  return "line (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) +
         "," + std::to_string(y2) + ") c=5 pen=" + std::to_string(pen);
}

}  // namespace cw::formula_test
