// The regular square pyramid OABCD: its drawing and the scene that works out its height and
// volume step by step. Both are shared: Belvane runs the scene with its rows, and another lesson
// program links this library and runs it with rows of its own, opening with its own frame.
// Nothing here depends on Belvane's menus.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "courseware/core/globals.h"
#include "courseware/lesson/scene.h"
#include "courseware/lesson/skeleton.h"

namespace belvane {

// The pyramid's points in X(), Y(): the apex O, the base A (left), B (front), C (right), D (back,
// hidden), and H where the base's diagonals cross, straight below O.
namespace pyramid {
inline constexpr int kO = 0;
inline constexpr int kA = 1;
inline constexpr int kB = 2;
inline constexpr int kC = 3;
inline constexpr int kD = 4;
inline constexpr int kH = 5;
}  // namespace pyramid

// Draws the pyramid from the pixel points O, A, B, C, D in X(0..4), Y(0..4) with the edge texts
// T$(1) (the base edge, shown on AB) and T$(2) (a lateral edge, shown on OA): both lengths on
// dotted arcs outside the figure (pen 3), the visible edges solid and the three edges at D dotted
// (pen 5), then the letters. Erases nothing, keeps no state: calling it again draws the same
// picture again. Leaves the pen width 5; uses the scratch globals of the routines it calls.
void draw_square_pyramid(cw::Ctx& c);

// The figure frame of the scene (748, 90; 14 x 12 units of 35 px) and the points O, A, B, C, D, H
// for the apex height h (grid units), converted to pixels: A (783, 440), B (1028, 527.5),
// C (1203, 440), D (958, 352.5), H (993, 440), O (993, 440 - 35 h).
void set_pyramid_points(cw::Ctx& c, double apex_height);

// What the scene draws before its figure.
struct PyramidOpening {
  enum class Kind {
    // The page cleared, then a heading in colour 3 at (36, 30) with XI1 = 36, YI1 = 30; no key
    // wait.
    kHeading,
    // The page cleared, then `draw` draws header cells and sets the text cursor; then pen width
    // 5 and a key wait.
    kHeaderCells,
    // `draw` is the calling program's answer frame: it clears the page itself, sets the text
    // cursor and the pen and draws its cells; the scene adds nothing.
    kAnswerFrame,
  };
  Kind kind = Kind::kHeading;
  std::string_view heading{};               // kHeading
  bool pen_before_heading = false;          // kHeading: pen width 5 before the heading
  std::function<void(cw::Ctx&)> draw = {};  // kHeaderCells, kAnswerFrame
};

// One instance of the scene: its opening, the figure's proportions and edge texts, and the texts
// of its worked solution (UTF-8 markup).
struct PyramidRow {
  PyramidOpening opening;
  double apex_height;             // grid units; a drawing proportion only
  std::string_view base_edge;     // T$(1)
  std::string_view lateral_edge;  // T$(2)
  double first_gap;               // from the opening's line to the first text line: 50 or 60
  std::string_view lead_in;       // before "△ABCは…" (may be empty)
  // The length of AC and "AH=": one text on the line of "AC=", or two texts (the second on a
  // new line or on the same one).
  std::vector<cw::lesson::Line> ac_text;
  std::string_view ah_working{}, ah_value{}, ah_label{};
  std::string_view pythagoras{}, ah_squared{}, oh_squared_line{}, oh_root{}, oh_value{};
  // The volume; both empty: the scene ends at the height's value.
  std::string_view volume_working{}, volume_value{};
  // A last line in colour 3 at x 44 under the volume (may be empty).
  std::string_view closing{};
};

// The scene: the opening, then the worked solution one key per step; it ends
// (returns to the menu that called it) right after its last text, the picture left on the page.
// Key waits: 13 with a volume and a closing line, 12 with a volume, 10 without (one more after
// header cells).
void square_pyramid_scene(cw::Ctx& c, const PyramidRow& row);

}  // namespace belvane
