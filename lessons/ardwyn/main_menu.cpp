#include "lessons/ardwyn/ardwyn.h"

namespace ardwyn {

// The lesson's menus come with its own stage; until then the program starts and ends.
void ardwyn_main_menu(cw::Ctx& c) { c.rt.end_program(); }

}  // namespace ardwyn
