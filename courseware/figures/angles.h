// Ray directions, angle sizes, vertex labels, right-angle marks and angle arcs.
//
// An angle is given by its vertex (ZX0, ZY0) and a point on each ray, (ZX1, ZY1) and (ZX2, ZY2),
// in page pixels. Directions are radians counter-clockwise on the screen from the positive x
// axis (up is PI/2); the runtime's arcs take them as the fraction 1 - theta / (2 PI) of a turn.
// ITI = -1 exchanges the two rays.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// Direction of (x1, y1) seen from (x0, y0), with `pi` for the quarter turns: PI/2 + atan(dx/dy)
// above, 3 PI/2 + atan(dx/dy) below, 0 level to the right, pi level to the left or on the point.
// Never divides by zero.
double ray_direction(float x0, float y0, float x1, float y1, float pi);

// HH3, HH4: directions of the first and second ray (exchanged when ITI = -1); HH1, HH2 their arc
// fractions; HH5 the bisector of the counter-clockwise sweep from HH3 to HH4; HHP the second
// ray's direction; PI = 3.14159. Draws nothing, resets nothing.
void compute_ray_angles(Ctx& c);
// compute_ray_angles, then the size of the marked angle: HH5 in radians, HH in degrees, and
// KAKUDO$ = A$ = the degrees rounded to a tenth, without blanks ("90", "38.7").
void angle_degrees_text(Ctx& c);
// Draws the markup label AAA$ in CCC1 beside the vertex, NAGASA px out along the bisector HH5,
// moved by AAAX, AAAY (draw_label_text when MU_DO = 1). Leaves X, Y, LLT; resets ITI, AAA$,
// AAAX, AAAY, NAGASA and MU_DO.
void draw_vertex_label(Ctx& c);
// The square of side NAGASA in the corner, as two strokes in CCC2; corners left in ZX3 ... ZY5.
void draw_right_angle_mark(Ctx& c);
// HONSU arcs (1 to 6; above 6 taken as 1) of radii NAGASA - 8, NAGASA - 16, ... in CCC3, or for
// HONSU <= 0 one sector of radius NAGASA outlined in CCC2 and filled in CCC3; then the label
// AAA$ beyond the sector's edge on the bisector. Resets ITI, AAA$ and the label's inputs.
void draw_angle_arcs(Ctx& c);

}  // namespace cw
