#include "courseware/figures/ticks.h"

namespace cw {}  // namespace cw
