// The computer's draw of ten entries shown in a table: the scenes that let the program draw ten
// of a stored population fill a two-column table one cell per key (the entry numbers, then their
// values), write the sum under their opening sentence and put the mean in the table's last row.
#pragma once

#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace dravik {

struct TenDraws {
  cw::lesson::Element sampler;  // leaves T(1..10), T(11..20), the mean T(21), the sum T(22)
  std::string_view values;      // the right column's heading: "重さ", "記録"
  std::string_view unit;        // behind the sum: "g", "m"
};

// Runs the sampler, then writes "パソコンで無作為に抽出します。" 70 px below the current line
// at XI1 and draws the empty table (columns from X(10) = 720, X(11) = 840, X(12) = 960; rows
// from Y(10) = 30 to Y(21) = 580, 50 px apart; every cell 120 x 50 by draw_cell_centered, text
// colour 0; "番号" column border 3, fill 13; the values' column header border 0, fill 11, its
// cells border 0, fill 15; "平均値" on the last row). One key each for the empty table, the ten
// entry numbers and the ten values; then "合計 " 70 px below the sentence with the sum and the
// unit in colour 3 behind it, a key; then the mean beside "平均値". 22 key waits.
void show_ten_draws(cw::Ctx& c, const TenDraws& draws);

}  // namespace dravik
