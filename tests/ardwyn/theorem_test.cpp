// Ardwyn's item 2, the theorem: its entry and menu, the two proofs, the statement and the
// worked textbook answers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "courseware/runtime/error.h"
#include "lessons/ardwyn/ardwyn.h"
#include "lessons/ardwyn/statement.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

using test::count_key_waits;
using test::count_page_clears;
using test::Harness;
using test::row_text;
using test::row_text_in_colour;
using test::since_last_page_clear;
using test::text_at;

// A markup text as the recorder shows its glyphs: blanks take room only, "+" and "-" are
// strokes, and the marks of exponents and roots draw nothing themselves.
std::string drawn(const std::string& markup) {
  // Builds the text a row should read once markup is stripped: every byte outside the skipped set
  // is copied, so multi-byte Japanese glyphs pass through whole.
  std::string out;
  for (size_t i = 0; i < markup.size(); ++i) {
    char ch = markup[i];
    // These single bytes add nothing to the expected text. For example, "x^2=10^2+5^2" becomes
    // "x2=10252".
    if (ch == ' ' || ch == '^' || ch == '\\' || ch == '!' || ch == '+' || ch == '-') continue;
    // "ﾝ" and the full-width blank are three bytes each in UTF-8. Adding 2 here and 1 from the
    // loop's ++i skips the whole sequence, so "!125ﾝ=" yields "125=".
    if (markup.compare(i, 3, "ﾝ") == 0 || markup.compare(i, 3, "　") == 0) {
      i += 2;
      continue;
    }
    out += ch;
  }
  return out;
}

// An inclusive absolute tolerance: a difference exactly equal to tol still counts as near.
bool near(double a, double b, double tol) {
  return std::fabs(a - b) <= tol;
}

// A dot of a dimension arc (radius 0.5) in `colour` within `tol` px of (x, y).
bool has_dot_near(const std::vector<DrawCmd>& cmds, double x, double y, int colour, double tol) {
  // Radius and colour must match exactly. Position is checked per axis, so the accepted area is a
  // square of half-side tol rather than a disc.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == colour && near(d.x1, x, tol) &&
        near(d.y1, y, tol))
      return true;
  return false;
}

// Each matching dot adds the bool's 0 or 1. The arc tests compare this total with the summed dot
// counts of several arcs.
int count_dots(const std::vector<DrawCmd>& cmds, int colour) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += d.op == Op::kCircle && d.r == 0.5 && d.color == colour;
  return n;
}

// The polyline of a right-angle mark: three points in colour 5.
bool has_mark(const std::vector<DrawCmd>& cmds, std::vector<Point> pts, int pen) {
  // Only open polylines (fill < 0) in colour 5 with exactly three points are considered. Points
  // are compared in order within 0.5 px, so a mark listed in reverse does not match.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kConnect && d.fill < 0 && d.color == 5 && d.pen == pen && d.pts.size() == 3) {
      bool same = true;
      for (size_t i = 0; i < 3; ++i)
        same = same && near(d.pts[i].x, pts[i].x, 0.5) && near(d.pts[i].y, pts[i].y, 0.5);
      if (same) return true;
    }
  return false;
}

// The boxes of a proof: filled boxes with border 3 and fill 13.
std::vector<DrawCmd> answer_boxes(const std::vector<DrawCmd>& cmds) {
  // Keeps drawing order. check_boxes relies on this, since the first boxes are the blank ones and
  // the later ones are their refills.
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kFillBox && d.color == 3 && d.fill == 13) out.push_back(d);
  return out;
}

// What a scene draws, one command a line, without the font and pen changes and without the pen
// width where it shows nothing (texts and one-colour boxes), so that two pictures compare.
std::string picture(const std::vector<DrawCmd>& cmds) {
  // d is a copy, so clearing its pen changes only the printed line and leaves the recorded
  // commands untouched. Skipping font and pen commands lets two runs compare even when they reach
  // the same drawing through different state changes.
  std::string out;
  for (DrawCmd d : cmds) {
    if (d.op == Op::kFont || d.op == Op::kPen) continue;
    if (d.op == Op::kText || (d.op == Op::kFillBox && d.color == d.fill)) d.pen = 0;
    out += to_string(d) + "\n";
  }
  return out;
}

// The first line where two pictures differ, or "" when they are the same.
std::string first_difference(const std::string& a, const std::string& b) {
  // Walks both texts one newline-terminated line at a time from the same offset. A trailing line
  // with no newline is taken to the end through substr's npos length.
  size_t start = 0;
  while (start < a.size() || start < b.size()) {
    size_t ea = a.find('\n', start), eb = b.find('\n', start);
    std::string la = a.substr(start, ea == std::string::npos ? ea : ea - start);
    std::string lb = b.substr(start, eb == std::string::npos ? eb : eb - start);
    // ea != eb catches a line that ends with a newline in one text but not the other. For example,
    // "x\n" against "x" yields "x  <>  x".
    if (la != lb || ea != eb) return la + "  <>  " + lb;
    if (ea == std::string::npos) break;
    start = ea + 1;
  }
  return "";
}

