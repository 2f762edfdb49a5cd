/*
 * Tests the runtime's drawing at two levels. Recorder routes a Runtime into a RecordingBackend, so
 * a test can read the dump or the command list that each call leaves, with the pen and font in
 * force carried on every command. The Pixels fixture routes a Runtime into an OffscreenBackend and
 * reads the cairo image surface directly: at() reads one pixel, ink() counts anything but white as
 * drawn, and inked() bounds all drawn pixels. The ScaledPixels tests build offscreen backends at
 * device scales other than the page's and compare surfaces pixel by pixel, with scripted keys so
 * that prompts that wait for input return.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "courseware/core/prompts.h"
#include "courseware/runtime/offscreen_backend.h"
#include "courseware/runtime/recording_backend.h"
#include "courseware/runtime/runtime.h"
#include "courseware/runtime/text.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

struct Recorder {
  Recorder() {
    auto b = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before ownership of the backend moves into the Runtime, and it
    // stays usable only while rt holds that backend.
    rec = b.get();
    rt = std::make_unique<Runtime>(std::move(b));
  }
  RecordingBackend* rec;
  std::unique_ptr<Runtime> rt;
};

TEST(Recording, EveryCommandCarriesThePenAndFontInForce) {
  Recorder r;
  Runtime& rt = *r.rt;
  rt.set_font_name(sj("ゴシック"));
  rt.set_font_size(8);
  rt.set_font_bold(-1);
  rt.set_font_italic(-1);
  rt.set_draw_width(5);
  rt.symbol(sj("a"), 10.4, 20.6, 10, 7, 5);
  rt.line_rel(1, 2, 10, 20, 3);
  rt.fill_box(0, 54, 1440, 900, 15);
  rt.fill_box(96, 657, 400, 693, 13, 4);
  rt.fill_circle(100, 100, 0.5, 0, 0);
  rt.connect({{1, 1}, {2, 2}, {3, 1}}, 0);
  // Setting the name alone records size 16 before set_font_size(8) takes effect, and -1 turns bold
  // and italic on. The text at 10.4, 20.6 shows as (10,21). line_rel adds 10, 20 to its start,
  // giving (11,22). A fill box given no fill colour records its border colour as the fill.
  EXPECT_EQ(r.rec->dump(),
            "set font=ゴシック/16\n"
            "set font=ゴシック/8\n"
            "set font=ゴシック/8/bold\n"
            "set font=ゴシック/8/bold/italic\n"
            "set pen=5\n"
            "text \"a\" (10,21) f=10x7 c=5 font=ゴシック/8/bold/italic\n"
            "line (1,2)-(11,22) c=3 pen=5\n"
            "fillbox (0,54)-(1440,900) c=15 fill=15 pen=5\n"
            "fillbox (96,657)-(400,693) c=13 fill=4 pen=5\n"
            "circle (100,100) r=0.5 c=0 arc=0..0 aspect=1 fill=0 pen=5\n"
            "connect (1,1) (2,2) (3,1) c=0 pen=5\n");
}

TEST(Recording, DegenerateInputDrawsNothingAndNeverFaults) {
  Recorder r;
  Runtime& rt = *r.rt;
  rt.circle(NAN, 10, 5, 0);
  rt.circle(10, 10, 0, 0);
  rt.circle(10, 10, -3, 0);
  rt.fill_circle(10, 10, INFINITY, 0, 1);
  // A NaN centre, a zero or negative radius and an infinite radius each leave no command at all.
  EXPECT_TRUE(r.rec->cmds.empty());
  rt.line(NAN, 0, 1e30, -1e30, 99);  // kept far off the page, colour folded into the palette
  ASSERT_EQ(r.rec->cmds.size(), 1u);
  // The NaN start x comes out at -1e6, and the 1e30 end x is clamped to 1e6.
  EXPECT_EQ(r.rec->cmds[0].x1, -1e6);
  EXPECT_EQ(r.rec->cmds[0].x2, 1e6);
  EXPECT_EQ(r.rec->cmds[0].color, 99 & 15);
  rt.symbol("x", 0, 0, 0, 99, 0);  // factors are clamped to 1-12 and 1-7
  EXPECT_EQ(r.rec->cmds.back().fx, 1);
  EXPECT_EQ(r.rec->cmds.back().fy, 7);
}

// A palette colour as the image surface holds it (0xRRGGBB).
uint32_t pixel_of(int colour) {
  const Rgb& c = palette()[static_cast<size_t>(colour)];
  // Packs the colour as 0xRRGGBB; every caller masks the surface's top byte off with 0xFFFFFF
  // before comparing.
  return static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
}

// Offscreen rendering: what reaches the pixels.
class Pixels : public ::testing::Test {
 protected:
  Pixels() {
    auto b = std::make_unique<OffscreenBackend>();
    off = b.get();
    rt = std::make_unique<Runtime>(std::move(b));
    rt->set_font_name(sj("ｺﾞｼｯｸ"));
    rt->set_font_size(16);
    rt->set_draw_width(3);
  }
  // Flushes pending cairo drawing before reading the surface memory. Rows are stride bytes apart,
  // and a stride may exceed four bytes times the width.
  uint32_t at(int x, int y) {
    cairo_surface_t* s = off->canvas().surface();
    cairo_surface_flush(s);
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                            y * cairo_image_surface_get_stride(s));
    return row[x] & 0xFFFFFF;
  }
  bool ink(int x, int y) { return at(x, y) != 0xFFFFFF; }
  // Bounding box of every non-white pixel.
  struct Box {
    // Starts inverted so that the first inked pixel sets all four edges; x2 left at -1 means a
    // blank page.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
  };
  Box inked() {
    Box b;
    for (int y = 0; y < kPageHeight; ++y)
      for (int x = 0; x < kPageWidth; ++x)
        if (ink(x, y)) {
          b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
        }
    return b;
  }
  OffscreenBackend* off;
  std::unique_ptr<Runtime> rt;
};

TEST_F(Pixels, AFullWidthGlyphFillsItsSixteenPixelCell) {
  rt->set_font_bold(-1);
  // At size 16 a full-width glyph sits in a 16-pixel cell from (100,100). The checks allow one
  // pixel of slack before the cell and need at least 12 pixels of ink each way.
  rt->symbol(sj("田"), 100, 100, 1, 1, 0);
  Box b = inked();
  EXPECT_GE(b.x1, 99);
  EXPECT_GE(b.y1, 99);
  EXPECT_LE(b.x2, 116);
  EXPECT_LE(b.y2, 116);
  EXPECT_GE(b.x2 - b.x1, 11);
  EXPECT_GE(b.y2 - b.y1, 11);
}

TEST_F(Pixels, FactorsMagnifyAcrossAndDown) {
  // Factors 2 and 3 make the cell 32 by 48 pixels. The ink must therefore end by 132 and 148 and
  // span at least 23 and 37 pixels.
  rt->symbol(sj("田"), 100, 100, 2, 3, 0);
  Box b = inked();
  EXPECT_LE(b.x2, 100 + 32);
  EXPECT_LE(b.y2, 100 + 48);
  EXPECT_GE(b.x2 - b.x1, 22);
  EXPECT_GE(b.y2 - b.y1, 36);
}

TEST_F(Pixels, TextMeasuredBelowThePageLeavesNoTrace) {
  // y 1800 lies below the page, so neither the text nor the line may reach the surface.
  rt->symbol(sj("ABC三平方"), 0, 1800, 3, 3, 0);
  rt->line(0, 1800, 500, 1800, 0);
  EXPECT_EQ(inked().x2, -1);
}

TEST_F(Pixels, FilledBoxCoversBothCornersInclusive) {
  // Both corners are inclusive: (10,20) and (30,40) are inked, while one pixel past any edge stays
  // white.
  rt->fill_box(10, 20, 30, 40, 0);
  EXPECT_TRUE(ink(10, 20));
  EXPECT_TRUE(ink(30, 40));
  EXPECT_FALSE(ink(31, 40));
  EXPECT_FALSE(ink(30, 41));
  EXPECT_FALSE(ink(9, 20));
}

TEST_F(Pixels, ABoxBorderStaysInsideTheBox) {
  rt->set_draw_width(3);
  // With pen 3 the border stays inside 96..400 by 657..693, so the inked bounds equal the given
  // corners rather than growing by half the pen.
  rt->fill_box(96, 657, 400, 693, 13, 4);
  Box b = inked();
  EXPECT_EQ(b.x1, 96);
  EXPECT_EQ(b.y1, 657);
  EXPECT_EQ(b.x2, 400);
  EXPECT_EQ(b.y2, 693);
  EXPECT_EQ(at(96, 657), pixel_of(13));  // border colour 13 at the corner
  // Erasing a larger box in colour 15 must leave no inked pixel, not even along the old border.
  rt->fill_box(0, 657, 992, 720, 15);
  EXPECT_EQ(inked().x2, -1);  // the erase leaves no trace of it
}

TEST_F(Pixels, HalfPixelRadiusAtPenFiveIsADot) {
  rt->set_draw_width(5);
  // Radius 0.5 with pen 5 gives a mark 5 to 9 pixels across with its centre inked. The pen fills
  // the tiny circle rather than stroking a ring around an empty middle.
  rt->circle(200, 200, 0.5, 0);
  Box b = inked();
  EXPECT_GE(b.x2 - b.x1, 4);
  EXPECT_LE(b.x2 - b.x1, 8);
  EXPECT_GE(b.y2 - b.y1, 4);
  EXPECT_LE(b.y2 - b.y1, 8);
  EXPECT_TRUE(ink(200, 200));  // solid, not a ring
  EXPECT_TRUE(ink(201, 201));
}

TEST_F(Pixels, ArcsRunFromStartToEndTowardsPlusY) {
  // 0.75 to 1: from straight up round to the right: the upper-right quarter only.
  rt->circle(400, 400, 100, 0, 0.75, 1);
  // Angles are fractions of a turn starting at +x and turning towards +y, which is down on the
  // screen, so 0.75 is straight up. The quarter spans x 400..500 and y 300..400, checked with
  // three pixels of slack.
  Box b = inked();
  EXPECT_GE(b.x1, 397);
  EXPECT_LE(b.y2, 403);
  EXPECT_GE(b.x2, 498);
  EXPECT_LE(b.y1, 302);
  // Wrapping round: 0.9 to 0.1 passes through +x.
  rt->cls();
  // With the start above the end, the arc wraps through 0: ink at the +x point (500,400) and none
  // at the -x point (300,400).
  rt->circle(400, 400, 100, 0, 0.9, 0.1);
  EXPECT_TRUE(ink(500, 400) || ink(501, 400) || ink(499, 400));
  EXPECT_FALSE(ink(300, 400) || ink(301, 400) || ink(299, 400));
}

TEST_F(Pixels, FilledSectorCoversOnlyItsAngle) {
  // From 0 to 0.25: the quarter towards +x and +y (down-right on the screen).
  rt->fill_circle(400, 400, 100, 0, 5, 0, 0.25);
  EXPECT_EQ(at(450, 450), pixel_of(5));  // inside, in the fill colour
  EXPECT_FALSE(ink(350, 450));
  EXPECT_FALSE(ink(450, 350));
  EXPECT_FALSE(ink(350, 350));
}

TEST_F(Pixels, AspectSquashesTheVerticalRadius) {
  // Aspect 2/3 keeps the horizontal radius at 90 and makes the vertical one 60, so the extents are
  // about 180 by 120 pixels.
  rt->circle(400, 400, 90, 0, 0, 0, 2.0 / 3);
  Box b = inked();
  EXPECT_NEAR(b.x2 - b.x1, 180, 5);
  EXPECT_NEAR(b.y2 - b.y1, 120, 5);
}

TEST_F(Pixels, OffPageDrawingIsClipped) {
  // Shapes reaching far off the page are clipped, not dropped: the box still colours both corner
  // pixels of the page.
  rt->fill_box(-100, -100, 5000, 5000, 3);
  rt->line(-50, 400, 3000, 400, 0);
  EXPECT_TRUE(ink(0, 0));
  EXPECT_TRUE(ink(kPageWidth - 1, kPageHeight - 1));
}

// At a projector's 1920 x 1080 the page is scaled by 1920 / 1366 and most box edges fall inside
// device pixels. A prompt box and its erase cover the same pixels fully: after the erase the page
// is exactly a blank page, not a page with a faint outline where the box was.
TEST(ScaledPixels, AnErasedPromptLeavesABlankPage) {
  struct Prompt {
    const char* what;
    const char* keys;
    std::function<void(Ctx&)> show;
  };
  // Each prompt comes with the keys that end its wait; the remaining() check below makes sure
  // every scripted key was used.
  const Prompt prompts[] = {
      {"the key-wait box", "x", [](Ctx& c) { wait_any_key(c); }},
      {"the message box", "x",
       [](Ctx& c) {
         c.AA_s = sj("矢印キーで点Cを動かして下さい。");
         show_message_wait_key(c);
       }},
      {"the next-step box", "1{enter}", [](Ctx& c) { prompt_next_step(c); }},
      {"a box erased by itself", "",
       [](Ctx& c) {
         c.rt.set_draw_width(5);
         c.rt.fill_box(333, 211, 777, 255, 3, 12);
         c.rt.fill_box(333, 211, 777, 255, 15);
       }},
  };
  // The scales lie above and below one, and all but 1.5 are uneven ratios, so box edges fall at
  // different fractions of device pixels.
  const double scales[] = {1920.0 / 1366, 1280.0 / 1366, 1.5, 2560.0 / 1366, 0.75};
  for (double scale : scales) {
    // A freshly made backend serves as the blank page to compare against at this scale.
    OffscreenBackend blank(scale);
    cairo_surface_t* want = blank.canvas().surface();
    cairo_surface_flush(want);
    for (const Prompt& p : prompts) {
      auto off = std::make_unique<OffscreenBackend>(scale);
      OffscreenBackend* b = off.get();
      // The script is set through b before the backend moves into rt, which owns it for the rest
      // of this pass.
      b->script.set(parse_key_script(p.keys));
      Runtime rt(std::move(off));
      auto c = std::make_unique<Ctx>(rt);
      test::init_like_start(*c);
      p.show(*c);
      EXPECT_EQ(b->script.remaining(), 0u) << p.what;
      cairo_surface_t* got = b->canvas().surface();
      cairo_surface_flush(got);
      ASSERT_EQ(cairo_image_surface_get_width(got), cairo_image_surface_get_width(want));
      ASSERT_EQ(cairo_image_surface_get_height(got), cairo_image_surface_get_height(want));
      // got's stride is used for both surfaces, which relies on the equal widths asserted above
      // giving equal strides.
      int stride = cairo_image_surface_get_stride(got), h = cairo_image_surface_get_height(got);
      int w = cairo_image_surface_get_width(got);
      int differing = 0, first_x = -1, first_y = -1;
      for (int y = 0; y < h; ++y) {
        const auto* g =
            reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(got) + y * stride);
        const auto* e =
            reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(want) + y * stride);
        for (int x = 0; x < w; ++x)
          if ((g[x] & 0xFFFFFF) != (e[x] & 0xFFFFFF) && differing++ == 0) first_x = x, first_y = y;
      }
      EXPECT_EQ(differing, 0) << p.what << " at scale " << scale << ", first at device (" << first_x
                              << ", " << first_y << ")";
    }
  }
}

TEST(ScaledPixels, FilledBoxesEndOnDevicePixelsAndKeepTheirBorderInside) {
  // At 1920 / 1366 the box from 96 to 400 covers device columns 135 to 563 fully (96 * 1.4056 =
  // 134.93, 401 * 1.4056 = 563.6): every pixel is either the box's or the page's, none mixed.
  OffscreenBackend off(1920.0 / 1366);
  DrawCmd box;
  box.op = Op::kFillBox;
  box.x1 = 96, box.y1 = 657, box.x2 = 400, box.y2 = 693;
  box.color = 13, box.fill = 4, box.pen = 3;
  // Drawing the DrawCmd straight on the backend, without a Runtime, fixes pen 3 and colours 13 and
  // 4 exactly.
  off.draw(box);
  cairo_surface_t* s = off.canvas().surface();
  cairo_surface_flush(s);
  auto at = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                             y * cairo_image_surface_get_stride(s))[x] &
           0xFFFFFF;
  };
  // Device row 940 is page row 940 / 1.4056 ≈ 668.8, between 657 and 693.
  const int y = 940;  // a row through the box's middle
  // The columns just outside the box, 134 and 564, must be pure white, not a blend of white and
  // the border colour.
  EXPECT_EQ(at(134, y), 0xFFFFFFu);
  EXPECT_EQ(at(135, y), pixel_of(13));  // the border's first column, in the border colour
  EXPECT_EQ(at(563, y), pixel_of(13));
  EXPECT_EQ(at(564, y), 0xFFFFFFu);
  EXPECT_EQ(at(350, y), pixel_of(4));  // the inside, in the fill colour
}

}  // namespace
}  // namespace cw
