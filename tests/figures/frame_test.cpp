/*
 * Checks set_figure_frame. From the top-left corner (GGX, GGY), YOKO columns, TATE rows and SIZE
 * pixels per square, it sets GX1/GY1 to the top-left, GX2/GY2 to the bottom-right and GX0/GY0 to
 * the bottom-left origin, and stores PI. When CCC2 is 15 it draws nothing. For other values it
 * draws graph paper in CCC2, with every fifth line from the origin thick (pen 3, colour 14). It
 * leaves CCC3 at 14 and puts the draw width back.
 */
#include <gtest/gtest.h>

#include "courseware/figures/frame.h"
#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

struct FrameCase {
  float ggx, ggy, yoko, tate, size;
  // GX2 = GGX + YOKO·SIZE and GY2 = GGY + TATE·SIZE. For example, 48 + 40·16 = 688 and 100 +
  // 7·22.5 = 257.5.
  float gx2, gy2;
};

TEST(FigureFrame, CornersAndOriginWithoutGraphPaper) {
  const FrameCase cases[] = {
      {48, 50, 40, 40, 16, 688, 690},  // the introduction's frame
      {600, 90, 10, 6, 32, 920, 282},
      {0, 0, 0, 0, 65, 0, 0},
      {100, 200, 7, 3, 22.5, 257.5, 267.5},
  };
  for (const FrameCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "GGX " << k.ggx << " YOKO " << k.yoko);
    Harness h;
    Ctx& c = h.c();
    c.PI = 0;
    c.CCC3 = 9;
    c.rt.set_draw_width(2);
    // The pen setting is cleared from the record so that only the frame routine's commands are
    // checked.
    h.clear();
    c.GGX = k.ggx, c.GGY = k.ggy, c.YOKO = k.yoko, c.TATE = k.tate, c.SIZE = k.size;
    c.CCC2 = 15;
    set_figure_frame(c);
    EXPECT_EQ(c.GX1, k.ggx);
    EXPECT_EQ(c.GY1, k.ggy);
    EXPECT_EQ(c.GX2, k.gx2);
    EXPECT_EQ(c.GY2, k.gy2);
    EXPECT_EQ(c.GX0, k.ggx);
    EXPECT_EQ(c.GY0, k.gy2);
    EXPECT_EQ(c.PI, 3.14159f);
    EXPECT_EQ(c.CCC3, 9);
    EXPECT_EQ(c.rt.draw_width(), 2);
    // Nothing drawn; at most the pen set back to what it was.
    for (const DrawCmd& d : h.cmds()) EXPECT_EQ(d.op, Op::kPen) << to_string(d);
    // Inputs are kept.
    EXPECT_EQ(c.GGX, k.ggx);
    EXPECT_EQ(c.YOKO, k.yoko);
  }
}

TEST(FigureFrame, GridPointConvertsToPixels) {
  Harness h;
  Ctx& c = h.c();
  c.GGX = 48, c.GGY = 50, c.YOKO = 40, c.TATE = 40, c.SIZE = 16, c.CCC2 = 15;
  set_figure_frame(c);
  c.X_a(1) = 25;
  c.Y_a(1) = 15;
  // A grid point becomes pixels from the bottom-left origin, with y upward: 48 + 16·25 = 448 and
  // 690 − 16·15 = 450.
  c.X_a(1) = c.GX0 + c.SIZE * c.X_a(1);
  c.Y_a(1) = c.GY0 - c.SIZE * c.Y_a(1);
  EXPECT_EQ(c.X_a(1), 448);
  EXPECT_EQ(c.Y_a(1), 450);
}

TEST(FigureFrame, GraphPaperThickEveryFifthLineFromOrigin) {
  Harness h;
  Ctx& c = h.c();
  c.GGX = 100, c.GGY = 50, c.YOKO = 10, c.TATE = 4, c.SIZE = 20, c.CCC2 = 3, c.CCC3 = 0;
  c.rt.set_draw_width(2);
  h.clear();
  set_figure_frame(c);
  const auto lines = h.of(Op::kLine);
  // Ten columns give 11 vertical lines and four rows give 5 horizontal ones, drawn columns first.
  ASSERT_EQ(lines.size(), 11u + 5u);
  // Column lines left to right, full height.
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const DrawCmd& d = lines[i];
    EXPECT_EQ(d.x1, 100 + 20 * i);
    EXPECT_EQ(d.x2, 100 + 20 * i);
    EXPECT_EQ(d.y1, 50);
    EXPECT_EQ(d.y2, 130);
    // Thick lines fall at i = 0, 5, 10, counted from the origin's column.
    const bool thick = i % 5 == 0;
    EXPECT_EQ(d.pen, thick ? 3 : 1);
    EXPECT_EQ(d.color, thick ? 14 : 3);
  }
  // Row lines bottom to top, full width: only the bottom edge is thick (TATE is 4).
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const DrawCmd& d = lines[11 + i];
    EXPECT_EQ(d.y1, 130 - 20 * i);
    EXPECT_EQ(d.y2, 130 - 20 * i);
    EXPECT_EQ(d.x1, 100);
    EXPECT_EQ(d.x2, 300);
    EXPECT_EQ(d.pen, i == 0 ? 3 : 1);
    EXPECT_EQ(d.color, i == 0 ? 14 : 3);
  }
  EXPECT_EQ(c.CCC3, 14);
  EXPECT_EQ(c.rt.draw_width(), 2);
  EXPECT_EQ(c.GY0, 130);
}

// With YOKO and TATE at 0, the routine still draws one thick column line and one row line, and
// leaves the draw width at 3.
TEST(FigureFrame, ZeroColumnsStillDrawsTheLeftEdge) {
  Harness h;
  Ctx& c = h.c();
  c.GGX = 10, c.GGY = 10, c.YOKO = 0, c.TATE = 0, c.SIZE = 16, c.CCC2 = 8;
  set_figure_frame(c);
  const auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 2u);  // one column line, one row line
  EXPECT_EQ(lines[0].x1, 10);
  EXPECT_EQ(lines[0].x2, 10);
  EXPECT_EQ(lines[0].pen, 3);
  EXPECT_EQ(lines[0].color, 14);
  EXPECT_EQ(c.rt.draw_width(), 3);
}

}  // namespace
}  // namespace cw
