// Dravik's own versions of library routines. The start-up installs them in the program's routine
// table, so every call reaches them, also from inside the library: draw_formula, draw_fraction and
// measure_text_width reach Dravik's run; the label cells, measure_label_text and the axis labels
// reach Dravik's label renderer; a reveal step reaches Dravik's key wait.
#include "courseware/core/text_line.h"
#include "courseware/figures/frame.h"
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "lessons/dravik/dravik.h"

namespace dravik {
namespace {

constexpr int kPage = 15;

// Dravik's run: the face is never selected at the start of a run (the start-up face stays until
// the first italic letter selects "ゴシック"); the italic a, x, c advance 26; "-", "+", "×", "÷",
// "±" and the blank are ordinary glyphs; "%" and "&" are themselves; in a fraction "-" and "+"
// are the full-width signs, and "=" turns bold off for the rest of the run.
constexpr cw::RunStyle kRunStyle{
    .selects_face = false,
    .percent_is_degree = false,
    .parallelogram_sign = false,
    .stroke_signs = false,
    .narrow_operators = false,
    .blank_skips = false,
    .fraction_full_signs = true,
    .equals_ends_bold = true,
    .italic_advance = 26,
};

}  // namespace

const cw::Routines& routines() {
  static const cw::Routines table{
      .wait_any_key = wait_any_key,
      .erase_bottom_bar = erase_bottom_bar,
      .draw_cell_centered = draw_cell_centered,
      .draw_formula_run = draw_formula_run,
      .draw_label_text = draw_label_text,
      .set_figure_frame = set_figure_frame,
      .draw_arrow = draw_arrow,
  };
  return table;
}

void wait_any_key(cw::Ctx& c) {
  c.CCC0 = c.CCC1;
  c.DR = static_cast<float>(c.rt.draw_width());
  c.rt.set_draw_width(3);
  // Filled in colour 4, then outlined in 13 over it. The outline is drawn as the border of a
  // filled box, which lies inside the box: an outline stroked across the box's edges would leave
  // its outer half standing beyond the strip the closing erase clears.
  c.rt.fill_box(96, 639, 400, 675, 4);
  c.rt.fill_box(96, 639, 400, 675, 13, 4);
  c.CCC1 = 9;
  c.X = 128;
  c.Y = 648;
  c.AA_s = cw::sj("何かキーを押して下さい。");
  cw::draw_text_line(c);
  do {
    c.I_s = c.rt.inkey();
  } while (c.I_s.empty());
  c.rt.fill_box(0, 639, 400, 675, kPage);
  c.CCC1 = c.CCC0;
  c.rt.set_draw_width(c.DR);
}

void erase_bottom_bar(cw::Ctx& c) {
  c.rt.fill_box(0, 639, 992, 720, kPage);
}

void draw_cell_centered(cw::Ctx& c) {
  const float offset_x = c.AAAX, offset_y = c.AAAY;
  c.AAAX = 0;
  c.AAAY = 0;
  cw::shared::draw_cell_centered(c);
  c.AAAX = offset_x;
  c.AAAY = offset_y;
}

void draw_formula_run(cw::Ctx& c) {
  cw::draw_formula_run_styled(c, kRunStyle);
}

void draw_label_text(cw::Ctx& c) {
  cw::draw_label_text_styled(c, cw::LabelStyle{.period_lift = 3});
}

void set_figure_frame(cw::Ctx& c) {
  cw::set_figure_frame_styled(c, cw::FrameStyle{.page_colour_grid = true});
}

void draw_arrow(cw::Ctx& c) {
  // The library's arrow puts its head at (ZX, ZY) unless MUKI = -1: handing it the other sense
  // puts Dravik's head at (ZX0, ZY0) unless MUKI = -1, second head and globals alike.
  c.MUKI = c.MUKI == -1 ? 1.0f : -1.0f;
  cw::shared::draw_arrow(c);
}

void draw_circle_cell(cw::Ctx& c) {
  const double half = c.HABA / 2.0;
  c.rt.fill_circle(c.X + half, c.Y + c.TATE / 2.0, half, c.CCC2, c.CCC3);
  c.X = cw::sng(c.X + static_cast<double>(c.HABA));
}

}  // namespace dravik