// One 'x' per key press. The tests treat any key as moving a scene past its wait, so n keys get a
// scene through n waits.
std::string keys(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// --- the item and its menu -----------------------------------------------------------------

TEST(TheoremItem, GoalScreenThenTheMenuLineWithoutAKeyWait) {
  // Typing 7 picks the exit from the menu, so theorem_item returns and the run ends before the
  // script does.
  Harness h("7{enter}");
  // The run reports true only when the call returned before the scripted keys ran out. The "one
  // key too few" checks rely on it reporting false otherwise.
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::theorem_item(h.c()); }));
  const auto& cmds = h.cmds();
  struct Goal {
    double y;
    int colour;
    std::string text;
  };
  // The heading stands in colour 3 and both goal lines in colour 0, all at x 44 and 65 px apart.
  for (const Goal& g : {Goal{240, 3, "<めあて>"}, Goal{305, 0, "1三平方の定理を証明しよう。"},
                        Goal{370, 0, "2三平方の定理を使って、問題を解こう。"}}) {
    int colour = -1;
    EXPECT_EQ(text_at(cmds, 44, g.y, &colour), g.text);
    EXPECT_EQ(colour, g.colour) << g.text;
  }
  // The goal screen leads straight into the menu line: no key wait comes between them, and the
  // page is not cleared.
  EXPECT_EQ(count_key_waits(cmds), 0);
  EXPECT_EQ(count_page_clears(cmds), 0) << "the main menu cleared the page";
  EXPECT_EQ(text_at(cmds, 32, 666), "①証明　②別証　③説明　④練習　⑤問１　⑥問２　⑦終了");
  // XI1 and YI1 are left at the place of the last goal line, (44, 370).
  EXPECT_EQ(h.c().XI1, 44);
  EXPECT_EQ(h.c().YI1, 370);
}

// What a typed choice should lead to: a scene starts, the submenu returns, or the menu line is
// drawn again after invalid input.
enum class Leads { kScene, kReturn, kRedraw };

struct ChoiceCase {
  std::string typed;
  Leads leads;
  std::string marker = {};  // a text only the started scene draws
  float sentaku = 0;        // the choice kept in SENTAKU
};

// Lets gtest name each case by its typed text in failure output.
void PrintTo(const ChoiceCase& k, std::ostream* os) {
  *os << '"' << k.typed << '"';
}

class TheoremChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TheoremChoice, StartsTheSceneReturnsOrDrawsTheLineAgain) {
  const ChoiceCase& k = GetParam();
  // Enter ends the typed choice. With no keys left afterwards, a started scene stops at its first
  // wait.
  Harness h(k.typed + "{enter}");
  const bool returned = test::run_until_keys_end([&] { ardwyn::theorem_submenu(h.c()); });
  const std::string all = h.joined_text();
  // The menu line's "①" glyph is drawn on its own at (32, 666), so counting it counts how often
  // the menu line was drawn.
  int lines = 0;
  for (const DrawCmd& d : h.of(Op::kText))
    lines += d.x1 == 32 && d.y1 == 666 && d.text == "①";  // after the blank's cell
  switch (k.leads) {
    case Leads::kScene:
      EXPECT_FALSE(returned);
      EXPECT_NE(all.find(k.marker), std::string::npos) << k.marker;
      // A valid choice draws the line once before its scene starts, and the scene then stops at
      // its first wait.
      EXPECT_EQ(lines, 1);
      EXPECT_FLOAT_EQ(h.c().SENTAKU, k.sentaku);
      break;
    case Leads::kReturn:
      EXPECT_TRUE(returned);
      EXPECT_EQ(count_page_clears(h.cmds()), 0);
      break;
    case Leads::kRedraw:
      EXPECT_FALSE(returned);
      // An invalid choice redraws the line and waits for input again. The keys then run out, so
      // the function does not return.
      EXPECT_EQ(lines, 2) << "the line is drawn again";
      EXPECT_EQ(count_page_clears(h.cmds()), 0) << "nothing above the line changes";
      break;
  }
}

// Typed arithmetic is evaluated: "4/2" starts the second proof and "14/2" exits as 7 does. "5.6"
// starts question 2 while SENTAKU keeps 5.6, "6.5" exits, and empty input, zero, negatives, "8",
// "10" and "3/0" all redraw the line.
INSTANTIATE_TEST_SUITE_P(
    SevenChoices, TheoremChoice,
    ::testing::Values(ChoiceCase{"1", Leads::kScene, "直角三角形ABCで", 1},
                      ChoiceCase{"2", Leads::kScene, "別証", 2},
                      ChoiceCase{"4/2", Leads::kScene, "別証", 2},
                      ChoiceCase{"3", Leads::kScene, "<三平方の定理>", 3},
                      ChoiceCase{"4", Leads::kScene, "の値を求めなさい。", 4},
                      ChoiceCase{"5", Leads::kScene, "P184問1解答", 5},
                      ChoiceCase{"6", Leads::kScene, "P184問2解答", 6},
                      ChoiceCase{"5.6", Leads::kScene, "P184問2解答", 5.6f},
                      ChoiceCase{"7", Leads::kReturn}, ChoiceCase{"14/2", Leads::kReturn},
                      ChoiceCase{"6.5", Leads::kReturn}, ChoiceCase{"0", Leads::kRedraw},
                      ChoiceCase{"8", Leads::kRedraw}, ChoiceCase{"10", Leads::kRedraw},
                      ChoiceCase{"", Leads::kRedraw}, ChoiceCase{"-3", Leads::kRedraw},
                      ChoiceCase{"3/0", Leads::kRedraw}));

