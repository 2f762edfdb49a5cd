// Ardwyn: the theorem of right triangles. The lesson's menus, items and scenes.
#pragma once

#include "courseware/core/globals.h"
#include "courseware/lesson/skeleton.h"

namespace ardwyn {

inline constexpr const char* kTitle = "Ardwyn";

// --- main menu (main_menu.cpp)

// The main menu's data: five items, the last one ends the program.
const cw::lesson::MainMenu& main_menu_data();
// The main menu; it never returns (the program ends in it).
void ardwyn_main_menu(cw::Ctx& c);

// --- item 1, the introduction (intro.cpp)

// The item's entry: goal screen, key wait, the first picture, then its menu.
void intro_item(cw::Ctx& c);
// The goal screen, on a page it clears itself.
void show_intro_goal(cw::Ctx& c);
// The item menu "①操作　②終了"; returns on its last choice.
void intro_submenu(cw::Ctx& c);
// The frame, the start shape and the first picture.
void show_intro_figure(cw::Ctx& c);
// The page with the triangle ABC, the squares R, P, Q on its sides, the letters and the
// question, from points 0 to 3 (H, A, B, C) and X(11) in px.
void draw_squares_figure(cw::Ctx& c);
// The statement of the theorem beside the figure, at (X(14) - 216, Y(14)).
void show_intro_conclusion(cw::Ctx& c);

// Choice 1: the learner moves C with the left and right arrows and A with the up and down arrows;
// every move redraws the page with the angle at C, the areas and the side lengths. Enter writes
// the conclusion and returns to the item menu.
void reshape_triangle_scene(cw::Ctx& c);
// The page for the current shape: the figure, the angle at C (and its right-angle mark at 90
// degrees), the areas P, Q, R, P+Q and the sides a, b, c.
void redraw_reshaped_triangle(cw::Ctx& c);
// Reads keys until an arrow key (the vertex moved and clamped: true) or Enter (the conclusion
// written: false); other keys show the prompt again.
bool reshape_key_loop(cw::Ctx& c);

// --- item 2, the theorem (theorem.cpp, theorem_proofs.cpp, theorem_practice.cpp)

// The item's entry: the goal screen, then its menu at once (no key wait).
void theorem_item(cw::Ctx& c);
// The goal screen on the page the main menu cleared: "<めあて>" and the item's two goals.
void show_theorem_goal(cw::Ctx& c);
// The item menu " ①証明　②別証　③説明　④練習　⑤問１　⑥問２　⑦終了"; returns on its last choice.
void theorem_submenu(cw::Ctx& c);
// Its data: the line and the six scenes.
const cw::lesson::ItemMenu& theorem_menu();

// Choice 1: the proof by the square of side a+b around the square on the hypotenuse; five steps,
// then four answer boxes filled one per key (8 key waits).
void first_proof_scene(cw::Ctx& c);
// Choice 2: the proof by the inner square of side a-b in the square on the hypotenuse; the
// figure, its side labels, the proof with four boxes filled one per key (6 key waits).
void second_proof_scene(cw::Ctx& c);
// Choice 3: the statement in words over the statement triangle, then in symbols, then with the
// vertex letters (2 key waits).
void theorem_statement_scene(cw::Ctx& c);
// Choice 4: random practice, problem types (1) to (4), each until the learner enters 1 at the
// next-step prompt, then the closing line. Three key waits and one prompt per turn.
void theorem_practice_scene(cw::Ctx& c);
// Choices 5 and 6: the worked answers to the textbook's questions 1 and 2 (4 and 5 key waits).
void textbook_question1_scene(cw::Ctx& c);
void textbook_question2_scene(cw::Ctx& c);

// One turn of each practice type, without the erase of its half and the next-step prompt.
void practice_hypotenuse_whole(cw::Ctx& c);  // (1)
void practice_hypotenuse_root(cw::Ctx& c);   // (2)
void practice_leg_whole(cw::Ctx& c);         // (3)
void practice_leg_root(cw::Ctx& c);          // (4)
// The no-repeat pick of types (1) and (3): P1 = a whole number 1 to 5 from the random source,
// never the pick FMAESU kept last (a repeat p becomes 1, or 2 when p is 1); FMAESU = P1.
void pick_no_repeat(cw::Ctx& c);
// The root of types (2) and (4): F(6) = F(7)^2 * F(8) simplified, then numbers_to_strings, F$(7)
// emptied for a coefficient 1 and F$(8) emptied for a whole root, else "!" + its digits.
void simplify_practice_root(cw::Ctx& c);
// Their answer from F(6), F(8) and F$(): "!F6ﾝ" when nothing came out of the root, otherwise
// "!F6ﾝ=" + F$(7) + F$(8) + "ﾝ" (for a square "!25ﾝ=5ﾝ", whose last mark draws nothing).
cw::Text practice_root_answer(const cw::Ctx& c);

}  // namespace ardwyn

