// Ardwyn's items and scenes as a walk through its menus meets them: the keys each reads and its
// key waits.
#pragma once

#include "courseware/core/start.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/support/program_run.h"
#include "tests/support/program_walk.h"

namespace cw::ardwyn_walk {

// The introduction's goal screen waits for a key before its menu.
inline constexpr test::WalkItem kItems[] = {
    {"the introduction", "1", "x", 1, "2"},
    {"the theorem", "2", "", 0, "7"},
    {"the converse", "3", "", 0, "7"},
    {"the practice problems of page 187", "4", "", 0, "4"},
};

// A key per key wait, "1{enter}" at a practice's next-step prompt, the arrows and Enter of the
// reshaping scene.
inline constexpr test::WalkScene kScenes[] = {
    // The reshaping reads its own keys: its prompt is not a key wait. Each arrow draws the page
    // again.
    {"reshape_triangle_scene", 0, "1", "x{left}{left}{up}{enter}", 0, 0, 4},
    {"first_proof_scene", 1, "1", "xxxxxxxx", 8},
    {"second_proof_scene", 1, "2", "xxxxxx", 6},
    {"theorem_statement_scene", 1, "3", "xx", 2},
    // One turn of each of the four types: three key waits and the next-step prompt.
    {"theorem_practice_scene", 1, "4", "xxx1{enter}xxx1{enter}xxx1{enter}xxx1{enter}", 12, 4},
    {"textbook_question1_scene", 1, "5", "xxxx", 4},
    {"textbook_question2_scene", 1, "6", "xxxxx", 5},
    // One pair: a key wait before the answer, the prompt, then two waits in the explanation.
    {"congruence_task_scene", 2, "1", "x1{enter}xx", 3, 1},
    {"converse_statement_scene", 2, "2", "", 0},
    {"converse_proof_scene", 2, "3", "xxxxxxx", 7},
    {"converse_right_triangle_practice", 2, "4", "xxxxx1{enter}", 5, 1},
    {"converse_q4_answers", 2, "5", "", 0},
    {"square_sum_construction", 2, "6", "xxxxxxxx", 8},
    {"exercise1_answers", 3, "1", "xxxxx", 5},
    {"exercise2_answer", 3, "2", "xxxx", 4},
    {"exercise3_answers", 3, "3", "xxxxx", 5},
};

inline void run(Ctx& c) {
  run_program(c, sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
}

// Item 5 of the main menu ends the program.
inline constexpr test::WalkTable kTable = {
    "Ardwyn", kItems, kScenes, "5", "", run, test::count_key_waits, test::count_next_step_prompts};

}  // namespace cw::ardwyn_walk