TEST(TheoremSubmenu, AfterASceneItsPictureStaysUnderTheLine) {
  // "3" opens the statement, whose two waits take "xx", and "7" then leaves the menu.
  Harness h("3{enter}xx7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::theorem_item(h.c()); }));
  // Only the statement scene clears the page, so the commands after that clear hold its picture
  // with the menu line below it.
  const auto page = since_last_page_clear(h.cmds());
  EXPECT_EQ(count_page_clears(h.cmds()), 1);
  EXPECT_EQ(text_at(page, 108, 30), "<三平方の定理>");
  EXPECT_EQ(text_at(page, 32, 666), "①証明　②別証　③説明　④練習　⑤問１　⑥問２　⑦終了");
  int goals = 0;
  for (const DrawCmd& d : h.of(Op::kText)) goals += d.x1 == 44 && d.y1 == 240;
  EXPECT_EQ(goals, 1) << "the goal screen only on entry";
}

// --- key waits of the fixed scenes -----------------------------------------------------------

struct WaitCase {
  // name labels the case in output. waits is the number of key waits the scene has before it
  // returns.
  const char* name;
  lesson::Element scene;
  int waits;
};

void PrintTo(const WaitCase& k, std::ostream* os) {
  *os << k.name;
}

class TheoremSceneWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(TheoremSceneWaits, ReturnsAfterItsLastKeyWait) {
  const WaitCase& k = GetParam();
  {
    // Any key goes on: Enter, arrows and digits too.
    Harness h;
    // i = 0 sends {left}, odd i sends {enter}, and other even i send "7". This mixes arrows, Enter
    // and digits across the waits.
    for (int i = 0; i < k.waits; ++i) h.keys(i % 2 ? "{enter}" : (i % 3 ? "7" : "{left}"));
    ASSERT_TRUE(test::run_until_keys_end([&] { k.scene(h.c()); })) << "did not return";
    EXPECT_EQ(h.rec().script.remaining(), 0u);
    EXPECT_EQ(count_key_waits(h.cmds()), k.waits);
    EXPECT_EQ(count_page_clears(h.cmds()), 1);
  }
  {
    // With one key short, the scene must still be blocked at its last wait.
    Harness h(keys(k.waits - 1));
    EXPECT_FALSE(test::run_until_keys_end([&] { k.scene(h.c()); })) << "one key too few";
  }
}

TEST_P(TheoremSceneWaits, ASecondVisitDrawsTheSamePicture) {
  const WaitCase& k = GetParam();
  // Enough keys for two full visits on the same context.
  Harness h(keys(2 * k.waits));
  k.scene(h.c());
  const std::string first = picture(h.cmds());
  // Clears the recorded commands before the second visit. State left by the first visit in the
  // context must not change the second picture.
  h.clear();
  k.scene(h.c());
  EXPECT_EQ(first_difference(picture(h.cmds()), first), "");
}

INSTANTIATE_TEST_SUITE_P(
    FixedScenes, TheoremSceneWaits,
    ::testing::Values(WaitCase{"FirstProof", ardwyn::first_proof_scene, 8},
                      WaitCase{"SecondProof", ardwyn::second_proof_scene, 6},
                      WaitCase{"Statement", ardwyn::theorem_statement_scene, 2},
                      WaitCase{"Question1", ardwyn::textbook_question1_scene, 4},
                      WaitCase{"Question2", ardwyn::textbook_question2_scene, 5}));

// Every scene is run after each of the five, itself included: 25 pairs, each compared against a
// run on a fresh harness.
TEST(TheoremScenes, AVisitAfterAnotherSceneDrawsTheSamePicture) {
  // Each scene sets what it reads: the proofs leave the pen at 3 or 5 and KAKKO at 0, the
  // practice leaves CCC1 = 7; none of it shows in the next scene.
  const std::vector<std::pair<lesson::Element, int>> scenes = {
      {ardwyn::first_proof_scene, 8},        {ardwyn::second_proof_scene, 6},
      {ardwyn::theorem_statement_scene, 2},  {ardwyn::textbook_question1_scene, 4},
      {ardwyn::textbook_question2_scene, 5},
  };
  for (const auto& [scene, waits] : scenes) {
    // The reference picture for this scene, drawn with no earlier scene on its context.
    Harness fresh(keys(waits));
    scene(fresh.c());
    for (const auto& [before, before_waits] : scenes) {
      Harness h(keys(before_waits + waits));
      before(h.c());
      h.clear();
      scene(h.c());
      EXPECT_EQ(first_difference(picture(h.cmds()), picture(fresh.cmds())), "");
    }
  }
}

// --- the first proof -------------------------------------------------------------------------

TEST(FirstProof, PointsInPixels) {
  // Eight keys run the first proof to its end, so the checks below see the state it leaves.
  Harness h(keys(8));
  ardwyn::first_proof_scene(h.c());
  const Ctx& c = h.c();
  struct P {
    int k;
    float x, y;
  };
  // A at (1107, 280), B (927, 415) and C (1107, 415) give legs 180 and 135 and hypotenuse 225.
  // Points 8 and 9 are B and A moved by (-135, -180), the far corners of the square on AB.
  for (const P& p : {P{1, 1107, 280}, P{2, 927, 415}, P{3, 1107, 415}, P{8, 792, 235},
                     P{9, 972, 100}, P{11, 792, 100}, P{12, 792, 415}, P{13, 1107, 100}}) {
    EXPECT_EQ(c.X_a(p.k), p.x) << "point " << p.k;
    EXPECT_EQ(c.Y_a(p.k), p.y) << "point " << p.k;
  }
  // GX0 and GY0 equal the figure's left edge x 792 and the bottom y 595 of the square on BC.
  EXPECT_EQ(c.GX0, 792);
  EXPECT_EQ(c.GY0, 595);
  // What the scene leaves: the arc tables in T(5..9), F(5..9), the names, KAKKO 0, pen 3.
  const float from[] = {9, 8, 13, 11, 12}, to[] = {11, 12, 9, 8, 2};
  for (int k = 5; k <= 9; ++k) {
    EXPECT_EQ(c.T_a(k), from[k - 5]);
    EXPECT_EQ(c.F_a(k), to[k - 5]);
  }
  EXPECT_EQ(c.X_s_a(1), "D");
  EXPECT_EQ(c.X_s_a(3), "");
  EXPECT_EQ(c.X_s_a(4), "F");
  EXPECT_EQ(c.KAKKO, 0);
  EXPECT_EQ(h.rt().draw_width(), 3);
}

// x and y are the expected apex of one arc, 20 px off the middle of its segment. step is the wait
// before which the arc is drawn.
struct Apex {
  const char* side;
  double x, y;
  int colour;
  int step;  // the key wait the arc comes before (1-based)
};

// For AB, the middle is (1017, 347.5) and the unit normal is (0.6, 0.8) since |AB| = 225. The apex
// 20 px out is (1017 - 12, 347.5 - 16) = (1005, 331.5). The other side would be (1029, 363.5).
TEST(FirstProof, ArcApexesLieOnTheirSideOfEachSegment) {
  // Each arc bulges 20 px from the middle of its segment; a dot lies at (or, for a step of 4
  // degrees, within a few px of) the apex; an arc on the wrong side would be 40 px away.
  const std::vector<Apex> apexes = {
      {"AB black", 1005, 331.5, 0, 1}, {"BC black", 1017, 435, 0, 1},
      {"CA black", 1127, 347.5, 0, 1}, {"AB white", 1005, 331.5, 15, 2},
      {"BC white", 1017, 435, 15, 2},  {"CA white", 1127, 347.5, 15, 2},
      {"9A", 1023.5, 202, 15, 4},      {"8-9", 894, 183.5, 15, 4},
      {"B8", 875.5, 313, 15, 4},       {"AF", 1127, 190, 0, 4},
      {"9D", 882, 80, 0, 4},           {"8E", 772, 325, 0, 4},
      {"F9", 1039.5, 80, 0, 4},        {"D8", 772, 167.5, 0, 4},
      {"EB", 859.5, 435, 0, 4},
  };
  for (const Apex& a : apexes) {
    // With step - 1 keys, the scene stops at wait number step, so everything drawn before that
    // wait is recorded.
    Harness h(keys(a.step - 1));
    test::run_until_keys_end([&] { ardwyn::first_proof_scene(h.c()); });
    EXPECT_TRUE(has_dot_near(h.cmds(), a.x, a.y, a.colour, 3.5)) << a.side;
    // One key fewer stops the scene a wait earlier, and the arc must not be there yet. This pins
    // each arc to its step.
    if (a.step > 1) {
      Harness before(keys(a.step - 2));
      test::run_until_keys_end([&] { ardwyn::first_proof_scene(before.c()); });
      EXPECT_FALSE(has_dot_near(before.cmds(), a.x, a.y, a.colour, 3.5))
          << a.side << " is drawn before its step";
    }
  }
}

TEST(FirstProof, FillsCoverTheBlackArcsAndTheWhiteArcsComeOnTop) {
  // Two keys stop the scene at its third wait, after the squares and white arcs are drawn.
  Harness h(keys(2));
  test::run_until_keys_end([&] { ardwyn::first_proof_scene(h.c()); });
  const auto& cmds = h.cmds();
  // Each index records where a kind of command stands in the drawing order. last_black is the last
  // black dot, and squares is the last fill-8 box.
  size_t last_black = 0, first_white = 0, square_c = 0, squares = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCmd& d = cmds[i];
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == 0) last_black = i;
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == 15 && !first_white) first_white = i;
    if (d.op == Op::kConnect && d.fill == 12) square_c = i;
    if (d.op == Op::kFillBox && d.fill == 8) {
      squares = i;
      EXPECT_EQ(d.color, 3);
      EXPECT_EQ(d.pen, 5);
    }
  }
  // Drawing order: black arcs, then the axis-aligned squares, then the square on AB, then white
  // arcs. The fills cover the black arcs, and the white arcs are not hidden.
  EXPECT_LT(last_black, squares);
  EXPECT_LT(squares, square_c);
  EXPECT_LT(square_c, first_white);
  // The squares on BC (180 px) and CA (135 px) are axis-aligned boxes. The square on AB is tilted,
  // so it is a filled polygon instead.
  EXPECT_TRUE(test::has_fill_box(cmds, 927, 415, 1107, 595, 8));
  EXPECT_TRUE(test::has_fill_box(cmds, 1107, 280, 1242, 415, 8));
  // The square on AB: A, B, point 8, point 9, A; outline 3, pen 5.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kConnect && d.fill == 12) {
      const std::vector<Point> want = {
          {1107, 280}, {927, 415}, {792, 235}, {972, 100}, {1107, 280}};
      ASSERT_EQ(d.pts.size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(d.pts[i].x, want[i].x);
        EXPECT_EQ(d.pts[i].y, want[i].y);
      }
      EXPECT_EQ(d.color, 3);
      EXPECT_EQ(d.pen, 5);
    }
  // White arcs at pen width 3, the figure's letters on top of the squares.
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 0.5 && d.color == 15) {
      EXPECT_EQ(d.pen, 3);
    }
  EXPECT_EQ(row_text_in_colour(cmds, 929.5, 237.5, 13, 60), "c2");
  // A's letter is drawn at (1117, 235) before the squares and again after them, so it stays
  // visible over the fills.
  int as = 0;
  for (const DrawCmd& d : cmds)
    as += d.op == Op::kText && d.text == "A" && d.x1 == 1117 && d.y1 == 235;
  EXPECT_EQ(as, 2) << "A is written again over the squares";
}

