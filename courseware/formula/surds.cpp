#include "courseware/formula/surds.h"

namespace cw {}  // namespace cw
