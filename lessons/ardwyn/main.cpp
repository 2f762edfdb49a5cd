/*
 * Enters the lesson runtime with Ardwyn's title and main menu.
 */
#include "courseware/core/start.h"
#include "lessons/ardwyn/ardwyn.h"

int main(int argc, char** argv) {
  return cw::lesson_main(argc, argv, ardwyn::kTitle, ardwyn::ardwyn_main_menu);
}
