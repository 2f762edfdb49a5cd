// The statement triangle: the right triangle ABC drawn beside the statement of the theorem and
// beside the statement of its converse.
//
//   draw_statement_triangle(c, frame_top);
//
// The triangle stands in a frame of 8 x 6 units of 50 px, x 72 to 472, whose top is at
// `frame_top` (250 beside the theorem, 300 beside the converse); its origin is (72, frame_top +
// 300). B is grid point (1, 1), A = B + (6, 4), C = (A.x, B.y): the legs CB 300 px and CA 200 px,
// the right angle at C, A top right, B bottom left (A at (422, frame_top + 50), B at (122,
// frame_top + 250), C at (422, frame_top + 250)).
//
// Drawn in this order, with the pen width set to 5 (and left at 5):
//   - the sides in colour 0 (pen 5) with the letters A, B, C in colour 0, 10 px out;
//   - the right-angle mark at C in colour 5, 25 px;
//   - the dotted arcs c (A to B, a dot every 5 degrees), a (B to C, 8) and b (C to A, 9), 20 px
//     high, outside the triangle, dots and letters in colour 3.
// Leaves the points in X(1..3), Y(1..3) (A, B, C), the triangle in rows 1 to 3 of G(), CCC1 and
// CCC2 = 3. It clears nothing and writes no text: the caller clears the page first and writes its
// statement afterwards.
#pragma once

#include "courseware/core/globals.h"

namespace ardwyn {

// Frame tops of the two statements.
inline constexpr double kTheoremStatementTop = 250;
inline constexpr double kConverseStatementTop = 300;

void draw_statement_triangle(cw::Ctx& c, double frame_top);

}  // namespace ardwyn
