// The answers to questions 4 and 5 of the special-right-triangles item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"
#include "tests/belvane/belvane_screen.h"

namespace cw {
namespace {

using test::Harness;

// One expected row: where it starts, the colour of its first glyph, and the glyphs that row_text
// should read from there.
struct Row {
  double x, y;
  int colour;
  std::string glyphs;  // the row's glyphs from x ("-", "+" and roots are drawn as lines)
};

// Keeps only the commands whose x1 is left of x_end, so a row read in one column never picks up
// text from the column to its right. It then compares each row's glyphs and first colour. colour
// is reset to -1 for every row, so one row's colour never carries into the next check.
void expect_rows(const std::vector<DrawCmd>& cmds, const std::vector<Row>& rows, double x_end) {
  std::vector<DrawCmd> column;
  for (const DrawCmd& d : cmds)
    if (d.x1 < x_end) column.push_back(d);
  for (const Row& r : rows) {
    int colour = -1;
    EXPECT_EQ(test::row_text(column, r.x, r.y, &colour), r.glyphs) << r.x << ", " << r.y;
    EXPECT_EQ(colour, r.colour) << r.glyphs;
  }
}

TEST(SpecialQ4Answers, SevenLinesAtOnce) {
  Harness h;
  // A width other than the 5 that question 5's answers leave behind, so the last check shows that
  // question 4 leaves the width as it found it.
  h.rt().set_draw_width(3);
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_q4_answers(h.c()); }));
  // All seven lines come at once: there is no key wait, and only a single page clear.
  EXPECT_EQ(test::count_key_waits(h.cmds()), 0);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
  expect_rows(h.cmds(),
              {{36, 30, 3, "問4解答"},
               {36, 80, 0, "(1)1:2=3:x"},
               {108, 140, 5, "x=32"},
               {36, 210, 0, "(2)2:1=x:4"},
               {108, 270, 5, "x=8"},
               {108, 330, 0, "1:3=4:y"},
               {108, 390, 5, "y=43"}},
              1366);
  EXPECT_EQ(h.rt().draw_width(), 3);  // left as it was found
}

// Runs question 5's answers in SetUp, before each test. The harness holds seven keys, one for each
// key wait that SevenKeyWaitsAndTwoColumns counts. The ASSERT stops the test if the run does not
// get through all seven keys.
class Q5 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_q5_answers(h.c()); }));
  }
  Harness h{std::string(7, 'x')};
};

