#include "courseware/figures/layout.h"

namespace cw {}  // namespace cw
