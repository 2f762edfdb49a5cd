// Figure calls by point index as the solids use them (segments, labels beside a point, outlines
// with their letters further out, arc labels moved across, marks in another colour) and text
// lines that start off their anchor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "courseware/lesson/cell.h"
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "tests/belvane/solids_checks.h"

namespace cw {
namespace {

using test::Harness;
using test::text_at;

TEST(FigurePoints, OutlineThroughPointsWithNamesOrLettersAtADistance) {
  Harness h;
  Ctx& c = h.c();
  // The frame puts the origin at (0, 400) with 20 px a unit, so a grid point (x, y) lands at (20x,
  // 400 - 20y).
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  // Points 4, 6 and 9 land at (40, 360), (160, 360) and (100, 240), which gives the three sides
  // expected below.
  lesson::set_grid_points(c, {{4, 2, 2}, {6, 8, 2}, {9, 5, 8}});
  struct Case {
    const char* labels;
    std::vector<std::string> names;
    double distance;
    std::string expected;
  };
  std::vector<double> apex_label_y;
  // Labels "A" letter the points A, B, C in order; labels "1" take their names from X_s_a, where
  // an empty name draws nothing, so P and R remain; empty labels draw no letters.
  for (const Case& k : {Case{"A", {}, 10, "ABC"}, Case{"1", {"P", "", "R"}, 10, "PR"},
                        Case{"A", {}, 20, "ABC"}, Case{"", {}, 10, ""}}) {
    h.clear();
    // The outline draws its sides with pen 5 whatever the width set here, and the width of 2 must
    // still be in force afterwards.
    h.rt().set_draw_width(2);
    // The names written in the second case stay in X_s_a, but the later cases letter with "A" or
    // nothing and never read them.
    for (size_t i = 0; i < k.names.size(); ++i) c.X_s_a(static_cast<int>(i) + 1) = sj(k.names[i]);
    lesson::draw_outline(c, {4, 6, 9}, k.labels, k.distance);
    std::vector<std::vector<double>> sides;
    for (const DrawCmd& d : h.of(Op::kLine)) {
      EXPECT_EQ(d.pen, 5);
      EXPECT_EQ(d.color, 0);
      sides.push_back({d.x1, d.y1, d.x2, d.y2});
    }
    EXPECT_EQ(sides, (std::vector<std::vector<double>>{
                         {40, 360, 160, 360}, {160, 360, 100, 240}, {100, 240, 40, 360}}));
    std::string letters;
    // Texts at or below kPageHeight are left out, as they are measured off the page rather than
    // shown.
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight) {
        letters += d.text;
        EXPECT_EQ(d.color, 0);
        if (d.text == "C") apex_label_y.push_back(d.y1);
      }
    EXPECT_EQ(letters, k.expected) << k.labels;
    EXPECT_EQ(h.rt().draw_width(), 2);
  }
  // The apex's letter stands 10 px further up at the distance 20.
  ASSERT_EQ(apex_label_y.size(), 2u);
  // Only the two "A" cases letter point 9 as C, so the vector holds the y for distance 10 and then
  // for distance 20.
  EXPECT_NEAR(apex_label_y[1], apex_label_y[0] - 10, 1);
}

TEST(FigurePoints, SegmentArcAcrossMarkInColourAndLabel) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  // With the same frame, the three points sit at the corner (40, 360), 200 px to its right and 200
  // px above it.
  lesson::set_grid_points(c,
                          {{1, 2, 2}, {2, 12, 2}, {3, 2, 12}});  // (40, 360) (240, 360) (40, 160)
  h.rt().set_draw_width(3);
  // The segment from point 1 to point 3 is vertical, in colour 7, and takes pen 3 from the draw
  // width.
  lesson::draw_segment(c, 1, 3, 7);
  const auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 40);
  EXPECT_EQ(lines[0].y2, 160);
  EXPECT_EQ(lines[0].color, 7);
  EXPECT_EQ(lines[0].pen, 3);

  // An arc's label moved across by label_dx; AAAX is back at 0 afterwards.
  auto label_x = [&](double dx) {
    h.clear();
    // The arc between points 1 and 2 draws 19 dots, one every 10 degrees from 180 to 360
    // inclusive, and its label "5" in colour 7.
    lesson::draw_arc(c, {1, 2, 0, 1, 10, 4, 7, sj("5"), 0, dx});
    EXPECT_EQ(test::arc_dots(h.cmds()).size(), 19u);  // 180 to 360 by 10, on the segment
    EXPECT_EQ(c.AAAX, 0);
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight && d.color == 7) return d.x1;
    return -1.0;
  };
  const double plain = label_x(0);
  EXPECT_GT(plain, 0);
  // Shifting by -8 moves the label exactly 8 px left, and the next call starts from AAAX at 0
  // again.
  EXPECT_EQ(label_x(-8), plain - 8);

  // The right-angle mark in colour 5 unless given another.
  for (int colour : {5, 3}) {
    h.clear();
    // Leaving the colour out gives 5; the second form passes 3 explicitly.
    if (colour == 5)
      lesson::draw_mark(c, {1, 2, 3, 20, 1});
    else
      lesson::draw_mark(c, {1, 2, 3, 20, -1, colour});
    const auto marks = h.of(Op::kConnect);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].color, colour);
    for (const Point& p : marks[0].pts) {
      // The mark is a 20-px square corner at point 1, so each vertex has x 40 or 60 and y 360 or
      // 340.
      EXPECT_NEAR(p.x, p.x < 50 ? 40 : 60, 0.5);
      EXPECT_NEAR(p.y, p.y > 350 ? 360 : 340, 0.5);
    }
  }

  // A label beside a point keeps the text cursor.
  c.XI2 = 11;
  c.YI1 = 22;
  // Point 3 is (40, 160); offsets -10 and +5 place Q at (30, 165) in colour 3.
  lesson::draw_label(c, {3, -10, 5, "Q", 3});
  int colour = -1;
  EXPECT_EQ(text_at(h.cmds(), 30, 165, &colour), "Q");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(c.XI2, 11);
  EXPECT_EQ(c.YI1, 22);
}

