// Ardwyn's introduction: the goal screen, the first picture, the item menu and the reshaping
// scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "courseware/runtime/error.h"
#include "lessons/ardwyn/ardwyn.h"
#include "tests/ardwyn/screen.h"

namespace cw {
namespace {

using test::count_page_clears;
using test::Harness;
using test::row_text;
using test::since_last_page_clear;
using test::text_at;

// Keys that lead from the item's entry into the reshaping scene: a key at the goal screen,
// choice 1 at the item menu, and the key that brings up the start shape.
const std::string kIntoScene = "x1{enter}x";

// The reshaping prompt box, drawn by show_message_wait_key.
int count_prompt_boxes(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 16 && d.y1 == 657 && d.x2 == 496 && d.y2 == 693;
  return n;
}

// Texts at fixed places have their blanks drawn as empty room: compare without them.
std::string at(const std::vector<DrawCmd>& cmds, double x, double y, int* colour = nullptr) {
  return text_at(cmds, x, y, colour);
}

// The right-angle mark at C: lines in colour 5 within the mark's reach of C.
bool has_right_angle_mark(const std::vector<DrawCmd>& cmds, double cx, double cy) {
  for (const DrawCmd& d : cmds) {
    if (d.color != 5) continue;
    if (d.op == Op::kLine && std::fabs(d.x1 - cx) <= 45 && std::fabs(d.y1 - cy) <= 45) return true;
    if (d.op == Op::kConnect)
      for (const Point& p : d.pts)
        if (std::fabs(p.x - cx) <= 45 && std::fabs(p.y - cy) <= 45 && d.fill < 0) return true;
  }
  return false;
}

TEST(IntroItem, GoalScreenThenFirstPictureThenMenu) {
  Harness h("x");
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(at(cmds, 44, 305, &colour),
            "三角形の各辺を1辺とする3つの正方形の面積の関係を調べよう。");
  EXPECT_EQ(colour, 0);
  // The key box of the goal screen.
  EXPECT_TRUE(test::has_fill_box(cmds, 96, 657, 400, 693, 4));
  EXPECT_EQ(count_page_clears(cmds), 2);

  const auto page = since_last_page_clear(cmds);
  EXPECT_EQ(at(page, 896, 30, &colour), "Ｐ,Q,Rの関係は？");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(at(page, 16, 666, &colour), "①操作　②終了");
  EXPECT_EQ(colour, 0);
  // The squares: R filled 12, P and Q filled 8, outlined in 3 at pen width 5, R first.
  std::vector<int> fills;
  for (const DrawCmd& d : page)
    if (d.op == Op::kConnect && d.fill >= 0) {
      fills.push_back(d.fill);
      EXPECT_EQ(d.color, 3);
      EXPECT_EQ(d.pen, 5);
      EXPECT_EQ(d.pts.size(), 5u);
    }
  EXPECT_EQ(fills, (std::vector<int>{12, 8, 8}));
  EXPECT_EQ(h.c().CCC1, 0);
  EXPECT_EQ(h.rt().draw_width(), 5);
}

TEST(IntroItem, FirstPictureGeometry) {
  Harness h("x");
  test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); });
  Ctx& c = h.c();
  EXPECT_EQ(c.GX0, 48);
  EXPECT_EQ(c.GY0, 690);
  // H, A, B, C in px.
  EXPECT_EQ(c.X_a(0), 448);
  EXPECT_EQ(c.Y_a(0), 450);
  EXPECT_EQ(c.X_a(1), 448);
  EXPECT_EQ(c.Y_a(1), 322);
  EXPECT_EQ(c.X_a(2), 288);
  EXPECT_EQ(c.Y_a(2), 450);
  EXPECT_EQ(c.X_a(3), 480);
  EXPECT_EQ(c.Y_a(3), 450);
  EXPECT_EQ(c.X_a(11), 896);
  // Square P hangs below BC; square R lies up and left of AB, square Q right of CA.
  EXPECT_EQ(c.X_a(6), 288);
  EXPECT_EQ(c.Y_a(6), 642);
  EXPECT_EQ(c.X_a(7), 480);
  EXPECT_EQ(c.Y_a(7), 642);
  EXPECT_NEAR(c.X_a(4), 448 - 128, 0.1);
  EXPECT_NEAR(c.Y_a(4), 322 - 160, 0.1);
  EXPECT_NEAR(c.X_a(5), 288 - 128, 0.1);
  EXPECT_NEAR(c.Y_a(5), 450 - 160, 0.1);
  EXPECT_NEAR(c.X_a(8), 480 + 128, 0.1);
  EXPECT_NEAR(c.Y_a(8), 450 - 32, 0.1);
  EXPECT_NEAR(c.X_a(9), 448 + 128, 0.1);
  EXPECT_NEAR(c.Y_a(9), 322 - 32, 0.1);
  EXPECT_NEAR(c.RC, 204.9, 0.05);
  EXPECT_NEAR(c.RB, 131.9, 0.05);
  // The triangle as the polygon rows 1 to 3.
  EXPECT_EQ(c.G_a(1, 1), 448);
  EXPECT_EQ(c.G_a(3, 2), 450);
}

