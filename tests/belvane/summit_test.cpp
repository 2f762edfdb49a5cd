// Belvane's item 1, the view from a summit: the aims screen, the item menu, and the four scenes
// (their key waits, what each step shows, and the worked figures).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "lessons/belvane/belvane.h"
#include "tests/ardwyn/screen.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;

std::string xs(int n) {
  return std::string(static_cast<size_t>(n), 'x');
}

// The key waits: the key-wait box (its prompt is drawn glyph by glyph).
int count_key_waits(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 657 && d.x2 == 400 && d.y2 == 693 &&
         d.fill == 4;
  return n;
}

std::string without_blanks(std::string s) {
  for (const std::string blank : {"　", " "})
    for (size_t at; (at = s.find(blank)) != std::string::npos;) s.erase(at, blank.size());
  return s;
}

// The glyphs of one line of text from x to x_end (the rows of test::row_text, each 600 px wide,
// joined), left of x_end only. `colour` gets the colour of the first.
std::string line_text(const std::vector<DrawCmd>& cmds, double x, double y, double x_end = 440,
                      int* colour = nullptr) {
  std::vector<DrawCmd> left;
  std::copy_if(cmds.begin(), cmds.end(), std::back_inserter(left),
               [&](const DrawCmd& d) { return d.x1 < x_end; });
  std::string out = test::row_text(left, x, y, colour);
  for (double from = x + 600; from < x_end; from += 600) out += test::row_text(left, from, y);
  return out;
}

// Runs `fn` on a fresh context with the keys; `returned` tells whether it returned before the
// keys ran out.
struct Played {
  std::unique_ptr<Harness> h;
  bool returned = false;
  const std::vector<DrawCmd>& cmds() const { return h->cmds(); }
};

Played play(const std::string& keys, const std::function<void(Ctx&)>& fn) {
  Played r{std::make_unique<Harness>(keys)};
  r.h->c().TITLE_s = sj("Belvane");
  r.returned = test::run_until_keys_end([&] { fn(r.h->c()); });
  return r;
}

// The item menu's line: its first glyph "①" in the bottom band.
bool is_menu_line(const DrawCmd& d) {
  return d.op == Op::kText && d.y1 == 666 && d.text == "①";
}

int count_menu_lines(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += is_menu_line(d);
  return n;
}

// The scenes run, in order, known by their circled number ("① " at (30, 70) in scenes 1 and 2,
// at (30, 20) in scenes 3 and 4).
std::vector<int> scenes_run(const std::vector<DrawCmd>& cmds) {
  std::vector<int> out;
  for (const DrawCmd& d : cmds) {
    if (d.op != Op::kText || d.x1 != 30 || d.color != 7) continue;
    if (d.y1 == 70 && d.text == "①") out.push_back(1);
    if (d.y1 == 70 && d.text == "②") out.push_back(2);
    if (d.y1 == 20 && d.text == "③") out.push_back(3);
    if (d.y1 == 20 && d.text == "④") out.push_back(4);
  }
  return out;
}

std::vector<DrawCmd> of(const std::vector<DrawCmd>& cmds, Op op) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& d : cmds)
    if (d.op == op) out.push_back(d);
  return out;
}

int count_where(const std::vector<DrawCmd>& cmds, const std::function<bool(const DrawCmd&)>& f) {
  int n = 0;
  for (const DrawCmd& d : cmds) n += f(d);
  return n;
}

// Drawn positions are whole pixels: a point of the figure is drawn within half a pixel of it.
bool near(double a, double b, double tolerance = 0.5) {
  return std::fabs(a - b) <= tolerance;
}

// A segment drawn between the two points, either way round.
bool has_line(const std::vector<DrawCmd>& cmds, double x1, double y1, double x2, double y2,
              int colour) {
  for (const DrawCmd& d : of(cmds, Op::kLine)) {
    if (d.color != colour) continue;
    if (near(d.x1, x1) && near(d.y1, y1) && near(d.x2, x2) && near(d.y2, y2)) return true;
    if (near(d.x1, x2) && near(d.y1, y2) && near(d.x2, x1) && near(d.y2, y1)) return true;
  }
  return false;
}

// The fraction of a turn the runtime's arcs give the direction of (x, y) seen from (cx, cy).
double turn_of(double cx, double cy, double x, double y) {
  double t = std::atan2(y - cy, x - cx) / (2 * M_PI);
  return t < 0 ? t + 1 : t;
}

// --- the aims screen and the item menu ---------------------------------------------------------

