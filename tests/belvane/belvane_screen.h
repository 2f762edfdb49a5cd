// Small queries over Belvane's recorded screens.
#pragma once

#include <vector>

#include "courseware/runtime/canvas.h"

namespace cw::test {

// The next-step prompts of a practice among `cmds` (its box: border 13, fill 12).
inline int count_next_step_boxes(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 639 && d.x2 == 400 && d.y2 == 675 &&
         d.color == 13 && d.fill == 12;
  return n;
}

}  // namespace cw::test
