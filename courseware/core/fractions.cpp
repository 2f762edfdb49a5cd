#include "courseware/core/fractions.h"

namespace cw {}  // namespace cw