TEST(SummitItem, AimsOnTheClearedPageThenTheMenuLine) {
  Played r = play("", belvane::summit_view_item);
  EXPECT_FALSE(r.returned);
  int colour = -1;
  EXPECT_EQ(test::text_at(r.cmds(), 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(r.cmds(), 44, 305, &colour),
            "富士山の頂上から見わたせる範囲を調べよう。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(test::count_page_clears(r.cmds()), 0) << "the main menu clears the page";
  EXPECT_EQ(count_key_waits(r.cmds()), 0);
  // The menu line in plain glyphs: the half-width letters drawn full-width.
  const std::string line = without_blanks(test::row_text(r.cmds(), 0, 666, &colour));
  EXPECT_EQ(line.substr(0, std::string("①図で②作図③").size()), "①図で②作図③");
  const std::string end = "Ｂの長さ④地図で⑤終了";  // "AB" in the full-width glyphs
  ASSERT_GE(line.size(), end.size());
  EXPECT_EQ(line.substr(line.size() - end.size()), end);
  EXPECT_EQ(colour, 0);
  Ctx& c = r.h->c();
  EXPECT_EQ(c.XI1, 44);
  EXPECT_EQ(c.YI1, 305);
}

struct MenuCase {
  std::string keys;
  std::vector<int> scenes;  // the scenes run, in order
  int lines;                // how often the menu line was drawn
};

void PrintTo(const MenuCase& k, std::ostream* os) {
  *os << '"' << k.keys << '"';
}

class SummitMenuRange : public ::testing::TestWithParam<MenuCase> {};

TEST_P(SummitMenuRange, RunsScenesUntilChoiceFive) {
  const MenuCase& k = GetParam();
  Played r = play(k.keys, belvane::summit_view_menu);
  ASSERT_TRUE(r.returned) << "the menu did not return";
  EXPECT_EQ(r.h->rec().script.remaining(), 0u);
  EXPECT_EQ(scenes_run(r.cmds()), k.scenes);
  EXPECT_EQ(count_menu_lines(r.cmds()), k.lines);
  // Each round erases the band.
  int bands = 0;
  for (const DrawCmd& d : of(r.cmds(), Op::kFillBox))
    bands += d.x1 == 0 && d.y1 == 657 && d.x2 == 992 && d.y2 == 720;
  EXPECT_EQ(bands, k.lines);
  EXPECT_EQ(test::count_page_clears(r.cmds()), static_cast<int>(k.scenes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Belvane, SummitMenuRange,
    ::testing::Values(
        MenuCase{"5{enter}", {}, 1}, MenuCase{"0{enter}6{enter}-1{enter}{enter}5{enter}", {}, 5},
        MenuCase{"5.4{enter}.5{enter}1/0{enter}5{enter}", {}, 4},
        MenuCase{"4.6{enter}", {}, 1},  // rounds to 5
        MenuCase{"1.4{enter}" + xs(10) + "5{enter}", {1}, 2},
        // Halves round away from zero: 2.5 and 5/2 choose scene 3.
        MenuCase{"2.5{enter}" + xs(11) + "5/2{enter}" + xs(11) + "5{enter}", {3, 3}, 3},
        MenuCase{"4{enter}" + xs(6) + "2{enter}" + xs(9) + "10/2{enter}", {4, 2}, 3}));

// --- every scene: its key waits, and the same picture on every run ---------------------------

struct SceneCase {
  int choice;
  int waits;
};

void PrintTo(const SceneCase& k, std::ostream* os) {
  *os << "scene " << k.choice;
}

class SummitScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SummitScene, WaitsForItsKeysAndDrawsTheSamePictureTwice) {
  const SceneCase& k = GetParam();
  const std::string once = std::to_string(k.choice) + "{enter}" + xs(k.waits);
  Played r = play(once + once + "5{enter}", belvane::summit_view_menu);
  ASSERT_TRUE(r.returned) << "the scene waited more than " << k.waits << " times";
  EXPECT_EQ(count_key_waits(r.cmds()), 2 * k.waits);
  EXPECT_EQ(scenes_run(r.cmds()), (std::vector<int>{k.choice, k.choice}));
  // The menu line follows the last piece without a key wait.
  const auto& cmds = r.cmds();
  size_t last_wait = 0, last_line = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (count_key_waits({cmds[i]}) == 1) last_wait = i;
    if (is_menu_line(cmds[i])) last_line = i;
  }
  EXPECT_LT(last_wait, last_line);
  for (size_t i = last_wait; i < last_line; ++i)
    EXPECT_FALSE(is_menu_line(cmds[i])) << "a menu line between the last key wait and the end";

  // The two runs draw the same commands, from the page clear to the menu line (the clear itself
  // is drawn with the pen the scene finds).
  std::vector<std::vector<std::string>> runs;
  for (const DrawCmd& d : cmds) {
    if (test::is_page_clear(d))
      runs.emplace_back();
    else if (!runs.empty())
      runs.back().push_back(to_string(d));
  }
  ASSERT_EQ(runs.size(), 2u);
  auto until_menu = [](std::vector<std::string> v) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].find("\"①\"") != std::string::npos && v[i].find("666") != std::string::npos) {
        v.resize(i);
        break;
      }
    return v;
  };
  EXPECT_EQ(until_menu(runs[0]), until_menu(runs[1]));
  EXPECT_EQ(r.h->rt().draw_width(), 5) << "the scenes leave the pen at 5";
}

