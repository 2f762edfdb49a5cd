// Renders drawing commands with cairo into an image surface, at any scale of the page.
#pragma once

#include <cairo.h>

#include <cmath>
#include <string>

#include "courseware/runtime/canvas.h"

namespace cw {

class CairoCanvas {
 public:
  // A surface of width x height pixels; the page is drawn scaled by `scale` and shifted by
  // (offset_x, offset_y), so a window can show it crisply at its own size. Filled boxes and the
  // page's edges are snapped to whole device pixels at any scale, so that a box drawn over
  // another of the same size (an erase) covers it exactly, with no anti-aliased seam.
  CairoCanvas(int width, int height, double scale = 1, double offset_x = 0, double offset_y = 0);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  void draw(const DrawCmd& c);
  // Fills the whole surface (margins included) in the page colour.
  void clear();
  cairo_surface_t* surface() { return surface_; }
  int width() const { return width_; }
  // The device pixels that the page rectangle [x1, x2) x [y1, y2) can touch, with a pixel of
  // margin for anti-aliasing, clamped to the surface (w or h 0 when nothing is left).
  struct DeviceRect {
    int x, y, w, h;
  };
  DeviceRect device_rect(double x1, double y1, double x2, double y2) const;
  int height() const { return height_; }
  // Writes the surface as PNG; false on failure.
  bool write_png(const std::string& path);

 private:
  void set_colour(int index);
  void stroke_with(const DrawCmd& c);
  void text(const DrawCmd& c);
  void filled_box(const DrawCmd& c);
  // A page x or y as a whole device pixel (an edge between pixels).
  double device_x(double x) const { return std::round(offset_x_ + x * scale_); }
  double device_y(double y) const { return std::round(offset_y_ + y * scale_); }

  int width_, height_;
  double scale_, offset_x_, offset_y_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace cw