TEST(FirstProof, RightAngleMarksAndLetters) {
  // Three keys stop the scene at its fourth wait, when the right-angle marks and letters C to F
  // are present.
  Harness h(keys(3));
  test::run_until_keys_end([&] { ardwyn::first_proof_scene(h.c()); });
  const auto& cmds = h.cmds();
  // Each mark is a 25 px square corner in the figure's corner. At C it runs from (1107, 390) over
  // (1082, 390) to (1082, 415).
  EXPECT_TRUE(has_mark(cmds, {{1107, 390}, {1082, 390}, {1082, 415}}, 5)) << "C";
  EXPECT_TRUE(has_mark(cmds, {{1107, 125}, {1082, 125}, {1082, 100}}, 5)) << "F";
  EXPECT_TRUE(has_mark(cmds, {{792, 125}, {817, 125}, {817, 100}}, 5)) << "D";
  EXPECT_TRUE(has_mark(cmds, {{792, 390}, {817, 390}, {817, 415}}, 5)) << "E";
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 882, 425, &colour), "B");
  EXPECT_EQ(colour, 5);
  for (const char* letter : {"C", "D", "E", "F"}) {
    int found = 0;
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.text == letter && d.y1 < kPageHeight && d.x1 > 700) {
        ++found;
        EXPECT_EQ(d.color, 5) << letter;
      }
    EXPECT_EQ(found, 1) << letter << ": C is labelled once";
  }
  EXPECT_EQ(text_at(cmds, 36, 30), "直角三角形ABCで");
  // The recorder drops "+" strokes, so a2+b2=c2 reads "a2b2=c2".
  EXPECT_EQ(text_at(cmds, 36, 80, &colour), "∠C=90°ならばa2b2=c2");
  EXPECT_EQ(colour, 3);
}

