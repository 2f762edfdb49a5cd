// Belvane's solids item: the aims and the menu, the cuboid and cube scenes, the net and the
// number line; every scene's key waits.
#include "lessons/belvane/solids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "courseware/formula/formula.h"
#include "courseware/lesson/figure_points.h"
#include "tests/belvane/solids_checks.h"
#include "tests/support/program_run.h"

namespace cw {
namespace {

using test::Harness;
using test::row_text;
using test::text_at;

// --- key waits of every scene ------------------------------------------------------------------

struct SceneWaits {
  const char* name;
  lesson::Element scene;
  int waits;
};

void PrintTo(const SceneWaits& s, std::ostream* os) {
  *os << s.name;
}

const SceneWaits kScenes[] = {
    {"cuboid", belvane::cuboid_diagonal_scene, 13},
    {"cube", belvane::cube_diagonal_scene, 4},
    {"pyramid_example", belvane::square_pyramid_example, 13},
    {"net", belvane::pyramid_net_scene, 10},
    {"pyramid_exercise", belvane::square_pyramid_exercise, 12},
    {"number_line", belvane::number_line_roots_scene, 7},
    {"pyramid_practice", belvane::square_pyramid_practice, 11},
};

class SolidsSceneWaits : public ::testing::TestWithParam<SceneWaits> {};

TEST_P(SolidsSceneWaits, ReturnsAfterItsKeysWithTheLastTextUnwaited) {
  const SceneWaits& s = GetParam();
  const test::SceneRun run = test::run_scene(s.scene, s.waits);
  EXPECT_TRUE(run.returned);
  EXPECT_EQ(run.keys_left, 0u);
  EXPECT_EQ(run.waits, s.waits);
  EXPECT_TRUE(run.text_after_last_wait);
  EXPECT_FALSE(test::run_scene(s.scene, s.waits - 1).returned);
}

TEST_P(SolidsSceneWaits, ClearsThePageOnceAndLeavesPenFive) {
  const SceneWaits& s = GetParam();
  // Whatever the pen before, and whatever an earlier scene left in the shared globals, the scene
  // draws the same picture after its page clear.
  auto picture = [&](int pen, bool dirty) {
    Harness h(std::string(static_cast<size_t>(s.waits), 'x'));
    h.rt().set_draw_width(pen);
    if (dirty) {
      for (int i = 0; i <= 40; ++i) {
        h.c().X_a(i) = 77;
        h.c().Y_a(i) = -5;
      }
      h.c().XI1 = 500;
      h.c().YI1 = 400;
      h.c().GX0 = 3;
    }
    EXPECT_TRUE(test::run_until_keys_end([&] { s.scene(h.c()); }));
    EXPECT_EQ(test::count_page_clears(h.cmds()), 1);
    EXPECT_TRUE(test::is_page_clear(h.of(Op::kFillBox).at(0)));
    EXPECT_EQ(h.rt().draw_width(), 5);
    std::vector<std::string> lines;
    for (const DrawCmd& d : test::since_last_page_clear(h.rec().drawn()))
      lines.push_back(to_string(d));
    return lines;
  };
  const std::vector<std::string> clean = picture(3, false);
  const std::vector<std::string> dirty = picture(1, true);
  // Practice problem 3's cells take the pen in force; everything else must match.
  const size_t skip = std::string(s.name) == "pyramid_practice" ? 2 : 0;
  ASSERT_EQ(clean.size(), dirty.size());
  size_t differing = 0;
  for (size_t i = 0; i < clean.size(); ++i)
    if (clean[i] != dirty[i]) {
      ++differing;
      if (differing > skip) {
        EXPECT_EQ(clean[i], dirty[i]) << "command " << i;
        break;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SolidsSceneWaits, ::testing::ValuesIn(kScenes),
                         [](const auto& scene) { return std::string(scene.param.name); });

// --- the item ----------------------------------------------------------------------------------

TEST(SolidsItem, AimsThenMenuAndOutOfRangeKeepsThePicture) {
  Harness h("0{enter}8{enter}{enter}-1{enter}7{enter}");
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::solids_item(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 44, 240, &colour), "<めあて>");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(cmds, 44, 305, &colour),
            "三平方の定理を利用して空間のいろいろな長さを求めよう。");
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(h.c().XI1, 44);
  EXPECT_EQ(h.c().YI1, 305);
  // No key wait on the aims screen; the menu line five times; nothing cleared.
  EXPECT_EQ(test::count_key_waits(cmds), 0);
  int lines = 0;
  for (const DrawCmd& d : cmds) lines += d.op == Op::kText && d.text == "①" && d.y1 == 666;
  EXPECT_EQ(lines, 5);
  EXPECT_EQ(test::count_page_clears(cmds), 0);
  // The half-width blank in front takes one empty cell.
  EXPECT_EQ(text_at(cmds, 32, 666),
            "①直方体　②問９　③正四角錐　④問１０　⑤問１１　⑥Ｐ１９７説明しよう　⑦終了");
}

TEST(SolidsItem, EachChoiceRunsItsSceneAndComesBackToTheMenu) {
  // Choices 1 to 6 in turn, each with its scene's keys, then 7.
  std::string keys;
  for (int choice = 1; choice <= 6; ++choice) {
    keys += std::to_string(choice) + "{enter}";
    for (const SceneWaits& s : kScenes)
      if (&s - kScenes == choice - 1) keys += std::string(static_cast<size_t>(s.waits), 'x');
  }
  keys += "7{enter}";
  Harness h(keys);
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::solids_item(h.c()); }));
  EXPECT_EQ(h.rec().script.remaining(), 0u);
  EXPECT_EQ(test::count_page_clears(h.cmds()), 6);
  EXPECT_EQ(test::count_key_waits(h.cmds()), 13 + 4 + 13 + 10 + 12 + 7);
}

