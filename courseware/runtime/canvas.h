// Drawing commands and the backend interface.
//
// Every drawing operation becomes one DrawCmd that carries the pen width and font in force, so a
// backend can replay, record or render it without any state of its own. The recording backend
// keeps the list for tests; the offscreen and window backends render it with cairo.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "courseware/runtime/keyboard.h"

namespace cw {

// The logical page: every lesson draws in these pixels; the window scales them.
constexpr int kPageWidth = 1366;
constexpr int kPageHeight = 768;

struct Rgb {
  uint8_t r, g, b;
};
// The 16 colours of the palette; 15 is the white page.
const std::array<Rgb, 16>& palette();

struct Font {
  std::string face = "ｺﾞｼｯｸ";  // as the lesson named it, UTF-8
  double size = 16;
  bool bold = false;
  bool italic = false;
  bool operator==(const Font&) const = default;
};

struct Point {
  double x, y;
};

enum class Op {
  kLine,     // segment (x1, y1)-(x2, y2) in color
  kBox,      // box outline (x1, y1)-(x2, y2) in color
  kFillBox,  // filled box: border `color`, inside `fill`
  kCircle,   // circle or arc at (x1, y1), radius r, aspect, start/end in turns; fill >= 0 fills
  kConnect,  // polyline through pts in color; fill >= 0 fills the enclosed area
  kText,     // text (UTF-8) with its top-left at (x1, y1), factors fx, fy, in color and font
  kClear,    // the whole window in colour 15
  kFont,     // the font changed (recorded, not drawn)
  kPen,      // the pen width changed (recorded, not drawn)
};

struct DrawCmd {
  Op op = Op::kLine;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int color = 0;
  int fill = -1;
  double r = 0, aspect = 1, start = 0, end = 0;
  double fx = 1, fy = 1;
  std::vector<Point> pts;
  std::string text;  // UTF-8
  Font font;
  int pen = 3;
};

// One line per command in a stable format, for dumps, diffs and test messages.
std::string to_string(const DrawCmd& c);

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void draw(const DrawCmd& cmd) = 0;
  // Presents the frame if something changed and handles window events without waiting.
  // Throws ProgramEnd once the window was closed.
  virtual void service() = 0;
  // Waits up to wait_ms for input and moves any keys into `keys`. Scripted backends hand out
  // their next key and throw ProgramEnd when the script is exhausted.
  virtual void pump(KeyQueue& keys, int wait_ms) = 0;
  // Waits up to wait_ms for window events while reading no keys (keys are dropped), for a
  // screen that only waits for the window to be closed. Scripted backends drop their next key.
  virtual void idle(int wait_ms) = 0;
  // Milliseconds since some fixed point; scripted backends run a virtual clock.
  virtual int64_t ticks_ms() = 0;
};

}  // namespace cw
