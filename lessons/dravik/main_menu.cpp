#include "lessons/dravik/dravik.h"

namespace dravik {

// The lesson's menus come with its own stage; until then the program starts and ends.
void dravik_main_menu(cw::Ctx& c) { c.rt.end_program(); }

}  // namespace dravik
