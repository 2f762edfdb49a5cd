// Test support for legibility: which colour lies under every glyph a program draws, and the
// contrast of the two (the WCAG 2 contrast ratio of their palette colours).
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "courseware/runtime/canvas.h"
#include "courseware/runtime/kept_commands.h"

namespace cw::test {

using Palette = std::array<Rgb, 16>;

// WCAG 2: the relative luminance of an sRGB colour, and the contrast ratio of two (1 to 21).
double relative_luminance(const Rgb& c);
double contrast_ratio(const Rgb& a, const Rgb& b);

// A text colour on a ground colour: how many glyphs were drawn so, and where the first was.
struct ColourPair {
  int text = 0, ground = 0;
  int glyphs = 0;
  std::string example;
};

// Follows what is drawn and finds, for every glyph, the colours under its ink: the last opaque
// fill (a filled box, circle, sector or polygon, a page clear) that covers the glyph's ink box,
// and every later fill that lies under at least half of it. The outlines of filled shapes (a
// box's border too) are lines, not grounds. A glyph in the colour of the ground under it (an
// erase, or a text meant to be hidden) is not counted on that ground.
class GlyphGrounds {
 public:
  GlyphGrounds();
  // The next command drawn; `where` names the scene it belongs to.
  void see(const DrawCmd& c, const std::string& where);
  // Every pair seen, by text colour and then ground colour.
  std::vector<ColourPair> pairs() const;

 private:
  struct Fill {
    enum Kind { kRect, kEllipse, kPolygon } kind = kRect;
    int colour = 15;
    PageRect bounds{};
    // kEllipse: centre, radii, and the sector's angles in turns (whole when both are 0).
    double cx = 0, cy = 0, rx = 0, ry = 0, start = 0, end = 0;
    std::vector<Point> pts;  // kPolygon
    bool contains(double x, double y) const;
    static Fill rect(int colour, const PageRect& bounds) {
      Fill f;
      f.colour = colour, f.bounds = bounds;
      return f;
    }
  };
  void add(Fill f);
  void glyph(const DrawCmd& c, const std::string& where);

  std::vector<Fill> fills_;  // since the last fill that covered the whole page, oldest first
  std::map<std::pair<int, int>, ColourPair> pairs_;
};

// One table of the pairs, lowest contrast first: text, ground, their ratio, glyphs, example.
std::string contrast_table(const std::vector<ColourPair>& pairs, const Palette& palette);

}  // namespace cw::test
