// Prompts, key waits, message boxes and screen clearing.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void prompt_menu_number(Ctx& c);
void erase_menu_prompt(Ctx& c);
void prompt_submenu_number(Ctx& c);
void prompt_next_step(Ctx& c);
void wait_any_key(Ctx& c);
void show_message_wait_key(Ctx& c);
void erase_message_box(Ctx& c);
void erase_bottom_bar(Ctx& c);
void clear_work_area(Ctx& c);
void clear_input_strip(Ctx& c);
void flush_keys(Ctx& c);
void numbers_to_strings(Ctx& c);

}  // namespace cw
