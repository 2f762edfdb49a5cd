#include "lessons/belvane/belvane.h"

namespace belvane {

// The lesson's menus come with its own stage; until then the program starts and ends.
void belvane_main_menu(cw::Ctx& c) { c.rt.end_program(); }

}  // namespace belvane
