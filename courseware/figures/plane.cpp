#include "courseware/figures/plane.h"

namespace cw {}  // namespace cw
