/*
 * Starts the lesson through the shared entry point, with its title and main menu.
 */
#include "courseware/core/start.h"
#include "lessons/corlith/corlith.h"

int main(int argc, char** argv) {
  return cw::lesson_main(argc, argv, corlith::kTitle, corlith::corlith_main_menu);
}
