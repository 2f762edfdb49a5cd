// Corlith's second answer set: each answer's key waits and pen width, and the figure points and
// marks each answer's working refers to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/corlith/corlith.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;
using Answer = void (*)(Ctx&);

std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

bool near(double a, double b, double tol = 0.5) {
  return std::fabs(a - b) <= tol;
}

// Runs an answer with enough keys for all its waits.
struct AnswerRun {
  explicit AnswerRun(Answer answer, int waits = 40) : h(keys(waits)) {
    test::run_until_keys_end([&] { answer(h.c()); });
  }
  Harness h;
  const std::vector<DrawCmd>& cmds() { return h.cmds(); }
  // The first text drawn as `text` in `colour` (-1: any).
  const DrawCmd* text(const std::string& t, int colour = -1) {
    for (const DrawCmd& d : h.cmds())
      if (d.op == Op::kText && d.text == t && (colour < 0 || d.color == colour)) return &d;
    return nullptr;
  }
};

struct AnswerWaits {
  int k;
  Answer answer;
  int waits;
  int pen;  // the pen width the answer leaves
  int page_clears = 1;
};

const AnswerWaits kBuilt[] = {
    {1, corlith::second_set_answer_1, 11, 5},
    {2, corlith::second_set_answer_2, 13, 5},
    {3, corlith::second_set_answer_3, 8, 5},
    {4, corlith::second_set_answer_4, 5, 5},
    {5, corlith::second_set_answer_5, 11, 5},
    {6, corlith::second_set_answer_6, 9, 5, 3},
    {7, corlith::second_set_answer_7, 12, 3},
    {8, corlith::second_set_answer_8, 20, 5},
    {9, corlith::second_set_answer_9, 12, 5},
};

// Each answer waits exactly its count of keys and ends on its last text without a wait; it
// clears the page by its frame (answer 6 twice more) and the number cell holds its number.
TEST(CorlithSecondSet, KeyWaitsOfEveryAnswer) {
  for (const AnswerWaits& a : kBuilt) {
    SCOPED_TRACE("answer " + std::to_string(a.k));
    Harness cut(keys(a.waits - 1));
    EXPECT_FALSE(test::run_until_keys_end([&] { a.answer(cut.c()); }));
    Harness h(keys(a.waits));
    ASSERT_TRUE(test::run_until_keys_end([&] { a.answer(h.c()); }));
    EXPECT_EQ(test::count_key_waits(h.cmds()), a.waits);
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    EXPECT_EQ(test::count_page_clears(h.cmds()), a.page_clears);
    EXPECT_EQ(h.rt().draw_width(), a.pen);
    bool number = false;
    for (const DrawCmd& d : h.of(Op::kText))
      number |= d.text == std::to_string(a.k) && d.color == 13 && d.y1 < 100;
    EXPECT_TRUE(number);
    // Choosing it again draws the same page.
    Harness again(keys(a.waits));
    test::run_until_keys_end([&] { a.answer(again.c()); });
    ASSERT_EQ(again.cmds().size(), h.cmds().size());
    for (size_t i = 0; i < h.cmds().size(); ++i)
      ASSERT_EQ(to_string(again.cmds()[i]), to_string(h.cmds()[i])) << "command " << i;
  }
}

// The figure comes first: before the first key nothing of the working stands in the text column,
// only the header cells and the figure right of x 600 (answer 2's figures stand on both sides of
// its cells and are left out here).
TEST(CorlithSecondSet, FigureBeforeTheWorking) {
  for (const AnswerWaits& a : kBuilt) {
    if (a.k == 2) continue;
    SCOPED_TRACE("answer " + std::to_string(a.k));
    Harness h("");
    test::run_until_keys_end([&] { a.answer(h.c()); });
    for (const DrawCmd& d : h.of(Op::kText)) {
      if (d.y1 >= 640) continue;  // the key prompt
      const bool header = d.y1 < 80 && d.x1 < 360;
      EXPECT_TRUE(header || d.x1 >= 600) << to_string(d);
    }
  }
}

