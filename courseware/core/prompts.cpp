#include "courseware/core/prompts.h"

namespace cw {}  // namespace cw
