// Program flow helpers.
#pragma once

#include <cmath>

namespace cw {

// The computed jump: the selector is rounded half away from zero; 1..targets picks that target
// (the result), anything else falls through (0).
inline int computed_jump(double selector, int targets) {
  if (!std::isfinite(selector)) return 0;
  double n = std::round(selector);
  return n >= 1 && n <= targets ? static_cast<int>(n) : 0;
}

}  // namespace cw