INSTANTIATE_TEST_SUITE_P(Belvane, SummitScene,
                         ::testing::Values(SceneCase{1, 10}, SceneCase{2, 9}, SceneCase{3, 11},
                                           SceneCase{4, 6}));

// The last scene's commands after its page clear, up to the menu line, one line each.
std::vector<std::string> last_scene(const std::vector<DrawCmd>& cmds) {
  std::vector<std::string> out;
  for (const DrawCmd& d : test::since_last_page_clear(cmds)) {
    if (is_menu_line(d)) break;
    out.push_back(to_string(d));
  }
  return out;
}

// Each scene enters its own points and converts them once: what an earlier scene left in X()
// and Y() (pixels, other indexes) changes nothing.
TEST(SummitScenes, DrawTheSameAfterAnyOtherScene) {
  const std::vector<SceneCase> scenes = {{1, 10}, {2, 9}, {3, 11}, {4, 6}};
  auto keys = [](const SceneCase& k) { return std::to_string(k.choice) + "{enter}" + xs(k.waits); };
  for (const SceneCase& second : scenes) {
    const std::vector<std::string> alone =
        last_scene(play(keys(second), belvane::summit_view_menu).cmds());
    ASSERT_GT(alone.size(), 20u);
    for (const SceneCase& first : scenes) {
      Played r = play(keys(first) + keys(second), belvane::summit_view_menu);
      EXPECT_EQ(last_scene(r.cmds()), alone)
          << "scene " << second.choice << " after scene " << first.choice;
    }
  }
}

// --- scene 1, flat ground and a sphere ----------------------------------------------------------

TEST(SummitFlatOrSphere, FigurePoints) {
  Played r = play("", belvane::summit_flat_or_sphere);
  Ctx& c = r.h->c();
  EXPECT_EQ(c.GX0, 440);
  EXPECT_EQ(c.GY0, 650);
  EXPECT_EQ(c.R1, 400);
  struct P {
    int i;
    double x, y;
  };
  const std::vector<P> points = {
      {0, 840, 650},       {13, 840, 170},      {11, 770.54, 256.08}, {12, 909.46, 256.08},
      {4, 703.19, 274.12}, {6, 610.57, 322.34}, {8, 493.59, 450.00},  {7, 381.14, 474.68},
      {1, 703.19, 256.08}, {2, 610.57, 256.08}, {3, 493.59, 256.08},
  };
  for (const P& p : points) {
    EXPECT_NEAR(c.X_a(p.i), p.x, 0.01) << "point " << p.i;
    EXPECT_NEAR(c.Y_a(p.i), p.y, 0.01) << "point " << p.i;
  }
}

// What each key brings: the observers one by one, on flat ground and then on the sphere.
TEST(SummitFlatOrSphere, RevealsTheObserversOneKeyAtATime) {
  struct Step {
    int keys;
    int mountains, ground_lines, sight_lines, spheres, clears_of_the_figure;
  };
  const std::vector<Step> steps = {
      {0, 1, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}, {2, 1, 1, 1, 0, 0}, {3, 1, 1, 2, 0, 0},
      {4, 1, 1, 3, 0, 0}, {5, 1, 1, 3, 0, 0}, {6, 2, 1, 3, 1, 1}, {7, 2, 1, 4, 1, 1},
      {8, 2, 1, 5, 1, 1}, {9, 2, 1, 6, 1, 1},
  };
  for (const Step& s : steps) {
    Played r = play(xs(s.keys), belvane::summit_flat_or_sphere);
    ASSERT_FALSE(r.returned) << s.keys;
    const auto& cmds = r.cmds();
    EXPECT_EQ(
        count_where(cmds, [](const DrawCmd& d) { return d.op == Op::kConnect && d.fill == 3; }),
        s.mountains)
        << s.keys;
    EXPECT_EQ(count_where(cmds, [](const DrawCmd& d) { return d.op == Op::kLine && d.color == 0; }),
              s.ground_lines)
        << s.keys;
    EXPECT_EQ(count_where(cmds, [](const DrawCmd& d) { return d.op == Op::kLine && d.color == 7; }),
              s.sight_lines)
        << s.keys;
    EXPECT_EQ(count_where(cmds, [](const DrawCmd& d) { return d.op == Op::kCircle && d.r == 400; }),
              s.spheres)
        << s.keys;
    EXPECT_EQ(static_cast<int>(test::has_fill_box(cmds, 440, 90, 1240, 650, 15)),
              s.clears_of_the_figure)
        << s.keys;
  }
}

