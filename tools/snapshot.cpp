// Runs a lesson program offscreen with a key script and writes what is on the screen as PNG:
// one picture at every key the program reads (before it gets the key), and one at the end.
//
//   snapshot PROGRAM KEYS OUTDIR [--last] [--scale S]
//
// KEYS is a key script: characters are keys; {enter}, {bs}, {del}, {right}, {left}, {up},
// {down} are the special keys. With --last only the final picture is written.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "courseware/core/start.h"
#include "courseware/runtime/installed_fonts.h"
#include "courseware/runtime/offscreen_backend.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/belvane/belvane.h"
#include "lessons/corlith/corlith.h"
#include "lessons/dravik/dravik.h"

namespace {

struct Program {
  const char* name;
  cw::Program program;
};

const Program kPrograms[] = {
    {"ardwyn", {ardwyn::kTitle, ardwyn::ardwyn_main_menu}},
    {"belvane", {belvane::kTitle, belvane::belvane_main_menu}},
    {"corlith", {corlith::kTitle, corlith::corlith_main_menu}},
    {"dravik", dravik::program()},
};

int usage() {
  std::fprintf(stderr, "usage: snapshot PROGRAM KEYS OUTDIR [--last] [--scale S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const Program* prog = nullptr;
  for (const Program& p : kPrograms)
    if (std::strcmp(p.name, argv[1]) == 0) prog = &p;
  if (!prog) return usage();
  bool last_only = false;
  double scale = 1;
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--last") == 0) last_only = true;
    else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) scale = std::atof(argv[++i]);
    else return usage();
  }
  // Pictures of empty boxes would look like a result: without a Japanese font, none at all.
  if (!cw::fonts_ready("snapshot")) return 1;
  std::filesystem::path out = argv[3];
  std::filesystem::create_directories(out);

  auto backend = std::make_unique<cw::OffscreenBackend>(scale);
  cw::OffscreenBackend* off = backend.get();
  std::vector<cw::Text> keys;
  try {
    keys = cw::parse_key_script(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "snapshot: %s\n", e.what());
    return 2;
  }
  off->script.set(keys);
  if (!last_only) {
    off->script.on_key([&](size_t i) {
      char name[64];
      std::snprintf(name, sizeof name, "%03zu-%s.png", i, cw::key_name(keys[i]).c_str());
      std::string file = name;
      for (char& ch : file)
        if (ch == '{' || ch == '}' || ch == '/') ch = '_';
      off->write_png((out / file).string());
    });
  }
  cw::Runtime rt(std::move(backend));
  auto c = std::make_unique<cw::Ctx>(rt);
  cw::run_program(*c, prog->program);
  off->write_png((out / "final.png").string());
  std::printf("%s: %zu keys read, pictures in %s\n", prog->name, off->script.consumed(),
              out.string().c_str());
  return 0;
}
