#include "courseware/figures/dimension.h"

namespace cw {}  // namespace cw
