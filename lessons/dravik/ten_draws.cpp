#include "lessons/dravik/ten_draws.h"

#include "courseware/core/prompts.h"
#include "courseware/formula/cells.h"
#include "courseware/lesson/scene.h"
#include "lessons/dravik/steps.h"

namespace dravik {

using cw::Ctx;

namespace {

// The table's geometry in the figure-point arrays: column edges X(10..12), row tops Y(10..21).
constexpr int kNumbers = 10;   // X(10): the "番号" column
constexpr int kValues = 11;    // X(11): the values' column
constexpr int kHeadRow = 10;   // Y(10): the headings
constexpr int kMeanRow = 21;   // Y(21): "平均値"

void set_table_geometry(Ctx& c) {
  c.X_a(10) = 720;
  c.X_a(11) = cw::sng(c.X_a(10) + 120.0);
  c.X_a(12) = cw::sng(c.X_a(11) + 120.0);
  c.Y_a(10) = 30;
  for (int k = 11; k <= 21; ++k) c.Y_a(k) = cw::sng(c.Y_a(k - 1) + 50.0);
}

// One cell of the table, drawn again with its text when it is filled.
void table_cell(Ctx& c, int column, int row, int border, int fill, const cw::Text& s) {
  c.X = c.X_a(column);
  c.Y = c.Y_a(row);
  c.HABA = 120;
  c.TATE = 50;
  c.A_s = s;
  c.CCC1 = 0;
  c.CCC2 = cw::sng(border);
  c.CCC3 = cw::sng(fill);
  cw::draw_cell_centered(c);
}
void number_cell(Ctx& c, int row, const cw::Text& s) {
  table_cell(c, kNumbers, row, 3, 13, s);
}
void value_cell(Ctx& c, int row, const cw::Text& s) {
  table_cell(c, kValues, row, 0, 15, s);
}

}  // namespace

void show_ten_draws(Ctx& c, const TenDraws& draws) {
  draws.sampler(c);
  cw::lesson::write_line(c, 0, cw::sj("パソコンで無作為に抽出します。"), 70);

  set_table_geometry(c);
  number_cell(c, kHeadRow, cw::sj("番号"));
  for (int k = 1; k <= 10; ++k) number_cell(c, k + 10, {});
  number_cell(c, kMeanRow, cw::sj("平均値"));
  table_cell(c, kValues, kHeadRow, 0, 11, cw::sj(draws.values));
  for (int k = 1; k <= 10; ++k) value_cell(c, k + 10, {});
  value_cell(c, kMeanRow, {});
  cw::wait_any_key(c);

  for (int k = 1; k <= 10; ++k) {
    number_cell(c, k + 10, number_text(c, c.T_a(k)));
    cw::wait_any_key(c);
  }
  for (int k = 1; k <= 10; ++k) {
    value_cell(c, k + 10, number_text(c, c.T_a(10 + k)));
    cw::wait_any_key(c);
  }

  c.T_s_a(22) = number_text(c, c.T_a(22));
  cw::lesson::write_line(c, 0, cw::sj("合計 "), 70);
  cw::lesson::write_on(c, 3, c.T_s_a(22) + cw::sj(draws.unit));
  cw::wait_any_key(c);

  value_cell(c, kMeanRow, number_text(c, c.T_a(21)));
}

}  // namespace dravik
