// The elements every lesson's scenes are built from: the scene's opening and its text cursor,
// reveal steps, practice loops, answer boxes and header cells.
//
// The text cursor is the lesson side's: XI1 the left margin, YI1 the y of the current line, XI2
// where the last text ended (XI0 a column edge some scenes keep). After every text or cell the
// cursor follows it: XI2 = X, YI1 = Y.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "courseware/core/globals.h"

namespace cw::lesson {

// Palette indexes of lesson texts and boxes.
namespace colour {
inline constexpr int kBody = 0;      // body text and problem statements ("問　…")
inline constexpr int kHeading = 3;   // headings of proofs and statements, intermediate results
inline constexpr int kAnswer = 5;    // answers and figure letters
inline constexpr int kTextbook = 7;  // references to the textbook ("教科書P…")
inline constexpr int kPage = 15;     // the page; every erase
}  // namespace colour

// --- texts

// Draws a markup text (code page 932) with draw_formula at (x, y) in `colour`; X is left at the
// text's end. The text cursor is not touched (figure labels).
void draw_text(Ctx& c, double x, double y, double colour, const Text& text);
// Draws a markup text at (x, y) and moves the text cursor after it.
void write_at(Ctx& c, double x, double y, double colour, const Text& text);
// A new line: at (XI1, YI1 + step).
void write_line(Ctx& c, double colour, const Text& text, double step = 60);
// The current line goes on: at (XI2, YI1).
void write_on(Ctx& c, double colour, const Text& text);

// One text of a step given as data (UTF-8 markup): a new line `step` below the current one at
// XI1, or, with same_line, on the current line after the last text; `dx` px right of that anchor.
struct Line {
  int colour;
  std::string_view text;
  double step = 60;
  bool same_line = false;
  double dx = 0;
};
void write_lines(Ctx& c, std::span<const Line> lines);
void write_lines(Ctx& c, std::initializer_list<Line> lines);

// --- scene

// A scene's heading: a problem statement in colour 0, the heading of a proof or statement in 3,
// a reference to the textbook in 7.
struct Heading {
  std::string_view text;
  int colour = colour::kHeading;
};

// The opening of a scene entered from its item menu: the page is cleared, the text cursor set to
// (left, 30) and the heading written there. (A scene that works on the picture already on the
// screen does not call it.) The scene ends by returning, right after its last piece.
void scene(Ctx& c, const Heading& heading, double left = 72);

// --- reveal steps

// The key wait that ends a piece of a scene: what the piece drew stays.
void reveal_step(Ctx& c);
// A piece of text lines, then the key wait.
void reveal_step(Ctx& c, std::span<const Line> lines);
void reveal_step(Ctx& c, std::initializer_list<Line> lines);

// --- practice loops

// The part of the page a practice problem uses, erased before each problem: a box from (x, y)
// of width x height. Most loops use one of the named areas; a few use their own box (a narrower
// left part, or the whole page when each problem writes its heading again).
struct ProblemArea {
  double x, y, width, height;

  static const ProblemArea kLeftHalf;      // from (0, 80), 700 x 1800
  static const ProblemArea kRightHalf;     // from (650, 80), 700 x 1800
  static const ProblemArea kUnderHeading;  // from (0, 80), 2250 x 1800
  static const ProblemArea kWholePage;     // from (0, 0), 1760 x 1800
};
inline constexpr ProblemArea ProblemArea::kLeftHalf{0, 80, 700, 1800};
inline constexpr ProblemArea ProblemArea::kRightHalf{650, 80, 700, 1800};
inline constexpr ProblemArea ProblemArea::kUnderHeading{0, 80, 2250, 1800};
inline constexpr ProblemArea ProblemArea::kWholePage{0, 0, 1760, 1800};

// Problems with new random numbers until the learner enters 1 at "次のステップは１を入力。":
// AINP = 3 first; then, while AINP is not 1, the area is erased, `problem` draws a problem with
// its worked solution, and prompt_next_step reads AINP.
void practice_loop(Ctx& c, const ProblemArea& area, const std::function<void(Ctx&)>& problem);
void erase_problem_area(Ctx& c, const ProblemArea& area);

// --- answer boxes

struct AnswerBox {
  double width;        // chosen for the answer, 72 to 396 px
  double height = 50;  // 80 for a fraction
};

// Box k (1, 2, ...) of a proof, right after the last text: at (XI2 + 10, YI1), holding its
// circled number, border 3, fill 13, text 5. Its place is kept in T(k) and F(k); the cursor moves
// to the box's right edge.
void answer_box(Ctx& c, int k, const AnswerBox& box);
// Box k drawn again at its kept place, now holding its answer (markup, code page 932).
void fill_answer_box(Ctx& c, int k, const AnswerBox& box, const Text& answer);

// --- header cells

// The opening of an answer to a textbook exercise: the page-reference cell at (XI1, YI1)
// (border 3, fill 13, text 0), then, `gap` px right of it, the number cell (border 4, fill 3,
// text 13). The cursor follows each cell.
struct HeaderCells {
  std::string_view reference;  // "P187(練習問題)"
  std::string_view number;     // "1"
  double reference_width = 320;
  double reference_height = 48;
  double number_width = 40;
  double number_height = 50;
  double gap = 44;
};
void header_cell(Ctx& c, const HeaderCells& cells);

}  // namespace cw::lesson