TEST(IntroItem, FirstPictureLetters) {
  Harness h("x");
  test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); });
  const auto page = since_last_page_clear(h.cmds());
  // The square letters stand off the middle of a diagonal of their square (exact places); the
  // vertex and side letters are placed by the library, so only their colours are checked.
  struct Letter {
    std::string text;
    int colour;
    double x = -1, y = -1;
  };
  const std::vector<Letter> letters = {
      {"R", 13, 284, 286}, {"P", 13, 344, 526}, {"Q", 13, 528, 350}, {"A", 5}, {"B", 5}, {"C", 5},
      {"c", 13},           {"a", 13},           {"b", 13},
  };
  for (const Letter& l : letters) {
    int found = 0;
    for (const DrawCmd& d : page) {
      if (d.op != Op::kText || d.text != l.text || d.y1 >= kPageHeight) continue;
      if (d.x1 >= 896) continue;  // the question "Ｐ,Q,Rの関係は？"
      ++found;
      EXPECT_EQ(d.color, l.colour) << l.text;
      if (l.x >= 0) {
        EXPECT_EQ(d.x1, l.x) << l.text;
        EXPECT_EQ(d.y1, l.y) << l.text;
      }
    }
    EXPECT_EQ(found, 1) << l.text;
  }
  // The dots of the dimension arcs that place the side letters: page colour, pen width 3.
  int dots = 0;
  for (const DrawCmd& d : page)
    if (d.op == Op::kCircle && d.pen == 3) {
      ++dots;
      EXPECT_EQ(d.color, 15);
    }
  EXPECT_GT(dots, 0);
}

TEST(IntroSubmenu, OutOfRangeRedrawsTheLineAndTwoReturns) {
  Harness h("x3{enter}0{enter}-2{enter}2{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  int lines = 0;
  for (const DrawCmd& d : h.of(Op::kText)) lines += d.x1 == 16 && d.y1 == 666 && d.text == "①";
  EXPECT_EQ(lines, 4);
  // The picture stays: no page clear after the first picture.
  EXPECT_EQ(count_page_clears(h.cmds()), 2);
}

// --- the reshaping scene -----------------------------------------------------------------------

struct Shape {
  std::string name;
  std::string arrows;  // keys after the start shape is up
  float cx, ay;        // C's x and A's y, px
  std::string angle;
  bool mark;
  float p, q, r, pq;
  float a, b, c;
};

void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.name;
}

class ReshapeShape : public ::testing::TestWithParam<Shape> {};