// The points each figure enters, in pixels.
TEST(CorlithSecondSet, FigurePoints) {
  struct Case {
    Answer answer;
    int index;
    double x, y;
  };
  const double r3 = std::sqrt(3.0);
  const Case cases[] = {
      // Answer 1: the sketch of the right triangle.
      {corlith::second_set_answer_1, 1, 810, 140},
      {corlith::second_set_answer_1, 2, 810, 340},
      {corlith::second_set_answer_1, 3, 1110, 340},
      // Answer 2: the trapezoid, and the rectangle's cut from 4/3 above its lower right corner.
      {corlith::second_set_answer_2, 1, 165, 80},
      {corlith::second_set_answer_2, 5, 165, 280},
      {corlith::second_set_answer_2, 14, 1150, 213.3333},
      {corlith::second_set_answer_2, 15, 1050, 80},
      {corlith::second_set_answer_2, 16, 1150, 80},
      // Answer 3: to scale, A 2√3 right of B and 6 above, H under A.
      {corlith::second_set_answer_3, 1, 800 + 80 * r3, 130},
      {corlith::second_set_answer_3, 2, 800, 370},
      {corlith::second_set_answer_3, 3, 1040 + 80 * r3, 370},
      {corlith::second_set_answer_3, 4, 800 + 80 * r3, 370},
      // Answer 5: the origin and A, B, C on the plane.
      {corlith::second_set_answer_5, 0, 770, 260},
      {corlith::second_set_answer_5, 1, 820, 110},
      {corlith::second_set_answer_5, 2, 970, 310},
      {corlith::second_set_answer_5, 3, 1170, 160},
      // Answer 4: O, P at 100°, A at 210°, B at 330°, H between A and B.
      {corlith::second_set_answer_4, 0, 960, 290},
      {corlith::second_set_answer_4, 3, 960 + 200 * std::cos(100 * M_PI / 180),
       290 - 200 * std::sin(100 * M_PI / 180)},
      {corlith::second_set_answer_4, 1, 960 - 100 * r3, 390},
      {corlith::second_set_answer_4, 2, 960 + 100 * r3, 390},
      {corlith::second_set_answer_4, 4, 960, 390},
      // Answer 6: O, P at 120°, Q at 60°, H between them, the equator's ends.
      {corlith::second_set_answer_6, 1, 900, 310},
      {corlith::second_set_answer_6, 2, 900 - 120, 310 - 120 * r3},
      {corlith::second_set_answer_6, 3, 900 + 120, 310 - 120 * r3},
      {corlith::second_set_answer_6, 4, 900, 310 - 120 * r3},
      {corlith::second_set_answer_6, 5, 660, 310},
      {corlith::second_set_answer_6, 6, 1140, 310},
      // Answer 7: the cone with apex height 3.
      {corlith::second_set_answer_7, 1, 980, 150},
      {corlith::second_set_answer_7, 2, 740, 330},
      {corlith::second_set_answer_7, 3, 980, 330},
      {corlith::second_set_answer_7, 4, 1220, 330},
      // Answer 8: after the second page X(), Y() hold the net again: O, A, A', H, the base centre.
      {corlith::second_set_answer_8, 0, 850, 55},
      {corlith::second_set_answer_8, 1, 850 - 112.5 * r3, 167.5},
      {corlith::second_set_answer_8, 2, 850 + 112.5 * r3, 167.5},
      {corlith::second_set_answer_8, 3, 850, 167.5},
      {corlith::second_set_answer_8, 4, 850, 355},
      {corlith::second_set_answer_8, 5, 925, 355},
      // Answer 9: the 13-14-15 triangle to scale.
      {corlith::second_set_answer_9, 1, 900, 180},
      {corlith::second_set_answer_9, 2, 750, 540},
      {corlith::second_set_answer_9, 3, 1170, 540},
      {corlith::second_set_answer_9, 4, 900, 540},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("point " + std::to_string(k.index));
    AnswerRun run(k.answer);
    EXPECT_TRUE(near(run.h.c().X_a(k.index), k.x, 0.01));
    EXPECT_TRUE(near(run.h.c().Y_a(k.index), k.y, 0.01));
  }
}

// Answer 1's answer line stands right of the last two lines; answer 9's first row beside the
// number cell and its later rows from x 38.
TEST(CorlithSecondSet, TextPlaces) {
  struct Case {
    Answer answer;
    std::string text;
    double x, y;
  };
  const Case cases[] = {
      {corlith::second_set_answer_1, "直", 30, 80},
      {corlith::second_set_answer_1, "答", 644, 545},
      {corlith::second_set_answer_9, "(", 400, 30},
      {corlith::second_set_answer_9, "h", 38, 90},
      {corlith::second_set_answer_4, "O", 38, 85},
      // Answer 5: the rows by their y; BC's root on the BC² line; the closing line indented.
      {corlith::second_set_answer_5, "(", 350, 30},
      {corlith::second_set_answer_5, "座", 40, 85},
      {corlith::second_set_answer_5, "B", 40, 470},
      {corlith::second_set_answer_5, "∠", 121, 575},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    AnswerRun run(k.answer);
    bool found = false;
    for (const DrawCmd& d : run.cmds())
      found |= d.op == Op::kText && d.text == k.text && near(d.x1, k.x, 30) && near(d.y1, k.y, 1);
    EXPECT_TRUE(found);
  }
}

