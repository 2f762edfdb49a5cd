// The pieces of the special-right-triangle practice (special_triangle_practice in belvane.h).
#pragma once

#include "courseware/core/globals.h"

namespace belvane {

// One problem of type 1-4 on the page as it is: a new T from the random source, the figure and
// the working, with its key waits (the practice's loop erases the type's area before it and
// prompts after it). Types 1, 2 and 4 wait five times, type 3 six times.
void special_practice_problem(cw::Ctx& c, int number);

// The texts of a problem's working (markup, code page 932): the proportion's first half, the
// cross-multiplied equation (empty in type 1), the line of x and the value of x, from T$(1),
// T$(11) and A2$ as the problem left them.
struct PracticeWorking {
  cw::Text proportion, equation, x_line, value;
};
PracticeWorking special_practice_working(const cw::Ctx& c, int number);

}  // namespace belvane
