/*
 * Hands Dravik's program description to the shared lesson start-up and returns its exit code.
 */
#include "courseware/core/start.h"
#include "lessons/dravik/dravik.h"

int main(int argc, char** argv) {
  return cw::lesson_main(argc, argv, dravik::program());
}
