// The runtime layer the courseware runs on: drawing with the current pen and font, the keyboard,
// the per-poll service that keeps the window alive, random numbers and the clock.
//
// Coordinates are pixels of the 1366 x 768 page (x right, y down). Everything off the page is
// clipped; it is never an error.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/keyboard.h"
#include "courseware/runtime/number.h"
#include "courseware/runtime/text.h"

namespace cw {

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Backend> backend);

  Backend& backend() { return *backend_; }

  // --- window set-up (kept for the start-up sequence; the backends always map page pixels)
  void set_map_mode(int mode) { map_mode_ = mode; }
  void maximize_window() {}

  // --- font and pen: each setting holds for every later call until it is changed
  void set_font_name(const Text& face_cp932);
  void set_font_size(double size);
  void set_font_bold(double flag);    // -1 (or any non-zero) on, 0 off
  void set_font_italic(double flag);  // -1 (or any non-zero) on, 0 off
  const Font& font() const { return font_; }
  void set_draw_width(double width);
  int draw_width() const { return pen_; }

  // --- drawing; colours are palette indexes 0-15
  void line(double x1, double y1, double x2, double y2, double color);
  // Segment from (x1, y1) by the offset (dx, dy).
  void line_rel(double x1, double y1, double dx, double dy, double color);
  void box(double x1, double y1, double x2, double y2, double color);
  // Filled box in one colour.
  void fill_box(double x1, double y1, double x2, double y2, double color);
  // Filled box with its border in `border` and its inside in `fill`.
  void fill_box(double x1, double y1, double x2, double y2, double border, double fill);
  // Circle or arc: start and end in turns from +x towards +y, drawn from start to end that way;
  // both 0 is the whole circle. `aspect` is the vertical radius over the radius.
  void circle(double cx, double cy, double r, double color, double start = 0, double end = 0,
              double aspect = 1);
  // Filled circle, or a filled sector for an arc, outlined in `color`.
  void fill_circle(double cx, double cy, double r, double color, double fill, double start = 0,
                   double end = 0, double aspect = 1);
  // Polyline through 3 to 11 points in order (not closed); with a fill colour the enclosed area
  // is filled and outlined in `color`.
  void connect(const std::vector<Point>& pts, double color);
  void connect_fill(const std::vector<Point>& pts, double color, double fill);
  // Text (code page 932) with its top-left corner at (x, y), magnified by fx across (1-12) and
  // fy down (1-7), in the current font.
  void symbol(const Text& text, double x, double y, double fx, double fy, double color);
  void cls();

  // --- keyboard and service
  // The oldest pending key, or an empty text. Never waits for a key; when none is pending it
  // waits for input up to kIdleWaitMs (or `max_wait_ms`), so that a polling loop does not spin a
  // core. A key, a close or any window event ends the wait at once.
  Text inkey() { return inkey(kIdleWaitMs); }
  Text inkey(int max_wait_ms);
  // Presents the frame and handles window events; throws ProgramEnd after a close.
  void service() { backend_->service(); }
  // Waits a little for window events without reading keys (the error screen's loop).
  void idle() { backend_->idle(50); }
  // Ends the program (the last main-menu item).
  [[noreturn]] void end_program();
  KeyQueue& keys() { return keys_; }
  int64_t ticks_ms() { return backend_->ticks_ms(); }

  // --- numbers and time
  Random& random() { return random_; }
  double rnd() { return random_.next(); }
  void randomize(double seed);
  std::string time() { return clock_ ? clock_() : time_of_day(); }
  void set_clock(std::function<std::string()> clock) { clock_ = std::move(clock); }

  // How long inkey waits for input when no key is pending. Nothing but a key or a window event
  // (which ends the wait) needs the program while it waits, so a long wait only saves CPU; a
  // loop that has something to do on the clock (a blinking cursor) passes its own limit.
  static constexpr int kIdleWaitMs = 100;

 private:
  DrawCmd make(Op op) const;
  void emit(DrawCmd&& c);

  std::unique_ptr<Backend> backend_;
  KeyQueue keys_;
  Random random_;
  std::function<std::string()> clock_;
  Font font_;
  int pen_ = 3;
  int map_mode_ = 0;
};

}  // namespace cw