TEST(FigurePoints, OutlineSidesAndLabelsInTheColoursGiven) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_points(c, {{4, 2, 2}, {6, 8, 2}, {9, 5, 8}});
  struct Case {
    lesson::OutlineColours colours;
    int sides, labels;
  };
  // An empty OutlineColours draws sides and letters in colour 0; given colours apply to all three
  // sides and all three letters separately.
  for (const Case& k : {Case{{}, 0, 0}, Case{{.sides = 3, .labels = 5}, 3, 5},
                        Case{{.sides = 0, .labels = 3}, 0, 3}}) {
    h.clear();
    lesson::draw_outline(c, {4, 6, 9}, "A", 10, k.colours);
    const auto sides = h.of(Op::kLine);
    ASSERT_EQ(sides.size(), 3u);
    for (const DrawCmd& d : sides) EXPECT_EQ(d.color, k.sides);
    std::string letters;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight) {
        letters += d.text;
        EXPECT_EQ(d.color, k.labels);
      }
    EXPECT_EQ(letters, "ABC");
  }
}

TEST(FigurePoints, GridPointsFromTheFrameOrFromAKeptOrigin) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});  // origin (0, 400), 20 px a unit
  struct Case {
    bool kept_origin;
    Point origin;
    Point want;
  };
  // Grid point 7 at (2.5, 3) is (50, 340) from the frame's origin; from a kept origin (100, 300)
  // it is (150, 240), and from (-20.5, 10) it is (29.5, -50), off the page but still converted.
  for (const Case& k : {Case{false, {}, {50, 340}}, Case{true, {0, 400}, {50, 340}},
                        Case{true, {100, 300}, {150, 240}}, Case{true, {-20.5, 10}, {29.5, -50}}}) {
    if (k.kept_origin)
      lesson::set_grid_points(c, {{7, 2.5, 3}, {8, 0, 0}}, k.origin);
    else
      lesson::set_grid_points(c, {{7, 2.5, 3}, {8, 0, 0}});
    EXPECT_EQ(c.X_a(7), k.want.x);
    EXPECT_EQ(c.Y_a(7), k.want.y);
    EXPECT_EQ(c.X_a(8), k.kept_origin ? k.origin.x : 0);
    EXPECT_EQ(c.Y_a(8), k.kept_origin ? k.origin.y : 400);
    EXPECT_EQ(c.GX0, 0);  // the frame itself stays
    EXPECT_EQ(c.GY0, 400);
  }

  // to_pixels converts a point entered in grid units into another point, or in place.
  c.X_a(3) = 4;
  c.Y_a(3) = 1.5;
  // Point 3 at (4, 1.5) becomes (80, 370) in point 13 while point 3 keeps its grid units;
  // converting into the same index overwrites them.
  lesson::to_pixels(c, 3, 13);
  EXPECT_EQ(lesson::point(c, 13).x, 80);
  EXPECT_EQ(lesson::point(c, 13).y, 370);
  EXPECT_EQ(c.X_a(3), 4);
  lesson::to_pixels(c, 3, 3);
  EXPECT_EQ(c.X_a(3), 80);
  EXPECT_EQ(c.Y_a(3), 370);
}

