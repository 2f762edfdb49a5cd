#include "courseware/core/text_line.h"

namespace cw {}  // namespace cw
