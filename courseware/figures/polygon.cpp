#include "courseware/figures/polygon.h"

namespace cw {}  // namespace cw
