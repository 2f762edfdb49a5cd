// Belvane's instances of the square-pyramid scene: example 5 and exercise 11 of the solids item,
// and practice problem 3 of the textbook practice item.
#include "lessons/belvane/pyramid.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using Kind = PyramidOpening::Kind;

void square_pyramid_example(cw::Ctx& c) {
  // Built once, on the first call, and reused after; its views refer to string literals. With
  // apex_height 10 the apex O lands at y 440 - 35·10 = 90 px, the frame's top edge. Both volume
  // texts and the closing line are set, so the scene runs past the height through the volume to
  // its closing line.
  static const PyramidRow row{
      .opening = {.kind = Kind::kHeading, .heading = "例題5 正四角錐OABCDの高さと体積は？"},
      .apex_height = 10,
      .base_edge = "6",
      .lateral_edge = "9",
      .first_gap = 50,
      .lead_in = "(高さ)",
      .ac_text = {{0, "6!2ﾝcm,AH=", 0, true}},
      .ah_working = "6!2ﾝ/2=",
      .ah_value = "3!2ﾝ(cm)",
      .ah_label = "3!2ﾝ㎝",
      .pythagoras = "9^2=OH^2+",
      .ah_squared = "(3!2ﾝ)^2",
      .oh_squared_line = "OH^2=9^2-(3!2ﾝ)^2=81-18=63",
      .oh_root = "OH=!63ﾝ=",
      .oh_value = "3!7ﾝ(cm)",
      .volume_working = "ﾀ1/3ﾀ*6*6*3!7ﾝ=",
      .volume_value = "36!7ﾝ(cm^3)",
      .closing = "教科書P196 問10　をやろう。",
  };
  square_pyramid_scene(c, row);
}

void square_pyramid_exercise(cw::Ctx& c) {
  // pen_before_heading sets pen width 5 before the heading is written. No closing line is given,
  // so the scene returns after the volume's value; apex_height 7 puts O at y 440 - 35·7 = 195 px.
  static const PyramidRow row{
      .opening = {.kind = Kind::kHeading, .heading = "問11 解答", .pen_before_heading = true},
      .apex_height = 7,
      .base_edge = "8",
      .lateral_edge = "9",
      .first_gap = 50,
      .lead_in = "(高さ)",
      .ac_text = {{0, "8!2ﾝcm,AH=", 0, true}},
      .ah_working = "8!2ﾝ/2=",
      .ah_value = "4!2ﾝ(cm)",
      .ah_label = "4!2ﾝ㎝",
      .pythagoras = "9^2=OH^2+",
      .ah_squared = "(4!2ﾝ)^2",
      .oh_squared_line = "OH^2=9^2-(4!2ﾝ)^2=81-32=49",
      .oh_root = "OH=!49ﾝ=",
      .oh_value = "7(cm)",
      .volume_working = "ﾀ1/3ﾀ*8*8*7=",
      .volume_value = "ﾀ448/3ﾀ(cm^3)",
  };
  square_pyramid_scene(c, row);
}

void square_pyramid_practice(cw::Ctx& c) {
  // The lambda captures nothing; after the scene clears the page it draws the header cells for
  // problem 3, and the scene then sets pen width 5 and waits for a key. The volume texts stay
  // empty, so the scene ends at OH's value. first_gap is 60 here, not 50.
  static const PyramidRow row{
      .opening = {.kind = Kind::kHeaderCells,
                  .draw = [](cw::Ctx& ctx) { textbook_practice_cells(ctx, "3"); }},
      .apex_height = 6,
      .base_edge = "20",
      .lateral_edge = "20",
      .first_gap = 60,
      .lead_in = "",
      .ac_text = {{0, "20!2ﾝcm,", 0, true}, {0, "AH="}},
      .ah_working = "20!2ﾝ/2=",
      .ah_value = "10!2ﾝ(cm)",
      .ah_label = "10!2ﾝ㎝",
      .pythagoras = "20^2=OH^2+",
      .ah_squared = "(10!2ﾝ)^2",
      .oh_squared_line = "OH^2=20^2-(10!2ﾝ)^2=400-200=200",
      .oh_root = "OH=!200ﾝ=",
      .oh_value = "10!2ﾝ(cm)",
  };
  square_pyramid_scene(c, row);
}

}  // namespace belvane