// The box's corners, and the glyphs its answer shows once drawn.
struct BoxCase {
  double x1, y1, x2, y2;
  std::string answer;  // as drawn
};

// The proofs' answer boxes, blank and then refilled at the same place, one per key.
void check_boxes(lesson::Element scene, int waits_before_boxes, const std::vector<BoxCase>& boxes) {
  for (size_t refills = 0; refills <= boxes.size(); ++refills) {
    // The key that ends the proof's lines brings the first refill; each further key one more.
    const bool all = refills == boxes.size();
    Harness h(keys(waits_before_boxes - 1 + static_cast<int>(refills)));
    const bool returned = test::run_until_keys_end([&] { scene(h.c()); });
    EXPECT_EQ(returned, all) << refills << " refilled";
    const auto drawn_boxes = answer_boxes(h.cmds());
    // Blank boxes come first in drawing order, so index k maps to box k, and index N + k to box k
    // again.
    ASSERT_EQ(drawn_boxes.size(), boxes.size() + refills);
    for (size_t k = 0; k < drawn_boxes.size(); ++k) {
      const BoxCase& b = boxes[k < boxes.size() ? k : k - boxes.size()];
      EXPECT_EQ(drawn_boxes[k].x1, b.x1) << "box " << k;
      EXPECT_EQ(drawn_boxes[k].y1, b.y1) << "box " << k;
      EXPECT_EQ(drawn_boxes[k].x2, b.x2) << "box " << k;
      EXPECT_EQ(drawn_boxes[k].y2, b.y2) << "box " << k;
    }
    // The stored positions and answer text are checked only after the full run, when every refill
    // is drawn.
    if (!all) continue;
    const Ctx& c = h.c();
    for (size_t k = 0; k < boxes.size(); ++k) {
      const int n = static_cast<int>(k) + 1;
      // T(n) keeps the box's left x. F(n) keeps the row's text y, which lies 3 px below a one-line
      // box's top or 18 px below the taller fraction box's top (192 to 210).
      EXPECT_EQ(c.T_a(n), boxes[k].x1);
      const float rows[] = {210, 210, 310, 410};
      EXPECT_EQ(c.F_a(n), rows[k]) << "row of box " << n;
      // The answer stands in colour 5 inside its refilled box: the glyphs drawn after that box.
      const auto& cmds = h.cmds();
      // The k-th refill is answer box number N + k + 1 in drawing order. Its glyphs are the
      // commands from that box up to the next answer box, or up to the end when none follows.
      size_t box = 0, from = 0, to = cmds.size();
      for (size_t i = 0; i < cmds.size(); ++i) {
        if (cmds[i].op != Op::kFillBox || cmds[i].color != 3 || cmds[i].fill != 13) continue;
        ++box;
        if (box == boxes.size() + k + 1) from = i;
        if (box == boxes.size() + k + 2) to = i;
      }
      const std::vector<DrawCmd> refill(cmds.begin() + static_cast<std::ptrdiff_t>(from),
                                        cmds.begin() + static_cast<std::ptrdiff_t>(to));
      // Reads colour 5 glyphs across the box's width, starting at the box's left x on its text
      // row.
      EXPECT_EQ(row_text_in_colour(refill, boxes[k].x1, c.F_a(n), 5, boxes[k].x2 - boxes[k].x1),
                boxes[k].answer)
          << "box " << n;
    }
  }
}

TEST(FirstProof, AnswerBoxesThenTheirAnswersOnePerKey) {
  // The first proof's boxes become answerable after its fifth wait.
  check_boxes(ardwyn::first_proof_scene, 5,
              {{192, 207, 336, 257, "ab"},
               {482, 192, 626, 272, "1ab"},  // the fraction's 2 stands lower
               {168, 307, 564, 357, "a22abb22ab"},
               {168, 407, 348, 457, "a2b2"}});
}

