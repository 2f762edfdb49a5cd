// The texts of a worked column as data: where each anchor puts a text, how the cursor follows,
// and the key waits the table asks for.
#include "courseware/lesson/column_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using lesson::At;
using lesson::ColumnText;
using lesson::NewColumn;

// Writes one text from the cursor XI0 40, XI1 94, YI1 `line`, XI2 300.
void write_one(Ctx& c, const ColumnText& text, double line) {
  c.XI0 = 40;
  c.XI1 = 94;
  c.YI1 = sng(line);
  c.XI2 = 300;
  lesson::write_column(c, std::vector<ColumnText>{text});
}

TEST(ColumnText, EachAnchorPlacesItsTextAndTheCursorFollows) {
  struct Case {
    ColumnText text;
    double x, y;  // where its first glyph is drawn
  };
  // The cursor before each text: XI0 40, XI1 94, YI1 100, XI2 300.
  const std::vector<Case> cases = {
      {{At::kOn, 0, 3, "A"}, 300, 100},
      {{At::kOn, 0, 3, "A", false, 50}, 350, 100},
      {{At::kMargin, 60, 0, "A"}, 94, 160},
      {{At::kMargin, 60, 0, "A", false, 16}, 110, 160},
      {{At::kColumn, 55, 5, "A"}, 40, 155},
      {{At::kX, 70, 0, "A", false, 0}, 0, 170},
      {{At::kX, 70, 0, "A", false, 600}, 600, 170},
  };
  for (const Case& k : cases) {
    test::Harness h;
    Ctx& c = h.c();
    write_one(c, k.text, 100);
    int colour = -1;
    EXPECT_EQ(test::text_at(h.cmds(), k.x, k.y, &colour), "A") << k.x << ", " << k.y;
    EXPECT_EQ(colour, k.text.colour);
    EXPECT_EQ(c.YI1, k.y);
    EXPECT_GT(c.XI2, k.x);  // after the text
    EXPECT_EQ(test::count_key_waits(h.cmds()), 0);
  }
}

TEST(ColumnText, KeyWaitsWhereTheTableAsksAndTheLineGoesOn) {
  const ColumnText texts[] = {
      {At::kMargin, 60, 0, "A", true},
      {At::kOn, 0, 0, "B"},
      {At::kOn, 0, 5, "C", true},
      {At::kMargin, 50, 0, "D"},
  };
  test::Harness h("xx");
  Ctx& c = h.c();
  c.XI1 = 94;
  c.YI1 = 30;
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::write_column(c, texts); }));
  EXPECT_EQ(test::count_key_waits(h.cmds()), 2);
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  // B and C continue A's line; D starts a new one 50 px below.
  EXPECT_EQ(test::row_text(h.cmds(), 94, 90), "ABC");
  EXPECT_EQ(test::text_at(h.cmds(), 94, 140), "D");
}

TEST(ColumnText, ANewColumnMovesTheCursorToItsTopBeforeTheText) {
  struct Case {
    ColumnText text;
    double x, y;      // where its first glyph is drawn
    double xi0, xi1;  // the cursor's edge and margin afterwards
  };
  // The cursor before each text: XI0 40, XI1 94, YI1 400, XI2 300.
  const std::vector<Case> cases = {
      // No new column: the text goes on from the cursor.
      {{At::kMargin, 60, 0, "A"}, 94, 460, 40, 94},
      // A margin alone: the edge XI0 stays.
      {{At::kMargin, 60, 0, "A", false, 0, {.margin = 648}}, 648, 90, 40, 648},
      {{At::kMargin, 70, 3, "A", false, -76, {.margin = 760}}, 684, 100, 40, 760},
      // A margin and an edge: the edge moves too.
      {{At::kColumn, 0, 0, "A", false, 0, {.margin = 454, .edge = 400}}, 400, 30, 400, 454},
      {{At::kMargin, 60, 0, "A", false, 0, {.margin = 454, .edge = 400}}, 454, 90, 400, 454},
      // Another top.
      {{At::kMargin, 50, 0, "A", false, 0, {.margin = 600, .top = 200}}, 600, 250, 40, 600},
      // A text on the line goes on from XI2 at the column's top.
      {{At::kOn, 0, 0, "A", false, 10, {.margin = 600}}, 310, 30, 40, 600},
  };
  for (const Case& k : cases) {
    test::Harness h;
    Ctx& c = h.c();
    write_one(c, k.text, 400);
    SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
    EXPECT_EQ(test::text_at(h.cmds(), k.x, k.y), "A");
    EXPECT_EQ(c.XI0, k.xi0);
    EXPECT_EQ(c.XI1, k.xi1);
    EXPECT_EQ(c.YI1, k.y);
  }
}

TEST(ColumnText, ATableGoesOnDownItsSecondColumnAfterTheKeyWait) {
  const ColumnText texts[] = {
      {At::kMargin, 0, 3, "H"},  {At::kMargin, 60, 0, "A", true},
      {At::kMargin, 60, 0, "B"}, {At::kMargin, 60, 0, "C", true, 0, {.margin = 648}},
      {At::kMargin, 60, 0, "D"}, {At::kOn, 0, 5, "E"},
  };
  test::Harness h("xx");
  Ctx& c = h.c();
  c.XI1 = 36;
  c.YI1 = 30;
  ASSERT_TRUE(test::run_until_keys_end([&] { lesson::write_column(c, texts); }));
  EXPECT_EQ(test::count_key_waits(h.cmds()), 2);
  EXPECT_EQ(test::text_at(h.cmds(), 36, 30), "H");
  EXPECT_EQ(test::text_at(h.cmds(), 36, 150), "B");
  // C on the second column's second row, D under it with E behind it.
  EXPECT_EQ(test::text_at(h.cmds(), 648, 90), "C");
  EXPECT_EQ(test::row_text(h.cmds(), 648, 150), "DE");
}

}  // namespace
}  // namespace cw
