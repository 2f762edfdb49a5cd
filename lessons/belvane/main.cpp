/*
 * Passes the command line, Belvane's title and its main-menu routine to lesson_main.
 */
#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"

int main(int argc, char** argv) {
  return cw::lesson_main(argc, argv, belvane::kTitle, belvane::belvane_main_menu);
}