TEST(SummitFlatOrSphere, TheFinishedPicture) {
  Played r = play(xs(10), belvane::summit_flat_or_sphere);
  ASSERT_TRUE(r.returned);
  const auto& cmds = r.cmds();
  Ctx& c = r.h->c();
  // The texts of the left column stay beside the sphere.
  struct T {
    double x, y;
    int colour;
    std::string text;
  };
  const std::vector<T> texts = {
      {30, 20, 7, "Q富士山の頂上から見わたせる範囲はどれくらいだろう?"},
      {30, 70, 7, "①"},
      {66, 120, 0, "水平ならば"},
      {66, 170, 3, "どこまでも見える"},
      {66, 220, 0, "球ならば"},
      {66, 270, 3, "接点までしか見えない"},
  };
  for (const T& t : texts) {
    int colour = -1;
    EXPECT_EQ(without_blanks(test::text_at(cmds, t.x, t.y, &colour)), t.text);
    EXPECT_EQ(colour, t.colour) << t.text;
  }
  EXPECT_EQ(without_blanks(test::row_text(cmds, 30, 70)), "①図で考えよう");

  // The ground line across the frame, level with the mountain's feet.
  EXPECT_TRUE(has_line(cmds, 440, c.Y_a(11), 1240, c.Y_a(11), 0));
  // Lines of sight to the summit: from the observers, but from point 7 for the second on the
  // sphere, which runs through it and beyond.
  for (int from : {1, 2, 3, 4, 7, 8})
    EXPECT_TRUE(has_line(cmds, c.X_a(from), c.Y_a(from), 840, 170, 7)) << from;
  std::vector<std::pair<double, double>> dots;
  for (const DrawCmd& d : of(cmds, Op::kCircle))
    if (d.fill == 3 && d.r == 6) dots.emplace_back(d.x1, d.y1);
  const std::vector<int> observers = {1, 2, 3, 4, 6, 8};
  ASSERT_EQ(dots.size(), observers.size());
  for (size_t k = 0; k < dots.size(); ++k) {
    EXPECT_TRUE(near(dots[k].first, c.X_a(observers[k])));
    EXPECT_TRUE(near(dots[k].second, c.Y_a(observers[k])));
  }
  // The sphere: the upper half of the circle of 400 px around O, once; the mountain stands on it
  // with its summit 80 px above the circle's top.
  for (const DrawCmd& d : of(cmds, Op::kCircle))
    if (d.r == 400) {
      EXPECT_EQ(d.x1, 840);
      EXPECT_EQ(d.y1, 650);
      EXPECT_EQ(d.start, 0.5);
      EXPECT_EQ(d.end, 0);
      EXPECT_EQ(d.fill, -1);
      EXPECT_EQ(d.pen, 5);
    }
  EXPECT_NEAR(c.Y_a(0) - c.R1 - c.Y_a(13), 80, 1e-3);
  EXPECT_NEAR(std::hypot(c.X_a(11) - 840, c.Y_a(11) - 650), 400, 1e-3);
}

// --- scene 2, the tangent point by ruler and compass -------------------------------------------

TEST(SummitTangentPoint, FirstScreenBeforeTheFirstKey) {
  Played r = play("", belvane::summit_tangent_point);
  const auto& cmds = r.cmds();
  EXPECT_EQ(count_key_waits(cmds), 1);
  // The mountain, the upper half of circle O (never the lower one), the dots at O and A.
  EXPECT_EQ(count_where(cmds, [](const DrawCmd& d) { return d.op == Op::kConnect && d.fill == 3; }),
            1);
  const auto circles = of(cmds, Op::kCircle);
  int earth = 0, dots = 0;
  for (const DrawCmd& d : circles) {
    if (d.r == 400) {
      ++earth;
      EXPECT_EQ(d.start, 0.5);
      EXPECT_EQ(d.end, 0);
    }
    dots += d.r == 6 && d.fill == 0;
  }
  EXPECT_EQ(earth, 1);
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(of(cmds, Op::kLine).size(), 0u) << "no OA, no arcs, no tangents yet";
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 850, 585, &colour), "O");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(test::text_at(cmds, 826, 80, &colour), "A");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(without_blanks(test::row_text(cmds, 30, 70)), "②山頂から見えるもっとも");
  EXPECT_EQ(test::text_at(cmds, 66, 120), "遠い地点Bを図に表そう");
  EXPECT_EQ(test::text_at(cmds, 66, 170), "");
}