// --- the cuboid and the cube -------------------------------------------------------------------

struct Corner {
  int i;
  float x, y;
};

TEST(CuboidVertices, EightCornersForBothWidths) {
  struct Case {
    lesson::Frame frame;
    double width;
    std::vector<Corner> corners;
  };
  const std::vector<Case> cases = {
      {{836, 90, 12, 10, 35},
       8,
       {{1, 836, 230},
        {2, 836, 405},
        {3, 1116, 230},
        {4, 1116, 405},
        {5, 1186, 142.5},
        {6, 1186, 317.5},
        {7, 906, 142.5},
        {8, 906, 317.5}}},
      {{836, 90, 8, 10, 50},
       5,
       {{1, 836, 290},
        {2, 836, 540},
        {3, 1086, 290},
        {4, 1086, 540},
        {5, 1186, 165},
        {6, 1186, 415},
        {7, 936, 165},
        {8, 936, 415}}},
  };
  for (const Case& k : cases) {
    Harness h;
    Ctx& c = h.c();
    c.X_a(0) = 11;
    c.X_a(9) = 12;
    lesson::set_frame(c, k.frame);
    belvane::set_cuboid_vertices(c, k.width);
    for (const Corner& p : k.corners) {
      EXPECT_EQ(c.X_a(p.i), p.x) << k.width << " " << p.i;
      EXPECT_EQ(c.Y_a(p.i), p.y) << k.width << " " << p.i;
    }
    EXPECT_EQ(c.X_a(0), 11);
    EXPECT_EQ(c.X_a(9), 12);
  }
}

TEST(DrawCuboid, FacesHiddenEdgesAndEightLetters) {
  Harness h;
  Ctx& c = h.c();
  lesson::set_frame(c, {836, 90, 12, 10, 35});
  belvane::set_cuboid_vertices(c, 8);
  h.clear();
  belvane::draw_cuboid(c);
  const auto& cmds = h.cmds();
  // Three faces of four edges, solid in colour 0 at pen 5.
  int edges = 0;
  for (const DrawCmd& d : h.of(Op::kLine)) {
    ++edges;
    EXPECT_EQ(d.color, 0);
    EXPECT_EQ(d.pen, 5);
  }
  EXPECT_EQ(edges, 12);
  // The three edges at E: 26 dots each, in colour 0.
  const auto dots = test::arc_dots(cmds);
  EXPECT_EQ(dots.size(), 3u * 26);
  for (const DrawCmd& d : dots) EXPECT_EQ(d.color, 0);
  // Each letter once, in colour 0; E by hand at E + (-36, -40).
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    int found = 0;
    for (const DrawCmd& d : h.of(Op::kText))
      if (d.text == letter && d.y1 < kPageHeight) {
        ++found;
        EXPECT_EQ(d.color, 0);
      }
    EXPECT_EQ(found, 1) << letter;
  }
  EXPECT_EQ(text_at(cmds, 870, 278), "E");
  // The face's point numbers stay in T(1..4): the right face C, G, H, D.
  EXPECT_EQ(c.T_a(1), 3);
  EXPECT_EQ(c.T_a(4), 5);
}