TEST(FirstProof, ProofLines) {
  // Eight keys run the proof to its end, so every proof line is drawn.
  Harness h(keys(8));
  ardwyn::first_proof_scene(h.c());
  const auto& cmds = h.cmds();
  EXPECT_EQ(row_text(cmds, 72, 130), "<証明>");
  // The text starting at x 72 on row 210, in colour 0, read over 120 px.
  EXPECT_EQ(row_text_in_colour(cmds, 72, 210, 0, 120), "c2=(");
  EXPECT_EQ(row_text_in_colour(cmds, 340, 210, 0, 140), ")24×");
  // The second line's "(" and ")" are drawn large (4 times the height across 3).
  int large = 0;
  // fy is the glyph's vertical scale: 4 for the enlarged parentheses, against 3 for plain glyphs
  // as in the statement's note.
  for (const DrawCmd& d : cmds)
    large += d.op == Op::kText && (d.text == "(" || d.text == ")") && d.fy == 4;
  EXPECT_EQ(large, 2);
  // Rows 310 and 410 start with "=", and their answers fill the boxes to its right.
  EXPECT_EQ(row_text_in_colour(cmds, 72, 310, 0, 96), "=");
  EXPECT_EQ(row_text_in_colour(cmds, 72, 410, 0, 96), "=");
}

// --- the second proof ------------------------------------------------------------------------

TEST(SecondProof, FigurePointsSegmentsAndMarks) {
  // Six keys run the second proof to its end.
  Harness h(keys(6));
  ardwyn::second_proof_scene(h.c());
  const Ctx& c = h.c();
  struct P {
    int k;
    float x, y;
  };
  // Points 1 to 4 are the outer square's corners. Points 5 to 8 are the inner square's corners,
  // 100 px apart.
  for (const P& p : {P{1, 806, 300}, P{2, 956, 550}, P{3, 1206, 400}, P{4, 1056, 150},
                     P{5, 956, 300}, P{6, 956, 400}, P{7, 1056, 400}, P{8, 1056, 300}}) {
    EXPECT_EQ(c.X_a(p.k), p.x) << "point " << p.k;
    EXPECT_EQ(c.Y_a(p.k), p.y) << "point " << p.k;
  }
  const auto& cmds = h.cmds();
  // The legs A-H, B-E, C-F, D-G in colour 3, each followed by its mark.
  const std::vector<std::pair<std::vector<double>, std::vector<Point>>> legs = {
      {{806, 300, 1056, 300}, {{1031, 300}, {1031, 275}, {1056, 275}}},
      {{956, 550, 956, 300}, {{956, 325}, {931, 325}, {931, 300}}},
      {{1206, 400, 956, 400}, {{981, 400}, {981, 425}, {956, 425}}},
      {{1056, 150, 1056, 400}, {{1056, 375}, {1081, 375}, {1081, 400}}},
  };
  for (const auto& [seg, mark] : legs) {
    bool found = false;
    for (const DrawCmd& d : cmds)
      found = found || (d.op == Op::kLine && d.color == 3 && d.pen == 5 && d.x1 == seg[0] &&
                        d.y1 == seg[1] && d.x2 == seg[2] && d.y2 == seg[3]);
    EXPECT_TRUE(found) << seg[0] << "," << seg[1];
    EXPECT_TRUE(has_mark(cmds, mark, 5)) << mark[0].x << "," << mark[0].y;
  }
  // The letters A to H in colour 3, once each.
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    int found = 0;
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.text == letter && d.y1 < kPageHeight && d.x1 > 700) {
        ++found;
        EXPECT_EQ(d.color, 3) << letter;
      }
    EXPECT_EQ(found, 1) << letter;
  }
  // The second proof leaves the pen at width 5 and KAKKO at 0, as the cross-scene test expects.
  EXPECT_EQ(h.rt().draw_width(), 5);
  EXPECT_EQ(c.KAKKO, 0);
}

TEST(SecondProof, SideArcsComeInTheSecondStep) {
  struct Arc {
    double x, y;
    int dots;
  };
  // No keys stop the scene at its first wait, before any black dot.
  Harness first(keys(0));
  test::run_until_keys_end([&] { ardwyn::second_proof_scene(first.c()); });
  EXPECT_EQ(count_dots(first.cmds(), 0), 0);
  Harness h(keys(1));
  test::run_until_keys_end([&] { ardwyn::second_proof_scene(h.c()); });
  // One key reaches the second wait, by which the three side arcs are drawn with 37, 23 and 21
  // dots.
  EXPECT_EQ(count_dots(h.cmds(), 0), 37 + 23 + 21);
  for (const Arc& a : {Arc{863.8, 435.3, 37}, Arc{976, 425, 23}, Arc{881, 280, 21}})
    EXPECT_TRUE(has_dot_near(h.cmds(), a.x, a.y, 0, 6)) << a.x << "," << a.y;
  EXPECT_EQ(row_text(h.cmds(), 72, 130), "") << "no proof yet";
}

TEST(SecondProof, AnswerBoxesThenTheirAnswersOnePerKey) {
  // The second proof has three waits before its boxes. Its boxes and answers match the first
  // proof's exactly.
  check_boxes(ardwyn::second_proof_scene, 3,
              {{192, 207, 336, 257, "ab"},
               {482, 192, 626, 272, "1ab"},  // the fraction's 2 stands lower
               {168, 307, 564, 357, "a22abb22ab"},
               {168, 407, 348, 457, "a2b2"}});
  // A full run checks that the second line's ")24×" and the heading stand where they do in the
  // first proof.
  Harness h(keys(6));
  ardwyn::second_proof_scene(h.c());
  EXPECT_EQ(row_text_in_colour(h.cmds(), 340, 210, 0, 140), ")24×");
  EXPECT_EQ(text_at(h.cmds(), 36, 30), "別証　直角三角形ABEで");
}

// --- the statement -------------------------------------------------------------------------

struct TriangleCase {
  // top is passed to draw_statement_triangle. ay and by are the y values it should give A and B.
  double top;
  float ay, by;  // A's and B's y (C has B's)
};

void PrintTo(const TriangleCase& k, std::ostream* os) {
  *os << "top " << k.top;
}