TEST(SummitTangentPoint, ConstructionPointsCompassArcsAndTangents) {
  Played r = play(xs(9), belvane::summit_tangent_point);
  ASSERT_TRUE(r.returned);
  const auto& cmds = r.cmds();
  Ctx& c = r.h->c();
  struct P {
    int i;
    double x, y;
  };
  const std::vector<P> points = {
      {0, 840, 610},        {13, 840, 130},      {1, 840, 370},
      {2, 720, 370},        {3, 960, 370},       {4, 618.89, 276.67},
      {5, 1061.11, 276.67}, {6, 471.49, 374.44}, {7, 1208.51, 374.44},
  };
  for (const P& p : points) {
    EXPECT_NEAR(c.X_a(p.i), p.x, 0.01) << "point " << p.i;
    EXPECT_NEAR(c.Y_a(p.i), p.y, 0.01) << "point " << p.i;
  }

  // The compass arcs: one radius (O to point 2), through both crossings and a twentieth of a turn
  // beyond each; the one around O above O, the one around A below A.
  struct Arc {
    double cx, cy, start, end;
  };
  const std::vector<Arc> arcs = {{840, 610, 0.6262, 0.8738}, {840, 130, 0.1262, 0.3738}};
  std::vector<DrawCmd> drawn;
  for (const DrawCmd& d : of(cmds, Op::kCircle))
    if (d.color == 7 && d.r > 100) drawn.push_back(d);
  ASSERT_EQ(drawn.size(), arcs.size());
  for (size_t k = 0; k < arcs.size(); ++k) {
    const DrawCmd& d = drawn[k];
    EXPECT_EQ(d.x1, arcs[k].cx);
    EXPECT_EQ(d.y1, arcs[k].cy);
    EXPECT_NEAR(d.r, std::sqrt(72000.0), 0.01);
    EXPECT_NEAR(d.start, arcs[k].start, 1e-4);
    EXPECT_NEAR(d.end, arcs[k].end, 1e-4);
    EXPECT_EQ(d.fill, -1);
    for (int p : {2, 3}) {
      EXPECT_NEAR(std::hypot(c.X_a(p) - d.x1, c.Y_a(p) - d.y1), d.r, 0.01);
      const double t = turn_of(d.x1, d.y1, c.X_a(p), c.Y_a(p));
      EXPECT_TRUE(near(t, d.start + 0.05, 1e-4) || near(t, d.end - 0.05, 1e-4)) << t;
    }
    // The compass point.
    EXPECT_EQ(count_where(cmds,
                          [&](const DrawCmd& e) {
                            return e.op == Op::kCircle && e.r == 8 && e.x1 == d.x1 &&
                                   e.y1 == d.y1 && e.color == 7 && e.fill == 7;
                          }),
              1);
  }

  // OA, the bisector through the crossings, O' with its letter, the circle on OA.
  EXPECT_TRUE(has_line(cmds, 840, 610, 840, 130, 0));
  EXPECT_TRUE(has_line(cmds, 720, 370, 960, 370, 0));
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 794, 376, &colour), "O'");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(count_where(cmds,
                        [](const DrawCmd& d) {
                          return d.op == Op::kCircle && d.r == 240 && d.x1 == 840 && d.y1 == 370 &&
                                 d.color == 3 && d.start == 0 && d.end == 0 && d.fill == -1;
                        }),
            1);

  // Both points of contact, 400 px from O and 240 px from O', marked and lettered "B": the left
  // one with its letter to its left, the right one to its right.
  for (int p : {4, 5}) {
    EXPECT_NEAR(std::hypot(c.X_a(p) - 840, c.Y_a(p) - 610), 400, 1e-3);
    EXPECT_NEAR(std::hypot(c.X_a(p) - 840, c.Y_a(p) - 370), 240, 1e-3);
    EXPECT_EQ(count_where(cmds,
                          [&](const DrawCmd& d) {
                            return d.op == Op::kCircle && d.r == 6 && near(d.x1, c.X_a(p)) &&
                                   near(d.y1, c.Y_a(p)) && d.color == 5 && d.fill == 5;
                          }),
              1);
  }
  std::vector<std::pair<double, double>> letters;
  for (const DrawCmd& d : of(cmds, Op::kText))
    if (d.text == "B" && d.color == 5) letters.emplace_back(d.x1, d.y1);
  ASSERT_EQ(letters.size(), 2u);
  EXPECT_NEAR(letters[0].first, 572.89, 0.5);
  EXPECT_NEAR(letters[0].second, 251.67, 0.5);
  EXPECT_NEAR(letters[1].first, 1071.11, 0.5);
  EXPECT_NEAR(letters[1].second, 251.67, 0.5);

  // The tangents: from A through each B and on by two thirds of AB.
  for (auto [contact, end] : {std::pair{4, 6}, std::pair{5, 7}}) {
    EXPECT_TRUE(has_line(cmds, 840, 130, c.X_a(end), c.Y_a(end), 7)) << end;
    const double bx = c.X_a(contact) - 840, by = c.Y_a(contact) - 130;
    EXPECT_NEAR(c.X_a(end) - 840, bx * 5 / 3, 0.01);
    EXPECT_NEAR(c.Y_a(end) - 130, by * 5 / 3, 0.01);
    // At right angles to the radius: a tangent.
    EXPECT_NEAR(bx * (c.X_a(contact) - 840) + by * (c.Y_a(contact) - 610), 0, 1);
  }
}