// --- item 3, the converse (converse*.cpp)

namespace ardwyn {

// The item's entry: the goal screen, then its menu; returns on the menu's last choice.
void converse_item(cw::Ctx& c);
// The goal screen, on the page the main menu has just cleared; no key wait.
void show_converse_goal(cw::Ctx& c);
// The item menu " ①導入課題　…　⑦終了"; returns on its last choice.
void converse_submenu(cw::Ctx& c);
const cw::lesson::ItemMenu& converse_menu_data();

// One problem of the converse's random triangles: ABC has the legs a = BC and b = CA and
// AB^2 = a^2 + b^2 + tilt; the tilt also turns CA away from the vertical by that many degrees.
struct ConverseTriangle {
  int pick = 0;        // the raw pick, 1 to 9
  int tilt = 0;        // 0, 1, 2, -1 or -2
  bool right = false;  // tilt 0: a right triangle, congruent to DEF
  int a = 0;           // BC, 3 to 16
  int b = 0;           // CA, 2 to 6
  float kept = 0;      // FMAESU after the problem: always the raw pick
};
// Draws one problem from the random source (three numbers: the pick, then a scale, then b). A
// pick equal to the last kept one (`kept`) is raised by one before it chooses the tilt.
ConverseTriangle pick_converse_triangle(cw::Random& random, float kept);
// The length of a side whose square is n, as markup: "!nﾝ" without a square factor, "c!mﾝ"
// with one, and "cﾝ" (shown as the whole number c) for a perfect square; c and m are n's
// coefficient and remaining radicand.
cw::Text root_label(double n, double coefficient, double radicand);
// Runs the generator on the program's FMAESU and leaves the problem in the globals: T(1) the
// tilt, T(2) 1 for a right triangle, F(1) a, F(2) b, F(4) a^2, F(5) b^2, F(6) AB^2, F(16) DE^2
// = a^2 + b^2, F(7), F(8) and F(17), F(18) their coefficients and radicands, F$() their texts,
// F$(3) AB and F$(13) DE as markup.
void generate_converse_triangle(cw::Ctx& c);
// Triangle ABC of the problem in the globals, C at grid (9, 1) of the frame with origin
// (ox, oy): sides in 0, letters in 3, the three sides' dotted arcs (dots 3) with their lengths.
// Pen width 5.
void draw_converse_abc(cw::Ctx& c, double ox, double oy);

// Choice 1: is ABC congruent to the right triangle DEF? Random pairs until the learner enters 1,
// then the length of DE. A key wait and a next-step prompt per pair, two key waits after.
void congruence_task_scene(cw::Ctx& c);
// Choice 2: the statement of the converse beside its triangle; no key wait.
void converse_statement_scene(cw::Ctx& c);
// Choice 3: the proof of the converse with five answer boxes filled one per key (7 key waits).
void converse_proof_scene(cw::Ctx& c);
// Choice 4: is ABC a right triangle? Random triangles with the check, until the learner enters 1:
// five key waits and a next-step prompt per triangle.
void converse_right_triangle_practice(cw::Ctx& c);
// Choice 5: the worked answers of the textbook's question 4, one page, no key wait.
void converse_q4_answers(cw::Ctx& c);
// Choice 6: the construction of a square equal to the sum of two squares (8 key waits).
void square_sum_construction(cw::Ctx& c);

}  // namespace ardwyn

// --- item 4, the practice problems of page 187 (exercises.cpp)

namespace ardwyn {

// The item's entry: no goal screen, straight into its menu; returns on the menu's last choice.
void exercises_item(cw::Ctx& c);
// The item menu "P187(練習問題)の解答　①～③解答　　　 ④終了"; returns on its last choice.
void exercises_submenu(cw::Ctx& c);

// Choice 1: the header cells, then the five triangles (ｱ) to (ｵ), each label followed by a key
// wait and then its working with the result in colour 5 (5 key waits).
void exercise1_answers(cw::Ctx& c);
// Choice 2: the rectangle ABCD with BC = 14 cm and CD = 7 cm, its diagonal BD = x and the working
// down to x = 7√5 cm (4 key waits).
void exercise2_answer(cw::Ctx& c);
// Choice 3: the right triangles (ア) and (イ) one above the other, then the two workings,
// c = 10 cm and b = 2√7 cm (5 key waits).
void exercise3_answers(cw::Ctx& c);

}  // namespace ardwyn
