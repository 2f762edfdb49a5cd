// The chord scene: a chord AB of a circle with centre O, the perpendicular OH from the centre that
// halves it, and the right triangle OAH whose sides give the length that is sought (AH, from which
// the chord follows, or OH).
//
// One procedure runs every instance of the scene from a row of data. The scene does not know the
// program that runs it: its caller hands it the row and the opening (which clears the page, sets
// the text cursor and draws the heading or header cells), and the scene ends by returning to its
// caller, the menu it was chosen from, with its picture left on the page. Belvane runs it from its
// chords and distances item; another lesson can run it with rows and an opening of its own.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "courseware/core/globals.h"

namespace belvane {

// How the figure is built up: the worked example reveals it in four steps before the working
// starts; an answer draws it whole in one step.
enum class ChordFigure { kExample, kAnswer };

// A side of the triangle OAH that carries a length: OH from the centre to the chord, or AH, half
// the chord.
enum class ChordSide { kOH, kAH };

// One instance of the chord scene. Texts are UTF-8 markup.
struct ChordRow {
  ChordFigure figure;
  std::string_view radius_text;  // the label of OA ("9cm")
  ChordSide given;               // the side whose length is given; the other one is sought
  std::string_view given_text;   // its label ("7cm")
  int arc_colour;                // dots of the answer figure's arcs and of the sought side's arc
  std::string_view equation;     // "9^2=x^2+7^2"
  std::string_view difference;   // "9^2-7^2=81-49=32"
  std::string_view root_line;    // "x=!32ﾝ="
  std::string_view value;        // "4!2ﾝ"
  // With the chord worked out from AH: "したがって AB=", the doubling and the chord's length;
  // both empty when the sought length is the answer itself.
  std::string_view double_text;  // "2*4!2ﾝ="
  std::string_view chord_value;  // "8!2ﾝ"
  std::string_view answer_line;  // "答　8!2ﾝcm"
  std::string_view reference;    // the textbook line at (44, 590) after the last key; may be empty
};

// The opening of a chord scene: clears the page, sets XI0 (where it is used), XI1 and YI1 = 30 and
// draws what heads the scene; the text cursor follows its last text.
using ChordOpening = std::function<void(cw::Ctx&)>;

// The chord scene for `row`: `open`, then the figure and the working, a key wait after each step
// but the last (12 waits for the example, 9 for an answer that works out the chord, 6 for one
// that does not). Leaves the pen width at 5, O, A, B, H in px in X(1..4), Y(1..4), the radius in
// px in R1 and the directions of A and B in DHRA and DHRB.
void chord_scene(cw::Ctx& c, const ChordRow& row, const ChordOpening& open);

// A heading as Belvane's chord scenes open with it: the page cleared, the margins set, the text in
// colour 3 at (x, 30).
struct ChordHeading {
  std::string_view text;
  double x;
  std::optional<double> xi0;  // the column edge, set only where the scene uses it
  double xi1;
};
void open_with_heading(cw::Ctx& c, const ChordHeading& heading);

}  // namespace belvane
