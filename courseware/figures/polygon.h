// Polygons with vertex labels.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

// The closed outline through rows 1 to KAKU of G() (column 1 x, column 2 y, px) in CCC2 with pen
// width SIZE1, then the labels by AAA$: "" none, exactly "1" the names X$(k), any other text the
// characters counting on from its first byte. Leaves AAA$ empty and the pen width as it was.
// KAKU below 1 draws nothing.
void draw_polygon(Ctx& c);
// Labels vertex k with the character of code asc(AAA$) + k - 1, NAGASA1 px out (draw_polygon's
// helper).
void label_polygon_letters(Ctx& c);
// Labels vertex k with X$(k), NAGASA1 px out (draw_polygon's helper).
void label_polygon_names(Ctx& c);

}  // namespace cw
