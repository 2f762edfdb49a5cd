#include "courseware/core/start.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "courseware/runtime/error.h"
#include "courseware/runtime/installed_fonts.h"
#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/window_backend.h"

namespace cw {
namespace {

// The start-up with the program's title and array bounds, its routines already installed.
void start_program(Ctx& c, const Text& title, MainMenu main_menu, const ArrayBounds& arrays);

// The program's name for its messages: argv[0] without its directory.
const char* program_name(const char* argv0) {
  const char* slash = std::strrchr(argv0, '/');
  return slash ? slash + 1 : argv0;
}

// hours + minutes + seconds of the time of day: 0 to 141.
float time_seed(Ctx& c) {
  Text t = c.rt.time();
  return sng(text_to_num(left(t, 2)) + text_to_num(mid(t, 4, 2)) + text_to_num(right(t, 2)));
}

}  // namespace

void dimension_shared_arrays(Ctx& c, const ArrayBounds& bounds) {
  c.F_s_a.dim(bounds.F);
  c.F_a.dim(bounds.F);
  c.T_s_a.dim(bounds.T);
  c.T_a.dim(bounds.T);
  c.SFU_a.dim(static_cast<int>(c.SAIGO));
  c.TANI_s_a.dim(6);
  c.TKAI_s_a.dim(5, 2);
  c.KKAI_s_a.dim(10);
  c.XW_a.dim(5);
  c.YW_a.dim(5);
  c.G_a.dim(10, 2);
  c.X_a.dim(40);
  c.Y_a.dim(40);
  c.R_a.dim(10);
  c.H_a.dim(10);
  c.HH_a.dim(10);
  c.X_s_a.dim(20);
  if (bounds.has_Y_s)
    c.Y_s_a.dim(20);
  else
    c.Y_s_a = Array<Text>{};
  c.XX_a.dim(5);
  c.YY_a.dim(5);
  c.RAB_s_a.dim(10);
  c.RABM_s_a.dim(10);
  c.R1B_s_a.dim(10);
  c.U_a.dim(bounds.U);
  c.V_a.dim(bounds.V);
}

void program_start(Ctx& c, const Text& title, MainMenu main_menu) {
  c.routines = Routines{};
  start_program(c, title, main_menu, ArrayBounds{});
}

void program_start(Ctx& c, const Program& program) {
  c.routines = program.routines;
  start_program(c, sj(program.title_utf8), program.main_menu, program.arrays);
}

namespace {

void start_program(Ctx& c, const Text& title, MainMenu main_menu, const ArrayBounds& arrays) {
  // The error trap: every run-time error below ends on the error screen.
  try {
    c.rt.set_map_mode(1);
    c.rt.maximize_window();
    c.rt.set_font_name(sj("ｺﾞｼｯｸ"));
    c.rt.set_font_size(16);
    c.rt.set_draw_width(3);
    c.A = time_seed(c);
    c.rt.randomize(c.A);
    c.CCC1 = 4;
    c.TITLE_s = title;
    c.SAIGO = 23;
    dimension_shared_arrays(c, arrays);
    c.KAIX = 1056;
    c.KAIY = 648;
    c.PI = 3.14159f;
    main_menu(c);
  } catch (const RuntimeError& e) {
    error_handler(c, e.line(), e.number());
  }
}

}  // namespace

void reseed_random(Ctx& c) {
  c.A = time_seed(c);
  c.rt.randomize(c.A);
}

void error_handler(Ctx& c, int line, int number) {
  c.rt.cls();
  c.A = static_cast<float>(line);
  c.A_s = num_to_text(c.A);
  c.B = static_cast<float>(number);
  c.B_s = num_to_text(c.B);
  c.rt.symbol(c.A_s + "," + c.B_s + sj("エラーが発生しました。マウスで×をクリックして下さい。"), 288,
              432, 1, 1, 13);
  for (;;) c.rt.idle();
}

int run_program(Ctx& c, const Text& title, MainMenu main_menu) {
  try {
    program_start(c, title, main_menu);
  } catch (const ProgramEnd&) {
  }
  return 0;
}

int run_program(Ctx& c, const Program& program) {
  try {
    program_start(c, program);
  } catch (const ProgramEnd&) {
  }
  return 0;
}

int lesson_main(int argc, char** argv, const char* title_utf8, MainMenu main_menu) {
  return lesson_main(argc, argv, Program{title_utf8, main_menu});
}

int lesson_main(int argc, char** argv, const Program& program) {
  const char* name = program_name(argv[0]);
  const bool offscreen = argc >= 3 && std::strcmp(argv[1], "--offscreen") == 0;
  std::vector<Text> keys;
  if (offscreen) {
    try {
      keys = parse_key_script(argv[2]);
    } catch (const std::exception& e) {
      // A malformed key script is a usage error, as in the snapshot tool.
      std::fprintf(stderr, "%s: %s\n", name, e.what());
      return 2;
    }
  }
  // Without a font that has the Japanese glyphs every page would be boxes: one line, and no
  // window and no run at all.
  if (!fonts_ready(name)) return 1;
  std::unique_ptr<Backend> backend;
  if (offscreen) {
    auto off = std::make_unique<OffscreenBackend>();
    off->script.set(keys);
    backend = std::move(off);
  } else {
    try {
      backend = std::make_unique<WindowBackend>(program.title_utf8);
    } catch (const std::exception& e) {
      // No window a person can see (no display, or only drivers that draw nowhere): one line
      // that says why, and the program ends before it draws or waits for anything.
      std::fprintf(stderr, "%s: cannot open a window: %s\n", name, e.what());
      return 1;
    }
  }
  Runtime rt(std::move(backend));
  auto c = std::make_unique<Ctx>(rt);
  try {
    return run_program(*c, program);
  } catch (const DisplayLost& e) {
    // The display went away under the lesson: a fault of the environment, not a close.
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }
}

}  // namespace cw
