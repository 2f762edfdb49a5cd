// Checks shared by the tests of Belvane's solids item: key waits, strips and figure elements on
// the recorded screen.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "courseware/lesson/skeleton.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw::test {

inline bool is_key_wait_box(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 657 && d.x2 == 400 && d.y2 == 693 &&
         d.fill == 4;
}

// A scene run on `keys` key presses: whether it returned (rather than running out of keys), how
// many key-wait boxes it drew and whether a text was drawn after the last of them.
struct SceneRun {
  bool returned = false;
  size_t keys_left = 0;
  int waits = 0;
  bool text_after_last_wait = false;
};

inline SceneRun run_scene(lesson::Element scene, int keys, int start_pen = 3) {
  Harness h(std::string(static_cast<size_t>(keys), 'x'));
  h.rt().set_draw_width(start_pen);
  SceneRun r;
  r.returned = run_until_keys_end([&] { scene(h.c()); });
  r.keys_left = h.rec().script.remaining();
  r.waits = count_key_waits(h.cmds());
  size_t last_wait = 0;
  for (size_t i = 0; i < h.cmds().size(); ++i)
    if (is_key_wait_box(h.cmds()[i])) last_wait = i;
  for (size_t i = last_wait; i < h.cmds().size(); ++i)
    r.text_after_last_wait |= h.cmds()[i].op == Op::kText && h.cmds()[i].y1 < kPageHeight;
  return r;
}

// The commands between the n-th key wait (1-based; 0 = the start) and the next one.
inline std::vector<DrawCmd> step_cmds(const std::vector<DrawCmd>& cmds, int n) {
  std::vector<DrawCmd> out;
  int waits = 0;
  for (const DrawCmd& d : cmds) {
    if (is_key_wait_box(d)) {
      ++waits;
      continue;
    }
    if (waits == n) out.push_back(d);
  }
  return out;
}

// Filled dots of the dimension arcs (radius 0.5).
inline std::vector<DrawCmd> arc_dots(const std::vector<DrawCmd>& cmds) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5) out.push_back(d);
  return out;
}

inline bool near(double a, double b, double tolerance = 0.05) {
  return std::fabs(a - b) <= tolerance;
}

}  // namespace cw::test