TEST_P(ReshapeShape, RedrawsTheFigureAndItsMeasurements) {
  const Shape& s = GetParam();
  Harness h(kIntoScene + s.arrows);
  EXPECT_FALSE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  Ctx& c = h.c();
  EXPECT_EQ(c.X_a(3), s.cx);
  EXPECT_EQ(c.Y_a(1), s.ay);
  EXPECT_EQ(c.T_s_a(1), s.angle);
  EXPECT_EQ(c.T_a(5), s.p);
  EXPECT_EQ(c.T_a(6), s.q);
  EXPECT_EQ(c.T_a(7), s.r);
  EXPECT_EQ(c.T_a(8), s.pq);
  EXPECT_EQ(c.T_a(2), s.a);
  EXPECT_EQ(c.T_a(3), s.b);
  EXPECT_EQ(c.T_a(4), s.c);

  const auto page = since_last_page_clear(h.cmds());
  int colour = -1;
  EXPECT_EQ(at(page, 896, 102, &colour), "∠C=" + s.angle + "°");
  EXPECT_EQ(colour, 7);
  // A "+" is drawn as two lines, and the blank before a number is empty room.
  auto text = [](const char* label, float v, const char* unit) {
    std::string n = num_to_text(v);
    return label + n.substr(1) + unit;
  };
  EXPECT_EQ(row_text(page, 896, 162, &colour), text("P=", s.p, "cm2"));
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(row_text(page, 896, 212), text("Q=", s.q, "cm2"));
  EXPECT_EQ(row_text(page, 896, 262), text("R=", s.r, "cm2"));
  EXPECT_EQ(row_text(page, 896, 312, &colour), text("PQ=", s.pq, "cm2"));
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(row_text(page, 896, 404, &colour), text("a=", s.a, "cm"));
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(row_text(page, 896, 454), text("b=", s.b, "cm"));
  EXPECT_EQ(row_text(page, 896, 504), text("c=", s.c, "cm"));
  EXPECT_EQ(has_right_angle_mark(page, s.cx, 450), s.mark);
  // Every arrow key redraws the page, a clamped one too: goal, first picture, start shape.
  int arrows = 0;
  for (char ch : s.arrows) arrows += ch == '{';
  EXPECT_EQ(count_page_clears(h.cmds()), 3 + arrows);
}

std::string times(int n, const std::string& key) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReshapeShape,
    ::testing::Values(Shape{"Start", "", 480, 322, "76", false, 144, 68, 164, 212, 12, 8.2f, 12.8f},
                      Shape{"RightAngle", times(2, "{left}"), 448, 322, "90", true, 100, 64, 164,
                            164, 10, 8, 12.8f},
                      Shape{"OneLeft", "{left}", 464, 322, "82.9", false, 121, 65, 164, 186, 11,
                            8.1f, 12.8f},
                      Shape{"ThreeLeft", times(3, "{left}"), 432, 322, "97.1", false, 81, 65, 164,
                            146, 9, 8.1f, 12.8f},
                      Shape{"RightAngleHigh", times(2, "{left}") + times(5, "{up}"), 448, 242, "90",
                            true, 100, 169, 269, 269, 10, 13, 16.4f},
                      Shape{"WidestTallest", times(3, "{right}") + times(12, "{up}"), 528, 130,
                            "76", false, 225, 425, 500, 650, 15, 20.6f, 22.4f},
                      Shape{"NarrowestLowest", times(7, "{left}") + "{down}", 368, 338, "125.5",
                            false, 25, 74, 149, 99, 5, 8.6f, 12.2f},
                      // The clamps: one key past each bound leaves the vertex where it was.
                      Shape{"ClampRight", times(4, "{right}"), 528, 322, "58", false, 225, 89, 164,
                            314, 15, 9.4f, 12.8f},
                      Shape{"ClampLeft", times(8, "{left}"), 368, 322, "122", false, 25, 89, 164,
                            114, 5, 9.4f, 12.8f},
                      Shape{"ClampDown", times(2, "{down}"), 480, 338, "74.1", false, 144, 53, 149,
                            197, 12, 7.3f, 12.2f},
                      Shape{"ClampUp", times(13, "{up}"), 480, 130, "84.3", false, 144, 404, 500,
                            548, 12, 20.1f, 22.4f}));

