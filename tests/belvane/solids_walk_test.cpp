// Belvane as a whole program on test backends: a walk through item 4 from the main menu that
// visits every scene, practice problem 3 run on its own, and a long run of random keys spent
// mostly in item 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courseware/core/start.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/solids.h"
#include "tests/belvane/solids_checks.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

// Item 4's menu line: "①直方体…", its second glyph one cell after the first.
bool is_solids_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.text == "直" && d.x1 == 48 && d.y1 == 666;
}

TEST(BelvaneSolidsWalk, ItemFourVisitsEveryScene) {
  struct Visit {
    std::string keys;  // the choice and the keys its scene reads
    int key_waits;
    int page_clears;
    int main_menus;       // main-menu panels drawn before the item menu reads again
    const char* heading;  // the first glyph of the scene's heading at (x, 30), or ""
    double heading_x;
  };
  auto x = [](int n) { return std::string(static_cast<size_t>(n), 'x'); };
  const std::vector<Visit> visits = {
      {"1{enter}" + x(13), 13, 1, 0, "例", 72},  // the cuboid, example 4
      {"2{enter}" + x(4), 4, 1, 0, "教", 36},    // the cube, question 9
      {"3{enter}" + x(13), 13, 1, 0, "例", 36},  // the square pyramid, example 5
      {"4{enter}" + x(10), 10, 1, 0, "教", 40},  // the net, question 10
      {"5{enter}" + x(12), 12, 1, 0, "問", 36},  // the square pyramid, question 11
      {"6{enter}" + x(7), 7, 1, 0, "Q", 40},     // square roots on the number line
      {"0{enter}", 0, 0, 0, "", 0},              // out of range: the line again
      {"8{enter}", 0, 0, 0, "", 0},
      {"{enter}", 0, 0, 0, "", 0},
      {"7{enter}4{enter}", 0, 2, 1, "", 0},  // the main menu, and item 4 again
      {"7{enter}6{enter}", 0, 1, 1, "", 0},  // the main menu, and the end
  };
  std::string keys = "4{enter}";
  for (const Visit& v : visits) keys += v.keys;
  keys += "x";
  test::Harness h(keys);
  run_program(h.c(), sj(belvane::kTitle), belvane::belvane_main_menu);
  EXPECT_EQ(h.rec().script.remaining(), 1u) << "the program did not end at item 6";
  EXPECT_EQ(h.joined_text().find(test::kErrorText), std::string::npos);

  // What was drawn after each number the item menu read, up to the next one.
  const auto parts = test::parts_after(h.cmds(), test::is_bottom_band_erase);
  ASSERT_EQ(parts.size(), visits.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const Visit& v = visits[i];
    SCOPED_TRACE(v.keys);
    int menus = 0;
    for (const DrawCmd& d : parts[i]) menus += test::is_main_menu_panel(d);
    EXPECT_EQ(test::count_key_waits(parts[i]), v.key_waits);
    EXPECT_EQ(test::count_page_clears(parts[i]), v.page_clears);
    EXPECT_EQ(menus, v.main_menus);
    if (*v.heading) {
      EXPECT_EQ(test::text_at(parts[i], v.heading_x, 30).rfind(v.heading, 0), 0u);
    }
  }
  // Each visit to item 4 starts with its aims; the item menu's line stands before every number
  // it reads.
  int aims = 0, menu_lines = 0;
  for (const DrawCmd& d : h.cmds()) {
    aims += d.op == Op::kText && d.text == "三" && d.x1 == 44 && d.y1 == 305;
    menu_lines += is_solids_menu_line(d);
  }
  EXPECT_EQ(aims, 2);
  EXPECT_EQ(menu_lines, static_cast<int>(visits.size()));
}

TEST(BelvaneSolidsWalk, PracticeProblemThreeOnItsOwn) {
  // Item 5 runs it from its menu: the header cells and their key wait, the figure and the
  // working; it returns after 11 keys, leaving its picture and pen width 5.
  test::Harness h(std::string(11, 'x') + "y");
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::square_pyramid_practice(h.c()); }));
  EXPECT_EQ(h.rec().script.remaining(), 1u);
  EXPECT_EQ(test::count_key_waits(h.cmds()), 11);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
  EXPECT_EQ(h.rt().draw_width(), 5);
  EXPECT_EQ(test::text_at(h.cmds(), 40, 90), "正方形ABCDの対角線の交点をHとすると、");
}

TEST(BelvaneSolidsRandomKeys, ManyKeysInItemFourNeverTheErrorScreen) {
  // 4 opens item 4 at the main menu, 1 to 6 its scenes, 7 leaves it (at the main menu 1, 2, 3
  // and 5 open the other items, 6 ends the program).
  const std::vector<Text> keys = test::random_keys(20261214, 12000, "4444444444444444444412345667");
  bool in_item = false;
  int waits = 0, scenes = 0, visits = 0;
  const test::RandomRun run = test::run_random_keys(sj(belvane::kTitle), belvane::belvane_main_menu,
                                                    keys, [&](const DrawCmd& d) {
                                                      if (test::is_main_menu_panel(d))
                                                        in_item = false;
                                                      if (is_solids_menu_line(d) && !in_item) {
                                                        in_item = true;
                                                        ++visits;
                                                      }
                                                      if (!in_item) return;
                                                      waits += test::count_key_waits({d});
                                                      scenes += test::is_page_clear(d);
                                                    });
  ASSERT_EQ(run.error_text, "") << "after key " << run.error_after_key;
  EXPECT_EQ(run.keys_read, keys.size());
  EXPECT_GT(run.runs, 1) << "the keys never reached item 6";
  EXPECT_EQ(run.ended_by_menu, run.runs - 1);
  EXPECT_GT(visits, 20);
  EXPECT_GT(scenes, 200);
  // Every key wait reads one key inside the item: a good part of the keys is spent there.
  EXPECT_GT(waits, static_cast<int>(keys.size()) / 3);
}

}  // namespace
}  // namespace cw
