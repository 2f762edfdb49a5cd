#include "courseware/core/number_entry.h"

namespace cw {}  // namespace cw
