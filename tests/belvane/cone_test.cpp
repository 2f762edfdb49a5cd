// The cone figure's elements: its points for a frame and an apex height (with a point of the
// caller's), its outline's dots, its height with the mark, its letters.
#include "lessons/belvane/cone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/belvane/solids_checks.h"

namespace cw {
namespace {

using belvane::ConeLayout;
using test::Harness;
namespace cone = belvane::cone;

struct Px {
  float x, y;
};

// The layouts of the cone answers: Belvane's problem 4 and two of another lesson's answers (a
// taller and a flatter frame, one with a point on the left slant edge).
struct LayoutCase {
  const char* name;
  ConeLayout layout;
  Px apex, left, centre, right;
  Px extra{0, 0};
};

void PrintTo(const LayoutCase& k, std::ostream* os) {
  *os << k.name;
}

const LayoutCase kLayouts[] = {
    {"problem 4",
     {.frame = {.x = 748, .y = 90, .columns = 9, .rows = 8, .size = 50}, .apex_height = 5.5},
     {998, 165},
     {798, 440},
     {998, 440},
     {1198, 440}},
    {"k 3, 60 px",
     {.frame = {.x = 680, .y = 90, .columns = 9, .rows = 5, .size = 60}, .apex_height = 3},
     {980, 150},
     {740, 330},
     {980, 330},
     {1220, 330}},
    {"k 8 with point 5",
     {.frame = {.x = 880, .y = 450, .columns = 10, .rows = 3, .size = 35},
      .apex_height = 8,
      .point5 = ConeLayout::GridXY{3, 5}},
     {1055, 240},
     {915, 520},
     {1055, 520},
     {1195, 520},
     {985, 380}},
};

class ConePoints : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ConePoints, FollowTheApexHeightAndTheFrame) {
  const LayoutCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.X_a(6) = 7;  // a point of the caller's beyond the cone's
  c.Y_a(6) = 8;
  belvane::cone_frame_and_points(c, k.layout);
  const std::pair<int, Px> want[] = {{cone::kApex, k.apex},
                                     {cone::kLeft, k.left},
                                     {cone::kCentre, k.centre},
                                     {cone::kRight, k.right}};
  for (const auto& [i, p] : want) {
    EXPECT_FLOAT_EQ(c.X_a(i), p.x) << i;
    EXPECT_FLOAT_EQ(c.Y_a(i), p.y) << i;
  }
  // Point 5 is converted only where the layout gives it; others are left alone.
  EXPECT_FLOAT_EQ(c.X_a(cone::kExtra), k.extra.x);
  EXPECT_FLOAT_EQ(c.Y_a(cone::kExtra), k.extra.y);
  EXPECT_EQ(c.X_a(6), 7);
  EXPECT_EQ(c.Y_a(6), 8);
  // The frame draws nothing and leaves the pen width 5.
  EXPECT_TRUE(h.rec().drawn().empty());
  EXPECT_EQ(h.rt().draw_width(), 5);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConePoints, ::testing::ValuesIn(kLayouts));

// A fresh context with problem 4's cone set, the recording cleared.
struct ConeFixture {
  Harness h;
  ConeFixture() {
    belvane::cone_frame_and_points(h.c(), kLayouts[0].layout);
    h.clear();
  }
  std::vector<DrawCmd> dots() { return test::arc_dots(h.rec().drawn()); }
};

TEST(ConeBase, FrontHalfIsADenseChainBelowTheDiameter) {
  ConeFixture f;
  belvane::cone_base_front(f.h.c());
  const auto dots = f.dots();
  ASSERT_EQ(dots.size(), 181u);
  // From point 2 to point 4, a degree apart, 30 px deep at the middle, in black.
  EXPECT_NEAR(dots.front().x1, 798, 1e-3);
  EXPECT_NEAR(dots.back().x1, 1198, 1e-3);
  double deepest = 0;
  for (const DrawCmd& d : dots) {
    EXPECT_GE(d.y1, 440 - 1e-3);
    EXPECT_EQ(d.color, 0);
    EXPECT_EQ(d.fill, 0);
    deepest = std::max(deepest, d.y1);
  }
  EXPECT_NEAR(deepest, 470, 1e-3);
  EXPECT_NEAR(dots[90].x1, 998, 1e-3);
}

TEST(ConeBase, HiddenHalfIsLooseAboveTheDiameterFromPointFour) {
  struct Case {
    double step;
    size_t dots;
    bool reaches_point_2;
  };
  for (const Case& k : {Case{5, 37, true}, Case{7, 26, false}, Case{8, 23, false}}) {
    SCOPED_TRACE(k.step);
    ConeFixture f;
    belvane::cone_base_hidden(f.h.c(), k.step);
    const auto dots = f.dots();
    ASSERT_EQ(dots.size(), k.dots);
    EXPECT_NEAR(dots.front().x1, 1198, 1e-3);
    EXPECT_NEAR(dots.front().y1, 440, 1e-3);
    // Dots are drawn at whole pixels.
    EXPECT_EQ(dots.back().x1 == 798 && dots.back().y1 == 440, k.reaches_point_2)
        << dots.back().x1 << ", " << dots.back().y1;
    for (const DrawCmd& d : dots) EXPECT_LE(d.y1, 440 + 1e-3);
  }
}

TEST(ConeBase, OutlineIsTheFrontThenTheHiddenHalfWithNoLabel) {
  ConeFixture f;
  belvane::cone_base_outline(f.h.c(), 5);
  const auto dots = f.dots();
  ASSERT_EQ(dots.size(), 181u + 37u);
  EXPECT_GE(dots[90].y1, 469);        // the front's middle
  EXPECT_LE(dots[181 + 18].y1, 411);  // the hidden half's middle
  EXPECT_TRUE(f.h.of(Op::kText).empty());
}

TEST(ConeEdges, EachElementDrawsItsSegmentsInBlackWithThePenInForce) {
  struct Case {
    const char* name;
    void (*draw)(Ctx&);
    std::vector<std::pair<int, int>> segments;  // point indexes
  };
  const Case cases[] = {
      {"left slant edge", [](Ctx& c) { belvane::cone_slant_edge(c, cone::kLeft); }, {{1, 2}}},
      {"right slant edge", [](Ctx& c) { belvane::cone_slant_edge(c, cone::kRight); }, {{1, 4}}},
      {"slant edges", belvane::cone_slant_edges, {{1, 2}, {1, 4}}},
      {"base radius", belvane::cone_base_radius, {{2, 3}}},
      {"height line", belvane::cone_height_line, {{1, 3}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ConeFixture f;
    f.h.rt().set_draw_width(3);
    Ctx& c = f.h.c();
    k.draw(c);
    const auto lines = f.h.of(Op::kLine);
    ASSERT_EQ(lines.size(), k.segments.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const auto [p, q] = k.segments[i];
      EXPECT_EQ(lines[i].x1, c.X_a(p));
      EXPECT_EQ(lines[i].y1, c.Y_a(p));
      EXPECT_EQ(lines[i].x2, c.X_a(q));
      EXPECT_EQ(lines[i].y2, c.Y_a(q));
      EXPECT_EQ(lines[i].color, 0);
      EXPECT_EQ(lines[i].pen, 3);
    }
  }
}

TEST(ConeHeight, LineThenTheMarkInTheCornerAtTheCentre) {
  ConeFixture f;
  belvane::cone_height(f.h.c());
  const auto lines = f.h.of(Op::kLine);
  const auto marks = f.h.of(Op::kConnect);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].color, 5);
  // The mark's corner lies 30 px left of and 30 px above the centre (998, 440).
  ASSERT_EQ(marks[0].pts.size(), 3u);
  EXPECT_NEAR(marks[0].pts[1].x, 968, 1e-3);
  EXPECT_NEAR(marks[0].pts[1].y, 410, 1e-3);
}

TEST(ConeLetters, BesideTheirPointsAndNoneForAnEmptyText) {
  struct Case {
    belvane::ConeLetters letters;
    std::vector<std::tuple<std::string, double, double>> drawn;
  };
  const Case cases[] = {
      {{"A", "B", "O"}, {{"A", 978, 117}, {"B", 750, 416}, {"O", 1006, 416}}},
      {{"", "", "C"}, {{"C", 1006, 416}}},
      {{"", "", ""}, {}},
  };
  for (const Case& k : cases) {
    ConeFixture f;
    Ctx& c = f.h.c();
    c.XI2 = 11;
    c.YI1 = 12;
    belvane::cone_letters(c, k.letters);
    const auto texts = f.h.of(Op::kText);
    ASSERT_EQ(texts.size(), k.drawn.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, std::get<0>(k.drawn[i]));
      EXPECT_EQ(texts[i].x1, std::get<1>(k.drawn[i]));
      EXPECT_EQ(texts[i].y1, std::get<2>(k.drawn[i]));
      EXPECT_EQ(texts[i].color, 0);
    }
    // Figure letters keep the text cursor.
    EXPECT_EQ(c.XI2, 11);
    EXPECT_EQ(c.YI1, 12);
  }
}

}  // namespace
}  // namespace cw
