#include "courseware/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "courseware/runtime/error.h"

namespace cw {
namespace {

// Page coordinates are whole pixels; NaN or absurd values are kept far off the page so that
// nothing is drawn and nothing faults.
double pixel(double v) {
  if (!std::isfinite(v)) return -1e6;
  return std::clamp(std::round(v), -1e6, 1e6);
}

int colour(double c) {
  if (!std::isfinite(c)) return 0;
  return static_cast<int>(std::lround(c)) & 15;
}

bool finite_all(std::initializer_list<double> vs) {
  return std::all_of(vs.begin(), vs.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

const std::array<Rgb, 16>& palette() {
  static const std::array<Rgb, 16> p = {{
      {0, 0, 0},        // 0 black: body text
      {0, 0, 170},      // 1 navy
      {190, 0, 0},      // 2 dark red
      {0, 50, 180},     // 3 blue: headings and intermediate results
      {48, 32, 62},     // 4 dark plum: key-wait and message boxes
      {185, 0, 75},     // 5 crimson: answers and figure letters
      {200, 110, 0},    // 6 ochre
      {0, 105, 45},     // 7 green: textbook references
      {85, 85, 90},     // 8 dark grey
      {170, 135, 240},  // 9 lavender: texts inside the prompt boxes
      {10, 30, 75},     // 10 deep blue: the menu panel
      {120, 200, 240},  // 11 sky
      {20, 50, 95},     // 12 steel blue: next-step box
      {255, 190, 90},   // 13 amber: menu items, box borders, error report
      {215, 215, 215},  // 14 light grey
      {255, 255, 255},  // 15 white: the page
  }};
  return p;
}

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

void Runtime::set_font_name(const Text& face_cp932) {
  font_.face = to_utf8(face_cp932);
  emit(make(Op::kFont));
}

void Runtime::set_font_size(double size) {
  font_.size = std::isfinite(size) && size > 0 ? size : 1;
  emit(make(Op::kFont));
}

void Runtime::set_font_bold(double flag) {
  font_.bold = flag != 0;
  emit(make(Op::kFont));
}

void Runtime::set_font_italic(double flag) {
  font_.italic = flag != 0;
  emit(make(Op::kFont));
}

void Runtime::set_draw_width(double width) {
  pen_ = std::max(1, to_int(width));
  emit(make(Op::kPen));
}

DrawCmd Runtime::make(Op op) const {
  DrawCmd c;
  c.op = op;
  c.font = font_;
  c.pen = pen_;
  return c;
}

void Runtime::emit(DrawCmd&& c) {
  backend_->draw(c);
}

void Runtime::line(double x1, double y1, double x2, double y2, double color) {
  DrawCmd c = make(Op::kLine);
  c.x1 = pixel(x1), c.y1 = pixel(y1), c.x2 = pixel(x2), c.y2 = pixel(y2);
  c.color = colour(color);
  emit(std::move(c));
}

void Runtime::line_rel(double x1, double y1, double dx, double dy, double color) {
  line(x1, y1, x1 + dx, y1 + dy, color);
}

void Runtime::box(double x1, double y1, double x2, double y2, double color) {
  DrawCmd c = make(Op::kBox);
  c.x1 = pixel(x1), c.y1 = pixel(y1), c.x2 = pixel(x2), c.y2 = pixel(y2);
  c.color = colour(color);
  emit(std::move(c));
}

void Runtime::fill_box(double x1, double y1, double x2, double y2, double color) {
  fill_box(x1, y1, x2, y2, color, color);
}

void Runtime::fill_box(double x1, double y1, double x2, double y2, double border, double fill) {
  DrawCmd c = make(Op::kFillBox);
  c.x1 = pixel(x1), c.y1 = pixel(y1), c.x2 = pixel(x2), c.y2 = pixel(y2);
  c.color = colour(border);
  c.fill = colour(fill);
  emit(std::move(c));
}

void Runtime::circle(double cx, double cy, double r, double color, double start, double end,
                     double aspect) {
  if (!finite_all({cx, cy, r, start, end, aspect}) || r <= 0) return;
  DrawCmd c = make(Op::kCircle);
  c.x1 = pixel(cx), c.y1 = pixel(cy);
  c.r = std::min(r, 1e6);
  c.color = colour(color);
  c.start = start, c.end = end, c.aspect = aspect;
  emit(std::move(c));
}

void Runtime::fill_circle(double cx, double cy, double r, double color, double fill, double start,
                          double end, double aspect) {
  if (!finite_all({cx, cy, r, start, end, aspect}) || r <= 0) return;
  DrawCmd c = make(Op::kCircle);
  c.x1 = pixel(cx), c.y1 = pixel(cy);
  c.r = std::min(r, 1e6);
  c.color = colour(color);
  c.fill = colour(fill);
  c.start = start, c.end = end, c.aspect = aspect;
  emit(std::move(c));
}

void Runtime::connect(const std::vector<Point>& pts, double color) {
  DrawCmd c = make(Op::kConnect);
  for (const Point& p : pts) c.pts.push_back({pixel(p.x), pixel(p.y)});
  c.color = colour(color);
  emit(std::move(c));
}

void Runtime::connect_fill(const std::vector<Point>& pts, double color, double fill) {
  DrawCmd c = make(Op::kConnect);
  for (const Point& p : pts) c.pts.push_back({pixel(p.x), pixel(p.y)});
  c.color = colour(color);
  c.fill = colour(fill);
  emit(std::move(c));
}

void Runtime::symbol(const Text& text, double x, double y, double fx, double fy, double color) {
  DrawCmd c = make(Op::kText);
  c.text = to_utf8(text);
  c.x1 = pixel(x), c.y1 = pixel(y);
  c.fx = std::isfinite(fx) ? std::clamp(std::round(fx), 1.0, 12.0) : 1;
  c.fy = std::isfinite(fy) ? std::clamp(std::round(fy), 1.0, 7.0) : 1;
  c.color = colour(color);
  emit(std::move(c));
}

void Runtime::cls() {
  emit(make(Op::kClear));
}

Text Runtime::inkey(int max_wait_ms) {
  // Waiting for input handles the window's events and presents the frame as service() does;
  // doing both would read the display's connection twice on every poll.
  if (keys_.empty()) {
    backend_->pump(keys_, std::max(max_wait_ms, 1));
  } else {
    backend_->service();
  }
  return keys_.pop();
}

void Runtime::end_program() {
  throw ProgramEnd{};
}

void Runtime::randomize(double seed) {
  random_.seed(to_int(seed));
}

}  // namespace cw
