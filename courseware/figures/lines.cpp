#include "courseware/figures/lines.h"

namespace cw {}  // namespace cw
