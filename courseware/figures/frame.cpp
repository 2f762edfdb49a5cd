#include "courseware/figures/frame.h"

namespace cw {}  // namespace cw
