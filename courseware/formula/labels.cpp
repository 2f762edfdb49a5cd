#include "courseware/formula/labels.h"

namespace cw {}  // namespace cw
