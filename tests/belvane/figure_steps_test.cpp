// The figure steps that scenes give as data (points by index, polygons, dimension arcs, marks,
// labels) and text lines that start off their anchor.
#include "courseware/lesson/figure_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "courseware/lesson/scene.h"
#include "tests/belvane/solids_checks.h"

namespace cw {
namespace {

using test::Harness;
using test::text_at;

// Frame {100, 50, 10, 8, 20} puts the origin at y 50 + 8 × 20 = 210, so a grid point (x, y) maps
// to (100 + 20x, 210 − 20y).
TEST(FigureSteps, GridPointsConvertInPlaceOnlyInTheirRange) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {100, 50, 10, 8, 20});  // origin (100, 210)
  EXPECT_EQ(c.GX0, 100);
  EXPECT_EQ(c.GY0, 210);
  for (int i = 0; i <= 4; ++i) {
    c.X_a(i) = static_cast<float>(i);
    c.Y_a(i) = 0.5f * static_cast<float>(i);
  }
  // The range is inclusive: indices 1 to 3 convert, so point 1 (1, 0.5) becomes (120, 200) and
  // point 3 (3, 1.5) becomes (160, 180).
  lesson::convert_grid_points(c, 1, 3);
  EXPECT_EQ(c.X_a(0), 0);  // left alone
  EXPECT_EQ(c.X_a(1), 120);
  EXPECT_EQ(c.Y_a(1), 200);
  EXPECT_EQ(c.X_a(3), 160);
  EXPECT_EQ(c.Y_a(3), 180);
  EXPECT_EQ(c.X_a(4), 4);  // left alone
  // Point 7 at (2.5, −1) maps to (150, 230); a negative y lies below the origin.
  lesson::set_grid_point(c, 7, 2.5, -1);
  EXPECT_EQ(c.X_a(7), 150);
  EXPECT_EQ(c.Y_a(7), 230);
  EXPECT_TRUE(h.rec().drawn().empty());
}

TEST(FigureSteps, PolygonThroughPointsWithNamesOrLetters) {
  Harness h;
  Ctx& c = h.c();
  // The origin here is (0, 400), so corners 4, 6 and 9 land at (40, 360), (160, 360) and (100,
  // 240).
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_point(c, 4, 2, 2);
  lesson::set_grid_point(c, 6, 8, 2);
  lesson::set_grid_point(c, 9, 5, 8);
  const std::array<int, 3> corners = {4, 6, 9};
  struct Case {
    const char* labels;
    std::vector<std::string> names;
    std::string expected;
  };
  // With "A" the letters run A, B, C; with "1" they come from the names at index 1 on, and the
  // empty name draws nothing; with "" there are no letters.
  for (const Case& k : {Case{"A", {}, "ABC"}, Case{"1", {"P", "", "R"}, "PR"}, Case{"", {}, ""}}) {
    h.clear();
    h.rt().set_draw_width(2);
    for (size_t i = 0; i < k.names.size(); ++i) c.X_s_a(static_cast<int>(i) + 1) = sj(k.names[i]);
    lesson::polygon(c, {corners, 5, 0, k.labels, 10, 5});
    std::vector<std::vector<double>> sides;
    for (const DrawCmd& d : h.of(Op::kLine)) {
      EXPECT_EQ(d.pen, 5);
      sides.push_back({d.x1, d.y1, d.x2, d.y2});
    }
    EXPECT_EQ(sides, (std::vector<std::vector<double>>{
                         {40, 360, 160, 360}, {160, 360, 100, 240}, {100, 240, 40, 360}}));
    std::string letters;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight) {
        letters += d.text;
        EXPECT_EQ(d.color, 5);
      }
    EXPECT_EQ(letters, k.expected) << k.labels;
    // The polygon puts back the pen width it found.
    EXPECT_EQ(h.rt().draw_width(), 2);
  }
}

TEST(FigureSteps, DimensionArcMarkAndLabelTakeTheirPoints) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_point(c, 1, 2, 2);   // (40, 360)
  lesson::set_grid_point(c, 2, 12, 2);  // (240, 360)
  lesson::set_grid_point(c, 3, 2, 12);  // (40, 160)
  h.rt().set_draw_width(3);
  lesson::dimension_arc(c, {1, 2, "5", 0, 1, 10, 4, 7});
  const auto dots = test::arc_dots(h.cmds());
  // 180 to 360 degrees by 10 gives (360 − 180) / 10 + 1 = 19 dots.
  ASSERT_EQ(dots.size(), 19u);  // 180 to 360 by 10, on the segment itself
  for (const DrawCmd& d : dots) {
    EXPECT_EQ(d.color, 4);
    EXPECT_EQ(d.y1, 360);
    EXPECT_EQ(d.pen, 3);
  }
  // The label in its colour; moved across by label_dx in a second arc.
  double x0 = -1, x1 = -1;
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < kPageHeight && d.color == 7) x0 = d.x1;
  h.clear();
  // The extra field is label_dx; with −8 the label moves 8 px left.
  lesson::dimension_arc(c, {1, 2, "5", 0, 1, 10, 4, 7, -8});
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < kPageHeight && d.color == 7) x1 = d.x1;
  EXPECT_EQ(x1, x0 - 8);
  EXPECT_EQ(c.AAAX, 0);

  // The right-angle mark at point 1 between the rays to 2 and 3.
  h.clear();
  // The mark's corners lie 20 px from point 1 (40, 360) along each ray, rightward and upward, so
  // every point is near x 40 or 60 and y 360 or 340.
  lesson::right_angle_mark(c, {1, 2, 3, 20, 5, 1});
  const auto marks = h.of(Op::kConnect);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].color, 5);
  for (const Point& p : marks[0].pts) {
    EXPECT_NEAR(p.x, p.x < 50 ? 40 : 60, 0.5);
    EXPECT_NEAR(p.y, p.y > 350 ? 360 : 340, 0.5);
  }
  // A label beside a point keeps the text cursor.
  c.XI2 = 11;
  c.YI1 = 22;
  // Point 3 (40, 160) with offsets (−10, 5) puts "Q" at (30, 165).
  lesson::point_label(c, {3, -10, 5, "Q", 3});
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 30, 165, &colour), "Q");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(c.XI2, 11);
  EXPECT_EQ(c.YI1, 22);
}

TEST(SceneLines, StartOffTheirAnchorByDx) {
  Harness h;
  Ctx& c = h.c();
  c.XI1 = 40;
  c.YI1 = 30;
  // The text starts at x 40 + 48 = 88 on row 30 + 50 = 80.
  lesson::write_lines(c, {{0, "あ", 50, false, 48}});
  EXPECT_EQ(text_at(h.cmds(), 88, 80), "あ");
  const float end = c.XI2;
  // "い" continues on row 80, 4 px past where "あ" ended; "う" goes back to x 40, 50 px lower, at row
  // 130.
  lesson::write_lines(c, {{3, "い", 0, true, 4}, {0, "う", 50}});
  EXPECT_EQ(text_at(h.cmds(), end + 4, 80), "い");
  EXPECT_EQ(text_at(h.cmds(), 40, 130), "う");
  EXPECT_EQ(c.YI1, 130);
}

}  // namespace
}  // namespace cw
