// A worked solution written down a text column as data: each text names where it starts (after
// the text before, at the margin XI1, at the column edge XI0 or at a fixed x), how far below the
// current line it stands, its colour, and whether a key wait follows it. A text may first start a
// new column (a second column of the page, right of the first), from the column's top.
//
// The text cursor moves after every text (XI2 = X, YI1 = Y), as with the texts of scene.h, so a
// table reads like the screen it draws, line by line.
#pragma once

#include <span>
#include <string_view>

#include "courseware/core/globals.h"

namespace cw::lesson {

// Where a text of the column starts; `dx` moves it right of that anchor.
enum class At {
  kOn,      // (XI2 + dx, YI1): the current line goes on after the last text
  kMargin,  // (XI1 + dx, YI1 + down)
  kColumn,  // (XI0 + dx, YI1 + down)
  kX,       // (dx, YI1 + down): a fixed x on the page
};

// A new column, started before a text: the cursor goes to its top (XI1 = margin, YI1 = top) and,
// for a column with an edge of its own, XI0 = edge. A margin of 0 starts none.
struct NewColumn {
  double margin = 0;
  double edge = 0;  // 0: XI0 is left as it is
  double top = 30;
};

// One text of the column (UTF-8 markup).
struct ColumnText {
  At at;
  double down;  // px below the current line (0 for kOn)
  int colour;
  std::string_view text;
  bool wait = false;  // a key wait after it
  double dx = 0;
  NewColumn column = {};  // a new column started before the text
};

// Writes the texts in order, each in its new column where it starts one, each with its key wait
// where it asks for one.
void write_column(Ctx& c, std::span<const ColumnText> texts);

}  // namespace cw::lesson
