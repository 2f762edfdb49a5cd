// The answer frame: the opening every Corlith answer shares. It clears the page, sets the text
// cursor, sets pen width 5 (left set when the answer ends) and draws two header cells: the page
// cell ("P198 解答") and the answer's number cell. The answers then write under or beside them.
#pragma once

#include <string_view>

#include "courseware/core/globals.h"

namespace corlith {

enum class AnswerSet { kFirst, kSecond };

// One answer's row of the frame: the page text, the cursor it starts from and where the cells
// stand.
struct FrameRow {
  std::string_view page_text;  // UTF-8
  double xi0, xi1, yi1;
  double page_dx = 0;         // the page cell stands at (XI0 + page_dx, YI1)
  bool number_below = false;  // the number cell at (XI0, YI1 + 60), else at (XI2 + 10, YI1)
};

// The row of answer k (1 to 9) of a set; any other k is a run-time error.
const FrameRow& frame_row(AnswerSet set, int k);

// Draws the frame of answer k of a set. Afterwards XI0 and XI1 are the row's, XI2 is the number
// cell's right edge and YI1 its top.
void answer_frame(cw::Ctx& c, AnswerSet set, int k);
// The frame without its page clear: the cursor, the pen width and the two cells, as on the first
// page of an answer that goes on to a second page.
void answer_frame_cells(cw::Ctx& c, AnswerSet set, int k);

}  // namespace corlith
