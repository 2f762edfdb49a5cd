// The commands a window keeps so that it can render its page again (after a resize): what was
// drawn since the last clear, less what a later opaque box has covered. Its length depends only
// on what is on the page, not on how long the program has run: a box that covers the whole
// visible page empties it, and a box drops every earlier command whose visible part it covers.
#pragma once

#include <cstddef>
#include <vector>

#include "courseware/runtime/canvas.h"

namespace cw {

// A rectangle on the page, in page pixels: x1 <= x < x2, y1 <= y < y2.
struct PageRect {
  double x1, y1, x2, y2;
  bool empty() const { return x2 <= x1 || y2 <= y1; }
  bool operator==(const PageRect&) const = default;
};

// What a command can touch on the page, generously (pen, anti-aliasing and glyph overhang
// included), before clipping to the page.
PageRect ink_extent(const DrawCmd& c);
// The part of a rectangle that is on the page (empty when none is).
PageRect visible_part(const PageRect& r);
// The area a filled box paints: both corners inclusive.
PageRect box_area(const DrawCmd& box);

class KeptCommands {
 public:
  // Takes a command that is being drawn. Returns false when it can leave nothing on the page
  // (settings, or drawing wholly off the page): such a command is not kept and need not be
  // drawn. A clear empties the list and is not kept either.
  bool add(const DrawCmd& c);
  void clear() { list_.clear(); }
  const std::vector<DrawCmd>& commands() const { return list_; }
  size_t size() const { return list_.size(); }

 private:
  void forget_covered(const PageRect& covered);
  std::vector<DrawCmd> list_;
};

}  // namespace cw
