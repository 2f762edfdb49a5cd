// Figure calls by point index as the solids use them (segments, labels beside a point, outlines
// with their letters further out, arc labels moved across, marks in another colour) and text
// lines that start off their anchor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_points(c, {{4, 2, 2}, {6, 8, 2}, {9, 5, 8}});
  struct Case {
    const char* labels;
    std::vector<std::string> names;
    double distance;
    std::string expected;
  };
  std::vector<double> apex_label_y;
  for (const Case& k : {Case{"A", {}, 10, "ABC"}, Case{"1", {"P", "", "R"}, 10, "PR"},
                        Case{"A", {}, 20, "ABC"}, Case{"", {}, 10, ""}}) {
    h.clear();
    h.rt().set_draw_width(2);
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
  EXPECT_NEAR(apex_label_y[1], apex_label_y[0] - 10, 1);
}

TEST(FigurePoints, SegmentArcAcrossMarkInColourAndLabel) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {0, 0, 20, 20, 20});
  lesson::set_grid_points(c,
                          {{1, 2, 2}, {2, 12, 2}, {3, 2, 12}});  // (40, 360) (240, 360) (40, 160)
  h.rt().set_draw_width(3);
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
    lesson::draw_arc(c, {1, 2, 0, 1, 10, 4, 7, sj("5"), 0, dx});
    EXPECT_EQ(test::arc_dots(h.cmds()).size(), 19u);  // 180 to 360 by 10, on the segment
    EXPECT_EQ(c.AAAX, 0);
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.y1 < kPageHeight && d.color == 7) return d.x1;
    return -1.0;
  };
  const double plain = label_x(0);
  EXPECT_GT(plain, 0);
  EXPECT_EQ(label_x(-8), plain - 8);

  // The right-angle mark in colour 5 unless given another.
  for (int colour : {5, 3}) {
    h.clear();
    if (colour == 5)
      lesson::draw_mark(c, {1, 2, 3, 20, 1});
    else
      lesson::draw_mark(c, {1, 2, 3, 20, -1, colour});
    const auto marks = h.of(Op::kConnect);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].color, colour);
    for (const Point& p : marks[0].pts) {
      EXPECT_NEAR(p.x, p.x < 50 ? 40 : 60, 0.5);
      EXPECT_NEAR(p.y, p.y > 350 ? 360 : 340, 0.5);
    }
  }

  // A label beside a point keeps the text cursor.
  c.XI2 = 11;
  c.YI1 = 22;
  lesson::draw_label(c, {3, -10, 5, "Q", 3});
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
  lesson::write_lines(c, {{0, "あ", 50, false, 48}});
  EXPECT_EQ(text_at(h.cmds(), 88, 80), "あ");
  const float end = c.XI2;
  lesson::write_lines(c, {{3, "い", 0, true, 4}, {0, "う", 50}});
  EXPECT_EQ(text_at(h.cmds(), end + 4, 80), "い");
  EXPECT_EQ(text_at(h.cmds(), 40, 130), "う");
  EXPECT_EQ(c.YI1, 130);
}

}  // namespace
}  // namespace cw
