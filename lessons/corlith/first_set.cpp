// Corlith's first answer set (textbook pages 198 and 199). Six answers are text only, written down
// the column as tables; answers 4, 6 and 9 run Belvane's scenes (the equilateral triangle, the
// chord, the square pyramid) with Corlith's rows and its answer frame as their opening.
#include <span>

#include "courseware/lesson/column_text.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/chord.h"
#include "lessons/belvane/equilateral.h"
#include "lessons/belvane/pyramid.h"
#include "lessons/corlith/answer_frame.h"
#include "lessons/corlith/corlith.h"

namespace corlith {

using cw::Ctx;
using cw::lesson::At;
using cw::lesson::ColumnText;

namespace {

constexpr bool kWait = true;

// A text-only answer: the frame, a key wait after it where the answer asks for one, then its
// texts; the answer ends on its last text, without a key wait.
void text_answer(Ctx& c, int k, bool wait_after_frame, std::span<const ColumnText> texts) {
  answer_frame(c, AnswerSet::kFirst, k);
  if (wait_after_frame) cw::lesson::reveal_step(c);
  cw::lesson::write_column(c, texts);
}

// The opening of the answers that run Belvane's scenes.
auto frame_of(int k) {
  return [k](Ctx& c) { answer_frame(c, AnswerSet::kFirst, k); };
}

constexpr ColumnText kAnswer1[] = {
    {At::kOn, 0, 0, "R=P+Q だから、", kWait, 50},
    {At::kMargin, 60, 0, "R=64+36", kWait},
    {At::kMargin, 60, 0, "=100", kWait, 16},
    {At::kMargin, 60, 5, "答　100cm^2"},
};

// Answer 2: (1) and (2) down the left column, (3) and (4) down the right one.
constexpr ColumnText kAnswer2Left[] = {
    // The label's leading blank brings "(" to x 27.
    {At::kX, 60, 3, " (1)", kWait, 0},
    {At::kOn, 0, 0, "求める辺の長さをxcmとすると、", kWait},
    {At::kMargin, 55, 0, "3^2+4^2=x^2", kWait},
    {At::kMargin, 55, 0, "x^2=9+16=25", kWait},
    {At::kMargin, 55, 0, "x>0 だから x=5"},
    {At::kMargin, 60, 5, "答　5cm", kWait},
    {At::kColumn, 60, 3, "(2)"},
    {At::kOn, 0, 0, "求める辺の長さをxcmとすると、", kWait},
    {At::kMargin, 55, 0, "3^2+x^2=4^2", kWait},
    {At::kMargin, 55, 0, "x^2=16-9=7", kWait},
    {At::kMargin, 55, 0, "x>0 だから "},
    {At::kOn, 0, 0, "x=!7ﾝ", kWait},
    {At::kMargin, 55, 5, "答　!7ﾝcm", kWait},
};

// The right column's edge and margin.
constexpr cw::lesson::NewColumn kRightColumn{.margin = 654, .edge = 600};

constexpr ColumnText kAnswer2Right[] = {
    {At::kColumn, 0, 3, "(3)", false, 0, kRightColumn},
    {At::kOn, 0, 0, "求める辺の長さをxcmとすると、", kWait},
    {At::kMargin, 55, 0, "2^2+(!14ﾝ)\\2=x^2", kWait},
    {At::kMargin, 55, 0, "x^2=4+14=18", kWait},
    {At::kMargin, 55, 0, "x>0 だから "},
    {At::kOn, 0, 0, "x=!18ﾝ=3!2ﾝ", kWait},
    {At::kMargin, 55, 5, "答　3!2ﾝcm", kWait},
    {At::kColumn, 60, 3, "(4)"},
    {At::kOn, 0, 0, "求める辺の長さをxcmとすると、", kWait},
    {At::kMargin, 55, 0, "x^2+2^2=(!14ﾝ)\\2", kWait},
    {At::kMargin, 55, 0, "x^2=14-4=10", kWait},
    {At::kMargin, 55, 0, "x>0 だから "},
    {At::kOn, 0, 0, "x=!10ﾝ", kWait},
    {At::kMargin, 55, 5, "答　!10ﾝcm"},
};

// Answer 3: for each triangle the longest side's square, the sum of the other two, the verdict.
constexpr ColumnText kAnswer3[] = {
    {At::kColumn, 60, 0, "(ｱ)6^2=36", kWait},
    {At::kMargin, 50, 0, "4^2+5^2=16+25=41", kWait},
    {At::kMargin, 50, 0, "4^2+5^2≠6^2だから、", kWait},
    {At::kOn, 0, 5, "直角三角形ではない。", kWait},
    {At::kColumn, 60, 0, "(ｲ)2^2=4", kWait},
    {At::kMargin, 55, 0, "1^2+(!3ﾝ)\\2=1+3=4", kWait},
    {At::kMargin, 55, 0, "1^2+(!3ﾝ)\\2=2^2だから、", kWait},
    {At::kOn, 0, 5, "直角三角形である。", kWait},
    {At::kColumn, 60, 0, "(ｳ) (2!6ﾝ)\\2=24", kWait},
    {At::kMargin, 55, 0, "(2!2ﾝ)\\2+4^2=8+16=24", kWait},
    {At::kMargin, 55, 0, "(2!2ﾝ)\\2+4^2=(2!6ﾝ)\\2だから、", kWait},
    {At::kOn, 0, 5, "直角三角形である。"},
};

constexpr ColumnText kAnswer5[] = {
    {At::kColumn, 60, 3, "(1)"},
    {At::kOn, 0, 0, "x:5=!2ﾝ:1", kWait},
    {At::kMargin, 55, 5, "x=5!2ﾝ", kWait},
    {At::kColumn, 70, 3, "(2)"},
    {At::kOn, 0, 0, "3:x=1:2", kWait},
    {At::kMargin, 55, 5, "x=6", kWait},
    {At::kMargin, 55, 0, "3:y=1:!3ﾝ", kWait},
    {At::kMargin, 55, 5, "y=3!3ﾝ"},
};

constexpr ColumnText kAnswer7[] = {
    {At::kMargin, 60, 0, "x座標:9-1=8 ,", kWait},
    {At::kOn, 0, 0, "y座標:6-2=4", kWait},
    {At::kMargin, 60, 0, "AB^2=8^2+4^2=64+16=80"},
    {At::kMargin, 60, 0, "AB>0 だから AB=!80ﾝ="},
    {At::kOn, 0, 5, "4!5ﾝ"},
};

constexpr ColumnText kAnswer8[] = {
    {At::kMargin, 60, 0, "直方体の対角線の長さは、"},
    {At::kMargin, 60, 0, "!(縦)^2+(横)^2+(高さ)^2ﾝ だから、", kWait},
    {At::kMargin, 60, 0, "!2^2+3^2+4^2ﾝ=", kWait},
    {At::kOn, 0, 5, "!29ﾝ", kWait},
    {At::kMargin, 60, 0, "直方体の対角線の長さは、"},
    {At::kOn, 0, 5, "!29ﾝcm"},
};

// Answer 6: the chord's half AH = 4 cm in a circle of radius 5 cm; the distance OH is sought.
constexpr belvane::ChordRow kChordC6{
    .figure = belvane::ChordFigure::kAnswer,
    .radius_text = "5cm",
    .given = belvane::ChordSide::kAH,
    .given_text = "4cm",
    .arc_colour = 9,
    .equation = "5^2=x^2+4^2",
    .difference = "5^2-4^2=25-16=9",
    .root_line = "x=!9ﾝ=",
    .value = "3",
    .double_text = "",
    .chord_value = "",
    .answer_line = "答　3cm",
    .reference = "",
};

}  // namespace

void first_set_answer_1(Ctx& c) {
  text_answer(c, 1, true, kAnswer1);
}

void first_set_answer_2(Ctx& c) {
  text_answer(c, 2, false, kAnswer2Left);
  c.rt.set_draw_width(5);
  cw::lesson::write_column(c, kAnswer2Right);
}

void first_set_answer_3(Ctx& c) {
  text_answer(c, 3, true, kAnswer3);
}

void first_set_answer_4(Ctx& c) {
  // The equilateral triangle of side 12 cm in the answer layout, under Corlith's frame.
  static const belvane::EquilateralScene scene{
      .side = 12,
      .layout = belvane::EquilateralLayout::kAnswer,
      .opening = frame_of(4),
      .indent = 81,
      .wait_after_answer = false,
  };
  belvane::equilateral_triangle_scene(c, scene);
}

void first_set_answer_5(Ctx& c) {
  text_answer(c, 5, false, kAnswer5);
}

void first_set_answer_6(Ctx& c) {
  belvane::chord_scene(c, kChordC6, frame_of(6));
}

void first_set_answer_7(Ctx& c) {
  text_answer(c, 7, true, kAnswer7);
}

void first_set_answer_8(Ctx& c) {
  text_answer(c, 8, false, kAnswer8);
}

void first_set_answer_9(Ctx& c) {
  // The regular square pyramid with base edge 6 cm and lateral edge 6 cm: its height and volume.
  static const belvane::PyramidRow row{
      .opening = {.kind = belvane::PyramidOpening::Kind::kAnswerFrame, .draw = frame_of(9)},
      .apex_height = 6,
      .base_edge = "6",
      .lateral_edge = "6",
      .first_gap = 60,
      .lead_in = "",
      .ac_text = {{0, "6!2ﾝcm,", 0, true}, {0, "AH=", 0, true}},
      .ah_working = "6!2ﾝ/2=",
      .ah_value = "3!2ﾝ(cm)",
      .ah_label = "3!2ﾝ㎝",
      .pythagoras = "6^2=OH^2+",
      .ah_squared = "(3!2ﾝ)^2",
      // This answer writes the exponent after the parenthesis with "\".
      .oh_squared_line = "OH^2=6^2-(3!2ﾝ)\\2=36-18=18",
      .oh_root = "OH=!18ﾝ=",
      .oh_value = "3!2ﾝ(cm)",
      .volume_working = "ﾀ1/3ﾀ*6*6*3!2ﾝ=",
      .volume_value = "36!2ﾝ(cm^3)",
  };
  belvane::square_pyramid_scene(c, row);
}

}  // namespace corlith