TEST(FigurePoints, TicksDotsAndDottedSides) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_points(c, {{1, 2, 2}, {2, 12, 2}});  // (40, 360) (240, 360)

  // One tick unless more are asked for, each 2 x half_length across the segment, in colour 3.
  struct TickCase {
    int count;
    double half_length;
  };
  // A count of 1 uses the defaults, half length 8; the other cases pass the half length and count.
  for (const TickCase& k : {TickCase{1, 8}, TickCase{2, 10}, TickCase{3, 8}}) {
    h.clear();
    if (k.count == 1)
      lesson::draw_tick(c, 1, 2);
    else
      lesson::draw_tick(c, 1, 2, k.half_length, k.count);
    const auto ticks = h.of(Op::kLine);
    ASSERT_EQ(ticks.size(), static_cast<size_t>(k.count)) << k.count;
    for (const DrawCmd& d : ticks) {
      EXPECT_EQ(d.color, 3);
      EXPECT_EQ(d.x1, d.x2);  // across the level segment
      EXPECT_NEAR(std::fabs(d.y2 - d.y1), 2 * k.half_length, 0.01);
      // The midpoint of the segment from x 40 to x 240 is 140, so every tick lies on the half
      // towards point 2.
      EXPECT_GT(d.x1, 140);  // past the midpoint, towards point 2
    }
  }

  // A dot: one filled circle, outline and inside in its colour.
  for (int colour : {0, 7}) {
    h.clear();
    lesson::draw_dot(c, 2, 6, colour);
    const auto dots = h.of(Op::kCircle);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].x1, 240);
    EXPECT_EQ(dots[0].y1, 360);
    EXPECT_EQ(dots[0].r, 6);
    EXPECT_EQ(dots[0].color, colour);
    EXPECT_EQ(dots[0].fill, colour);
  }

  // A dotted side: dots in colour 0 on the segment itself, every `step` degrees, no label.
  for (const auto& [step, dots] : {std::pair{10.0, 19u}, std::pair{20.0, 10u}}) {
    h.clear();
    // Dots run from 180 to 360 degrees inclusive, so step 10 gives 180 / 10 + 1 = 19 dots and step
    // 20 gives 10.
    lesson::draw_dotted_side(c, 1, 2, step);
    const auto on_side = test::arc_dots(h.cmds());
    EXPECT_EQ(on_side.size(), dots) << step;
    for (const DrawCmd& d : on_side) {
      EXPECT_EQ(d.color, 0);
      EXPECT_NEAR(d.y1, 360, 0.01);
    }
    EXPECT_TRUE(h.of(Op::kText).empty());
  }
}

TEST(FigurePoints, SectorOrArcsInTheAngle) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_points(c, {{1, 2, 2}, {2, 12, 2}, {3, 2, 12}});
  struct Case {
    int arcs;
    size_t filled, open;
  };
  // No arcs draws one filled sector of radius 40; n arcs draw n open arcs instead, each 8 px
  // inside the last.
  for (const Case& k : {Case{0, 1, 0}, Case{1, 0, 1}, Case{3, 0, 3}}) {
    h.clear();
    lesson::draw_sector(c, {1, 2, 3, 1, 40, 3, 5, sj("x"), k.arcs});
    size_t filled = 0, open = 0;
    for (const DrawCmd& d : h.of(Op::kCircle)) {
      EXPECT_EQ(d.x1, 40);
      EXPECT_EQ(d.y1, 360);
      if (d.fill >= 0) {
        ++filled;
        EXPECT_EQ(d.r, 40);
        EXPECT_EQ(d.color, 0);
        EXPECT_EQ(d.fill, 3);
      } else {
        ++open;
        // The first open arc has radius 32, the second 24 and the third 16.
        EXPECT_EQ(d.r, 40 - 8.0 * static_cast<double>(open));
        EXPECT_EQ(d.color, 3);
      }
    }
    EXPECT_EQ(filled, k.filled) << k.arcs;
    EXPECT_EQ(open, k.open) << k.arcs;
  }
}

