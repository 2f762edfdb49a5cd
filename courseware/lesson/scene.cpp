/*
 * Writes a lesson's screens. Texts go through draw_formula at X, Y; write_at then stores where the
 * text ended in XI2, YI1. Later texts continue from XI2 or start a new line from the margin XI1
 * below YI1. Answer boxes are drawn on the current line. Their corners are kept in T() and F(), so
 * an answer can be drawn over the same box later.
 */
#include "courseware/lesson/scene.h"

#include <array>

#include "courseware/core/prompts.h"
#include "courseware/formula/cells.h"
#include "courseware/formula/formula.h"
#include "courseware/lesson/skeleton.h"
#include "courseware/runtime/error.h"

namespace cw::lesson {
namespace {

// The circled numbers that name answer boxes.
constexpr std::array<std::string_view, 20> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦",
                                                       "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                                                       "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};

// Draws a cell with draw_cell_on_row at (X, Y) = (x, y) and moves the cursor after it.
void cell(Ctx& c, double x, double y, double width, double height, const Text& text,
          double text_colour, double border, double fill) {
  c.X = sng(x);
  c.Y = sng(y);
  c.HABA = sng(width);
  c.TATE = sng(height);
  c.A_s = text;
  c.CCC1 = sng(text_colour);
  c.CCC2 = sng(border);
  c.CCC3 = sng(fill);
  draw_cell_on_row(c);
  // After draw_cell_on_row, X and Y become the cursor, so the next text goes on after the cell.
  c.XI2 = c.X;
  c.YI1 = c.Y;
}

}  // namespace

// Only sets draw_formula's inputs; the text cursor XI2, YI1 is left as it was.
void draw_text(Ctx& c, double x, double y, double colour, const Text& text) {
  c.CCC1 = sng(colour);
  c.X = sng(x);
  c.Y = sng(y);
  c.AA_s = text;
  draw_formula(c);
}

void write_at(Ctx& c, double x, double y, double colour, const Text& text) {
  draw_text(c, x, y, colour, text);
  c.XI2 = c.X;
  c.YI1 = c.Y;
}

// A new line starts at the margin XI1, `step` px below the current line.
void write_line(Ctx& c, double colour, const Text& text, double step) {
  write_at(c, c.XI1, c.YI1 + step, colour, text);
}

void write_on(Ctx& c, double colour, const Text& text) {
  write_at(c, c.XI2, c.YI1, colour, text);
}

void write_lines(Ctx& c, std::span<const Line> lines) {
  for (const Line& l : lines) {
    // same_line continues after the last text on YI1 and ignores `step`; otherwise the text starts
    // at margin plus dx, `step` px lower.
    if (l.same_line)
      write_at(c, c.XI2 + l.dx, c.YI1, l.colour, sj(l.text));
    else
      write_at(c, c.XI1 + l.dx, c.YI1 + l.step, l.colour, sj(l.text));
  }
}

void write_lines(Ctx& c, std::initializer_list<Line> lines) {
  write_lines(c, std::span<const Line>(lines.begin(), lines.size()));
}

void scene(Ctx& c, const Heading& heading, double left) {
  clear_page(c);
  c.XI1 = sng(left);
  // Every scene starts its cursor 30 px from the top, with the heading there.
  c.YI1 = 30;
  write_at(c, c.XI1, c.YI1, heading.colour, sj(heading.text));
}

void reveal_step(Ctx& c) {
  wait_any_key(c);
}

void reveal_step(Ctx& c, std::span<const Line> lines) {
  write_lines(c, lines);
  wait_any_key(c);
}

void reveal_step(Ctx& c, std::initializer_list<Line> lines) {
  reveal_step(c, std::span<const Line>(lines.begin(), lines.size()));
}

void erase_problem_area(Ctx& c, const ProblemArea& area) {
  // Paints the area in the page colour, wiping the last problem before the next is drawn.
  c.rt.fill_box(area.x, area.y, area.x + area.width, area.y + area.height, colour::kPage);
}

void practice_loop(Ctx& c, const ProblemArea& area, const std::function<void(Ctx&)>& problem) {
  // AINP starts at 3 so the first problem is always drawn; the loop ends only when
  // prompt_next_step leaves AINP at 1.
  c.AINP = 3;
  while (c.AINP != 1) {
    erase_problem_area(c, area);
    problem(c);
    prompt_next_step(c);
  }
}

void answer_box(Ctx& c, int k, const AnswerBox& box) {
  // k runs from 1 to 20 and picks kCircled[k - 1] (k = 3 gives the third mark); anything else
  // raises an illegal function call.
  if (k < 1 || k > static_cast<int>(kCircled.size())) raise_error(kIllegalFunctionCall);
  // The box sits 10 px right of the cursor on the current line. T(k), F(k) keep its corner for
  // fill_answer_box.
  double x = c.XI2 + 10;
  double y = c.YI1;
  c.T_a(k) = sng(x);
  c.F_a(k) = sng(y);
  cell(c, x, y, box.width, box.height, sj(kCircled[static_cast<size_t>(k - 1)]), colour::kAnswer, 3,
       13);
}

void fill_answer_box(Ctx& c, int k, const AnswerBox& box, const Text& answer) {
  // Redraws at the kept corner with the same colours; only a box of the same size fully covers the
  // numbered one. XI2, YI1 are not moved.
  c.X = c.T_a(k);
  c.Y = c.F_a(k);
  c.HABA = sng(box.width);
  c.TATE = sng(box.height);
  c.A_s = answer;
  c.CCC1 = colour::kAnswer;
  c.CCC2 = 3;
  c.CCC3 = 13;
  draw_cell_on_row(c);
}

void header_cell(Ctx& c, const HeaderCells& cells) {
  // The reference cell starts at the margin; the number cell follows `gap` px after it, with its
  // border and fill colours reversed.
  cell(c, c.XI1, c.YI1, cells.reference_width, cells.reference_height, sj(cells.reference),
       colour::kBody, 3, 13);
  cell(c, c.XI2 + cells.gap, c.YI1, cells.number_width, cells.number_height, sj(cells.number), 13,
       4, 3);
}

}  // namespace cw::lesson
