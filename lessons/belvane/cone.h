// A right circular cone seen from the side, as a small set of drawing elements on one rule for
// its points. A scene sets the frame and the points once and then draws the elements in the
// steps it chooses, with its own letters and measures (dotted dimension arcs between the points,
// cw::lesson::draw_arc). Belvane's cone answer draws it; another lesson program links this
// library and draws it with a frame, an apex height and letters of its own.
#pragma once

#include <optional>
#include <string_view>

#include "courseware/core/globals.h"
#include "courseware/lesson/figure_points.h"

namespace belvane {

// The cone's points, by their index in X(), Y().
namespace cone {
inline constexpr int kApex = 1;    // the apex, above the centre of the base
inline constexpr int kLeft = 2;    // the left end of the base diameter
inline constexpr int kCentre = 3;  // the centre of the base, the foot of the height
inline constexpr int kRight = 4;   // the right end of the base diameter
inline constexpr int kExtra = 5;   // a point of the caller's, converted with the others
}  // namespace cone

// Where the cone stands: the figure frame (no graph paper), the apex height k in grid units and,
// where the caller needs one, point 5 in grid units.
struct ConeLayout {
  struct GridXY {
    double x, y;
  };
  cw::lesson::Frame frame;
  double apex_height;
  std::optional<GridXY> point5 = std::nullopt;
};

// The frame, then pen width 5, then the points in grid units, converted to pixels in place:
// point 2 = (1, 1), the apex (5, 1 + k), the centre (5, 1), point 4 = (9, 1), and point 5 where
// given. The base diameter is 8 units wide with its centre under the apex.
void cone_frame_and_points(cw::Ctx& c, const ConeLayout& layout);

// One slant edge, from the apex to `end` (kLeft or kRight), in colour 0.
void cone_slant_edge(cw::Ctx& c, int end);
// Both slant edges: apex to point 2, apex to point 4.
void cone_slant_edges(cw::Ctx& c);
// The base radius from point 2 to the centre, in colour 0.
void cone_base_radius(cw::Ctx& c);

// The base outline: two halves of an ellipse 8 units x 60 px over the diameter, dotted with
// draw_dimension_arc in colour 0 with the pen width in force. The front half lies below the
// diameter, a dot every degree (181 dots: it reads as a solid curve).
void cone_base_front(cw::Ctx& c);
// The hidden half above the diameter, a dot every `step` degrees from point 4 (37 dots for 5°,
// 26 for 7°, the last 5° short of point 2).
void cone_base_hidden(cw::Ctx& c, double step);
// Both halves, front first.
void cone_base_outline(cw::Ctx& c, double hidden_step);

// The height line from the apex to the centre, in colour 0.
void cone_height_line(cw::Ctx& c);
// The right-angle mark at the centre between the rays to point 2 and the apex (30 px, colour 5).
void cone_height_mark(cw::Ctx& c);
// Both: the line, then its mark.
void cone_height(cw::Ctx& c);

// The letters, by draw_formula in colour 0 with the text cursor kept: the apex's at the apex +
// (-20, -48), point 2's at point 2 + (-48, -24), the centre's at the centre + (8, -24). An empty
// text draws nothing.
struct ConeLetters {
  std::string_view apex;
  std::string_view left;
  std::string_view centre;
};
void cone_letters(cw::Ctx& c, const ConeLetters& letters);

}  // namespace belvane
