// Dravik's scenes as data: every text, cell and figure piece of a scene in one table, each with
// the step that reveals it. The player draws the table in order and waits for a key whenever the
// step changes. Steps count from 1: a table whose first piece is at step 2 opens with a key wait,
// and one that ends on a key wait ends with a key_wait piece. Where a table ends, the scene goes
// on (or returns to its item menu) with its picture left on the screen.
#pragma once

#include <span>
#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

// Where a text or cell starts: at a place on the page, or behind the last text on its line
// (XI2, YI1), moved by (x, y).
struct At {
  bool behind = false;
  double x = 0, y = 0;
};
constexpr At at(double x, double y) {
  return {false, x, y};
}
constexpr At behind(double dx = 0, double dy = 0) {
  return {true, dx, dy};
}

// What a piece is: a markup text (draw_formula), a plain text (draw_label_text), the page cell
// of a textbook answer (border 0, fill 13, text 3), its question-number cell (40 x 50, border 4,
// fill 3, text 13), a figure drawn by a routine of the scene, or nothing but its step's key wait.
enum class Kind { kText, kLabel, kPageCell, kNumberCell, kFigure, kKeyWait };

struct Shown {
  int step = 1;
  Kind kind = Kind::kText;
  int colour = 0;
  At place = {};
  std::string_view text = {};                 // UTF-8
  double width = 0;                           // a page cell's width
  cw::lesson::Element figure = nullptr;       // Kind::kFigure
};

// A markup text in `colour` at `place`: the text cursor follows it (XI2 = X, YI1 = Y).
constexpr Shown text(int step, int colour, At place, std::string_view s) {
  return {step, Kind::kText, colour, place, s};
}
// A plain text, drawn by the label renderer.
constexpr Shown label(int step, int colour, At place, std::string_view s) {
  return {step, Kind::kLabel, colour, place, s};
}
// The page cell, `width` x 50, its text standing on the row y of `place` (draw_cell_on_row).
constexpr Shown page_cell(int step, At place, double width, std::string_view s) {
  return {step, Kind::kPageCell, 3, place, s, width};
}
// The question-number cell, 40 x 50, on the row y of `place`.
constexpr Shown number_cell(int step, At place, std::string_view s) {
  return {step, Kind::kNumberCell, 13, place, s};
}
// A figure piece: `draw` runs with the globals as the pieces before it left them.
constexpr Shown figure(int step, cw::lesson::Element draw) {
  return {step, Kind::kFigure, 0, {}, {}, 0, draw};
}

// A step that shows nothing: only the key wait that starts it (a table ending on a key wait).
constexpr Shown key_wait(int step) {
  return {step, Kind::kKeyWait};
}

// Draws the pieces in order, with Dravik's key wait whenever the step changes (from step 1 before
// the first piece).
void show_steps(cw::Ctx& c, std::span<const Shown> pieces);

}  // namespace dravik
