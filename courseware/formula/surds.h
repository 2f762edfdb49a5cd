// Square roots simplified to markup texts.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void simplify_square_root(Ctx& c);

}  // namespace cw
