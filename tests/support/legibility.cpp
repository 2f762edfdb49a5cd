/*
 * Tracks, command by command, the opaque fills on the page and, for each text glyph, which fill
 * colours lie under its ink, tallying text and ground colour pairs for a contrast table. see()
 * passes page clears, filled boxes, circles and polygons to add(), which keeps fills_ oldest first
 * and drops fills a new box wholly hides; text goes to glyph(), which samples the ink box and
 * tests the samples against the fills from newest down. Colours stay palette indices until
 * contrast_table() looks them up, computes WCAG ratios and sorts the pairs. Fills and pairs
 * persist across calls, so commands must come in drawing order.
 */
#include "tests/support/legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "courseware/runtime/type_setting.h"

namespace cw::test {
namespace {

// The whole page: the ground a clear leaves, and the box add() tests to drop every earlier fill at
// once.
constexpr PageRect kPage{0, 0, kPageWidth, kPageHeight};

// One 0-255 channel from sRGB to linear light: a straight line below 0.04045, a 2.4 power curve
// above; 255 gives 1 and 0 gives 0.
double channel(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Strict comparisons, so two boxes that only share an edge do not overlap.
bool overlaps(const PageRect& a, const PageRect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Edges may coincide, so a box counts as inside one equal to it.
bool inside(const PageRect& inner, const PageRect& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
         inner.y2 <= outer.y2;
}

// Points spread over a box, its corners and edges included, at most 2 px apart.
std::vector<Point> samples(const PageRect& b) {
  std::vector<Point> pts;
  // Steps per axis, at least one so a zero-width box still gets points: a 10-wide box gives
  // ceil(10 / 2) = 5 steps and 6 x positions, 2 px apart.
  const int nx = std::max(1, static_cast<int>(std::ceil((b.x2 - b.x1) / 2)));
  const int ny = std::max(1, static_cast<int>(std::ceil((b.y2 - b.y1) / 2)));
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j)
      pts.push_back({b.x1 + (b.x2 - b.x1) * i / nx, b.y1 + (b.y2 - b.y1) * j / ny});
  return pts;
}

}  // namespace

double relative_luminance(const Rgb& c) {
  // WCAG 2 weights of linear red, green and blue; white gives 1 and black 0.
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast_ratio(const Rgb& a, const Rgb& b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  // The brighter over the darker, each plus 0.05, so the order of the arguments does not matter:
  // white on black gives 1.05 / 0.05 = 21, equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool GlyphGrounds::Fill::contains(double x, double y) const {
  switch (kind) {
    case kRect:
      // A closed box: points on its border count as inside.
      return x >= bounds.x1 && x <= bounds.x2 && y >= bounds.y1 && y <= bounds.y2;
    case kEllipse: {
      // Scaled so the ellipse becomes the unit circle; see() only adds ellipses with positive
      // radii, so the divisions are defined.
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy > 1) return false;
      if (start == 0 && end == 0) return true;
      // The sector runs from start to end the way of growing angles (x towards y).
      const double a1 = start * 2 * M_PI;
      double a2 = end * 2 * M_PI;
      // The end is raised by whole turns until it is not below the start: start 0.75 and end 0.25
      // give a1 = 1.5π and a2 = 0.5π + 2π = 2.5π.
      if (a2 < a1) a2 += 2 * M_PI * std::ceil((a1 - a2) / (2 * M_PI));
      // atan2 gives an angle in (-π, π], raised by turns to at least a1: in the example a point on
      // the +x axis, angle 0, becomes 2π and lies in the sector from 1.5π to 2.5π.
      double a = std::atan2(dy, dx);
      while (a < a1) a += 2 * M_PI;
      return a <= a2;
    }
    case kPolygon: {
      // Non-zero winding, as cairo fills.
      int winding = 0;
      for (size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % pts.size()];
        const double side = (q.x - p.x) * (y - p.y) - (x - p.x) * (q.y - p.y);
        // An upward crossing with the point left of the edge adds one and a downward one with it
        // right takes one away; the half-open y tests count a vertex shared by two edges once.
        if (p.y <= y && q.y > y && side > 0) ++winding;
        if (p.y > y && q.y <= y && side < 0) --winding;
      }
      return winding != 0;
    }
  }
  return false;
}

GlyphGrounds::GlyphGrounds() {
  // Before anything is drawn the whole page is ground colour 15, the same ground a clear leaves.
  add(Fill::rect(15, kPage));
}

void GlyphGrounds::add(Fill f) {
  // Only boxes prune: a circle or polygon does not fill its whole bounding box, so what lies under
  // it may still show.
  if (f.kind == Fill::kRect) {
    // A box over the whole page hides every earlier fill, even one whose bounds reach off the page
    // and so would fail the test below.
    if (inside(kPage, f.bounds)) fills_.clear();
    // A box hides every earlier fill that lies within it.
    std::erase_if(fills_, [&](const Fill& old) { return inside(old.bounds, f.bounds); });
  }
  // Newest last: glyph() walks from the back, so the latest fill is tested first.
  fills_.push_back(std::move(f));
}

void GlyphGrounds::see(const DrawCmd& c, const std::string& where) {
  switch (c.op) {
    case Op::kClear:
      // A clear starts a new page: every fill goes and the default ground returns.
      fills_.clear();
      add(Fill::rect(15, kPage));
      break;
    case Op::kFillBox: {
      // A box's border is its outline, like the outline of a filled circle or polygon: the
      // ground of the texts inside is the fill (a box thinner than its pen is all border).
      const PageRect area = box_area(c);
      // For example, a box 3 px wide drawn with a pen of 3 is all border, so its ground is the pen
      // colour c.color rather than c.fill.
      const bool thin = area.x2 - area.x1 <= c.pen || area.y2 - area.y1 <= c.pen;
      add(Fill::rect(thin ? c.color : c.fill, area));
      break;
    }
    case Op::kCircle: {
      // A negative fill means an outline only, which is no ground.
      if (c.fill < 0) break;
      Fill f;
      f.kind = Fill::kEllipse, f.colour = c.fill;
      // The 0.5 offsets put the centre in the middle of its pixel; the y radius is scaled by the
      // aspect's size, and its sign is dropped.
      f.cx = c.x1 + 0.5, f.cy = c.y1 + 0.5;
      f.rx = c.r, f.ry = c.r * std::fabs(c.aspect);
      f.start = c.start, f.end = c.end;
      f.bounds = {f.cx - f.rx, f.cy - f.ry, f.cx + f.rx, f.cy + f.ry};
      if (f.rx > 0 && f.ry > 0) add(std::move(f));
      break;
    }
    case Op::kConnect: {
      // Fewer than three points enclose no area.
      if (c.fill < 0 || c.pts.size() < 3) break;
      Fill f;
      // The bounds start inverted so that the first point sets them; each point adds its whole
      // pixel, x to x + 1.
      f.kind = Fill::kPolygon, f.colour = c.fill, f.bounds = {1e9, 1e9, -1e9, -1e9};
      for (const Point& p : c.pts) {
        f.pts.push_back({p.x + 0.5, p.y + 0.5});
        f.bounds = {std::min(f.bounds.x1, p.x), std::min(f.bounds.y1, p.y),
                    std::max(f.bounds.x2, p.x + 1), std::max(f.bounds.y2, p.y + 1)};
      }
      add(std::move(f));
      break;
    }
    case Op::kText:
      glyph(c, where);
      break;
    default:
      break;
  }
}

void GlyphGrounds::glyph(const DrawCmd& c, const std::string& where) {
  const PageRect ink = visible_part(text_ink(c));
  if (ink.empty()) return;  // measured below the page, or blank
  const std::vector<Point> pts = samples(ink);
  std::vector<int> grounds;
  // Newest fill first, so each ground found lies above every one found after it.
  for (auto f = fills_.rbegin(); f != fills_.rend(); ++f) {
    // A cheap bounding-box test before any samples are checked.
    if (!overlaps(f->bounds, ink)) continue;
    const auto in = std::count_if(pts.begin(), pts.end(),
                                  [&](const Point& p) { return f->contains(p.x, p.y); });
    // A fill under less than half of the glyph (a dot of a dotted line, the tip of an angle's
    // sector) is a mark beside it, not its ground.
    if (in * 2 < static_cast<long>(pts.size())) continue;
    grounds.push_back(f->colour);
    // A fill under every sample hides all older fills at this glyph, so the walk stops there.
    if (in == static_cast<long>(pts.size())) break;
  }
  // One entry per distinct colour: two fills of the same colour under a glyph count as one ground.
  std::sort(grounds.begin(), grounds.end());
  grounds.erase(std::unique(grounds.begin(), grounds.end()), grounds.end());
  for (int g : grounds) {
    if (g == c.color) continue;
    ColourPair& p = pairs_[{c.color, g}];
    // A new map entry starts with glyphs at 0, which the post-increment tests; it is then filled
    // with a count of 1 and this glyph as the example, such as intro: "A". Later glyphs only add
    // to the count.
    if (p.glyphs++ == 0) p = {c.color, g, 1, where + ": \"" + c.text + "\""};
  }
}

std::vector<ColourPair> GlyphGrounds::pairs() const {
  std::vector<ColourPair> out;
  // Copied out of the map, so the pairs come ordered by text colour and then by ground colour.
  for (const auto& [key, p] : pairs_) out.push_back(p);
  return out;
}

std::string contrast_table(const std::vector<ColourPair>& pairs, const Palette& palette) {
  std::vector<ColourPair> sorted = pairs;
  auto ratio = [&](const ColourPair& p) {
    // Text and ground must be palette indices from 0 to 15, because the array is indexed without a
    // check.
    return contrast_ratio(palette[static_cast<size_t>(p.text)],
                          palette[static_cast<size_t>(p.ground)]);
  };
  // A stable sort, so pairs with equal ratios keep the order they came in.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const ColourPair& a, const ColourPair& b) { return ratio(a) < ratio(b); });
  std::string out = "text  ground  ratio   glyphs  example\n";
  // The buffer holds only the number columns; the example is appended after it at full length.
  char line[96];
  for (const ColourPair& p : sorted) {
    std::snprintf(line, sizeof line, "%4d  %6d  %5.2f  %7d  ", p.text, p.ground, ratio(p),
                  p.glyphs);
    out += line + p.example + "\n";
  }
  return out;
}

}  // namespace cw::test
