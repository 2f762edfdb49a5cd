#include "courseware/formula/cells.h"

namespace cw {}  // namespace cw