TEST(FigurePoints, PlaneWithGraphPaperOrBareAxesAndItsPoints) {
  for (int grid : {10, 0}) {
    Harness h;
    Ctx& c = h.c();
    c.CCC1 = 0;
    // With grid 10 graph paper is drawn in pen 1; grid 0 leaves only the two axes in pen 4.
    lesson::draw_plane(c, {.x_from = -2,
                           .x_to = 6,
                           .y_from = -1,
                           .y_to = 5,
                           .left = 100,
                           .top = 50,
                           .unit = 40,
                           .grid = grid});
    // The origin is x_from units in from the left edge: 100 + 2 * 40 = 180, and y_to units down
    // from the top: 50 + 5 * 40 = 250.
    EXPECT_EQ(c.GX0, 180);  // two units right of the left edge
    EXPECT_EQ(c.GY0, 250);  // five units below the top
    size_t paper = 0, axes = 0;
    for (const DrawCmd& d : h.of(Op::kLine)) {
      paper += d.pen == 1;
      axes += d.pen == 4;
    }
    // x runs from -2 to 6, giving 9 vertical lines, and y from -1 to 5, giving 7 horizontal lines.
    EXPECT_EQ(paper, grid ? 9u + 7u : 0u) << grid;
    EXPECT_EQ(axes, 2u);
    EXPECT_EQ(c.NASI, 0);

    h.clear();
    // The point (3, 2) lands at (180 + 3 * 40, 250 - 2 * 40) = (300, 170) as a disc of radius 7
    // filled in colour 3.
    lesson::plot_point(c, {3, 2, "P", 10, -10});
    const auto discs = h.of(Op::kCircle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0].x1, 300);
    EXPECT_EQ(discs[0].y1, 170);
    EXPECT_EQ(discs[0].r, 7);
    EXPECT_EQ(discs[0].fill, 3);
    int colour = -1;
    // The letter P stands 10 px left of the disc's centre and 50 px above it, in colour 3.
    EXPECT_EQ(text_at(h.cmds(), 290, 120, &colour), "P");
    EXPECT_EQ(colour, 3);
    EXPECT_EQ(c.KASANARIX, 0);
  }
}

TEST(LessonCells, CentredAndLabelCellsInTheirColours) {
  Harness h;
  Ctx& c = h.c();
  struct Case {
    lesson::Cell cell;
    const char* text;
    bool label;
  };
  // The cell fields give the box's corner, width, height, border colour and fill, then the text
  // colour; the second case leaves that last field out.
  for (const Case& k : {Case{{100, 50, 120, 48, 3, 13, 5}, "ﾀ1/2ﾀ", false},
                        Case{{300, 80, 60, 40, 4, 11}, "7", false},
                        Case{{20, 400, 120, 50, 3, 15, 3}, "平均値", true}}) {
    h.clear();
    if (k.label)
      lesson::label_cell(c, k.cell, sj(k.text));
    else
      lesson::centred_cell(c, k.cell, sj(k.text));
    const auto boxes = h.of(Op::kFillBox);
    ASSERT_EQ(boxes.size(), 1u) << k.text;
    EXPECT_EQ(boxes[0].x1, k.cell.x);
    EXPECT_EQ(boxes[0].y1, k.cell.y);
    EXPECT_EQ(boxes[0].x2, k.cell.x + k.cell.width);
    EXPECT_EQ(boxes[0].y2, k.cell.y + k.cell.height);
    EXPECT_EQ(boxes[0].color, k.cell.border);
    EXPECT_EQ(boxes[0].fill, k.cell.fill);
    size_t texts = 0;
    for (const DrawCmd& d : h.of(Op::kText)) {
      if (d.y1 >= kPageHeight) continue;  // measured off the page
      ++texts;
      EXPECT_EQ(d.color, k.cell.text_colour) << k.text;
      EXPECT_GT(d.x1, k.cell.x);
      EXPECT_LT(d.x1, k.cell.x + k.cell.width);
    }
    EXPECT_GT(texts, 0u) << k.text;
  }
}

TEST(SceneLines, StartOffTheirAnchorByDx) {
  Harness h;
  Ctx& c = h.c();
  c.XI1 = 40;
  c.YI1 = 30;
  // The text starts 48 px right of XI1 and 50 px below YI1, at (88, 80).
  lesson::write_lines(c, {{0, "あ", 50, false, 48}});
  EXPECT_EQ(text_at(h.cmds(), 88, 80), "あ");
  const float end = c.XI2;
  // The first line advances 0 px and continues 4 px past the end of the previous text on the same
  // row; the second goes 50 px down, back at XI1, and leaves YI1 at 130.
  lesson::write_lines(c, {{3, "い", 0, true, 4}, {0, "う", 50}});
  EXPECT_EQ(text_at(h.cmds(), end + 4, 80), "い");
  EXPECT_EQ(text_at(h.cmds(), 40, 130), "う");
  EXPECT_EQ(c.YI1, 130);
}

}  // namespace
}  // namespace cw
