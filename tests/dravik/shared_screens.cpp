#include "tests/dravik/shared_screens.h"

#include "courseware/core/prompts.h"
#include "courseware/core/start.h"
#include "courseware/figures/arrows.h"
#include "courseware/figures/frame.h"
#include "courseware/formula/cells.h"
#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "courseware/lesson/scene.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/belvane/belvane.h"
#include "lessons/corlith/corlith.h"
#include "tests/support/harness.h"

namespace cw::test {
namespace {

void formula_at(Ctx& c, double x, double y, const char* text) {
  c.X = sng(x);
  c.Y = sng(y);
  c.CCC1 = 5;
  c.AA_s = sj(text);
  draw_formula(c);
}

void arrow(Ctx& c, float muki, float ya) {
  c.ZX0 = 439;
  c.ZY0 = 252;
  c.ZX = 515;
  c.ZY = 300;
  c.MUKI = muki;
  c.YA = ya;
  c.NAGASA = 16;
  c.CCC2 = 3;
  draw_arrow(c);
}

}  // namespace

void draw_library_screens(Ctx& c) {
  // Texts that reach every rule of the run the programs may change: strokes, narrow operators,
  // blanks, "%", "&", italic letters, "=" inside a fraction, roots and exponents.
  formula_at(c, 40, 40, "x^2+3x-4=0  a*b/c@1");
  formula_at(c, 40, 120, " x=ﾀ60*1500/100ﾀ=ﾀ-a+1 =2/x 3ﾀ");
  formula_at(c, 40, 220, "!3ﾝ×5% & 30°l#2ﾀ1/3ﾀ");
  c.A_s = sj("ﾀa+b/2ﾀ-(x+1)");
  measure_text_width(c);
  formula_at(c, 40, 320, c.LLT > 0 ? "A'B" : "none");

  // Cells: a centred cell with the one-call offsets set, a cell on a row, label cells.
  c.rt.set_draw_width(3);
  c.X = 600;
  c.Y = 40;
  c.HABA = 160;
  c.TATE = 60;
  c.A_s = sj("ﾀ1/2ﾀ");
  c.CCC1 = 0;
  c.CCC2 = 0;
  c.CCC3 = 13;
  c.AAAX = 40;
  c.AAAY = 30;
  draw_cell_centered(c);
  c.A_s = sj("105.3");
  draw_cell_on_row(c);
  c.X = 600;
  c.Y = 120;
  c.A_s = sj("105.3, (x, y)");
  draw_label_cell(c);
  c.A1_s = sj("平均 3.5");
  c.A2_s = sj("a.c");
  draw_label_cell_two_lines(c);

  // Figure frames with and without graph paper, arrows both ways and with two heads.
  c.GGX = 600;
  c.GGY = 200;
  c.YOKO = 12;
  c.TATE = 6;
  c.SIZE = 20;
  c.CCC2 = 0;
  set_figure_frame(c);
  c.CCC3 = 7;
  c.CCC2 = 15;
  c.GGX = 900;
  set_figure_frame(c);
  c.rt.set_draw_width(5);
  arrow(c, -1, 1);
  arrow(c, 1, 0);
  arrow(c, 0, 2);

  // The key waits and the bottom band.
  c.CCC1 = 5;
  wait_any_key(c);
  c.AA_s = sj("←→で動く");
  show_message_wait_key(c);
  lesson::reveal_step(c);
  erase_bottom_bar(c);
}

std::string record_shared_screens(void (*prepare)(Ctx&)) {
  std::string out;
  {
    Harness h(kSharedScreenKeys);
    if (prepare) prepare(h.c());
    draw_library_screens(h.c());
    out += "== library\n" + h.dump();
  }
  struct Run {
    const char* title;
    MainMenu menu;
    const char* keys;
  };
  const Run runs[] = {
      {"Ardwyn", ardwyn::ardwyn_main_menu, "1{enter}x2{enter}9{enter}5{enter}"},
      {"Belvane", belvane::belvane_main_menu, "1{enter}6{enter}"},
      {"Corlith", corlith::corlith_main_menu, ""},
  };
  for (const Run& r : runs) {
    Harness h(r.keys);
    h.rt().set_clock([] { return std::string("10:20:30"); });
    if (prepare) prepare(h.c());
    run_program(h.c(), sj(r.title), r.menu);
    out += std::string("== ") + r.title + "\n" + h.dump();
  }
  return out;
}

}  // namespace cw::test
