// The window's kept-command list: what it keeps to render the page again after a resize.
#include "courseware/runtime/kept_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "courseware/core/start.h"
#include "courseware/runtime/runtime.h"
#include "courseware/runtime/scripted.h"
#include "lessons/ardwyn/ardwyn.h"

namespace cw {
namespace {

DrawCmd fill_box(double x1, double y1, double x2, double y2, int fill = 15, int border = -1) {
  DrawCmd c;
  c.op = Op::kFillBox;
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
  c.fill = fill;
  c.color = border < 0 ? fill : border;
  return c;
}

DrawCmd text(const std::string& s, double x, double y) {
  DrawCmd c;
  c.op = Op::kText;
  c.text = s;
  c.x1 = x, c.y1 = y;
  return c;
}

DrawCmd line(double x1, double y1, double x2, double y2) {
  DrawCmd c;
  c.op = Op::kLine;
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
  return c;
}

DrawCmd of(Op op) {
  DrawCmd c;
  c.op = op;
  return c;
}

// A page with something in every part of it: a prompt box and its text at the bottom left, a
// heading at the top left corner, a figure line in the middle, a digit at the right edge.
KeptCommands busy_page() {
  KeptCommands k;
  k.add(fill_box(16, 657, 496, 693, 4, 13));  // the prompt box
  k.add(text("何かキーを押して下さい。", 48, 666));
  k.add(text("三平方の定理", 0, 0));  // touching the page's corner
  k.add(line(300, 300, 900, 400));
  k.add(text("7", 1350, 400));  // its cell reaches past the right edge
  return k;
}

TEST(KeptCommands, ABoxDropsWhatItCoversOnThePage) {
  struct Case {
    const char* what;
    DrawCmd box;
    size_t left_before_the_box;  // of busy_page's 5 commands
  };
  const Case cases[] = {
      // The erase of the prompt area, from the page's left edge: the box and its text go.
      {"bottom-bar erase from x 0", fill_box(0, 657, 992, 720), 3},
      // Reaching past the top-left corner: what touches the corner is covered on the page.
      {"heading band past the corner", fill_box(-50, -50, 600, 60), 4},
      {"right strip past the edge", fill_box(1300, 380, 3000, 440), 4},
      // The practice area's clear: 1800 high, far below the page; all but the heading go.
      {"practice area under the heading", fill_box(0, 80, 2250, 1800), 1},
      // Part of the prompt box is still visible: it stays, its text (inside the erase) goes.
      {"an erase over half the box", fill_box(0, 640, 300, 720), 4},
      // A box smaller than a text's cell hides none of it.
      {"a small box in the prompt", fill_box(100, 670, 140, 680), 5},
      // The boxes' own border and fill colours make no difference: every filled box is opaque.
      {"a coloured panel", fill_box(250, 250, 950, 450, 10, 15), 4},
  };
  for (const Case& t : cases) {
    KeptCommands k = busy_page();
    ASSERT_EQ(k.size(), 5u);
    EXPECT_TRUE(k.add(t.box)) << t.what;
    EXPECT_EQ(k.size(), t.left_before_the_box + 1) << t.what;
    EXPECT_EQ(k.commands().back().op, Op::kFillBox) << t.what;
  }
}

TEST(KeptCommands, ABoxOverTheWholeVisiblePageEmptiesIt) {
  struct Case {
    DrawCmd box;
    size_t kept;
  };
  const Case cases[] = {
      {fill_box(0, 0, 1760, 1800), 1},           // the whole-page clear of the lessons
      {fill_box(-100, -100, 5000, 5000, 3), 1},  // any colour
      {fill_box(1365, 767, 0, 0), 1},            // exactly the page, corners swapped
      {fill_box(0, 0, 1364, 767), 2},            // one column short: the digit there stays
  };
  for (const Case& t : cases) {
    KeptCommands k = busy_page();
    k.add(t.box);
    EXPECT_EQ(k.size(), t.kept) << to_string(t.box);
  }
}

TEST(KeptCommands, SettingsClearsAndOffPageDrawingAreNotKept) {
  KeptCommands k = busy_page();
  EXPECT_FALSE(k.add(of(Op::kFont)));
  EXPECT_FALSE(k.add(of(Op::kPen)));
  EXPECT_FALSE(k.add(text("ABC", 0, 1800)));  // a text measured below the page
  EXPECT_FALSE(k.add(line(-500, 10, -100, 700)));
  EXPECT_FALSE(k.add(fill_box(0, 1800, 1760, 2000)));  // and it covers nothing on the page
  EXPECT_EQ(k.size(), 5u);
  EXPECT_FALSE(k.add(of(Op::kClear)));
  EXPECT_EQ(k.size(), 0u);
}

// Ardwyn on a backend that keeps commands as the window does (without drawing them).
class KeepingBackend : public Backend {
 public:
  void draw(const DrawCmd& c) override { kept.add(c); }
  void service() override {}
  void pump(KeyQueue& q, int wait_ms) override { script.pump(q, wait_ms); }
  void idle(int wait_ms) override { script.drop(wait_ms); }
  int64_t ticks_ms() override { return script.ticks(); }
  KeptCommands kept;
  ScriptedKeys script;
};

TEST(KeptCommands, TheListStaysTheSameLengthOverALongReshaping) {
  // The reshaping scene, then 20,000 arrow keys: the shape walks round a small square.
  const std::string to_scene = "1{enter}x1{enter}x";
  const size_t first = parse_key_script(to_scene).size();
  const size_t arrows = 20000;
  std::string script = to_scene;
  for (size_t i = 0; i < arrows / 4; ++i) script += "{left}{up}{right}{down}";
  auto backend = std::make_unique<KeepingBackend>();
  KeepingBackend* b = backend.get();
  b->script.set(parse_key_script(script));
  size_t after_20 = 0, after_all = 0, most = 0;
  b->script.on_key([&](size_t i) {
    if (i < first) return;
    most = std::max(most, b->kept.size());
    if (i == first + 20) after_20 = b->kept.size();
    if (i == first + arrows - 1) after_all = b->kept.size();
  });
  Runtime rt(std::move(backend));
  auto c = std::make_unique<Ctx>(rt);
  run_program(*c, sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu);
  ASSERT_EQ(b->script.consumed(), first + arrows);
  ASSERT_GT(after_20, 10u);  // a whole figure is on the page
  // The same picture after 20 keys and after 20,000 (the walk is back where it was).
  EXPECT_LE(after_all, after_20 + 5);
  EXPECT_LE(most, after_20 + 20);
}

}  // namespace
}  // namespace cw
