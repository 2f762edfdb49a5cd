#include "courseware/figures/angles.h"

namespace cw {}  // namespace cw
