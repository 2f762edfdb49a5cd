// The table of replaceable library routines.
//
// A few library routines can be replaced by a program's own version: the program's start-up puts
// its versions into the table in its context (Ctx::routines), and every call of such a routine,
// from a lesson or from inside the library (draw_formula calls draw_formula_run, the label cells
// call draw_label_text, a reveal step calls wait_any_key), goes through the table. A fresh table
// holds the library's own versions, which live in namespace cw::shared, so a program that
// replaces nothing draws exactly what the library draws.
//
// A replacement may call the library's own version (cw::shared::...) for the part it keeps; it
// must not call the public name of the routine it replaces, which would come back to itself.
#pragma once

namespace cw {

struct Ctx;
using Routine = void (*)(Ctx&);

// The library's own versions of the replaceable routines. Each is defined beside its public
// name: core/prompts.cpp, formula/cells.cpp, formula/run.cpp, formula/labels.cpp,
// figures/frame.cpp, figures/arrows.cpp.
namespace shared {
void wait_any_key(Ctx& c);
void erase_bottom_bar(Ctx& c);
void draw_cell_centered(Ctx& c);
void draw_formula_run(Ctx& c);
void draw_label_text(Ctx& c);
void set_figure_frame(Ctx& c);
void draw_arrow(Ctx& c);
}  // namespace shared

// One entry per replaceable routine; none may be null.
struct Routines {
  Routine wait_any_key = shared::wait_any_key;
  Routine erase_bottom_bar = shared::erase_bottom_bar;
  Routine draw_cell_centered = shared::draw_cell_centered;
  Routine draw_formula_run = shared::draw_formula_run;
  Routine draw_label_text = shared::draw_label_text;
  Routine set_figure_frame = shared::set_figure_frame;
  Routine draw_arrow = shared::draw_arrow;

  bool operator==(const Routines&) const = default;
};

}  // namespace cw