class StatementTriangle : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(StatementTriangle, TriangleMarkAndArcsOutsideIt) {
  const TriangleCase& k = GetParam();
  Harness h;
  // Only the triangle is drawn, with no scene around it, so it must not clear the page (checked at
  // the end).
  ardwyn::draw_statement_triangle(h.c(), k.top);
  const Ctx& c = h.c();
  EXPECT_EQ(c.X_a(1), 422);
  EXPECT_EQ(c.Y_a(1), k.ay);
  EXPECT_EQ(c.X_a(2), 122);
  EXPECT_EQ(c.Y_a(2), k.by);
  EXPECT_EQ(c.X_a(3), 422);
  EXPECT_EQ(c.Y_a(3), k.by);
  EXPECT_EQ(h.rt().draw_width(), 5);
  const auto& cmds = h.cmds();
  int sides = 0;
  for (const DrawCmd& d : cmds) sides += d.op == Op::kLine && d.color == 0 && d.pen == 5;
  EXPECT_EQ(sides, 3);
  // The right-angle mark at C spans 25 px, from (422, by - 25) over (397, by - 25) to (397, by).
  EXPECT_TRUE(has_mark(cmds, {{422, k.by - 25}, {397, k.by - 25}, {397, k.by}}, 5));
  EXPECT_EQ(count_dots(cmds, 3), 37 + 23 + 21);
  // Apexes: above left of AB, below BC, right of CA (20 px from each middle; with a step of 8
  // or 9 degrees the nearest dot stands a few px beside the apex).
  const double ab = std::hypot(300, 200);
  // AB runs from (122, by) to (422, ay) with ay = by - 200. Its outward normal is (-200, -300) /
  // |AB|, so for top 300 the apex is about (260.9, 383.4), 20 px up and left of the middle (272,
  // 400).
  EXPECT_TRUE(has_dot_near(cmds, 272 - 20 * 200 / ab, (k.ay + k.by) / 2 - 20 * 300 / ab, 3, 1));
  EXPECT_TRUE(has_dot_near(cmds, 272, k.by + 20, 3, 6));
  EXPECT_TRUE(has_dot_near(cmds, 442, (k.ay + k.by) / 2, 3, 6));
  for (const char* letter : {"A", "B", "C"})
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.text == letter && d.y1 < kPageHeight) {
        EXPECT_EQ(d.color, 0);
      }
  for (const char* letter : {"a", "b", "c"})
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.text == letter && d.y1 < kPageHeight) {
        EXPECT_EQ(d.color, 3);
      }
  // The triangle's only page text: vertex letters in colour 0, then the side letters c, a, b in
  // colour 3.
  EXPECT_EQ(test::page_text(cmds), "ABCcab");
  EXPECT_EQ(count_page_clears(cmds), 0);
}

// The converse statement's triangle stands 50 px lower than the theorem's.
INSTANTIATE_TEST_SUITE_P(BothStatements, StatementTriangle,
                         ::testing::Values(TriangleCase{ardwyn::kTheoremStatementTop, 300, 500},
                                           TriangleCase{ardwyn::kConverseStatementTop, 350, 550}));

TEST(Statement, TextsAppearStepByStep) {
  struct Text {
    double x, y;
    int colour;
    std::string glyphs;
  };
  const std::vector<Text> texts = {
      {108, 30, 3, "<三平方の定理>"},
      {72, 80, 0, "直角三角形の直角をはさむ2辺の長さをa,b,"},
      {72, 130, 0, "斜辺の長さをcとすると、"},
      {392, 180, 0, "が成り立つ。"},  // from x 311, where the formula ended, after 3 blanks
      {504, 330, 5, "∠C=90°ならばa2b2=c2"},
      {504, 400, 3, "(BC2CA2=AB2と書いてもよい。)"},
  };
  // With k keys the scene stops at wait k + 1, or returns when k is 2. The first four texts show
  // at once, and each key adds one more.
  const size_t shown_after[] = {4, 5, 6};  // texts on the screen at each key wait, and at the end
  for (int k = 0; k <= 2; ++k) {
    Harness h(keys(k));
    const bool returned = test::run_until_keys_end([&] { ardwyn::theorem_statement_scene(h.c()); });
    // Two keys let the statement return, as its entry in the wait table says.
    EXPECT_EQ(returned, k == 2);
    for (size_t i = 0; i < texts.size(); ++i) {
      int colour = -1;
      const std::string got = text_at(h.cmds(), texts[i].x, texts[i].y, &colour);
      if (i < shown_after[k]) {
        EXPECT_EQ(got, texts[i].glyphs) << k;
        EXPECT_EQ(colour, texts[i].colour) << texts[i].glyphs;
      } else {
        EXPECT_EQ(got, "") << texts[i].glyphs << " before its step";
      }
    }
  }
  // The formula in colour 3 with its own leading blank: its "a" stands after one blank.
  Harness h(keys(2));
  ardwyn::theorem_statement_scene(h.c());
  // The formula row at y 180 read in colour 3 only. Its "+" is dropped, as in drawn().
  EXPECT_EQ(row_text_in_colour(h.cmds(), 72, 180, 3, 300), "a2b2=c2");
  // The note's parentheses are plain glyphs.
  for (const DrawCmd& d : h.cmds())
    if (d.op == Op::kText && (d.text == "(" || d.text == ")")) {
      // Plain height: the note's parentheses are not enlarged as in the proof's second line.
      EXPECT_EQ(d.fy, 3);
    }
  // YI1 is left at the note's row, 400.
  EXPECT_EQ(h.c().YI1, 400);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

// --- the textbook answers --------------------------------------------------------------------

// A row of a worked answer: its texts in order, each with its colour.
struct Row {
  double x, y;
  std::vector<std::pair<int, std::string>> texts;
};

// Checks the row twice: first all glyphs regardless of colour, then each colour's pieces alone.
// For Q1's row at y 450, the whole row reads "x=125=55(cm)", colour 5 reads "x=55(cm)" and colour
// 0 reads "125=".
void check_rows(const std::vector<DrawCmd>& cmds, const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    std::string all;
    for (const auto& [colour, text] : r.texts) all += text;
    EXPECT_EQ(row_text(cmds, r.x, r.y), drawn(all)) << r.x << "," << r.y;
    // Colours 0, 3, 5 and 7 are the only ones the tables use. A colour absent from a row must read
    // as empty there.
    for (int colour : {0, 3, 5, 7}) {
      std::string want;
      for (const auto& [c, text] : r.texts)
        if (c == colour) want += text;
      EXPECT_EQ(row_text_in_colour(cmds, r.x, r.y, colour), drawn(want))
          << r.x << "," << r.y << " colour " << colour;
    }
  }
}

