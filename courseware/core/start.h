// Program start-up, the random reseed and the program-wide error handler.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

using MainMenu = void (*)(Ctx&);

// The bounds of the shared arrays that differ between programs (each the highest index; index 0
// exists too). The other arrays have the same bounds in every program.
struct ArrayBounds {
  int F = 40;           // F$() and F()
  int T = 80;           // T$() and T()
  int U = 40;           // U()
  int V = 40;           // V()
  bool has_Y_s = true;  // Y$(), 20; a program without it has no element at all
};

// What a program gives the shared start-up: its title (UTF-8), its main menu, its array bounds
// and its versions of the replaceable library routines.
struct Program {
  const char* title_utf8;
  MainMenu main_menu;
  ArrayBounds arrays{};
  Routines routines{};
};

// Starts `program`: installs its routines, then runs the start-up below with its title and
// array bounds.
void program_start(Ctx& c, const Program& program);
int run_program(Ctx& c, const Program& program);
int lesson_main(int argc, char** argv, const Program& program);

// Starts a program: the error trap, window, font, pen and random seed, the shared defaults and
// arrays, the number field, then the program's main menu. Returns only by exception: ProgramEnd
// when the program ends (last menu item, closed window, exhausted key script).
void program_start(Ctx& c, const Text& title, MainMenu main_menu);

// Dimensions the shared arrays with their bounds (SFU_a by SAIGO), every element reset.
void dimension_shared_arrays(Ctx& c, const ArrayBounds& bounds = {});

// Seeds the random generator again with hours + minutes + seconds of the time of day (left in A).
void reseed_random(Ctx& c);

// The error screen: the line and error number with the fixed message at (288, 432) in colour 13,
// then nothing but waiting until the window is closed. Never returns.
[[noreturn]] void error_handler(Ctx& c, int line, int number);

// Runs a program on a runtime until it ends; the exit status (0).
int run_program(Ctx& c, const Text& title, MainMenu main_menu);

// A lesson program's main(): the real window, or "--offscreen KEYS" for a scripted run without
// a display. When no window a person can see opens, one line on stderr says why and the status
// is 1.
int lesson_main(int argc, char** argv, const char* title_utf8, MainMenu main_menu);

}  // namespace cw