// The step of each key: OA, the two arcs, the bisector, O', the circle, the B's, the tangents.
TEST(SummitTangentPoint, OneConstructionStepPerKey) {
  auto arcs = [](const DrawCmd& d) { return d.op == Op::kCircle && d.color == 7 && d.r > 100; };
  auto black_lines = [](const DrawCmd& d) { return d.op == Op::kLine && d.color == 0; };
  auto b_letters = [](const DrawCmd& d) {
    return d.op == Op::kText && d.text == "B" && d.color == 5;
  };
  auto circle_on_oa = [](const DrawCmd& d) { return d.op == Op::kCircle && d.r == 240; };
  auto tangents = [](const DrawCmd& d) { return d.op == Op::kLine && d.color == 7; };
  struct Step {
    int keys;
    int arcs, black_lines, circles, b_letters, tangents;
    bool idea;  // "点Aから円Oにひいた" written
  };
  const std::vector<Step> steps = {
      {0, 0, 0, 0, 0, 0, false}, {1, 0, 0, 0, 0, 0, true}, {2, 0, 1, 0, 0, 0, true},
      {3, 1, 1, 0, 0, 0, true},  {4, 2, 1, 0, 0, 0, true}, {5, 2, 2, 0, 0, 0, true},
      {6, 2, 2, 0, 0, 0, true},  {7, 2, 2, 1, 0, 0, true}, {8, 2, 2, 1, 2, 0, true},
      {9, 2, 2, 1, 2, 2, true},
  };
  for (const Step& s : steps) {
    Played r = play(xs(s.keys), belvane::summit_tangent_point);
    const auto& cmds = r.cmds();
    EXPECT_EQ(count_where(cmds, arcs), s.arcs) << s.keys;
    EXPECT_EQ(count_where(cmds, black_lines), s.black_lines) << s.keys;
    EXPECT_EQ(count_where(cmds, circle_on_oa), s.circles) << s.keys;
    EXPECT_EQ(count_where(cmds, b_letters), s.b_letters) << s.keys;
    EXPECT_EQ(count_where(cmds, tangents), s.tangents) << s.keys;
    EXPECT_EQ(!test::text_at(cmds, 66, 170).empty(), s.idea) << s.keys;
    EXPECT_EQ(test::text_at(cmds, 794, 376).empty(), s.keys < 6) << s.keys;
  }
}

// --- scene 3, the length of AB ------------------------------------------------------------------

TEST(SummitDistanceAb, FirstScreenShowsTheResultOfTheConstructionOnly) {
  Played r = play("", belvane::summit_distance_ab);
  const auto& cmds = r.cmds();
  Ctx& c = r.h->c();
  EXPECT_EQ(count_key_waits(cmds), 1);
  EXPECT_NEAR(c.X_a(4), 618.89, 0.01);
  EXPECT_NEAR(c.Y_a(4), 276.67, 0.01);
  EXPECT_NEAR(c.X_a(6), 471.49, 0.01);
  EXPECT_NEAR(c.Y_a(6), 374.44, 0.01);
  EXPECT_EQ(c.X_a(14), 840);
  EXPECT_EQ(c.Y_a(14), 210);
  // OA, the tangent from A through B and the radius OB, in colour 0.
  EXPECT_TRUE(has_line(cmds, 840, 610, 840, 130, 0));
  EXPECT_TRUE(has_line(cmds, 840, 130, c.X_a(6), c.Y_a(6), 0));
  EXPECT_TRUE(has_line(cmds, 840, 610, c.X_a(4), c.Y_a(4), 0));
  EXPECT_EQ(of(cmds, Op::kLine).size(), 3u);
  // B is a letter without a dot; no compass arcs, no circle on OA, no dimension dots yet.
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, std::round(c.X_a(4) - 46), std::round(c.Y_a(4) - 25), &colour),
            "B");
  EXPECT_EQ(colour, 3);
  for (const DrawCmd& d : of(cmds, Op::kCircle)) {
    EXPECT_TRUE(d.r == 400 || (d.r == 6 && (d.y1 == 610 || d.y1 == 130))) << to_string(d);
  }
  EXPECT_EQ(without_blanks(test::row_text(cmds, 30, 20)), "③ABの長さを求めよう");
}

TEST(SummitDistanceAb, TheWorkingAndTheComputedLength) {
  Played r = play(xs(11), belvane::summit_distance_ab);
  ASSERT_TRUE(r.returned);
  const auto& cmds = r.cmds();
  Ctx& c = r.h->c();
  EXPECT_EQ(c.T_a(1), static_cast<float>(std::sqrt(48180.914176)));
  EXPECT_EQ(c.T_s_a(1), "219.5015");

  // The first line: four texts at y 20, each where the one before ended.
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 20, kPageWidth)),
            "③ABの長さを求めよう富士山の高さ…3776m地球の半径…6378km");
  std::vector<int> first_line_colours;
  for (const DrawCmd& d : of(cmds, Op::kText))
    if (d.y1 == 20 && (d.text == "③" || d.text == "A" || d.text == "富" || d.text == "地"))
      first_line_colours.push_back(d.color);
  EXPECT_EQ(first_line_colours, (std::vector<int>{7, 0, 3, 7}));

  // The working, line by line at the left column (exponents, signs and the root sign are drawn
  // as marks, so the rows are compared by their first text and colour).
  struct Row {
    double y;
    int colour;
    std::string first;
  };
  const std::vector<Row> rows = {
      {70, 0, "r"},  {120, 3, "A"}, {170, 0, "="}, {220, 0, "="}, {270, 0, "="},
      {370, 0, "="}, {420, 0, "x"}, {480, 3, "x"}, {530, 5, "="}, {580, 5, "約"},
  };
  for (const Row& row : rows) {
    int colour = -1;
    const std::string text = test::row_text(cmds, 30, row.y, &colour);
    EXPECT_EQ(without_blanks(text).substr(0, row.first.size()), row.first) << row.y;
    EXPECT_EQ(colour, row.colour) << row.y;
  }
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 530)), "=219.5015");
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 580)), "約220km");
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 370)), "=48180.914176");
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 270)), "=14.258176");
  EXPECT_EQ(c.YI1, 580);
}

