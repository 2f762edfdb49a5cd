// The pieces Dravik's scenes are built from: the scene's opening, plain labels, number texts,
// table cells, the figures' thick arrows and the table of one sample. (Texts and their key waits
// are played from tables by show_steps, steps.h.)
#pragma once

#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/cell.h"

namespace dravik {

// --- texts

// A scene's opening: the page cleared, the text cursor's column edge XI0, left margin XI1 and
// first line YI1 set.
void open_scene(cw::Ctx& c, double column, double margin, double top);

// A plain label (UTF-8) drawn with draw_label_text at (x, y) in `colour`; the text cursor follows
// it.
void write_label(cw::Ctx& c, double x, double y, int colour, std::string_view text);

// The text a scene shows for a number: STR$ of the value without its blanks ("7", "25.3").
cw::Text number_text(cw::Ctx& c, double v);

// --- cells: the lesson library's (Dravik's draw_cell_centered is the one installed)

using cw::lesson::Cell;
using cw::lesson::centred_cell;
using cw::lesson::label_cell;

// --- figures

// The thick arrow of the survey diagrams, from point `from` to point `to` of X(), Y(): pen width
// 20, the shaft and one head of 16 px at `to` in colour 3 (Dravik's draw_arrow with MUKI = -1);
// the pen width 5 afterwards.
void thick_arrow(cw::Ctx& c, int from, int to);

// --- the table of one sample

// Two columns of 120 x 50 cells: a header row at y 30, ten rows from y 80 and a mean row at
// y 580. The left column (the entry numbers, fill 13 throughout, outline 3) stands at `left`, the
// right one (the values: header fill 11, the rest 15) 120 px right of it. Its column edges are
// kept in X(10..12) and its row tops in Y(10) (header), Y(11..20) and Y(21) (mean).
struct SampleTable {
  double left;
  std::string_view value_heading;  // the right column's header ("記録", "重さ")
  int value_border;                // the right column's outline colour
};
// The table with every cell but the headers and "平均値" empty.
void draw_sample_table(cw::Ctx& c, const SampleTable& table);
// Row j (1..10) of the left column, or of the right one, drawn again holding `text`; j = 11 is
// the mean row. The table's geometry is the one draw_sample_table kept.
void fill_entry_cell(cw::Ctx& c, int j, const cw::Text& text);
void fill_value_cell(cw::Ctx& c, const SampleTable& table, int j, const cw::Text& text);
// The rest of a drawn sample's table after the empty table's key wait: the entry numbers
// T(1..10), then the values T(11..20), one cell per key; "合計 " in colour 0 70 px below the
// current line at XI1 with the sum T(22) and `unit` behind it in colour 3 (T$(22) = the sum's
// text), a key; then the mean T(21) on the "平均値" row, without a key.
void reveal_sample(cw::Ctx& c, const SampleTable& table, std::string_view unit);

}  // namespace dravik