TEST(CuboidScene, LinesAndTheSumUnderTheEndOfBH) {
  Harness h(std::string(13, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::cuboid_diagonal_scene(h.c()); }));
  const auto& cmds = h.cmds();
  Ctx& c = h.c();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 72, 30, &colour), "例題4　直方体の対角線BHの長さを求めなさい。");
  EXPECT_EQ(colour, 3);
  // "=9+16+4=29" starts where "BH^2" ends, measured as the renderer draws it.
  Harness m;
  m.c().AA_s = sj("BH^2");
  m.c().X = 108;
  m.c().Y = 270;
  draw_formula(m.c());
  EXPECT_EQ(c.XI3, m.c().X);
  EXPECT_GT(c.XI3, 108 + 48);
  // (A "+" is drawn as two strokes, not as a glyph.)
  double first_x = 1e9;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.y1 >= 310 && d.y1 <= 350) first_x = std::min(first_x, d.x1);
  EXPECT_GE(first_x, c.XI3);
  EXPECT_LT(first_x, c.XI3 + 16);
  EXPECT_EQ(row_text(cmds, 108, 330), "=9164=29");
  EXPECT_EQ(row_text(cmds, 108, 270), "BH2=324222");
  EXPECT_EQ(row_text(cmds, 108, 450, &colour).rfind("答", 0), 0u);
  EXPECT_EQ(colour, 5);
  EXPECT_EQ(text_at(cmds, 44, 590, &colour), "教科書P195問9　をしなさい。");
  EXPECT_EQ(colour, 0);
  // The two shadings, each followed by the diagonals and a fresh cuboid: the letter E is drawn
  // after each of them.
  std::vector<int> fills;
  size_t last_fill = 0;
  for (size_t i = 0; i < cmds.size(); ++i)
    if (cmds[i].op == Op::kConnect && cmds[i].fill >= 0) {
      fills.push_back(cmds[i].fill);
      last_fill = i;
    }
  EXPECT_EQ(fills, (std::vector<int>{11, 13}));
  bool e_after = false;
  for (size_t i = last_fill; i < cmds.size(); ++i) e_after |= cmds[i].text == "E";
  EXPECT_TRUE(e_after);
  // The edge arcs of step 1 at pen 3, the rest at pen 5.
  for (const DrawCmd& d : test::arc_dots(test::step_cmds(cmds, 0)))
    EXPECT_EQ(d.pen, d.color == 3 ? 3 : 5);
}

TEST(CubeScene, DottedDiagonalsWithTheirNames) {
  Harness h(std::string(4, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::cube_diagonal_scene(h.c()); }));
  const auto& cmds = h.cmds();
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 36, 30, &colour), "教科書P195問9解答");
  EXPECT_EQ(colour, 3);
  for (double y : {90, 150, 210, 270, 330, 390}) EXPECT_NE(row_text(cmds, 36, y), "") << y;
  EXPECT_EQ(row_text(cmds, 36, 390, &colour).rfind("答", 0), 0u);
  EXPECT_EQ(colour, 5);
  // No shading, no right-angle mark; the whole figure at pen 5 (the root signs of the text
  // column are the renderer's).
  for (const DrawCmd& d : cmds) {
    if (d.op == Op::kConnect) {
      EXPECT_EQ(d.fill, -1);
      EXPECT_LT(d.pts[0].x, 700);
    }
    if ((d.op == Op::kLine || d.op == Op::kCircle) && d.x1 >= 700) {
      EXPECT_EQ(d.pen, 5);
    }
  }
  // "x㎝" at the middle of FH (836, 540)-(1186, 415), "y㎝" at the middle of BH.
  auto label_near = [&](const char* first, double x, double y) {
    for (const DrawCmd& d : cmds)
      if (d.op == Op::kText && d.text == first && d.color == 5 && std::fabs(d.x1 - x) < 60 &&
          std::fabs(d.y1 - y) < 60)
        return true;
    return false;
  };
  EXPECT_TRUE(label_near("x", 1011, 477.5));
  EXPECT_TRUE(label_near("y", 1011, 352.5));
}

// --- the net -----------------------------------------------------------------------------------

