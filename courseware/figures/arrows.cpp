#include "courseware/figures/arrows.h"

namespace cw {}  // namespace cw