TEST(SummitDistanceAb, DimensionArcsAndTheRightAngleAtB) {
  Played r = play(xs(11), belvane::summit_distance_ab);
  const auto& cmds = r.cmds();
  Ctx& c = r.h->c();
  // The dots of the three arcs, in order: O to B (every 5 degrees), A to the circle below it
  // (every 10), O to that point (every 5).
  std::vector<DrawCmd> dots;
  for (const DrawCmd& d : of(cmds, Op::kCircle))
    if (d.r == 0.5) {
      EXPECT_EQ(d.color, 7);
      dots.push_back(d);
    }
  ASSERT_EQ(dots.size(), 37u + 19u + 37u);
  const double bx = c.X_a(4) - 840, by = c.Y_a(4) - 610;
  auto side_of_ob = [&](double x, double y) { return bx * (y - 610) - by * (x - 840); };
  const double a_side = side_of_ob(840, 130);
  for (size_t k = 1; k + 1 < 37; ++k)
    EXPECT_LT(side_of_ob(dots[k].x1, dots[k].y1) * a_side, 0) << "dot " << k << " on A's side";
  for (size_t k = 37; k < dots.size(); ++k) {
    EXPECT_GE(dots[k].x1, 840 - 1e-3) << "dot " << k << " left of OA";
    EXPECT_LE(dots[k].y1, 610 + 1e-3);
  }
  // Their labels in colour 3: "r=6378km" below left of OB, "h=3.776km" and "rkm" right of OA.
  std::vector<DrawCmd> labels;
  for (const DrawCmd& d : of(cmds, Op::kText))
    if (d.color == 3 && (d.text == "r" || d.text == "h") && d.y1 > 60 && d.y1 < kPageHeight)
      labels.push_back(d);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_LT(labels[0].x1, 729);
  EXPECT_GT(labels[0].y1, 443);
  EXPECT_EQ(labels[1].text, "h");
  EXPECT_GT(labels[1].x1, 840);
  EXPECT_LT(labels[1].y1, 210);
  EXPECT_GT(labels[2].x1, 840);
  EXPECT_GT(labels[2].y1, 210);

  // The right-angle mark at B: three points in colour 5, its corner 20 px along both legs.
  std::vector<DrawCmd> marks;
  for (const DrawCmd& d : of(cmds, Op::kConnect))
    if (d.color == 5) marks.push_back(d);
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(marks[0].pts.size(), 3u);
  const double ax = 840 - c.X_a(4), ay = 130 - c.Y_a(4), ox = 840 - c.X_a(4), oy = 610 - c.Y_a(4);
  const double la = std::hypot(ax, ay), lo = std::hypot(ox, oy);
  EXPECT_NEAR(marks[0].pts[1].x, c.X_a(4) + 20 * (ax / la + ox / lo), 0.5);
  EXPECT_NEAR(marks[0].pts[1].y, c.Y_a(4) + 20 * (ay / la + oy / lo), 0.5);
}

// --- scene 4, the range on a map ----------------------------------------------------------------

