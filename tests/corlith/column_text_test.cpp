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
    c.XI0 = 40;
    c.XI1 = 94;
    c.YI1 = 100;
    c.XI2 = 300;
    lesson::write_column(c, std::vector<ColumnText>{k.text});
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

}  // namespace
}  // namespace cw
