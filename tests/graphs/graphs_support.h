// Shared helpers of the graphs tests: short forms of recorded commands, and the marks that the
// text renderers make for a text at a place, to compare a figure's labels against.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "tests/support/harness.h"

namespace cw::test {

// A segment as recorded (whole pixels).
struct Seg {
  double x1, y1, x2, y2;
  bool operator==(const Seg&) const = default;
};

inline std::vector<Seg> segments(const std::vector<DrawCmd>& cmds) {
  std::vector<Seg> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kLine) out.push_back({d.x1, d.y1, d.x2, d.y2});
  return out;
}

inline std::string seg_text(const Seg& s) {
  return "(" + std::to_string(int(s.x1)) + "," + std::to_string(int(s.y1)) + ")-(" +
         std::to_string(int(s.x2)) + "," + std::to_string(int(s.y2)) + ")";
}

// The marks on the page, one line each, without the pen and font they were drawn with: texts,
// lines, polylines and circles. What the text renderers draw below the page to measure a text is
// left out.
inline std::vector<std::string> marks(const std::vector<DrawCmd>& cmds, bool with_circles = true) {
  std::vector<std::string> out;
  for (DrawCmd d : cmds) {
    if (d.op == Op::kFont || d.op == Op::kPen) continue;
    if (d.op == Op::kCircle && !with_circles) continue;
    if (d.y1 >= 1000) continue;
    d.pen = 0;
    d.font = Font{};
    out.push_back(to_string(d));
  }
  return out;
}

// What draw_formula draws for `text` (code page 932) with its top-left at (x, y) in `colour`.
inline std::vector<std::string> formula_marks(const Text& text, float x, float y, float colour) {
  Harness h;
  h.c().X = x;
  h.c().Y = y;
  h.c().CCC1 = colour;
  h.c().AA_s = text;
  draw_formula(h.c());
  return marks(h.cmds());
}

// What draw_label_text draws for `text` with its top-left at (x, y) in `colour`.
inline std::vector<std::string> label_marks(const Text& text, float x, float y, float colour) {
  Harness h;
  h.c().X = x;
  h.c().Y = y;
  h.c().CCC1 = colour;
  h.c().AA_s = text;
  draw_label_text(h.c());
  return marks(h.cmds());
}

// The width that measure_label_text gives `text`.
inline float label_width(const Text& text) {
  Harness h;
  h.c().A_s = text;
  measure_label_text(h.c());
  return h.c().LLT;
}

// The width that measure_text_width gives `text`.
inline float formula_width(const Text& text) {
  Harness h;
  h.c().A_s = text;
  measure_text_width(h.c());
  return h.c().LLT;
}

// Names the cases of a parameterised test by their `name` member.
struct CaseName {
  template <class Param>
  std::string operator()(const testing::TestParamInfo<Param>& case_info) const {
    return case_info.param.name;
  }
};

// a followed by b.
inline std::vector<std::string> concat(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace cw::test
