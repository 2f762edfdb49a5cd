// What the renderers' glyphs look like on the page: the italic letters read as lowercase beside
// the Gothic text, and a decimal point stands apart from the digits around it. Checked on the
// pixels of the offscreen page, at the page's own size and at a 1920-pixel-wide screen's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/formula/labels.h"
#include "courseware/runtime/offscreen_backend.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

constexpr double kScales[] = {1.0, 1920.0 / 1366};

// A program context drawing on an offscreen page at a scale.
class Page {
 public:
  explicit Page(double scale) : scale_(scale) {
    auto b = std::make_unique<OffscreenBackend>(scale);
    off_ = b.get();
    rt_ = std::make_unique<Runtime>(std::move(b));
    c_ = std::make_unique<Ctx>(*rt_);
    test::init_like_start(*c_);
  }
  Ctx& c() { return *c_; }
  double scale() const { return scale_; }

  // Ink: a pixel visibly darker than the white page.
  bool ink(int x, int y) {
    cairo_surface_t* s = off_->canvas().surface();
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) ||
        y >= cairo_image_surface_get_height(s))
      return false;
    cairo_surface_flush(s);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                        y * cairo_image_surface_get_stride(s));
    const uint32_t p = row[x];
    return ((p >> 16) & 0xFF) < 0xF0 || ((p >> 8) & 0xFF) < 0xF0 || (p & 0xFF) < 0xF0;
  }

  // The device pixels of a page rectangle.
  int dev(double v) const { return static_cast<int>(std::floor(v * scale_)); }

  struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // inclusive; x2 < 0: no ink
    int height() const { return y2 - y1 + 1; }
  };
  // The ink inside the page rectangle [x1, x2) x [y1, y2), in device pixels.
  Box inked(double x1, double y1, double x2, double y2) {
    Box b;
    for (int y = dev(y1); y < dev(y2); ++y)
      for (int x = dev(x1); x < dev(x2); ++x)
        if (ink(x, y)) {
          b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
        }
    return b;
  }

  // Runs of columns holding ink within the page rows [y1, y2), from page x x1 to x2.
  struct Run {
    int x1, x2;  // inclusive, device pixels
    int top, bottom;
  };
  std::vector<Run> column_runs(double x1, double x2, double y1, double y2) {
    std::vector<Run> runs;
    for (int x = dev(x1); x < dev(x2); ++x) {
      int top = -1, bottom = -1;
      for (int y = dev(y1); y < dev(y2); ++y)
        if (ink(x, y)) {
          if (top < 0) top = y;
          bottom = y;
        }
      if (top < 0) continue;
      if (!runs.empty() && runs.back().x2 == x - 1) {
        Run& r = runs.back();
        r.x2 = x, r.top = std::min(r.top, top), r.bottom = std::max(r.bottom, bottom);
      } else {
        runs.push_back({x, x, top, bottom});
      }
    }
    return runs;
  }

 private:
  double scale_;
  OffscreenBackend* off_;
  std::unique_ptr<Runtime> rt_;
  std::unique_ptr<Ctx> c_;
};

// Every point of a number drawn from (x, y) as `height` px tall digits stands alone: its ink is a
// run of columns of its own, low on the line, with at least 2 page pixels of white on each side.
void expect_points_stand_apart(Page& page, const std::string& number, double x, double y,
                               double width, double height) {
  const std::vector<Page::Run> runs = page.column_runs(x - 10, x + width + 10, y - 8, y + height);
  const int white = static_cast<int>(std::floor(2 * page.scale()));
  int points = 0, tallest = 0;
  for (const Page::Run& r : runs) tallest = std::max(tallest, r.bottom - r.top + 1);
  for (size_t i = 0; i < runs.size(); ++i) {
    const Page::Run& r = runs[i];
    if (r.bottom - r.top + 1 > tallest / 3) continue;  // a digit
    ++points;
    ASSERT_GT(i, 0u) << number;
    ASSERT_LT(i + 1, runs.size()) << number;
    EXPECT_GT(r.x1 - runs[i - 1].x2 - 1, white - 1)
        << number << " at scale " << page.scale() << ": white left of the point";
    EXPECT_GT(runs[i + 1].x1 - r.x2 - 1, white - 1)
        << number << " at scale " << page.scale() << ": white right of the point";
    EXPECT_GE(r.x2 - r.x1 + 1, static_cast<int>(3 * page.scale()))
        << number << ": the point is a dot, not a speck";
  }
  EXPECT_EQ(points, std::count(number.begin(), number.end(), '.'))
      << number << " at scale " << page.scale() << ": each point a run of its own";
}

