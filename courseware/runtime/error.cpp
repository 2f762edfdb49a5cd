/*
 * Throws RuntimeError with the error number, the faulting source line and a file:line text.
 */
#include "courseware/runtime/error.h"

namespace cw {

void raise_error(int number, std::source_location loc) {
  throw RuntimeError(number, static_cast<int>(loc.line()),
                     std::string(loc.file_name()) + ":" + std::to_string(loc.line()) + ": error " +
                         std::to_string(number));
}

}  // namespace cw
