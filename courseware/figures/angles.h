// Ray directions, angle sizes, vertex labels, right-angle marks and angle arcs.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void compute_ray_angles(Ctx& c);
void angle_degrees_text(Ctx& c);
void draw_vertex_label(Ctx& c);
void draw_right_angle_mark(Ctx& c);
void draw_angle_arcs(Ctx& c);

}  // namespace cw