TEST(DecimalPoint, TheFormulaPointLeavesWhiteOnBothSides) {
  for (double scale : kScales)
    for (const char* number : {"8.2", "12.8", "219.5015", "105.9", "3.776", "48180.914176"}) {
      Page page(scale);
      Ctx& c = page.c();
      c.AA_s = number, c.X = 100, c.Y = 200, c.CCC1 = 0;
      draw_formula(c);
      expect_points_stand_apart(page, number, 100, 200, c.X - 100, 48);
    }
}

TEST(DecimalPoint, TheLabelPointLeavesWhiteOnBothSidesRaisedOrNot) {
  for (double scale : kScales)
    for (double lift : {0.0, 3.0})
      for (const char* number : {"111.3", "105.9", "98.8", "102.9", "110.2", "107.7"}) {
        Page page(scale);
        Ctx& c = page.c();
        c.AA_s = number, c.X = 100, c.Y = 200, c.CCC1 = 0;
        draw_label_text_styled(c, LabelStyle{.period_lift = lift});
        expect_points_stand_apart(page, number, 100, 200, c.X - 100, 30);
      }
}

// The italic letter in the cell [x, x + advance) against the Gothic "m" in the next cell: as
// tall as the "m" within 12% and standing on its foot within 1.5 page pixels.
void expect_lowercase_beside_m(Page& page, const char* what, double x, double advance,
                               double m_advance, double top, double bottom) {
  const Page::Box letter = page.inked(x, top, x + advance, bottom);
  const Page::Box m = page.inked(x + advance, top, x + advance + m_advance, bottom);
  ASSERT_GE(letter.x2, 0) << what;
  ASSERT_GE(m.x2, 0) << what;
  const double s = page.scale();
  EXPECT_NEAR(letter.height(), m.height(), 0.12 * m.height())
      << what << " at scale " << s << ": x-height of the letter against the m";
  EXPECT_NEAR(letter.y2, m.y2, 1.5 * s) << what << " at scale " << s << ": the letter's foot";
  EXPECT_LT(letter.x2, m.x1 - static_cast<int>(s)) << what << ": white before the m";
}

TEST(ItalicLetters, ReadAsLowercaseBesideTheGothicText) {
  for (double scale : kScales)
    for (const char* letter : {"x", "c", "a"}) {
      const std::string what = std::string(letter) + "m";
      {
        Page page(scale);
        Ctx& c = page.c();
        c.AA_s = what, c.X = 100, c.Y = 200, c.CCC1 = 0;
        draw_formula(c);
        expect_lowercase_beside_m(page, ("text " + what).c_str(), 100, 27, 27, 170, 260);
      }
      {
        Page page(scale);
        Ctx& c = page.c();
        c.A_s = what, c.X = 100, c.Y = 200, c.CCC1 = 0, c.BUN = 1;
        draw_formula_run(c);
        expect_lowercase_beside_m(page, ("fraction part " + what).c_str(), 100, 32, 32, 175, 240);
      }
      {
        Page page(scale);
        Ctx& c = page.c();
        c.AA_s = what, c.X = 100, c.Y = 200, c.CCC1 = 0;
        draw_label_text(c);
        expect_lowercase_beside_m(page, ("label " + what).c_str(), 100, 20, 20, 180, 240);
      }
    }
}

}  // namespace
}  // namespace cw
