// Whole numbers drawn from the runtime's random source, as the lessons' practice problems draw
// them: INT(RND(1) * count + low).
#pragma once

#include <algorithm>

#include "courseware/core/globals.h"

namespace cw::lesson {

// A whole number from low to low + count - 1, each equally likely. The draw is scaled in double,
// so a random value just below 1 never rounds up to low + count; a value outside [0, 1) (a test's
// queued value) is kept within the range too.
inline double random_whole(Ctx& c, int count, int low) {
  const double v = fint(c.rt.rnd() * count + low);
  return std::clamp(v, static_cast<double>(low), static_cast<double>(low + count - 1));
}

}  // namespace cw::lesson
