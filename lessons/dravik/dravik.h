// Dravik: sample surveys. The lesson's start-up values, menus, samplers, statistics and its own
// versions of a few library routines.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "courseware/core/globals.h"
#include "courseware/core/start.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

inline constexpr const char* kTitle = "Dravik";

// --- start-up and main menu (main_menu.cpp)

// What the shared start-up needs: the title, the main menu, Dravik's array bounds (F$(), F(),
// T$(), T() 50; U() 320; V() 90; no Y$()) and Dravik's routines.
const cw::Program& program();
// The main menu's data: seven items; 6 only comes back to the menu, 7 ends the program.
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void dravik_main_menu(cw::Ctx& c);

// --- Dravik's versions of library routines (variants.cpp)

// The table the start-up installs: Dravik's wait_any_key, erase_bottom_bar, draw_cell_centered,
// draw_formula_run, draw_label_text, set_figure_frame and draw_arrow.
const cw::Routines& routines();

// The key-wait box 18 px higher than the library's: drawn from (96, 639) to (400, 675), filled in
// colour 4 and then outlined in 13, the prompt at (128, 648) in colour 9; after the key the strip
// from (0, 639) to (400, 675) is erased. CCC1 and the pen width as they were; the key in I$.
void wait_any_key(cw::Ctx& c);
// The bottom band from (0, 639) to (992, 720) erased.
void erase_bottom_bar(cw::Ctx& c);
// The library's centred cell without the one-call offsets: AAAX and AAAY are neither added to
// the text's place nor reset.
void draw_cell_centered(cw::Ctx& c);
// Dravik's glyph rules for a run (see kRunStyle in variants.cpp).
void draw_formula_run(cw::Ctx& c);
// The library's label renderer with "." drawn 3 px higher than ",".
void draw_label_text(cw::Ctx& c);
// The library's frame; with CCC2 = 15 the graph paper is drawn too, in colour 15, CCC3 = 15.
void set_figure_frame(cw::Ctx& c);
// The library's arrow with the two senses of MUKI exchanged: the head at (ZX, ZY) when MUKI = -1,
// else at (ZX0, ZY0).
void draw_arrow(cw::Ctx& c);
// A cell (X, Y) of HABA x TATE holding a circle of radius HABA / 2 at its centre, outlined in
// CCC2 and filled with CCC3 at the pen width in force; X moves on by HABA. No text.
void draw_circle_cell(cw::Ctx& c);

// --- sampling without repetition (sampling.cpp)

// One sample: the entry numbers (1..N) in the order drawn and their table values.
struct Sample {
  std::vector<int> entries;
  std::vector<int> values;
  int sum = 0;
};

// Draws `size` entries of `table` without repetition. Each attempt takes the next number r of
// `random` and tries the entry whole part of r * N + 1 (worked out in double and kept within
// 1..N); an entry drawn before is drawn again. A size outside 1..N is a run-time error.
Sample draw_without_repetition(std::span<const int> table, int size, cw::Random& random);

// The mean to one decimal: 10 * sum / size rounded to a whole number (halves away from zero),
// then divided by 10.
float mean_to_one_decimal(double sum, double size);

// 320 mandarin weights: DOSU draws (1 to 320), the mean into T(KK); a sample below 20 is also
// recorded in V(): entry numbers from V(1), weights from V(11) (the first ten draws; V() holds
// no more). KEI, NO, M and U() as the draws left them.
void sample_mandarins(cw::Ctx& c);
// 10 of 100 records: entry numbers in T(1..10), records in T(11..20), the mean in T(21), the sum
// in T(22).
void sample_ten_of_hundred(cw::Ctx& c);
// 10 of 80 weights, left like sample_ten_of_hundred's.
void sample_ten_of_eighty(cw::Ctx& c);

// --- five-number summary and box plots (statistics.cpp)

// The five-number summary of values sorted ascending: minimum, first quartile, median, third
// quartile, maximum. The quartiles are the medians of the lower and upper halves; with an odd
// count both halves leave the median out.
std::array<float, 5> five_number_summary(std::span<const float> sorted);

// Sorts T(1..DOSU) ascending in place (an exchange sort counting in II and KK) and leaves the
// summary in HH(1..5).
void sort_five_number_summary(cw::Ctx& c);
// The box-plot frame: from (GGX, GGY) ((640, 180) when both are 0), XMAX - XMIN units of XSIZE
// px per XTANI, TATE rows of HABA px with AIDA between them; leaves GX0..GY2, YOKO and XSIZE per
// unit; draws the grid (NASI 1: the base line only, 2: nothing), NASI = 0 afterwards.
void draw_box_plot_grid(cw::Ctx& c);
// The centre line of row r of the current frame, rows counted from the bottom.
double box_plot_row_y(const cw::Ctx& c, double r);
// The box plot of HH(1..5) in row YBAN (1 = top) in colour CCC2, labelled Y$ left of the frame.
void draw_box_plot(cw::Ctx& c);
// X$(1..XKO) under the frame, each centred at the value it names, and the unit X$(0) at its
// right end (offset AAAX, AAAY, which are then 0). Nothing at all when XKO = 0.
void draw_axis_labels(cw::Ctx& c);

}  // namespace dravik