TEST(PyramidNet, PointsAndTheWholeNetBeforeTheFirstWait) {
  Harness h(std::string(10, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::pyramid_net_scene(h.c()); }));
  Ctx& c = h.c();
  const std::vector<Corner> points = {{1, 840, 250}, {2, 840, 400},  {3, 990, 400},
                                      {4, 990, 250}, {5, 915, 50},   {6, 640, 325},
                                      {7, 915, 600}, {8, 1190, 325}, {9, 915, 250}};
  for (const Corner& p : points) {
    EXPECT_EQ(c.X_a(p.i), p.x) << p.i;
    EXPECT_EQ(c.Y_a(p.i), p.y) << p.i;
  }
  const auto first = test::step_cmds(h.cmds(), 0);
  std::vector<std::vector<Point>> faces;
  for (const DrawCmd& d : first)
    if (d.op == Op::kConnect && d.color == 0) faces.push_back(d.pts);
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces[0].size(), 4u);
  EXPECT_EQ(faces[0][0].y, 50);
  EXPECT_EQ(faces[3][0].x, 1190);
  std::string letters;
  for (const DrawCmd& d : first)
    if (d.op == Op::kText && d.y1 < kPageHeight && d.x1 >= 640) letters += d.text;
  for (const char* part : {"A", "B", "C", "D", "O", "6㎝", "9㎝"})
    EXPECT_NE(letters.find(part), std::string::npos) << part;
  int colour = -1;
  EXPECT_EQ(text_at(first, 40, 30, &colour), "教科書P196問10解答");
  EXPECT_EQ(colour, 3);
}

TEST(PyramidNet, LinesEveryFiftyPixels) {
  Harness h(std::string(10, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::pyramid_net_scene(h.c()); }));
  const auto& cmds = h.cmds();
  struct L {
    double x, y;
    const char* starts;
    int colour;
  };
  for (const L& l :
       {L{40, 80, "<高さ>", 3}, L{40, 130, "MはADの中点になり、", 0},
        L{40, 180, "△OAMは直角三角形だから、", 0}, L{40, 230, "OM=", 0}, L{40, 280, "9", 0},
        L{40, 330, "x", 0}, L{40, 380, "x>0だから、x=", 0}, L{88, 430, "<三角形の面積>", 3},
        L{40, 480, "1", 0}, L{88, 530, "<側面積>", 3}, L{40, 580, "4×18", 0}}) {
    int colour = -1;
    EXPECT_EQ(row_text(cmds, l.x, l.y, &colour).rfind(l.starts, 0), 0u) << l.y;
    EXPECT_EQ(colour, l.colour) << l.y;
  }
  EXPECT_EQ(h.c().YI1, 580);
}

TEST(PyramidNet, TheAMLabelStandsEightPixelsLeft) {
  // The label of AM as the arc alone places it, and as the scene draws it.
  Harness alone;
  Ctx& a = alone.c();
  lesson::set_frame(a, {640, 50, 11, 11, 50});
  lesson::set_grid_points(a, {{1, 4, 7}, {9, 5.5, 7}});
  alone.clear();
  lesson::draw_arc(a, {1, 9, 1, 1, 15, 3, 3, sj("3㎝")});
  double plain_x = -1;
  for (const DrawCmd& d : alone.of(Op::kText))
    if (d.y1 < kPageHeight) {
      plain_x = d.x1;
      break;
    }
  Harness h(std::string(10, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::pyramid_net_scene(h.c()); }));
  bool shifted = false, plain = false;
  for (const DrawCmd& d : test::step_cmds(h.cmds(), 1))
    if (d.op == Op::kText && d.text == "3" && d.color == 3 && d.y1 < kPageHeight) {
      shifted |= d.x1 == plain_x - 8;
      plain |= d.x1 == plain_x;
    }
  EXPECT_TRUE(shifted);
  EXPECT_FALSE(plain);
  // The label of OM, drawn next, has no shift: AAAX is back at 0.
  EXPECT_EQ(h.c().AAAX, 0);
}

// --- the number line ---------------------------------------------------------------------------

TEST(NumberLine, PointsOnTheLineAndOneUnitAbove) {
  Harness h(std::string(7, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::number_line_roots_scene(h.c()); }));
  Ctx& c = h.c();
  const double xs[] = {120, 320, 402.8, 466.4, 520, 567.2, 609.9, 649.2, 720, 920};
  for (int i = 0; i <= 9; ++i) {
    EXPECT_TRUE(test::near(c.X_a(i), xs[i])) << i << " " << c.X_a(i);
    EXPECT_EQ(c.Y_a(i), 590) << i;
    EXPECT_EQ(c.X_a(10 + i), c.X_a(i)) << i;
    EXPECT_EQ(c.Y_a(10 + i), 390) << i;
  }
}

