/*
 * Opens scenes, writes labels and number texts, draws the thick arrow and draws and fills the
 * two-column table of one sample. Each helper passes its values to the courseware's drawing
 * routines through the shared globals of Ctx, so a call overwrites what X, Y, CCC1, AA$ or A$
 * held. The table's geometry is kept in X(10..12) and Y(10..21). draw_sample_table must therefore
 * run before fill_entry_cell, fill_value_cell and reveal_sample, and reveal_sample also expects a
 * sample in T(1..22).
 */
#include "lessons/dravik/scene_parts.h"

#include "courseware/core/prompts.h"
#include "courseware/core/text_line.h"
#include "courseware/figures/arrows.h"
#include "courseware/formula/cells.h"
#include "courseware/formula/labels.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

using cw::sng;

void open_scene(cw::Ctx& c, double column, double margin, double top) {
  cw::lesson::clear_page(c);
  c.XI0 = sng(column);
  c.XI1 = sng(margin);
  c.YI1 = sng(top);
}

void write_label(cw::Ctx& c, double x, double y, int colour, std::string_view text) {
  c.X = sng(x);
  c.Y = sng(y);
  c.CCC1 = sng(colour);
  c.AA_s = cw::sj(text);
  cw::draw_label_text(c);
  c.XI2 = c.X;
  c.YI1 = c.Y;
}

// The text is built in A$, and strip_blanks works on it there, so A$ is overwritten.
cw::Text number_text(cw::Ctx& c, double v) {
  c.A_s = cw::num_to_text(static_cast<float>(v));
  cw::strip_blanks(c);
  return c.A_s;
}

void thick_arrow(cw::Ctx& c, int from, int to) {
  // The pen is set back to 5 afterwards, not to whatever width it had before the call.
  c.rt.set_draw_width(20);
  c.ZX0 = c.X_a(from);
  c.ZY0 = c.Y_a(from);
  c.ZX = c.X_a(to);
  c.ZY = c.Y_a(to);
  c.MUKI = -1;
  c.YA = 1;
  c.NAGASA = 16;
  c.CCC2 = 3;
  cw::draw_arrow(c);
  c.rt.set_draw_width(5);
}

namespace {

constexpr double kColumnWidth = 120;
constexpr double kRowHeight = 50;
constexpr int kMeanRow = 11;

// The geometry: column edges X(10..12), row tops Y(10..21), 50 px apart from y 30.
void set_table_geometry(cw::Ctx& c, const SampleTable& table) {
  c.X_a(10) = sng(table.left);
  c.X_a(11) = sng(table.left + kColumnWidth);
  c.X_a(12) = sng(table.left + 2 * kColumnWidth);
  c.Y_a(10) = 30;
  // The row tops run 30, 80, … up to Y(21) = 30 + 50 × 11 = 580, the mean row.
  for (int k = 11; k <= 21; ++k) c.Y_a(k) = sng(c.Y_a(k - 1) + kRowHeight);
}

Cell entry_cell(const cw::Ctx& c, int j) {
  return {c.X_a(10), c.Y_a(10 + j), kColumnWidth, kRowHeight, 3, 13};
}

Cell value_cell(const cw::Ctx& c, const SampleTable& table, int j) {
  return {c.X_a(11), c.Y_a(10 + j), kColumnWidth, kRowHeight, table.value_border, j == 0 ? 11 : 15};
}

}  // namespace

void draw_sample_table(cw::Ctx& c, const SampleTable& table) {
  set_table_geometry(c, table);
  centred_cell(c, entry_cell(c, 0), cw::sj("番号"));
  for (int j = 1; j < kMeanRow; ++j) centred_cell(c, entry_cell(c, j), {});
  centred_cell(c, entry_cell(c, kMeanRow), cw::sj("平均値"));
  centred_cell(c, value_cell(c, table, 0), cw::sj(table.value_heading));
  for (int j = 1; j <= kMeanRow; ++j) centred_cell(c, value_cell(c, table, j), {});
}

void fill_entry_cell(cw::Ctx& c, int j, const cw::Text& text) {
  centred_cell(c, entry_cell(c, j), text);
}

void fill_value_cell(cw::Ctx& c, const SampleTable& table, int j, const cw::Text& text) {
  centred_cell(c, value_cell(c, table, j), text);
}

// The entry numbers and values cost one key each, 20 in all, and the sum costs one more. T$(22)
// keeps the sum's text for the calling scene.
void reveal_sample(cw::Ctx& c, const SampleTable& table, std::string_view unit) {
  for (int j = 1; j <= 10; ++j) {
    fill_entry_cell(c, j, number_text(c, c.T_a(j)));
    cw::wait_any_key(c);
  }
  for (int j = 1; j <= 10; ++j) {
    fill_value_cell(c, table, j, number_text(c, c.T_a(10 + j)));
    cw::wait_any_key(c);
  }
  c.T_s_a(22) = number_text(c, c.T_a(22));
  cw::lesson::write_at(c, c.XI1, c.YI1 + 70, 0, cw::sj("合計 "));
  cw::lesson::write_on(c, 3, c.T_s_a(22) + cw::sj(unit));
  cw::wait_any_key(c);
  fill_value_cell(c, table, kMeanRow, number_text(c, c.T_a(21)));
}

}  // namespace dravik
