/*
 * Loads a cell's box, text and three colours into the shared globals, then calls one cell routine,
 * which reads only those globals, so set_cell must run before each call.
 */
#include "courseware/lesson/cell.h"

#include "courseware/formula/cells.h"
#include "courseware/formula/labels.h"

namespace cw::lesson {

namespace {

void set_cell(Ctx& c, const Cell& cell, const Text& text) {
  c.X = sng(cell.x);
  c.Y = sng(cell.y);
  c.HABA = sng(cell.width);
  c.TATE = sng(cell.height);
  c.A_s = text;
  c.CCC1 = sng(cell.text_colour);
  c.CCC2 = sng(cell.border);
  c.CCC3 = sng(cell.fill);
}

}  // namespace

void centred_cell(Ctx& c, const Cell& cell, const Text& text) {
  set_cell(c, cell, text);
  cw::draw_cell_centered(c);
}

void label_cell(Ctx& c, const Cell& cell, const Text& text) {
  set_cell(c, cell, text);
  cw::draw_label_cell(c);
}

}  // namespace cw::lesson