TEST(NumberLine, ArcsRunFromTheTopDownToTheirRoot) {
  Harness h(std::string(7, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::number_line_roots_scene(h.c()); }));
  struct Arc {
    double r;
    int colour;
    double top_x;  // x of the perpendicular's top the arc starts from
  };
  const std::vector<Arc> expected = {{200, 0, 120},   {282.8, 0, 320},   {346.4, 0, 402.8},
                                     {447.2, 7, 520}, {489.9, 7, 567.2}, {529.2, 7, 609.9}};
  std::vector<DrawCmd> arcs;
  for (const DrawCmd& d : h.of(Op::kCircle))
    if (d.r > 100) arcs.push_back(d);
  ASSERT_EQ(arcs.size(), expected.size());
  const double two_pi = 2 * 3.14159;
  for (size_t i = 0; i < arcs.size(); ++i) {
    const DrawCmd& d = arcs[i];
    const Arc& e = expected[i];
    EXPECT_EQ(d.x1, 120);
    EXPECT_EQ(d.y1, 590);
    EXPECT_TRUE(test::near(d.r, e.r, 0.1)) << i << " " << d.r;
    EXPECT_EQ(d.color, e.colour) << i;
    EXPECT_EQ(d.fill, -1);
    // The end is exactly the direction of the number line; the start is the top.
    EXPECT_EQ(d.end, 1.0) << i;
    EXPECT_NEAR(120 + d.r * std::cos(two_pi * d.start), e.top_x, 0.5) << i;
    EXPECT_NEAR(590 + d.r * std::sin(two_pi * d.start), 390, 0.5) << i;
  }
}

TEST(NumberLine, DotsLabelsAndTheDotAtZeroTurningGreen) {
  Harness h(std::string(7, 'x'));
  ASSERT_TRUE(test::run_until_keys_end([&] { belvane::number_line_roots_scene(h.c()); }));
  const auto& cmds = h.cmds();
  std::vector<std::pair<double, int>> dots;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kCircle && d.r == 6) {
      EXPECT_EQ(d.fill, d.color);
      dots.emplace_back(d.x1, d.color);
    }
  const std::vector<std::pair<double, int>> expected = {{120, 0}, {320, 0}, {520, 0},
                                                        {720, 0}, {920, 0}, {120, 7}};
  EXPECT_EQ(dots, expected);
  // The green dot belongs to step 6.
  int step6 = 0;
  for (const DrawCmd& d : test::step_cmds(cmds, 5)) step6 += d.op == Op::kCircle && d.r == 6;
  EXPECT_EQ(step6, 1);
  int colour = -1;
  EXPECT_EQ(text_at(cmds, 40, 30, &colour), "Q　");
  EXPECT_EQ(colour, 7);
  EXPECT_EQ(text_at(cmds, 40, 80, &colour), "①");
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(text_at(cmds, 40, 200, &colour), "②");
  EXPECT_EQ(text_at(cmds, 76, 140), "数直線で、0から対角線と同じ長さの点が");
  EXPECT_EQ(text_at(cmds, 76, 260), "数直線で、0から対角線と同じ長さの点が");
  // The first step has three arcs and no diagonal; the dotted diagonals come with steps 2 and 4
  // (181 dots each).
  int arcs1 = 0;
  for (const DrawCmd& d : test::step_cmds(cmds, 0)) arcs1 += d.op == Op::kCircle && d.r > 100;
  EXPECT_EQ(arcs1, 3);
  EXPECT_EQ(test::arc_dots(test::step_cmds(cmds, 0)).size(), 0u);
  EXPECT_EQ(test::arc_dots(test::step_cmds(cmds, 1)).size(), 181u);
  EXPECT_EQ(test::arc_dots(test::step_cmds(cmds, 3)).size(), 181u);
  // Both "√7" labels close the scene: on the diagonal's top (colour 7) and on the line (3).
  std::vector<int> last_labels;
  for (const DrawCmd& d : test::step_cmds(cmds, 7))
    if (d.op == Op::kText && d.text == "7" && d.y1 < kPageHeight) last_labels.push_back(d.color);
  EXPECT_EQ(last_labels, (std::vector<int>{7, 3}));
}

}  // namespace
}  // namespace cw
