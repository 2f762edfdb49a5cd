#include "courseware/formula/divisors.h"

namespace cw {}  // namespace cw
