/*
 * Shrinks a window's redraw list as the page changes: ink_extent sizes each command generously,
 * visible_part clips that to the page, and add keeps a command only when some of it is on the
 * page. A filled box is measured with box_area and, before it is appended, erases every kept
 * command whose visible ink lies wholly inside it.
 */
#include "courseware/runtime/kept_commands.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cw {
namespace {

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so "aあ" is four bytes but two
// characters.
size_t code_points(const std::string& utf8) {
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

bool inside(const PageRect& inner, const PageRect& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
         inner.y2 <= outer.y2;
}

}  // namespace

PageRect ink_extent(const DrawCmd& c) {
  // One pixel beyond the pen's width on every side leaves room for anti-aliasing.
  double p = c.pen + 1;
  switch (c.op) {
    case Op::kFillBox:
      return box_area(c);  // its border lies inside it
    case Op::kLine:
    case Op::kBox:
      return {std::min(c.x1, c.x2) - p, std::min(c.y1, c.y2) - p, std::max(c.x1, c.x2) + p,
              std::max(c.y1, c.y2) + p};
    case Op::kCircle: {
      double rx = c.r + p, ry = c.r * std::fabs(c.aspect) + p;
      return {c.x1 - rx, c.y1 - ry, c.x1 + rx, c.y1 + ry};
    }
    case Op::kConnect: {
      if (c.pts.empty()) return {0, 0, 0, 0};
      PageRect r{1e9, 1e9, -1e9, -1e9};
      for (const Point& q : c.pts) {
        r.x1 = std::min(r.x1, q.x - p), r.y1 = std::min(r.y1, q.y - p);
        r.x2 = std::max(r.x2, q.x + p), r.y2 = std::max(r.y2, q.y + p);
      }
      return r;
    }
    case Op::kText: {
      if (c.text.empty()) return {0, 0, 0, 0};
      double em = c.font.size;
      // The width allows one cell more than there are characters: size 16, fx 1 and "ab" give w =
      // 48, so the extent runs from x1 - 8 to x1 + 48.
      double w = em * c.fx * static_cast<double>(code_points(c.text) + 1);
      // Glyphs stay close to their cells (the top-left is the em box's top); half a cell
      // round them is room enough for overhangs and the stretched serif face.
      return {c.x1 - em * c.fx / 2, c.y1 - em * c.fy / 2, c.x1 + w, c.y1 + 2 * em * c.fy};
    }
    default:
      return {0, 0, 0, 0};
  }
}

PageRect visible_part(const PageRect& r) {
  PageRect v{std::max(r.x1, 0.0), std::max(r.y1, 0.0), std::min(r.x2, double{kPageWidth}),
             std::min(r.y2, double{kPageHeight})};
  if (v.empty()) return {0, 0, 0, 0};
  return v;
}

PageRect box_area(const DrawCmd& box) {
  // Adding 1 makes both corners part of the area: (10,10)-(20,20) covers 10 <= x < 21.
  return {std::min(box.x1, box.x2), std::min(box.y1, box.y2), std::max(box.x1, box.x2) + 1,
          std::max(box.y1, box.y2) + 1};
}

bool KeptCommands::add(const DrawCmd& c) {
  switch (c.op) {
    case Op::kFont:
    case Op::kPen:
      return false;
    case Op::kClear:
      list_.clear();
      return false;
    default:
      break;
  }
  if (visible_part(ink_extent(c)).empty()) return false;  // e.g. text measured below the page
  // This runs before the push, so the new box never covers and erases itself.
  if (c.op == Op::kFillBox) forget_covered(visible_part(box_area(c)));
  list_.push_back(c);
  return true;
}

void KeptCommands::forget_covered(const PageRect& covered) {
  if (covered.empty()) return;
  if (covered == PageRect{0, 0, kPageWidth, kPageHeight}) {
    list_.clear();
    return;
  }
  // A command that reaches past the box, even by its pen margin, stays. A line (10,10)-(20,10) of
  // pen 1 spans 8..22 and is dropped by a box (0,0)-(30,30), whose area is 0..31.
  std::erase_if(list_,
                [&](const DrawCmd& c) { return inside(visible_part(ink_extent(c)), covered); });
}

}  // namespace cw