TEST(SummitMapRange, TheMapIsCompleteBeforeTheFirstKey) {
  Played r = play("", belvane::summit_map_range);
  const auto& cmds = r.cmds();
  EXPECT_EQ(count_key_waits(cmds), 1);
  bool box = false;
  for (const DrawCmd& d : of(cmds, Op::kBox))
    box |= d.x1 == 600 && d.y1 == 90 && d.x2 == 1140 && d.y2 == 630 && d.color == 0;
  EXPECT_TRUE(box);

  // The outline in five polylines of at most 11 points, each going on where the one before
  // ended and the last ending where the first began; then the closed lake.
  const auto lines = of(cmds, Op::kConnect);
  ASSERT_EQ(lines.size(), 6u);
  const std::vector<size_t> sizes = {10, 10, 10, 10, 11, 6};
  for (size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(lines[k].pts.size(), sizes[k]);
    EXPECT_EQ(lines[k].color, 0);
    EXPECT_EQ(lines[k].fill, -1);
    EXPECT_EQ(lines[k].pen, 5);
    for (const Point& p : lines[k].pts) {
      EXPECT_GE(p.x, 600);
      EXPECT_LE(p.x, 1140);
      EXPECT_GE(p.y, 90);
      EXPECT_LE(p.y, 630);
    }
  }
  for (size_t k = 1; k < 5; ++k) {
    EXPECT_EQ(lines[k].pts.front().x, lines[k - 1].pts.back().x) << k;
    EXPECT_EQ(lines[k].pts.front().y, lines[k - 1].pts.back().y) << k;
  }
  // (0, 6.5) on the grid: (600, 337.5), drawn at the whole pixel (600, 338).
  EXPECT_EQ(lines[4].pts.back().x, 600);
  EXPECT_NEAR(lines[4].pts.back().y, 337.5, 0.5);
  EXPECT_EQ(lines[0].pts.front().x, 600);
  EXPECT_NEAR(lines[0].pts.front().y, 337.5, 0.5);
  EXPECT_EQ(lines[5].pts.front().x, lines[5].pts.back().x);
  EXPECT_EQ(lines[5].pts.front().y, lines[5].pts.back().y);
  // The first point of the closing piece is first-set point 37, (2.5, 4.7) on the grid.
  EXPECT_NEAR(lines[4].pts.front().x, 600 + 45 * 2.5, 0.5);
  EXPECT_NEAR(lines[4].pts.front().y, 630 - 45 * 4.7, 0.5);

  // The islands, and the mountain in colour 3 with its name.
  struct Dot {
    double x, y, r;
    int colour;
  };
  const std::vector<Dot> dots = {
      {600 + 45 * 7.1, 630 - 45 * 4.6, 6, 0},
      {600 + 45 * 6.9, 630 - 45 * 3.8, 5, 0},
      {600 + 45 * 6.7, 630 - 45 * 3.5, 4, 0},
      {600 + 45 * 7.3, 630 - 45 * 3.2, 3, 0},
      {600 + 45 * 7.4, 630 - 45 * 2.9, 2, 0},
      {600 + 45 * 7.8, 630 - 45 * 1, 5, 0},
      {870, 360, 6, 3},
  };
  const auto circles = of(cmds, Op::kCircle);
  std::vector<DrawCmd> drawn;
  for (const DrawCmd& d : circles)
    if (d.fill >= 0 && d.y1 < 640) drawn.push_back(d);
  ASSERT_EQ(drawn.size(), dots.size());
  for (size_t k = 0; k < dots.size(); ++k) {
    EXPECT_NEAR(drawn[k].x1, dots[k].x, 0.5) << k;
    EXPECT_NEAR(drawn[k].y1, dots[k].y, 0.5) << k;
    EXPECT_EQ(drawn[k].r, dots[k].r) << k;
    EXPECT_EQ(drawn[k].color, dots[k].colour) << k;
    EXPECT_EQ(drawn[k].fill, dots[k].colour) << k;
  }
  int colour = -1;
  EXPECT_EQ(test::text_at(cmds, 816, 310, &colour), "富士山");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(without_blanks(line_text(cmds, 30, 20, kPageWidth)),
            "④富士山を中心に半径220kmの円をかこう");
}

// The circle of 2.2 cm comes only with the fifth key, after "=2.2(cm)".
TEST(SummitMapRange, TheRangeCircleAfterTheFifthKey) {
  for (int keys = 0; keys <= 6; ++keys) {
    Played r = play(xs(keys), belvane::summit_map_range);
    EXPECT_EQ(r.returned, keys == 6);
    int circles = 0;
    for (const DrawCmd& d : of(r.cmds(), Op::kCircle))
      if (d.r == 198) {
        ++circles;
        EXPECT_EQ(d.x1, 870);
        EXPECT_EQ(d.y1, 360);
        EXPECT_EQ(d.color, 3);
        EXPECT_EQ(d.fill, -1);
        EXPECT_EQ(d.pen, 5);
        EXPECT_EQ(d.start, 0);
        EXPECT_EQ(d.end, 0);
      }
    EXPECT_EQ(circles, keys >= 5 ? 1 : 0) << keys << " keys";
    EXPECT_EQ(line_text(r.cmds(), 30, 260).empty(), keys < 4) << keys << " keys";
    EXPECT_EQ(line_text(r.cmds(), 30, 330).empty(), keys < 6) << keys << " keys";
  }
}

TEST(SummitMapRange, TheWorkingAndTheConclusion) {
  Played r = play(xs(6), belvane::summit_map_range);
  const auto& cmds = r.cmds();
  struct T {
    double x, y;
    int colour;
    std::string text;
  };
  const std::vector<T> texts = {
      {66, 70, 3, "220kmは何cm?"},  {30, 120, 0, "縮尺1:10,000,000だから"},
      {30, 260, 3, "=2.2(cm)"},     {30, 330, 3, "三重県や新潟県、福島県"},
      {30, 380, 3, "も入っている"},
  };
  for (const T& t : texts) {
    int colour = -1;
    EXPECT_EQ(without_blanks(line_text(cmds, t.x, t.y, 600, &colour)), t.text) << t.y;
    EXPECT_EQ(colour, t.colour) << t.text;
  }
  // The fraction between them: its bar under the numerator, at the column.
  EXPECT_EQ(r.h->c().YI1, 380);
}

}  // namespace
}  // namespace cw
