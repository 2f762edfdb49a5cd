#include "courseware/runtime/cairo_canvas.h"

#include <algorithm>
#include <cmath>

#include "courseware/runtime/type_setting.h"

namespace cw {

CairoCanvas::CairoCanvas(int width, int height, double scale, double offset_x, double offset_y)
    : width_(width), height_(height), scale_(scale), offset_x_(offset_x), offset_y_(offset_y) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cr_ = cairo_create(surface_);
  clear();
  // Nothing outside the page shows, not even in the window's margins. The page ends on a pixel
  // edge, so a box reaching past it covers its last row and column fully.
  double left = device_x(0), top = device_y(0);
  cairo_rectangle(cr_, left, top, device_x(kPageWidth) - left, device_y(kPageHeight) - top);
  cairo_clip(cr_);
  cairo_translate(cr_, offset_x, offset_y);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CairoCanvas::clear() {
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_reset_clip(cr_);
  set_colour(15);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

bool CairoCanvas::write_png(const std::string& path) {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void CairoCanvas::set_colour(int index) {
  const Rgb& c = palette()[index & 15];
  cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void CairoCanvas::stroke_with(const DrawCmd& c) {
  set_colour(c.color);
  cairo_set_line_width(cr_, c.pen);
  cairo_stroke(cr_);
}

void CairoCanvas::draw(const DrawCmd& c) {
  switch (c.op) {
    case Op::kLine:
      // Pixel centres, so that a one-pixel line is crisp.
      cairo_move_to(cr_, c.x1 + 0.5, c.y1 + 0.5);
      cairo_line_to(cr_, c.x2 + 0.5, c.y2 + 0.5);
      stroke_with(c);
      break;
    case Op::kBox:
      cairo_rectangle(cr_, std::min(c.x1, c.x2) + 0.5, std::min(c.y1, c.y2) + 0.5,
                      std::fabs(c.x2 - c.x1), std::fabs(c.y2 - c.y1));
      stroke_with(c);
      break;
    case Op::kFillBox:
      filled_box(c);
      break;
    case Op::kCircle: {
      bool whole = c.start == 0 && c.end == 0;
      double a1 = whole ? 0 : c.start * 2 * M_PI;
      double a2 = whole ? 2 * M_PI : c.end * 2 * M_PI;
      if (!whole && a2 < a1) a2 += 2 * M_PI * std::ceil((a1 - a2) / (2 * M_PI));
      if (whole && 2 * c.r < c.pen) {
        // A circle smaller than the pen is a solid dot of the pen's size.
        cairo_new_path(cr_);
        cairo_arc(cr_, c.x1 + 0.5, c.y1 + 0.5, c.r + c.pen / 2.0, 0, 2 * M_PI);
        set_colour(c.color);
        cairo_fill(cr_);
        break;
      }
      cairo_save(cr_);
      cairo_translate(cr_, c.x1 + 0.5, c.y1 + 0.5);
      cairo_scale(cr_, 1, c.aspect);
      cairo_new_path(cr_);
      if (c.fill >= 0 && !whole) cairo_move_to(cr_, 0, 0);
      cairo_arc(cr_, 0, 0, c.r, a1, a2);
      if (c.fill >= 0) cairo_close_path(cr_);
      cairo_restore(cr_);
      if (c.fill >= 0) {
        set_colour(c.fill);
        cairo_fill_preserve(cr_);
      }
      stroke_with(c);
      break;
    }
    case Op::kConnect:
      if (c.pts.empty()) break;
      cairo_move_to(cr_, c.pts[0].x + 0.5, c.pts[0].y + 0.5);
      for (size_t i = 1; i < c.pts.size(); ++i)
        cairo_line_to(cr_, c.pts[i].x + 0.5, c.pts[i].y + 0.5);
      if (c.fill >= 0) {
        set_colour(c.fill);
        cairo_fill_preserve(cr_);
      }
      stroke_with(c);
      break;
    case Op::kText:
      text(c);
      break;
    case Op::kClear:
      clear();
      break;
    case Op::kFont:
    case Op::kPen:
      break;
  }
}

void CairoCanvas::filled_box(const DrawCmd& c) {
  // In device pixels: the box's edges and its border's width are whole pixels, so the box is
  // opaque to its edges and an erase of the same area leaves nothing of it. At least one pixel
  // each way, so that a thin box never vanishes at a small scale.
  double x1 = device_x(std::min(c.x1, c.x2)), x2 = device_x(std::max(c.x1, c.x2) + 1);
  double y1 = device_y(std::min(c.y1, c.y2)), y2 = device_y(std::max(c.y1, c.y2) + 1);
  double w = std::max(x2 - x1, 1.0), h = std::max(y2 - y1, 1.0);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_rectangle(cr_, x1, y1, w, h);
  // The border lies inside the box, so erasing the box's area erases all of it.
  double pen = std::max(std::round(c.pen * scale_), 1.0);
  bool border = c.color != c.fill;
  set_colour(border && (w <= pen || h <= pen) ? c.color : c.fill);
  cairo_fill(cr_);
  if (border && w > pen && h > pen) {
    cairo_rectangle(cr_, x1 + pen / 2, y1 + pen / 2, w - pen, h - pen);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    set_colour(c.color);
    cairo_set_line_width(cr_, pen);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
}

void CairoCanvas::text(const DrawCmd& c) {
  if (c.text.empty()) return;
  // Measuring draws far below the page: skip the work.
  if (c.y1 > kPageHeight + 10 || c.x1 > kPageWidth + 10) return;
  const TypeSetting t = type_setting(c);
  cairo_save(cr_);
  apply_type_setting(cr_, t);
  set_colour(c.color);
  cairo_show_text(cr_, t.shown.c_str());
  cairo_restore(cr_);
}

CairoCanvas::DeviceRect CairoCanvas::device_rect(double x1, double y1, double x2, double y2) const {
  const int left = std::max(0, static_cast<int>(std::floor(offset_x_ + x1 * scale_)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(offset_y_ + y1 * scale_)) - 1);
  const int right = std::min(width_, static_cast<int>(std::ceil(offset_x_ + x2 * scale_)) + 1);
  const int bottom = std::min(height_, static_cast<int>(std::ceil(offset_y_ + y2 * scale_)) + 1);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace cw