TEST(Reshape, OtherKeysShowThePromptAgainWithoutARedraw) {
  Harness h(kIntoScene + "a5 {del}/.{bs}");
  test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); });
  EXPECT_EQ(count_page_clears(h.cmds()), 3);
  // The scene's own prompt, the one after the start shape, and one per ignored key.
  EXPECT_EQ(count_prompt_boxes(h.cmds()), 2 + 7);
  EXPECT_EQ(h.c().X_a(3), 480);
  EXPECT_EQ(h.c().Y_a(1), 322);
}

TEST(Reshape, ThePromptComesOverTheFirstPictureAndItsKeyIsNotExamined) {
  // Enter as the scene's first key only brings up the start shape.
  Harness h("x1{enter}{enter}");
  test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); });
  EXPECT_EQ(count_page_clears(h.cmds()), 3);
  const auto page = since_last_page_clear(h.cmds());
  EXPECT_EQ(count_prompt_boxes(page), 1);
  EXPECT_TRUE(at(page, 680, 562).empty()) << "no conclusion yet";
  // The first prompt was drawn over the first picture, without a page clear before it.
  const auto& cmds = h.cmds();
  size_t first_prompt = 0, clears_before = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (count_prompt_boxes({cmds[i]})) {
      first_prompt = i;
      break;
    }
    clears_before += test::is_page_clear(cmds[i]);
  }
  EXPECT_GT(first_prompt, 0u);
  EXPECT_EQ(clears_before, 2u);
}

TEST(Reshape, EnterWritesTheConclusionAndReturnsToTheItemMenu) {
  Harness h(kIntoScene + "{left}{left}{enter}2{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  const auto page = since_last_page_clear(h.cmds());
  int colour = -1;
  EXPECT_EQ(at(page, 680, 562, &colour), "∠C=90°ならばa2b2=c2");
  EXPECT_EQ(colour, 5);
  // The last picture stays: the item menu's line comes under it, without a page clear.
  EXPECT_EQ(count_page_clears(h.cmds()), 5);
  EXPECT_EQ(at(page, 16, 666), "①操作　②終了");
  EXPECT_TRUE(has_right_angle_mark(page, 448, 450));
  // The band the prompt used is erased before the conclusion is written.
  EXPECT_TRUE(test::has_fill_box(page, 0, 657, 992, 720, 15));
}

TEST(Reshape, ConclusionIsTheSameForAnyShape) {
  Harness h(kIntoScene + "{right}{up}{enter}2{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  EXPECT_EQ(at(since_last_page_clear(h.cmds()), 680, 562), "∠C=90°ならばa2b2=c2");
}

TEST(Reshape, ChoosingItAgainStartsFromTheStartShape) {
  Harness h(kIntoScene + "{left}{up}{enter}1{enter}x");
  test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); });
  EXPECT_EQ(h.c().X_a(3), 480);
  EXPECT_EQ(h.c().Y_a(1), 322);
  EXPECT_EQ(h.c().T_s_a(1), "76");
}

TEST(Reshape, ManyArrowKeysKeepTheShapeInBounds) {
  std::string keys = kIntoScene;
  const char* arrows[] = {"{left}", "{up}", "{right}", "{down}"};
  for (int i = 0; i < 600; ++i) keys += arrows[(i * 7 + i / 13) % 4];
  keys += "{enter}2{enter}";
  Harness h(keys);
  ASSERT_TRUE(test::run_until_keys_end([&] { ardwyn::intro_item(h.c()); }));
  EXPECT_GE(h.c().X_a(3), 368);
  EXPECT_LE(h.c().X_a(3), 528);
  EXPECT_GE(h.c().Y_a(1), 130);
  EXPECT_LE(h.c().Y_a(1), 338);
}

}  // namespace
}  // namespace cw
