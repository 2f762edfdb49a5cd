/*
 * Draws the two header cells each answer opens with, from nine rows per answer set. frame_row
 * picks answer k's row; answer_frame_cells loads its cursor into the context, draws the page cell,
 * then places the number cell from the cursor that cell left in XI2 and YI1; answer_frame clears
 * the page first.
 */
#include "lessons/corlith/answer_frame.h"

#include <array>
#include <string>

#include "courseware/lesson/cell.h"
#include "courseware/lesson/skeleton.h"
#include "courseware/runtime/error.h"

namespace corlith {

using cw::Ctx;
using cw::sj;
using cw::sng;

namespace {

constexpr std::string_view kP198 = "P198 解答";
constexpr std::string_view kP199 = "P199 解答";
constexpr std::string_view kP200 = "P200 解答";
constexpr std::string_view kP201 = "P201 解答";

// Rows of answers 1 to 9, by set.
constexpr std::array<FrameRow, 9> kFirstSet = {{
    {kP198, 40, 94, 30, 0, true},
    {kP198, 30, 84, 20},
    {kP198, 40, 121, 30},
    {kP198, 40, 121, 30},
    {kP199, 40, 121, 30},
    {kP199, 40, 121, 30},
    {kP199, 40, 94, 30},
    {kP199, 40, 94, 30},
    {kP199, 30, 30, 30},
}};

constexpr std::array<FrameRow, 9> kSecondSet = {{
    {kP200, 30, 30, 20},
    {kP200, 40, 40, 30, 360},
    {kP200, 40, 40, 30},
    {kP200, 40, 40, 30},
    {kP200, 40, 40, 30},
    {kP201, 40, 40, 30},
    {kP201, 40, 40, 30},
    {kP201, 40, 40, 30},
    {kP201, 40, 40, 30},
}};

// Sizes and colour numbers of a header cell; centred_cell takes them in the order border, fill,
// text, not this struct's order.
struct CellLook {
  double width, height;
  int text, border, fill;
};
constexpr CellLook kFirstPageCell{256, 48, 5, 0, 13};
constexpr CellLook kSecondPageCell{256, 48, 0, 3, 13};
constexpr CellLook kNumberCell{44, 48, 13, 4, 3};

// A cell drawn by draw_cell_centered with its top-left at (x, y); the cursor follows it.
void cell(Ctx& c, double x, double y, const CellLook& look, const cw::Text& text) {
  // No offset is left over from another routine.
  c.AAAX = 0;
  c.AAAY = 0;
  cw::lesson::centred_cell(c, {x, y, look.width, look.height, look.border, look.fill, look.text},
                           text);
  c.XI2 = c.X;
  c.YI1 = c.Y;
}

}  // namespace

const FrameRow& frame_row(AnswerSet set, int k) {
  // Checked before indexing: k = 0 or 10 raises the error instead of reading outside the nine
  // rows.
  if (k < 1 || k > 9) cw::raise_error(cw::kIllegalFunctionCall);
  const auto& rows = set == AnswerSet::kFirst ? kFirstSet : kSecondSet;
  return rows[static_cast<size_t>(k - 1)];
}

void answer_frame(Ctx& c, AnswerSet set, int k) {
  cw::lesson::clear_page(c);
  answer_frame_cells(c, set, k);
}

void answer_frame_cells(Ctx& c, AnswerSet set, int k) {
  const FrameRow& row = frame_row(set, k);
  c.XI0 = sng(row.xi0);
  c.XI1 = sng(row.xi1);
  c.YI1 = sng(row.yi1);
  c.rt.set_draw_width(5);
  cell(c, c.XI0 + row.page_dx, c.YI1, set == AnswerSet::kFirst ? kFirstPageCell : kSecondPageCell,
       sj(row.page_text));
  // Only answer 1 of the first set has number_below: its number cell goes to (40, YI1 + 60); the
  // others sit 10 px right of the page cell, on the top YI1 that cell left.
  const double number_x = row.number_below ? c.XI0 : c.XI2 + 10;
  const double number_y = row.number_below ? c.YI1 + 60 : c.YI1;
  cell(c, number_x, number_y, kNumberCell, std::to_string(k));
}

}  // namespace corlith
