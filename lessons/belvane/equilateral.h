// The equilateral-triangle scene: the height and the area of an equilateral triangle ABC of side
// s, worked with the theorem of right triangles in the triangle ABD (D the foot of the altitude
// from A). One procedure draws every instance: the figure in the right half (the same 300-px
// triangle for every side; only its labels carry the lengths) and the working down the left half,
// with key waits between the steps.
//
// A program runs it with an instance record. Belvane's item 2 has two instances, the worked
// example and the answer to question 3; another program can run it as one of its answers, with
// its own opening (its answer frame) in place of the heading, its own indent, no key wait after
// the answer line and no closing texts. The scene returns when its last text is drawn, without a
// key wait: that is the jump back to the menu that started it, which then draws its line under
// the picture.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "courseware/core/globals.h"

namespace belvane {

// How the working is laid out and revealed: the worked example in small steps (15 key waits),
// or an answer in fewer and larger ones (6, and one more after the answer line when the record
// asks for it).
enum class EquilateralLayout { kExample, kAnswer };

// A text drawn last, after the answer; the second one continues the first's line.
struct ClosingText {
  std::string_view text;  // markup, UTF-8
  int colour;
};

// The instance record.
struct EquilateralScene {
  // The side s in cm: an even whole number, so that every length of the working is whole.
  int side = 0;
  EquilateralLayout layout = EquilateralLayout::kExample;
  // The opening of the page: the heading, a markup text in colour 3 at (XI0, YI1) = (40, 30) on
  // the page the scene clears...
  std::string_view heading = {};
  // ... or, when given, a routine that opens the page instead of the clear and the heading (it
  // clears the page itself and draws, say, an answer frame's header cells). It is called with the
  // text cursor set (XI0 = 40, XI1 = XI0 + indent, YI1 = 30) and the pen width 5, and leaves the
  // cursor after what it drew.
  std::function<void(cw::Ctx&)> opening = nullptr;
  // The working's left margin, XI1 - XI0, in px.
  double indent = 0;
  // Answer layout: a key wait after the answer line (the example always waits there).
  bool wait_after_answer = true;
  // None, one or two texts drawn last, with no key wait after them.
  std::vector<ClosingText> closing = {};
};

// The texts of the working, every length a whole number of the side s (markup, code page 932).
struct EquilateralTexts {
  cw::Text side_label;       // "10cm", on the arc over AB
  cw::Text half_side_label;  // "5cm", on the arc over BD
  cw::Text side_square;      // "10^2="
  cw::Text sum_of_squares;   // "5^2+h^2"
  cw::Text difference;       // "10^2-5^2=100-25=75"
  cw::Text root;             // "h=!75ﾝ="
  cw::Text height;           // "5!3ﾝ"
  cw::Text area_formula;     // "ﾀ1/2ﾀ*10*5!3ﾝ="
  cw::Text area;             // "25!3ﾝ"
  // Example layout: the height answer, then the area answer; answer layout: the answer line
  // alone (in `final_answer`).
  cw::Text height_answer;  // "  高さ 5!3ﾝcm"
  cw::Text final_answer;   // "  面積 25!3ﾝcm^2" or "  答 高さ 2!3ﾝcm  面積 4!3ﾝcm^2"
};

// The texts for side s; an odd side or one below 2 is a run-time error (illegal function call).
EquilateralTexts equilateral_texts(int side, EquilateralLayout layout);

// Runs the scene for one instance.
void equilateral_triangle_scene(cw::Ctx& c, const EquilateralScene& scene);

}  // namespace belvane