TEST_F(Q5, FigureToScale) {
  const auto& cmds = h.cmds();
  // The two filled triangles ABC and ACD, closed, in colour 13 outlined in 0.
  std::vector<DrawCmd> triangles;
  // Fill 13 picks out the two triangles in drawing order, ABC then ACD. Each is closed: its fourth
  // point repeats its first, at (960, 115).
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kConnect && d.fill == 13) triangles.push_back(d);
  ASSERT_EQ(triangles.size(), 2u);
  const Point want[2][4] = {{{960, 115}, {765, 310}, {960, 505}, {960, 115}},
                            {{960, 115}, {960, 505}, {1185.17, 505}, {960, 115}}};
  for (size_t t = 0; t < 2; ++t) {
    ASSERT_EQ(triangles[t].pts.size(), 4u);
    EXPECT_EQ(triangles[t].color, 0);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(triangles[t].pts[i].x, want[t][i].x, 0.5) << t << " " << i;
      EXPECT_NEAR(triangles[t].pts[i].y, want[t][i].y, 0.5) << t << " " << i;
    }
  }
  // The discs, white with a rim in colour 0, at points 5 and 6.
  std::vector<DrawCmd> discs;
  // Radius 17 alone marks the discs; the order checked is the order drawn.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 17) discs.push_back(d);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_NEAR(discs[0].x1, 895, 0.5);
  EXPECT_NEAR(discs[0].y1, 310, 0.5);
  EXPECT_NEAR(discs[1].x1, 1034.57, 0.5);
  EXPECT_NEAR(discs[1].y1, 398.51, 0.5);
  for (const DrawCmd& d : discs) {
    EXPECT_EQ(d.color, 0);
    EXPECT_EQ(d.fill, 15);
    EXPECT_EQ(d.start, d.end);  // whole circles
  }
  // The letters.
  struct Letter {
    double x, y;
    const char* text;
  };
  for (const Letter& l : {Letter{946, 65, "A"}, Letter{731, 285, "B"}, Letter{946, 515, "C"},
                          Letter{1171.17, 515, "D"}}) {
    bool found = false;
    // x is compared within half a pixel because D stands at 1171.17, which is not a whole pixel; y
    // must match exactly.
    for (const DrawCmd& d : cmds)
      found |= d.op == Op::kText && d.text == l.text && std::fabs(d.x1 - l.x) <= 0.5 &&
               d.y1 == l.y && d.color == 0;
    EXPECT_TRUE(found) << l.text;
  }
  // AC's arc bulges into ABC (apex at (940, 310)); its label "12cm" ends at the apex's x, its top
  // at y 228, above the first disc.
  std::vector<DrawCmd> dots;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5) dots.push_back(d);
  // 37 dots make the arc, so index 18 is the middle one, which is its apex.
  ASSERT_EQ(dots.size(), 37u);
  EXPECT_NEAR(dots[18].x1, 940, 0.5);
  EXPECT_NEAR(dots[18].y1, 310, 0.5);
  std::vector<DrawCmd> label;
  // Colour-3 texts in the band y 200–260, right of x 700, are taken as the label. Its pieces,
  // joined in drawing order, spell "12cm". The last piece's x must lie between 900 and 940, which
  // puts the label's end just short of the apex.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.color == 3 && d.y1 > 200 && d.y1 < 260 && d.x1 > 700)
      label.push_back(d);
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label.front().y1, 228);
  std::string text;
  for (const DrawCmd& d : label) text += d.text;
  EXPECT_EQ(text, "12cm");
  EXPECT_LT(label.back().x1, 940);
  EXPECT_GT(label.back().x1, 900);
}

TEST_F(Q5, SevenKeyWaitsAndTwoColumns) {
  EXPECT_EQ(test::count_key_waits(h.cmds()), 7);
  // x_end 380 cuts off the right column, which starts at 400; the second call uses 720 to read
  // that column alone.
  expect_rows(h.cmds(),
              {{94, 30, 3, "問5解答"},
               {40, 90, 0, "①2:3=AD:12"},
               {94, 150, 0, "3AD=24"},
               {94, 300, 5, "=83(cm)"},
               {40, 390, 0, "②2:1=83:CD"},
               {94, 450, 0, "2CD=83"},
               {40, 520, 5, "CD=43(cm)"}},
              380);
  expect_rows(h.cmds(),
              {{400, 30, 0, "③2:1=12:AB"},
               {454, 90, 0, "2AB=12"},
               {454, 240, 5, "=62(cm)"},
               {400, 320, 0, "④BC=62cm"}},
              720);
  // "AD" and "AB" in colour 5 start their lines at the column edge.
  int colour = -1;
  // text_at reads the single text at that point, so "AD" must be drawn as its own piece, starting
  // exactly at the column edge.
  EXPECT_EQ(test::text_at(h.cmds(), 40, 220, &colour), "AD");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(test::text_at(h.cmds(), 400, 160, &colour), "AB");
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST(Q5Steps, HeadingAndWholeFigureBeforeTheFirstKey) {
  Harness h(std::string(7, 'x'));
  int triangles = -1, texts_left = -1;
  // At the first key wait (index 0), counts what is already drawn: both triangles, and no text in
  // the left working area. The -1 starting values make the checks fail if the callback never runs.
  h.rec().script.on_key([&](size_t i) {
    if (i != 0) return;
    triangles = texts_left = 0;
    for (const DrawCmd& d : h.cmds()) {
      triangles += d.op == Op::kConnect && d.fill == 13;
      texts_left += d.op == Op::kText && d.x1 < 380 && d.y1 > 60 && d.y1 < 640;
    }
  });
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::special_q5_answers(h.c()); }));
  EXPECT_EQ(triangles, 2);
  EXPECT_EQ(texts_left, 0);
}

}  // namespace
}  // namespace cw