// Answer 4: the perpendicular's foot H, and the two dots of radius 8 in colour 3 that mark the
// equal angles at O, 30 px from O at 240° and 300°.
TEST(CorlithSecondSet, ChordEqualAngleDots) {
  AnswerRun run(corlith::second_set_answer_4);
  std::vector<DrawCmd> dots;
  for (const DrawCmd& d : run.h.of(Op::kCircle))
    if (d.r == 8 && d.fill == 3) dots.push_back(d);
  ASSERT_EQ(dots.size(), 2u);
  const double degrees[] = {240, 300};
  for (size_t i = 0; i < 2; ++i) {
    const double a = degrees[i] * M_PI / 180;
    EXPECT_TRUE(near(dots[i].x1, 960 + 30 * std::cos(a), 0.1)) << i;
    EXPECT_TRUE(near(dots[i].y1, 290 - 30 * std::sin(a), 0.1)) << i;
  }
  // The letter H 14 px left of and 10 px below the foot (960, 390).
  bool h = false;
  for (const DrawCmd& d : run.h.of(Op::kText)) h |= d.text == "H" && near(d.x1, 946) && near(d.y1, 400);
  EXPECT_TRUE(h);
  // The 60° labels: one at P with its arc, one at O without.
  int sixty = 0;
  for (const DrawCmd& d : run.h.of(Op::kText)) sixty += d.text == "6" && d.color == 3 && d.y1 > 100;
  EXPECT_GE(sixty, 2);
}

// Answer 2: the anchors of the two workings are kept in U() and V(); the working of (2) starts at
// (640, 330); the step after the answer of (1) draws nothing.
TEST(CorlithSecondSet, TwoWorkingsFromTheirAnchors) {
  AnswerRun run(corlith::second_set_answer_2);
  const Ctx& c = run.h.c();
  EXPECT_EQ(c.U_a(1), 40);
  EXPECT_EQ(c.V_a(1), 330);
  EXPECT_EQ(c.U_a(2), 640);
  EXPECT_EQ(c.V_a(2), 330);
  bool second_start = false;
  for (const DrawCmd& d : run.h.of(Op::kText))
    second_start |= d.text == "図" && near(d.x1, 640) && near(d.y1, 330);
  EXPECT_TRUE(second_start);
  // Between the seventh and the eighth key waits nothing is drawn.
  const auto& cmds = run.cmds();
  std::vector<size_t> waits;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].op == Op::kFillBox && cmds[i].x1 == 96 && cmds[i].y1 == 657) waits.push_back(i);
  ASSERT_GE(waits.size(), 8u);
  for (size_t i = waits[6] + 1; i < waits[7]; ++i)
    EXPECT_FALSE(cmds[i].op == Op::kText && cmds[i].y1 < 640) << to_string(cmds[i]);
}

// Answer 8: the sector's arc runs below O (1/12 to 5/12 of a turn), the base circle touches it;
// the second page clears x < 600 only; the string's hidden half has 23 dots.
TEST(CorlithSecondSet, SectorNetAndString) {
  AnswerRun run(corlith::second_set_answer_8);
  bool sector = false, base = false;
  for (const DrawCmd& d : run.h.of(Op::kCircle)) {
    sector |= near(d.x1, 850, 0.01) && near(d.y1, 55, 0.01) && d.r == 225 &&
              near(d.start, 1.0 / 12, 1e-6) && near(d.end, 5.0 / 12, 1e-6);
    base |= near(d.x1, 850, 0.01) && near(d.y1, 355, 0.01) && d.r == 75 && d.start == 0 &&
            d.end == 0;
  }
  EXPECT_TRUE(sector);
  EXPECT_TRUE(base);
  // The arc's fractions 1/12 and 5/12 are the directions -30° and 210° (fraction 1 - t / 2 pi),
  // the ends A' and A, swept through 270°: below O.
  int page_clears = 0;
  for (const DrawCmd& d : run.h.of(Op::kFillBox))
    page_clears += d.x1 == 0 && d.y1 == 0 && d.x2 == 600 && d.y2 == 1800 && d.fill == 15;
  EXPECT_EQ(page_clears, 1);
  EXPECT_EQ(test::count_page_clears(run.cmds()), 1);
  // The string from the middle of the left slant edge (985, 380) to A (1195, 520): a front half
  // of a dot every degree (181) and a hidden half of 23 dots every 8 degrees, which lies on the
  // apex's side of that chord (all but its two dots nearest the ends, within 1 px of the chord).
  int hidden = 0, string_dots = 0;
  for (const DrawCmd& d : run.h.of(Op::kCircle)) {
    if (d.color != 5 || d.r > 5) continue;
    ++string_dots;
    const double cross = (1195 - 985) * (d.y1 - 380) - (520 - 380) * (d.x1 - 985);
    const double apex = (1195 - 985) * (240 - 380) - (520 - 380) * (1055 - 985);
    if (cross * apex > 0 && std::fabs(cross) / std::hypot(210, 140) > 1) ++hidden;
  }
  EXPECT_EQ(string_dots, 181 + 23);
  EXPECT_EQ(hidden, 23 - 2);
}

