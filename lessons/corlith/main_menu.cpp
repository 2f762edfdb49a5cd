#include "lessons/corlith/corlith.h"

namespace corlith {

// The lesson's menus come with its own stage; until then the program starts and ends.
void corlith_main_menu(cw::Ctx& c) { c.rt.end_program(); }

}  // namespace corlith
