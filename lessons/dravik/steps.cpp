/*
 * Draws a scene table of Shown pieces in order, calling reveal_step before any piece whose step
 * differs from the one before it (counting from 1). Each piece's place is resolved first: a behind
 * place is offset from XI2, YI1 as earlier pieces left them. Label and cell pieces update that
 * cursor after drawing.
 */
#include "lessons/dravik/steps.h"

#include "courseware/formula/cells.h"
#include "courseware/formula/labels.h"
#include "courseware/lesson/scene.h"

namespace dravik {
namespace {

cw::Point place_of(const cw::Ctx& c, const At& a) {
  // A behind() place takes the cursor left by the previous piece, so (XI2 300, YI1 210) with dx 0
  // starts at (300, 210).
  if (a.behind) return {c.XI2 + a.x, c.YI1 + a.y};
  return {a.x, a.y};
}

// A cell standing on its row, 50 px high; the text cursor follows it.
void row_cell(cw::Ctx& c, cw::Point p, double width, const cw::Text& s, int text, int border,
              int fill) {
  c.X = cw::sng(p.x);
  c.Y = cw::sng(p.y);
  c.HABA = cw::sng(width);
  c.TATE = 50;
  c.A_s = s;
  c.CCC1 = cw::sng(text);
  c.CCC2 = cw::sng(border);
  c.CCC3 = cw::sng(fill);
  cw::draw_cell_on_row(c);
  // Keeps a following behind() piece on this cell's row, starting where the cell ended.
  c.XI2 = c.X;
  c.YI1 = c.Y;
}

void show(cw::Ctx& c, const Shown& s) {
  const cw::Point p = place_of(c, s.place);
  switch (s.kind) {
    case Kind::kText:
      cw::lesson::write_at(c, p.x, p.y, s.colour, cw::sj(s.text));
      break;
    case Kind::kLabel:
      c.CCC1 = cw::sng(s.colour);
      c.X = cw::sng(p.x);
      c.Y = cw::sng(p.y);
      c.AA_s = cw::sj(s.text);
      cw::draw_label_text(c);
      c.XI2 = c.X;
      c.YI1 = c.Y;
      break;
    case Kind::kPageCell:
      row_cell(c, p, s.width, cw::sj(s.text), s.colour, 0, 13);
      break;
    case Kind::kNumberCell:
      row_cell(c, p, 40, cw::sj(s.text), s.colour, 4, 3);
      break;
    case Kind::kFigure:
      s.figure(c);
      break;
    case Kind::kKeyWait:
      break;
  }
}

}  // namespace

void show_steps(cw::Ctx& c, std::span<const Shown> pieces) {
  int step = 1;
  for (const Shown& s : pieces) {
    // One wait per change, not per step number: a jump from 1 to 3 waits once, and a first piece
    // at step 2 waits before anything is drawn.
    if (s.step != step) cw::lesson::reveal_step(c);
    step = s.step;
    show(c, s);
  }
}

}  // namespace dravik
