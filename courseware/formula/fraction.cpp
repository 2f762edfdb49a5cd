#include "courseware/formula/formula.h"

namespace cw {}  // namespace cw