// Answer 6: three pages (the frame's clear and two more), the header cells on the first and the
// last; the outline without the cap is the arc from 5/6 to 2/3 of a turn, which runs clockwise
// through 0: it holds the bottom of the circle and not its top.
TEST(CorlithSecondSet, SphereStagesAndTheArcWithoutCap) {
  AnswerRun run(corlith::second_set_answer_6);
  EXPECT_EQ(test::count_page_clears(run.cmds()), 3);
  int page_cells = 0;
  for (const DrawCmd& d : run.h.of(Op::kFillBox)) page_cells += d.x2 - d.x1 == 256 && d.fill == 13;
  EXPECT_EQ(page_cells, 2);
  std::vector<DrawCmd> outlines;
  for (const DrawCmd& d : run.h.of(Op::kCircle))
    if (d.r == 240 && d.start != d.end) outlines.push_back(d);
  ASSERT_EQ(outlines.size(), 2u);
  // A direction's fraction of a turn is 1 - t / 360; the arc runs from start upwards through 1.
  auto on_arc = [](const DrawCmd& d, double degrees) {
    const double f = std::fmod(1 - degrees / 360 + 1, 1);
    return d.start > d.end ? (f >= d.start || f <= d.end) : (f >= d.start && f <= d.end);
  };
  for (const DrawCmd& d : outlines) {
    EXPECT_TRUE(near(d.start, 5.0 / 6, 1e-6));
    EXPECT_TRUE(near(d.end, 2.0 / 3, 1e-6));
    EXPECT_TRUE(on_arc(d, 270));   // the bottom
    EXPECT_TRUE(on_arc(d, 0));     // the right end of the equator
    EXPECT_TRUE(on_arc(d, 180));   // the left end
    EXPECT_FALSE(on_arc(d, 90));   // the cap's top
    EXPECT_FALSE(on_arc(d, 100));  // within the cap
  }
  // The letters P and Q beside their points on the last page.
  bool p = false, q = false;
  for (const DrawCmd& d : run.h.of(Op::kText)) {
    p |= d.text == "P" && near(d.x1, 734) && near(d.y1, 310 - 120 * std::sqrt(3.0) - 24, 1);
    q |= d.text == "Q" && near(d.x1, 1030) && near(d.y1, 310 - 120 * std::sqrt(3.0) - 24, 1);
  }
  EXPECT_TRUE(p);
  EXPECT_TRUE(q);
}

// Answer 5: the plane's axes only (no grid, no numbers), its origin at (770, 260), and the six
// coordinates at the feet of the dropped segments; B's "4" above the x-axis.
TEST(CorlithSecondSet, PlaneCoordinates) {
  AnswerRun run(corlith::second_set_answer_5);
  const Ctx& c = run.h.c();
  EXPECT_EQ(c.GX0, 770);
  EXPECT_EQ(c.GY0, 260);
  struct Label {
    std::string text;
    double x, y;
  };
  const Label labels[] = {
      {"3", 736, 85}, {"1", 806, 270},  {"-", 715, 285},
      {"4", 956, 210}, {"2", 736, 135}, {"8", 1156, 270},
  };
  for (const Label& l : labels) {
    bool found = false;
    for (const DrawCmd& d : run.h.of(Op::kText))
      found |= d.text == l.text && near(d.x1, l.x, 8) && near(d.y1, l.y, 1);
    // "-" is drawn as a line: look for the "1" after it.
    if (l.text == "-")
      for (const DrawCmd& d : run.h.of(Op::kText))
        found |= d.text == "1" && d.x1 > l.x && d.x1 < l.x + 40 && near(d.y1, l.y, 1);
    EXPECT_TRUE(found) << l.text << " at " << l.x << ", " << l.y;
  }
  // No tick numbers: every text in the plane's box is a letter, a coordinate or a measure.
  int dropped = 0;
  for (const DrawCmd& d : run.h.of(Op::kLine))
    dropped += d.color == 3 && (d.x2 == 770 || d.y2 == 260) && d.pen == 3;
  EXPECT_EQ(dropped, 6);
}

}  // namespace
}  // namespace cw
