// Test support for Dravik: a harness in the state Dravik's start-up leaves (its array bounds and
// its routines installed), and what the recorder saw, line by line.
#pragma once

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"
#include "tests/support/harness.h"

namespace cw::dravik_test {

class DravikHarness : public test::Harness {
 public:
  explicit DravikHarness(const std::string& keys = "") : Harness(keys) {
    c().routines = dravik::routines();
    dimension_shared_arrays(c(), dravik::program().arrays);
  }
};

// Whether a command stands on the page (texts are measured by drawing them out of sight, far
// below it).
inline bool on_page(const DrawCmd& d) {
  return d.op != Op::kFont && d.op != Op::kPen && d.y1 < 1000 && (d.op != Op::kLine || d.y2 < 1000);
}

// The drawing commands (no font or pen changes) that touch the page, one line each.
inline std::vector<std::string> drawn_on_page(test::Harness& h) {
  std::vector<std::string> out;
  for (const DrawCmd& d : h.cmds())
    if (on_page(d)) out.push_back(to_string(d));
  return out;
}

// Dravik's key waits among `cmds`: the prompt's first glyph at its place in Dravik's box.
inline int key_waits(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kText && d.text == "何" && d.x1 == 128 && d.y1 == 648;
  return n;
}

// How often a glyph-by-glyph line starting with `first` was drawn at (x, y).
inline int lines_at(const std::vector<DrawCmd>& cmds, const std::string& first, double x,
                    double y) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kText && d.text == first && d.x1 == x && d.y1 == y;
  return n;
}

// The random number that makes the sampler take `entry` of a population of n.
inline double pick(int entry, int n) {
  return (entry - 0.5) / n;
}

}  // namespace cw::dravik_test
