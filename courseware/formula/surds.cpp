#include "courseware/formula/surds.h"

#include "courseware/core/text_line.h"

namespace cw {
namespace {

// Passes one text through strip_blanks by way of A$.
void without_blanks(Ctx& c, Text& t) {
  c.A_s = t;
  strip_blanks(c);
  t = c.A_s;
}

}  // namespace

// The square root of R1B as a times the root of b. Trial roots run from 2 to 200; whenever the
// square of one divides the radicand it comes out and the trial starts again at 2, so the
// smallest square goes first and each as often as it divides. The search ends when a whole pass
// finds nothing (R1I = 201). A radicand that converts to the integer 0 would be divided by every
// square for ever: it ends the search at once.
void simplify_square_root(Ctx& c) {
  c.R1A = 1;
  c.R1I = 2;
  c.R1B1 = c.R1B;
  while (c.R1I != 201) {
    if (to_int(c.R1B) == 0) {
      c.R1I = 201;
      break;
    }
    const double square = static_cast<double>(c.R1I) * c.R1I;
    if (mod32(c.R1B, square) != 0) {
      c.R1I = sng(c.R1I + 1.0);
      continue;
    }
    c.R1A = sng(static_cast<double>(c.R1A) * c.R1I);
    c.R1B = sng(divide(c.R1B, square));
    c.R1I = 2;
  }

  const Text& close = sj("ﾝ");
  c.R1A1_s = c.R1B == 1 ? Text{} : "!" + num_to_text(c.R1B);
  if (c.R1A == 1)
    c.R1A_s = c.R1B == 1 ? Text{"1"} : Text{};
  else
    c.R1A_s = num_to_text(c.R1A);
  c.RAB_s = c.R1A_s + c.R1A1_s + close;
  c.RABM_s = c.R1B == c.R1B1 ? Text{} : "!" + num_to_text(c.R1B1) + close + "=";
  c.R1B_s = c.R1A1_s + close;

  without_blanks(c, c.R1A_s);
  without_blanks(c, c.RAB_s);
  without_blanks(c, c.RABM_s);
  without_blanks(c, c.R1B_s);
}

}  // namespace cw
