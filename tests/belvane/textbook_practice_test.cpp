// Belvane's item 5, the textbook's practice problems: the item menu, the openings and key waits of
// the four answers, and the figures and worked lines of problems 1, 2 and 4.
#include "lessons/belvane/textbook_practice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "lessons/belvane/cone.h"
#include "lessons/belvane/solids.h"
#include "tests/belvane/formula_match.h"
#include "tests/support/program_run.h"
#include "tests/belvane/solids_checks.h"

namespace cw {
namespace {

using test::Harness;

// --- the worked lines ---------------------------------------------------------------------------

// Where draw_formula leaves X after `markup` drawn from x.
double end_x(double x, double y, int colour, std::string_view markup) {
  Harness h;
  lesson::draw_text(h.c(), x, y, colour, sj(markup));
  return h.c().X;
}

// A worked line: a new line at the margin x 40, or one going on after the previous row's text.
struct Row {
  double y;
  int colour;
  std::string_view markup;
  bool same_line = false;
};

// True when the scene drew exactly what draw_formula draws for `markup` at (x, y), command after
// command (font and pen changes aside).
bool drawn_at(const std::vector<DrawCmd>& cmds, double x, double y, int colour,
              std::string_view markup) {
  const std::vector<DrawCmd> want = test::formula_commands(x, y, colour, markup);
  std::vector<const DrawCmd*> drawn;
  for (const DrawCmd& d : cmds)
    if (d.op != Op::kFont && d.op != Op::kPen) drawn.push_back(&d);
  for (size_t i = 0; i + want.size() <= drawn.size(); ++i) {
    bool all = true;
    for (size_t k = 0; k < want.size() && all; ++k)
      all = test::same_moved(*drawn[i + k], want[k], 0);
    if (all) return true;
  }
  return false;
}

void expect_rows(const std::vector<DrawCmd>& cmds, const std::vector<Row>& rows) {
  double x = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(std::string(r.markup));
    x = r.same_line ? end_x(x, rows[i - 1].y, rows[i - 1].colour, rows[i - 1].markup) : 40;
    EXPECT_TRUE(drawn_at(cmds, x, r.y, r.colour, r.markup)) << "at x " << x;
  }
}

// The final picture of a scene run to its end.
std::vector<DrawCmd> run_to_end(lesson::Element scene, int waits, Harness& h) {
  h.keys(std::string(static_cast<size_t>(waits), 'x'));
  EXPECT_TRUE(test::run_until_keys_end([&] { scene(h.c()); }));
  return h.cmds();
}

// --- the answers' openings and key waits -------------------------------------------------------

struct Answer {
  const char* name;
  lesson::Element scene;
  int waits;
  const char* number;
  bool figure_before_first_wait;
};

void PrintTo(const Answer& a, std::ostream* os) {
  *os << a.name;
}

const Answer kAnswers[] = {
    {"problem 1", belvane::isosceles_triangle_scene, 14, "1", false},
    {"problem 2", belvane::tangent_length_scene, 9, "2", true},
    {"problem 3", belvane::square_pyramid_practice, 11, "3", false},
    {"problem 4", belvane::cone_volume_scene, 3, "4", true},
};

class TextbookAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(TextbookAnswer, WaitsForEachStepButTheLast) {
  const Answer& a = GetParam();
  const test::SceneRun run = test::run_scene(a.scene, a.waits);
  EXPECT_TRUE(run.returned);
  EXPECT_EQ(run.keys_left, 0u);
  EXPECT_EQ(run.waits, a.waits);
  EXPECT_TRUE(run.text_after_last_wait) << "the last text follows the last key wait";
  // One key fewer: the scene is still waiting.
  EXPECT_FALSE(test::run_scene(a.scene, a.waits - 1).returned);
}

TEST_P(TextbookAnswer, OpensWithTheHeaderCellsInThePenItFindsAndLeavesPenFive) {
  const Answer& a = GetParam();
  Harness h;
  h.rt().set_draw_width(2);
  const std::vector<DrawCmd> cmds = run_to_end(a.scene, a.waits, h);
  EXPECT_EQ(test::count_page_clears(cmds), 1);
  EXPECT_TRUE(test::is_page_clear(h.rec().drawn().front()));
  // The page cell from (72, 27) to (556, 77) and, 44 px right of it, the number cell.
  const std::vector<DrawCmd> first = test::step_cmds(cmds, 0);
  const DrawCmd* page = nullptr;
  const DrawCmd* number = nullptr;
  for (const DrawCmd& d : first) {
    if (d.op != Op::kFillBox) continue;
    if (d.x1 == 72 && d.y1 == 27 && d.x2 == 556 && d.y2 == 77) page = &d;
    if (d.x1 == 600 && d.y1 == 27 && d.x2 == 640 && d.y2 == 77) number = &d;
  }
  ASSERT_TRUE(page && number);
  EXPECT_EQ(page->color, 3);
  EXPECT_EQ(page->fill, 13);
  EXPECT_EQ(page->pen, 2);
  EXPECT_EQ(number->color, 4);
  EXPECT_EQ(number->fill, 3);
  EXPECT_EQ(number->pen, 2);
  int colour = -1;
  EXPECT_EQ(test::text_at(first, 607, 30, &colour), a.number);
  EXPECT_EQ(colour, 13);
  EXPECT_TRUE(test::find_formula(first, 30, 0, "P197(練習問題)", 2).has_value());
  EXPECT_EQ(h.rt().draw_width(), 5);
  // Problems 1 and 3 show the cells alone until the first key; 2 and 4 their figure too.
  int figure = 0;
  for (const DrawCmd& d : first)
    figure += d.op == Op::kLine || d.op == Op::kConnect || d.op == Op::kCircle;
  EXPECT_EQ(figure > 0, a.figure_before_first_wait);
}

INSTANTIATE_TEST_SUITE_P(Item5, TextbookAnswer, ::testing::ValuesIn(kAnswers));

// --- the item and its menu ----------------------------------------------------------------------

// The menu line's first glyph at (16, 666).
int count_menu_lines(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kText && d.x1 == 16 && d.y1 == 666;
  return n;
}

TEST(TextbookPracticeItem, NoAimsScreenTheMenuLineAtOnce) {
  Harness h("5{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::textbook_practice_item(h.c()); }));
  EXPECT_EQ(count_menu_lines(h.cmds()), 1);
  EXPECT_EQ(test::row_text(h.cmds(), 16, 666), "Ｐ１９７（練習問題）の解答　①～④解答　　⑤終了");
  EXPECT_EQ(test::count_page_clears(h.cmds()), 0);
  EXPECT_EQ(test::page_text(h.cmds()).find("めあて"), std::string::npos);
}

TEST(TextbookPracticeItem, ANumberOutOfRangeOnlyDrawsTheLineAgain) {
  // 0, 6, -1, an empty entry, 11/2 (5.5) and 3/0 (no number, not an error), then 5 leaves.
  Harness h("0{enter}6{enter}-1{enter}{enter}11/2{enter}3/0{enter}5{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::textbook_practice_menu(h.c()); }));
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(count_menu_lines(h.cmds()), 7);
  EXPECT_EQ(test::page_text(h.cmds()).find(test::kErrorText), std::string::npos);
  // Nothing but the bottom band: the line, the number field and the band's erasing.
  for (const DrawCmd& d : h.rec().drawn()) {
    const bool corners = d.op == Op::kLine || d.op == Op::kBox || d.op == Op::kFillBox;
    EXPECT_GE(corners ? std::fmin(d.y1, d.y2) : d.y1, 639) << to_string(d);
  }
}

TEST(TextbookPracticeItem, EveryChoiceRunsItsAnswerAndTheLineFollowsThePicture) {
  struct Case {
    const char* typed;
    const char* number;  // in the answer's number cell
    int waits;
  };
  const Case cases[] = {
      {"1", "1", 14},  {"2", "2", 9},   {"3", "3", 11},
      {"4", "4", 3},   {"2.4", "2", 9},  // the jump makes a fraction whole
      {"7/2", "4", 3},                   // 3.5, rounded away from zero
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    Harness h(std::string(k.typed) + "{enter}" + std::string(static_cast<size_t>(k.waits), 'x') +
              "5{enter}");
    ASSERT_TRUE(test::run_until_keys_end([&] { belvane::textbook_practice_menu(h.c()); }));
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    EXPECT_EQ(test::count_key_waits(h.cmds()), k.waits);
    EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
    EXPECT_EQ(test::text_at(h.cmds(), 607, 30), k.number);
    // The line is drawn again under the answer's picture, which stays.
    const auto after = test::since_last_page_clear(h.cmds());
    EXPECT_EQ(count_menu_lines(after), 1);
    EXPECT_EQ(count_menu_lines(h.cmds()), 2);
  }
}

// --- problem 1, the isosceles triangle --------------------------------------------------------

TEST(IsoscelesTriangle, PointsLinesAndTheFinalPicture) {
  Harness h;
  const auto cmds = run_to_end(belvane::isosceles_triangle_scene, 14, h);
  Ctx& c = h.c();
  // The apex 4√7/3 units above the base BC, H under it.
  EXPECT_FLOAT_EQ(c.X_a(1), 970);
  EXPECT_NEAR(c.Y_a(1), 163.6166, 1e-3);
  const std::pair<float, float> base[] = {{770, 340}, {1170, 340}, {970, 340}};
  for (int i = 2; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(c.X_a(i), base[i - 2].first) << i;
    EXPECT_FLOAT_EQ(c.Y_a(i), base[i - 2].second) << i;
  }
  expect_rows(cmds, {{90, 0, "AH=hとすると"},
                     {150, 0, "6^2="},
                     {150, 0, "4^2+h^2", true},
                     {230, 0, "h^2="},
                     {230, 0, "6^2-4^2=", true},
                     {230, 0, "36-16=20", true},
                     {310, 0, "h>0 だから "},
                     {310, 0, "h=!20ﾝ=", true},
                     {310, 5, "2!5ﾝ (cm)", true},
                     {390, 0, "面積 S=ﾀ1/2ﾀ*8*2!5ﾝ="},
                     {390, 5, "8!5ﾝ (cm^2)", true}});
}

TEST(IsoscelesTriangle, TheFirstFigureStepDrawsTheWholeTriangle) {
  Harness h;
  const auto step = test::step_cmds(run_to_end(belvane::isosceles_triangle_scene, 14, h), 1);
  std::string letters;
  int ticks = 0;
  for (const DrawCmd& d : step) {
    if (d.op == Op::kText && d.y1 < 400) letters += d.text;
    // An equal-length tick: 32 px across the side (at whole pixels), in colour 3.
    if (d.op == Op::kLine && d.color == 3 &&
        test::near(std::hypot(d.x2 - d.x1, d.y2 - d.y1), 32, 1))
      ++ticks;
  }
  EXPECT_EQ(letters, "ABC6cm6cm8cm");
  EXPECT_EQ(ticks, 2);
  // Three sides' arcs: two of 37 dots, 20 px off AB and CA, and BC's 40 px below it.
  const auto dots = test::arc_dots(step);
  ASSERT_EQ(dots.size(), 3u * 37u);
  EXPECT_NEAR(dots[2 * 37 + 18].y1, 380, 1e-3);
}

TEST(IsoscelesTriangle, HeightThenItsLengthsOneStepEach) {
  Harness h;
  const auto cmds = run_to_end(belvane::isosceles_triangle_scene, 14, h);
  // Step 3: AH, "H" 20 px left of H and the right-angle mark at H in colour 5.
  const auto height = test::step_cmds(cmds, 2);
  EXPECT_EQ(test::text_at(height, 950, 344), "H");
  int marks = 0;
  for (const DrawCmd& d : height) marks += d.op == Op::kConnect && d.color == 5;
  EXPECT_EQ(marks, 1);
  // Step 4: "4cm" over BH in colour 5; step 5: "h" over AH in colour 3, right of it.
  const auto bh = test::arc_dots(test::step_cmds(cmds, 3));
  ASSERT_EQ(bh.size(), 37u);
  EXPECT_EQ(bh[0].color, 5);
  const auto ah = test::arc_dots(test::step_cmds(cmds, 4));
  ASSERT_EQ(ah.size(), 37u);
  EXPECT_EQ(ah[0].color, 3);
  EXPECT_GT(ah[18].x1, 970);
}

// --- problem 2, the tangent -------------------------------------------------------------------

TEST(TangentLength, TheTangentTouchesTheCircleAtP) {
  Harness h;
  const auto cmds = run_to_end(belvane::tangent_length_scene, 9, h);
  Ctx& c = h.c();
  struct P {
    int i;
    double x, y;
  };
  for (const P& p :
       {P{0, 860, 230}, P{4, 700, 230}, P{1, 1020, 230}, P{2, 940, 91.436}, P{5, 1000, 56.795}}) {
    EXPECT_NEAR(c.X_a(p.i), p.x, 1e-3) << p.i;
    EXPECT_NEAR(c.Y_a(p.i), p.y, 1e-3) << p.i;
  }
  EXPECT_NEAR(c.R2, 160, 1e-3);
  // The angle APO is a right angle; E lies on AP beyond P.
  const double ax = c.X_a(4) - c.X_a(2), ay = c.Y_a(4) - c.Y_a(2);
  const double ox = c.X_a(1) - c.X_a(2), oy = c.Y_a(1) - c.Y_a(2);
  EXPECT_NEAR((ax * ox + ay * oy) / (std::hypot(ax, ay) * std::hypot(ox, oy)), 0, 1e-5);
  const double ex = c.X_a(5) - c.X_a(2), ey = c.Y_a(5) - c.Y_a(2);
  EXPECT_NEAR(ax * ey - ay * ex, 0, 1e-2);
  // The circle O of radius R2, whole, in black.
  int circles = 0;
  for (const DrawCmd& d : cmds)
    circles += d.op == Op::kCircle && d.x1 == 1020 && d.y1 == 230 && test::near(d.r, 160, 1e-3) &&
               d.start == 0 && d.end == 0 && d.fill == -1;
  EXPECT_EQ(circles, 1);
  expect_rows(cmds, {{90, 0, "接線の長さをxcm　とすると"},
                     {140, 0, "9^2=x^2+3^2"},
                     {200, 0, "x^2="},
                     {200, 0, "9^2-3^2=81-9=72", true},
                     {250, 0, "x>0 だから"},
                     {310, 0, "x=!72ﾝ="},
                     {310, 3, "6!2ﾝ", true},
                     {370, 5, "答　6!2ﾝcm"}});
}

TEST(TangentLength, TheRadiusOPComesWithTheSecondStepTheMarkWithTheFifth) {
  Harness h;
  const auto cmds = run_to_end(belvane::tangent_length_scene, 9, h);
  auto has_op = [](const std::vector<DrawCmd>& step) {
    for (const DrawCmd& d : step)
      if (d.op == Op::kLine && d.x1 == 1020 && d.y1 == 230 && test::near(d.x2, 940, 1e-3))
        return true;
    return false;
  };
  const auto first = test::step_cmds(cmds, 0);
  EXPECT_FALSE(has_op(first));
  EXPECT_TRUE(has_op(test::step_cmds(cmds, 1)));
  // The first step: the circle and its centre, AE and AO, the letters O, P, A.
  int lines = 0;
  std::string letters;
  for (const DrawCmd& d : first) {
    lines += d.op == Op::kLine && d.x1 == 700 && d.y1 == 230;
    if (d.op == Op::kText && d.x1 > 650 && d.y1 < 400) letters += d.text;
  }
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(letters, "OPA");
  // The mark at P in colour 5, its corner inside the angle APO.
  const auto mark = test::step_cmds(cmds, 4);
  int marks = 0;
  for (const DrawCmd& d : mark) {
    if (d.op != Op::kConnect) continue;
    ++marks;
    EXPECT_EQ(d.color, 5);
    ASSERT_EQ(d.pts.size(), 3u);
    EXPECT_GT(d.pts[1].y, 91.436);  // below P, between PA and PO
  }
  EXPECT_EQ(marks, 1);
}

// --- problem 4, the cone -----------------------------------------------------------------------

TEST(ConeVolume, TheWholeFigureWithItsMeasuresComesFirst) {
  Harness h;
  const auto cmds = run_to_end(belvane::cone_volume_scene, 3, h);
  Ctx& c = h.c();
  const std::pair<float, float> points[] = {{998, 165}, {798, 440}, {998, 440}, {1198, 440}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(c.X_a(i), points[i - 1].first) << i;
    EXPECT_FLOAT_EQ(c.Y_a(i), points[i - 1].second) << i;
  }
  const auto first = test::step_cmds(cmds, 0);
  std::vector<DrawCmd> black, measures;
  for (const DrawCmd& d : test::arc_dots(first)) (d.color == 0 ? black : measures).push_back(d);
  // The base: 181 dots in front, then 37 behind.
  ASSERT_EQ(black.size(), 181u + 37u);
  for (size_t i = 0; i < black.size(); ++i)
    EXPECT_TRUE(i < 181 ? black[i].y1 >= 440 - 1e-3 : black[i].y1 <= 440 + 1e-3) << i;
  // The measures: x on the height (37 dots), 6 on BO (26 dots from B, 16 px below it), 9 on AB
  // (46 dots).
  ASSERT_EQ(measures.size(), 37u + 26u + 46u);
  EXPECT_NEAR(measures[37].x1, 798, 1e-3);
  EXPECT_NEAR(measures[37].y1, 440, 1e-3);
  EXPECT_GT(measures[37 + 25].y1, 440);  // 5° short of O (dots at whole pixels)
  for (size_t i = 37; i < 37 + 26; ++i) EXPECT_GE(measures[i].y1, 440 - 1e-3);
  EXPECT_GT(measures[18].x1, 998);  // x bulges right of the height
  std::string labels;
  for (const DrawCmd& d : first)
    if (d.op == Op::kText && d.x1 > 700 && d.y1 < 600) labels += d.text;
  EXPECT_EQ(labels, "ABOx㎝6㎝9㎝");
  // Nothing more is drawn in the figure later.
  for (int step = 1; step <= 3; ++step)
    for (const DrawCmd& d : test::step_cmds(cmds, step))
      EXPECT_LT(std::fmin(d.x1, d.x2), 700) << to_string(d);
}

TEST(ConeVolume, WorkedLines) {
  Harness h;
  const auto cmds = run_to_end(belvane::cone_volume_scene, 3, h);
  expect_rows(cmds, {{100, 0, "円錐の高さをxcm とすると"},
                     {160, 0, "9^2=x^2+6^2"},
                     {220, 0, "x^2=9^2-6^2=81-36=45"},
                     {280, 0, "x>0だから x=!45ﾝ="},
                     {280, 3, "3!5ﾝ", true},
                     {340, 0, "体積は、"},
                     {420, 0, "ﾀ1/3ﾀ*π*6^2*3!5ﾝ="},
                     {420, 3, "36!5ﾝπ", true},
                     {500, 5, "答　高さ 3!5ﾝcm  体積 36!5ﾝπcm^3"}});
}

}  // namespace
}  // namespace cw
