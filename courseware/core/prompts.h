// Prompts, key waits, message boxes and screen clearing.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// "番号を入力して下さい。" left of the number field, then a number into AINP / AINP_s.
void prompt_menu_number(Ctx& c);
void erase_menu_prompt(Ctx& c);
// The item-menu line AA_s at (16, 666), then a number into AINP / AINP_s.
void prompt_submenu_number(Ctx& c);
// The next-step box of a practice loop, a number into AINP / AINP_s; erases its box and field.
void prompt_next_step(Ctx& c);
// The key-wait box; the key in I_s. Keeps CCC1 and the pen width (saved in CCC0 and DR).
void wait_any_key(Ctx& c);
// The message AA_s in a box, waits for a key (I_s), then erase_message_box.
void show_message_wait_key(Ctx& c);
// Erases the bottom band and sets CCC1 and the pen width back from CCC0 and DR.
void erase_message_box(Ctx& c);
void erase_bottom_bar(Ctx& c);
// Everything below the title strip.
void clear_work_area(Ctx& c);
void clear_input_strip(Ctx& c);
// Reads keys until none is pending.
void flush_keys(Ctx& c);
// T_s_a(1..80) and F_s_a(1..40): the texts of T_a and F_a without blanks.
void numbers_to_strings(Ctx& c);

}  // namespace cw
