/*
 * Shows the number prompts, key waits and message boxes of the bottom band, and erases screen
 * areas by filling them in the page colour. Number prompts draw their label, then read through
 * input_number and parse_number_entry, leaving the value in AINP. wait_any_key and
 * erase_bottom_bar go through c.routines, so a program's replacement runs in their place. The
 * message and key-wait boxes save CCC1 and the pen width in CCC0 and DR and set them back when
 * erased.
 */
#include "courseware/core/prompts.h"

#include "courseware/core/number_entry.h"
#include "courseware/core/text_line.h"

namespace cw {
namespace {

constexpr int kPage = 15;  // erasing is drawing in the page colour

void wait_for_key(Ctx& c) {
  // Repeats until inkey gives a non-empty text, so the key is left in I_s.
  do {
    c.I_s = c.rt.inkey();
  } while (c.I_s.empty());
}

void read_number(Ctx& c) {
  input_number(c);
  parse_number_entry(c);
}

}  // namespace

void prompt_menu_number(Ctx& c) {
  c.CCC1 = 0;
  c.X = sng(c.KAIX - 240);
  c.Y = c.KAIY;
  c.AA_s = sj("番号を入力して下さい。");
  draw_text_line(c);
  read_number(c);
}

void erase_menu_prompt(Ctx& c) {
  // The label starts 240 left of the field; a box 1056 wide and 50 high covers both the label and
  // the field.
  c.rt.fill_box(c.KAIX - 240, c.KAIY - 8, c.KAIX - 240 + 1056, c.KAIY - 8 + 50, kPage);
}

void prompt_submenu_number(Ctx& c) {
  c.CCC1 = 0;
  c.X = 16;
  c.Y = 666;
  draw_text_line(c);
  read_number(c);
}

void prompt_next_step(Ctx& c) {
  c.DR = static_cast<float>(c.rt.draw_width());
  c.rt.set_draw_width(2);
  c.rt.fill_box(96, 639, 400, 675, 13, 12);
  c.CCC1 = 9;
  c.X = 128;
  c.Y = 648;
  c.AA_s = sj("次のステップは１を入力。");
  draw_text_line(c);
  read_number(c);
  c.rt.fill_box(c.KAIX - 48, c.KAIY - 9, c.KAIX - 48 + 160, c.KAIY - 9 + 27, kPage);
  c.rt.fill_box(96, 639, 400, 675, kPage);
  c.rt.set_draw_width(c.DR);
}

void wait_any_key(Ctx& c) {
  c.routines.wait_any_key(c);
}

void shared::wait_any_key(Ctx& c) {
  c.CCC0 = c.CCC1;
  c.DR = static_cast<float>(c.rt.draw_width());
  c.rt.set_draw_width(3);
  c.rt.fill_box(96, 657, 400, 693, 13, 4);
  c.CCC1 = 9;
  c.X = 128;
  c.Y = 666;
  c.AA_s = sj("何かキーを押して下さい。");
  draw_text_line(c);
  wait_for_key(c);
  c.rt.fill_box(0, 657, 400, 693, kPage);
  c.CCC1 = c.CCC0;
  c.rt.set_draw_width(c.DR);
}

void show_message_wait_key(Ctx& c) {
  c.CCC0 = c.CCC1;
  c.DR = static_cast<float>(c.rt.draw_width());
  c.rt.set_draw_width(3);
  c.rt.fill_box(16, 657, 16 + 480, 657 + 36, 13, 4);
  c.CCC1 = 9;
  c.X = 48;
  c.Y = 666;
  draw_text_line(c);
  wait_for_key(c);
  erase_message_box(c);
}

// Sets CCC1 and the pen width from whatever CCC0 and DR last held, so it belongs after
// show_message_wait_key, which saves them.
void erase_message_box(Ctx& c) {
  c.rt.fill_box(0, 657, 992, 720, kPage);
  c.CCC1 = c.CCC0;
  c.rt.set_draw_width(c.DR);
}

void erase_bottom_bar(Ctx& c) {
  c.routines.erase_bottom_bar(c);
}

void shared::erase_bottom_bar(Ctx& c) {
  c.rt.fill_box(0, 657, 992, 720, kPage);
}

void clear_work_area(Ctx& c) {
  c.rt.fill_box(0, 54, 1440, 900, kPage);
}

void clear_input_strip(Ctx& c) {
  c.X = sng(c.KAIX + 80);
  c.Y = sng(c.KAIY - 72);
  c.rt.fill_box(c.X, c.Y, c.X + 1440, c.Y + 90, kPage);
}

void flush_keys(Ctx& c) {
  // Loops until inkey gives an empty text, so I_s ends empty.
  do {
    c.I_s = c.rt.inkey();
  } while (!c.I_s.empty());
}

void numbers_to_strings(Ctx& c) {
  c.I = 1;
  do {
    c.A_s = num_to_text(c.T_a(c.I));
    strip_blanks(c);
    c.T_s_a(c.I) = c.A_s;
    c.I += 1;
  } while (c.I <= 80);
  c.I = 1;
  do {
    c.A_s = num_to_text(c.F_a(c.I));
    strip_blanks(c);
    c.F_s_a(c.I) = c.A_s;
    c.I += 1;
  } while (c.I <= 40);
}

}  // namespace cw
