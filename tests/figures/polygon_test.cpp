/*
 * Tests draw_polygon, which reads a vertex count from KAKU and the vertices from rows 1 to KAKU of
 * G_a. It draws the closed outline with pen SIZE1 in colour CCC2, and can label each vertex
 * according to the mode in AAA_s, in colour CCC1, NAGASA px out along a bisector. Each call clears
 * AAA_s and hands back the draw width it found: 3 on a fresh harness, 2 when the test sets 2.
 * Labelling leaves NAGASA and ITI at 0 and the last labelled corner in ZX0..ZY2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/figures/polygon.h"
#include "tests/figures/figure_checks.h"

namespace cw {
namespace {

using test::Harness;

constexpr double kPi = 3.14159f;
// Turns the table angles in degrees into radians for label_corner.
constexpr double kDeg = kPi / 180;

// Row k+1 of G_a holds vertex k, because the rows are 1-based; column 1 holds x and column 2 holds
// y, narrowed to float as KAKU is.
void set_vertices(Ctx& c, const std::vector<Point>& v) {
  c.KAKU = static_cast<float>(v.size());
  for (size_t k = 0; k < v.size(); ++k) {
    c.G_a(k + 1, 1) = static_cast<float>(v[k].x);
    c.G_a(k + 1, 2) = static_cast<float>(v[k].y);
  }
}

// Counter-clockwise on the screen: A bottom left, B bottom right, C top left.
const std::vector<Point> kTriangle = {{100, 300}, {300, 300}, {100, 100}};
// Runs counter-clockwise on the screen like kTriangle: A bottom left, B bottom right, C top right,
// D top left.
const std::vector<Point> kSquare = {{100, 300}, {300, 300}, {300, 100}, {100, 100}};

// Side k runs from vertex k to vertex k+1, and the closing side comes last. With AAA_s empty no
// text is drawn and NAGASA and ITI keep their values.
TEST(Polygon, SidesInVertexOrderWithoutLabels) {
  for (const auto& shape : {kTriangle, kSquare}) {
    Harness h;
    Ctx& c = h.c();
    set_vertices(c, shape);
    c.SIZE1 = 5, c.CCC2 = 3, c.NAGASA = 20, c.ITI = 1;
    draw_polygon(c);
    const auto lines = h.of(Op::kLine);
    ASSERT_EQ(lines.size(), shape.size());
    for (size_t k = 0; k < shape.size(); ++k) {
      const Point& from = shape[k];
      // The modulo closes the outline; for the triangle, k = 2 gives (100,100) back to (100,300).
      const Point& to = shape[(k + 1) % shape.size()];
      EXPECT_EQ(lines[k].x1, from.x);
      EXPECT_EQ(lines[k].y1, from.y);
      EXPECT_EQ(lines[k].x2, to.x);
      EXPECT_EQ(lines[k].y2, to.y);
      EXPECT_EQ(lines[k].color, 3);
      EXPECT_EQ(lines[k].pen, 5);
    }
    EXPECT_TRUE(h.of(Op::kText).empty());
    EXPECT_EQ(c.AAA_s, "");
    EXPECT_EQ(c.NAGASA, 20);
    EXPECT_EQ(c.ITI, 1);
    EXPECT_EQ(c.rt.draw_width(), 3);
  }
}

// Puts the vertices 60 degrees apart on a radius-100 circle around (400,300); y subtracts the sine
// because screen y grows downward.
TEST(Polygon, RegularHexagonHasSixSides) {
  Harness h;
  Ctx& c = h.c();
  std::vector<Point> hex;
  for (int k = 0; k < 6; ++k)
    hex.push_back({400 + 100 * std::cos(k * kPi / 3), 300 - 100 * std::sin(k * kPi / 3)});
  set_vertices(c, hex);
  c.SIZE1 = 5, c.CCC2 = 0;
  draw_polygon(c);
  const auto lines = h.of(Op::kLine);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5].x2, lines[0].x1);  // the closing side last
  EXPECT_EQ(lines[5].y2, lines[0].y1);
}

struct LabelCase {
  const char* name;
  std::vector<Point> shape;
  const char* mode;
  std::vector<std::string> names;  // names mode: X$(1) ...
  std::vector<std::string> labels;  // what each vertex shows, "" for none
  // Worked from the rays to the next two vertices, as the ray-globals test shows. For the triangle
  // these are its two sides: at A they run at 0 and 90 degrees, halving to 45, and the label goes
  // the opposite way at 225. At the square's A they run to B (0) and C (45), so the result is
  // 202.5.
  std::vector<double> bisector_degrees;
};

TEST(Polygon, VertexLabels) {
  const LabelCase cases[] = {
      {"letters from A", kTriangle, "A", {}, {"A", "B", "C"}, {225, 337.5, 112.5}},
      {"letters from D", kTriangle, "D", {}, {"D", "E", "F"}, {225, 337.5, 112.5}},
      {"digit mode is letters from 1", kTriangle, "12", {}, {"1", "2", "3"}, {225, 337.5, 112.5}},
      {"quadrilateral from E", kSquare, "E", {}, {"E", "F", "G", "H"},
       {202.5, 292.5, 22.5, 112.5}},
      {"names", kTriangle, "1", {"", "", "C"}, {"", "", "C"}, {225, 337.5, 112.5}},
      {"names with blanks", kTriangle, "1", {"P ", " Q", "R"}, {"P ", " Q", "R"},
       {225, 337.5, 112.5}},
  };
  for (const LabelCase& k : cases) {
    SCOPED_TRACE(k.name);
    Harness h;
    Ctx& c = h.c();
    set_vertices(c, k.shape);
    // X_s_a is 1-based like G_a; an empty name leaves its vertex without a label.
    for (size_t i = 0; i < k.names.size(); ++i) c.X_s_a(i + 1) = k.names[i];
    c.SIZE1 = 5, c.CCC2 = 0, c.CCC1 = 5, c.NAGASA = 20;
    c.AAA_s = k.mode;
    draw_polygon(c);

    // Spaces in a label are not drawn, so the expected text drops them: "P " shows as P.
    const auto texts = test::page_texts(h);
    std::string shown;
    for (const DrawCmd& d : texts) shown += d.text;
    std::string expected;
    for (const auto& l : k.labels)
      for (char ch : l)
        if (ch != ' ') expected += ch;
    EXPECT_EQ(shown, expected);

    // Each label stands 20 px out on its bisector, although every label resets NAGASA.
    size_t at = 0;
    for (size_t v = 0; v < k.labels.size(); ++v) {
      if (k.labels[v].empty()) continue;
      SCOPED_TRACE(k.labels[v]);
      const test::GlyphOffset g = test::glyph_offset(k.labels[v]);
      const test::Corner corner = test::label_corner(k.shape[v].x, k.shape[v].y,
                                                     k.bisector_degrees[v] * kDeg, 20, g.width);
      ASSERT_LT(at, texts.size());
      // A tolerance just over half a pixel lets the drawn position be rounded either way.
      EXPECT_NEAR(texts[at].x1, corner.x + g.dx, 0.501);
      EXPECT_NEAR(texts[at].y1, corner.y + g.dy, 0.501);
      EXPECT_EQ(texts[at].color, 5);
      for (char ch : k.labels[v]) at += ch != ' ';
    }

    EXPECT_EQ(c.AAA_s, "");
    // Labelling resets NAGASA and ITI, while KAKU, SIZE1 and CCC1 are left as set.
    EXPECT_EQ(c.NAGASA, 0);
    EXPECT_EQ(c.ITI, 0);
    EXPECT_EQ(c.rt.draw_width(), 3);
    EXPECT_EQ(c.KAKU, static_cast<float>(k.shape.size()));
    EXPECT_EQ(c.SIZE1, 5);
    EXPECT_EQ(c.CCC1, 5);
  }
}

// The rays run from a vertex to the next two vertices, wrapping around: from vertex 4 (100,100) to
// vertex 1 (100,300) and vertex 2 (300,300).
TEST(Polygon, LastLabelLeavesItsCornerInTheRayGlobals) {
  Harness h;
  Ctx& c = h.c();
  set_vertices(c, kSquare);
  c.SIZE1 = 5, c.CCC1 = 0, c.NAGASA = 10;
  c.AAA_s = "A";
  draw_polygon(c);
  // Vertex 4 with the rays to vertices 1 and 2.
  EXPECT_EQ(c.ZX0, 100);
  EXPECT_EQ(c.ZY0, 100);
  EXPECT_EQ(c.ZX1, 100);
  EXPECT_EQ(c.ZY1, 300);
  EXPECT_EQ(c.ZX2, 300);
  EXPECT_EQ(c.ZY2, 300);
}

// The sides are drawn with pen 5 although the draw width was 2, and the width returns to 2 after
// the labels.
TEST(Polygon, PenWidthComesBackAfterWideSidesAndLabels) {
  Harness h;
  Ctx& c = h.c();
  c.rt.set_draw_width(2);
  set_vertices(c, kTriangle);
  c.SIZE1 = 5, c.CCC1 = 5, c.NAGASA = 10;
  c.AAA_s = "A";
  draw_polygon(c);
  for (const DrawCmd& d : h.of(Op::kLine)) EXPECT_EQ(d.pen, 5);
  EXPECT_EQ(c.rt.draw_width(), 2);
}

// With no vertices nothing is drawn, but AAA_s is still cleared and the width stays 3.
TEST(Polygon, NoVerticesDrawNothing) {
  Harness h;
  Ctx& c = h.c();
  c.KAKU = 0;
  c.AAA_s = "A";
  draw_polygon(c);
  EXPECT_TRUE(h.of(Op::kLine).empty());
  EXPECT_TRUE(h.of(Op::kText).empty());
  EXPECT_EQ(c.AAA_s, "");
  EXPECT_EQ(c.rt.draw_width(), 3);
}

}  // namespace
}  // namespace cw
