// Coordinate planes, plotted points, tick labels and function graphs.
#pragma once

#include "courseware/core/globals.h"

namespace cw {

void draw_coordinate_plane(Ctx& c);
void plot_labelled_point(Ctx& c);
void draw_scaled_tick_labels(Ctx& c);
void draw_function_graph(Ctx& c);
void plot_function_curve(Ctx& c);
void draw_vertical_graph_line(Ctx& c);

}  // namespace cw