// Markup as the scene draws it. drawn() strips the marks, so each row's expected glyphs come from
// this one table.
const std::vector<Row> kQuestion1Rows = {
    {36, 30, {{7, "教科書P184 問1 解答"}}},
    {36, 90, {{3, "求める辺の長さをxcmとすると"}}},
    {36, 150, {{0, "(1) "}}},
    {36, 210, {{0, "x^2=10^2+5^2"}}},
    {36, 270, {{0, "  =100+25"}}},
    {36, 330, {{0, "  =125"}}},
    {36, 390, {{0, "x>0 だから "}}},
    {36, 450, {{5, "x="}, {0, "!125ﾝ="}, {5, "5!5ﾝ(cm)"}}},
    {648, 90, {{0, "(2) "}}},
    {648, 150, {{0, "x^2=(!5ﾝ)\\2+(!11ﾝ)\\2"}}},
    {648, 210, {{0, "  =5+11"}}},
    {648, 270, {{0, "  =16"}}},
    {648, 330, {{0, "x>0 だから "}}},
    {648, 390, {{5, "x="}, {0, "!16ﾝ="}, {5, "4(cm)"}}},
};

const std::vector<Row> kQuestion2Rows = {
    {36, 30, {{7, "教科書P184 問2 解答"}}},
    {36, 90, {{3, "求める辺の長さをxcmとすると"}}},
    {36, 150, {{0, "(1) "}}},
    {36, 210, {{0, "13^2=x^2+12^2"}}},
    {36, 270, {{0, "x^2=13^2-12^2"}}},
    {36, 330, {{0, "  =(13+12)(13-12)"}}},
    {36, 390, {{0, "  =25"}}},
    {36, 450, {{0, "x>0 だから "}}},
    {36, 510, {{5, "x="}, {0, "!25ﾝ="}, {5, "5(cm)"}}},
    {648, 90, {{0, "(2) "}}},
    {648, 150, {{0, "(!13ﾝ)\\2=3^2+x^2"}}},
    {648, 210, {{0, "x^2=(!13ﾝ)\\2-3^2"}}},
    {648, 270, {{0, "  =13-9"}}},
    {648, 330, {{0, "  =4"}}},
    {648, 390, {{0, "x>0 だから "}}},
    {648, 450, {{5, "x="}, {0, "!4ﾝ="}, {5, "2(cm)"}}},
};

// rows points at one of the row tables above. rows_at_wait[w] is how many leading table rows are
// on screen at wait w + 1.
struct AnswerCase {
  const char* name;
  lesson::Element scene;
  const std::vector<Row>* rows;
  std::vector<size_t> rows_at_wait;  // rows on the screen at each key wait, in order
};

void PrintTo(const AnswerCase& k, std::ostream* os) {
  *os << k.name;
}

class WorkedAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(WorkedAnswer, RowsInTheirColoursRevealedInGroups) {
  const AnswerCase& k = GetParam();
  // The number of waits equals the length of rows_at_wait. That many keys let the scene return,
  // and the rows after the last wait appear before it does.
  const int waits = static_cast<int>(k.rows_at_wait.size());
  Harness h(keys(waits));
  ASSERT_TRUE(test::run_until_keys_end([&] { k.scene(h.c()); }));
  check_rows(h.cmds(), *k.rows);
  for (int w = 0; w < waits; ++w) {
    // With w keys the scene stops at wait w + 1. Exactly the first rows_at_wait[w] rows must be
    // drawn, and the rest must be empty.
    Harness part(keys(w));
    EXPECT_FALSE(test::run_until_keys_end([&] { k.scene(part.c()); }));
    const size_t shown = k.rows_at_wait[static_cast<size_t>(w)];
    for (size_t i = 0; i < k.rows->size(); ++i) {
      const Row& r = (*k.rows)[i];
      EXPECT_EQ(row_text(part.cmds(), r.x, r.y).empty(), i >= shown)
          << "wait " << w + 1 << ", row at " << r.x << "," << r.y;
    }
  }
  // The columns stay apart: nothing of column 1 reaches x 648.
  for (const DrawCmd& d : h.of(Op::kText))
    if (d.y1 < kPageHeight && d.x1 < 648) {
      EXPECT_LT(d.x1, 540);
    }
}

// Rows in table order: column 1's rows, then column 2's; "(2) " comes with the end of part (1).
INSTANTIATE_TEST_SUITE_P(
    Questions, WorkedAnswer,
    ::testing::Values(
        AnswerCase{"Question1", ardwyn::textbook_question1_scene, &kQuestion1Rows, {3, 4, 9, 10}},
        AnswerCase{
            "Question2", ardwyn::textbook_question2_scene, &kQuestion2Rows, {3, 4, 10, 11, 12}}));

}  // namespace
}  // namespace cw
