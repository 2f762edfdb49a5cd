// Every text of the four programs reads on whatever lies under it: a walk through every scene of
// every program, and seeded random keys through each (other random figures, other paths), find
// the colour under each glyph, and each pair of palette colours drawn so must reach a contrast
// ratio of 3:1, body text on the page 4.5:1. The test prints the product's table of pairs. The
// palette keeps the colours' roles apart too.
#include "tests/support/legibility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tests/ardwyn/walk_table.h"
#include "tests/belvane/walk_table.h"
#include "tests/corlith/walk_table.h"
#include "tests/dravik/walk_table.h"
#include "tests/support/program_run.h"
#include "tests/support/program_walk.h"

namespace cw {
namespace {

using test::ColourPair;
using test::Palette;

constexpr double kLeast = 3.0;
constexpr double kBodyOnPage = 4.5;
constexpr int kPage = 15;
constexpr int kBodyColours[] = {0, 3, 5, 7};

// The name of a walk's step, for the table's examples.
std::string step_name(const test::WalkTable& t, const test::WalkStep& s) {
  const std::string program = std::string(t.program) + ", ";
  switch (s.kind) {
    case test::WalkStep::kScene:
      return program + t.scenes[static_cast<size_t>(s.index)].name;
    case test::WalkStep::kEntry:
      return program + t.items[static_cast<size_t>(s.index)].name;
    default:
      return program + "main menu";
  }
}

// Follows a walk through every scene of the four programs.
void follow_walks(test::GlyphGrounds& grounds) {
  const test::WalkTable* tables[] = {&ardwyn_walk::kTable, &belvane_walk::kTable,
                                     &corlith_walk::kTable, &dravik_walk::kTable};
  for (const test::WalkTable* t : tables) {
    const test::ProgramWalk walk = test::walk_program(*t);
    size_t in_steps = 0;
    for (const test::WalkStep& s : walk.steps) in_steps += s.cmds.size();
    // What comes before the first key read is the main menu's first drawing.
    const std::string first = std::string(t->program) + ", main menu";
    for (size_t i = 0; i < walk.cmds.size() - in_steps; ++i) grounds.see(walk.cmds[i], first);
    for (const test::WalkStep& s : walk.steps)
      for (const DrawCmd& c : s.cmds) grounds.see(c, step_name(*t, s));
  }
}

// Follows seeded random keys through each program: other random figures, other paths. The
// digits of the entries weight every item of each program.
void follow_random_keys(test::GlyphGrounds& grounds) {
  constexpr size_t kKeys = 10000;
  auto follow = [&grounds](const char* where) {
    return [&grounds, where](const DrawCmd& d) { grounds.see(d, where); };
  };
  test::run_random_keys(sj(ardwyn::kTitle), ardwyn::ardwyn_main_menu,
                        test::random_keys(1, kKeys, "0111222333344445667777"),
                        follow("Ardwyn, random keys"));
  test::run_random_keys(sj(belvane::kTitle), belvane::belvane_main_menu,
                        test::random_keys(2, kKeys, "0123456789"), follow("Belvane, random keys"));
  test::run_random_keys(sj(corlith::kTitle), corlith::corlith_main_menu,
                        test::random_keys(3, kKeys, "0123456789"), follow("Corlith, random keys"));
  test::run_random_keys(dravik::program(), test::random_keys(4, kKeys, "0123456789"),
                        follow("Dravik, random keys"));
}

// The colour pairs of the walks.
const std::vector<ColourPair>& walk_pairs() {
  static const std::vector<ColourPair> pairs = [] {
    test::GlyphGrounds grounds;
    follow_walks(grounds);
    return grounds.pairs();
  }();
  return pairs;
}

// The colour pairs of the walks and of the random keys: every pair the product draws.
std::vector<ColourPair> product_pairs() {
  test::GlyphGrounds grounds;
  follow_walks(grounds);
  follow_random_keys(grounds);
  return grounds.pairs();
}

// The pairs that a palette does not make legible, one line each.
std::vector<std::string> illegible(const std::vector<ColourPair>& pairs, const Palette& p) {
  std::vector<std::string> out;
  for (const ColourPair& pair : pairs) {
    const double ratio = test::contrast_ratio(p[static_cast<size_t>(pair.text)],
                                              p[static_cast<size_t>(pair.ground)]);
    bool body = pair.ground == kPage && std::find(std::begin(kBodyColours), std::end(kBodyColours),
                                                  pair.text) != std::end(kBodyColours);
    if (ratio < (body ? kBodyOnPage : kLeast))
      out.push_back(std::to_string(pair.text) + " on " + std::to_string(pair.ground) + ": " +
                    std::to_string(ratio) + " (" + pair.example + ")");
  }
  return out;
}

TEST(Legibility, EveryTextOfTheProductReadsOnItsGround) {
  const std::vector<ColourPair> pairs = product_pairs();
  std::cout << "legibility: " << pairs.size() << " pairs of text and ground colours\n"
            << test::contrast_table(pairs, palette());
  for (const std::string& fault : illegible(pairs, palette())) ADD_FAILURE() << fault;
}

TEST(Legibility, TheBodyColoursAreAllDrawnOnThePage) {
  // Guards the walk itself: were these missing, the body-text check above would check nothing.
  for (int colour : kBodyColours) {
    bool seen = false;
    for (const ColourPair& p : walk_pairs()) seen |= p.text == colour && p.ground == kPage;
    EXPECT_TRUE(seen) << "colour " << colour << " on the page";
  }
}

TEST(Legibility, APaletteWithALowPairFails) {
  // The palette of the first release: crimson answers on orange boxes, orange labels on grey.
  const Palette first_release = {{{0, 0, 0},
                                  {0, 0, 170},
                                  {190, 0, 0},
                                  {0, 70, 200},
                                  {255, 246, 196},
                                  {215, 0, 90},
                                  {200, 110, 0},
                                  {0, 130, 60},
                                  {128, 128, 128},
                                  {90, 0, 150},
                                  {10, 30, 75},
                                  {0, 160, 210},
                                  {205, 238, 255},
                                  {225, 110, 0},
                                  {215, 215, 215},
                                  {255, 255, 255}}};
  const std::vector<std::string> faults = illegible(walk_pairs(), first_release);
  EXPECT_FALSE(faults.empty());
  bool answers = false;
  for (const std::string& f : faults) answers |= f.rfind("5 on 13:", 0) == 0;
  EXPECT_TRUE(answers) << "the answers' crimson on the orange box";

  // And one colour changed in the current palette: the answer boxes' orange as dark as the
  // crimson of the answers in them.
  Palette low = palette();
  low[13] = low[5];
  EXPECT_FALSE(illegible(walk_pairs(), low).empty());
}

// OKLab lightness, chroma and hue (degrees) of a palette colour.
struct Lch {
  double l, c, h;
};
Lch oklch(const Rgb& rgb) {
  auto lin = [](uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = lin(rgb.r), g = lin(rgb.g), b = lin(rgb.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double A = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double B = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  const double h = std::atan2(B, A) * 180 / M_PI;
  return {L, std::hypot(A, B), h < 0 ? h + 360 : h};
}

TEST(Palette, TheColourRolesKeepTheirCharacter) {
  const Palette& p = palette();
  struct Role {
    int colour;
    const char* name;
    double hue_from, hue_to;  // OKLab hue, degrees
  };
  const Role roles[] = {
      {3, "headings: blue", 240, 280},
      {5, "answers: crimson", 0, 20},
      {7, "textbook references: green", 130, 170},
      {13, "menu items and answer boxes: orange", 50, 90},
  };
  for (const Role& r : roles) {
    const Lch c = oklch(p[static_cast<size_t>(r.colour)]);
    EXPECT_GE(c.h, r.hue_from) << r.name;
    EXPECT_LE(c.h, r.hue_to) << r.name;
    EXPECT_GE(c.c, 0.1) << r.name << ": a colour, not a grey";
  }
  // The main menu's alternate items stay apart on their panel.
  const Lch items13 = oklch(p[13]), items15 = oklch(p[15]);
  EXPECT_GE(std::hypot(items13.l - items15.l, items13.c - items15.c), 0.15);
  // The key-wait and next-step boxes stand out from the page.
  EXPECT_GE(test::contrast_ratio(p[4], p[kPage]), kLeast);
  EXPECT_GE(test::contrast_ratio(p[12], p[kPage]), kLeast);
  // The two boxes are told apart: one warm, one cool.
  EXPECT_GE(std::fabs(oklch(p[4]).h - oklch(p[12]).h), 30);
}

TEST(Legibility, TheGroundIsTheLastFillUnderTheGlyph) {
  // A glyph on a box on the page, one half on a later box, one erased (drawn in its ground's
  // colour), one inside a filled circle and one inside a filled triangle.
  test::GlyphGrounds g;
  auto text = [](double x, double y, int colour) {
    DrawCmd c;
    c.op = Op::kText, c.text = "8", c.x1 = x, c.y1 = y, c.fx = 3, c.fy = 3, c.color = colour;
    c.font.bold = true;
    return c;
  };
  auto box = [](double x1, double y1, double x2, double y2, int border, int fill) {
    DrawCmd c;
    c.op = Op::kFillBox, c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.color = border;
    c.fill = fill, c.pen = 3;
    return c;
  };
  g.see(box(100, 100, 300, 200, 3, 13), "box");
  g.see(text(120, 120, 5), "on the box");
  g.see(box(220, 100, 240, 200, 8, 8), "strip");
  g.see(text(210, 120, 0), "half on the strip");
  g.see(text(150, 120, 13), "erased");
  DrawCmd disc;
  disc.op = Op::kCircle, disc.x1 = 500, disc.y1 = 500, disc.r = 60, disc.color = 0, disc.fill = 12;
  g.see(disc, "disc");
  g.see(text(480, 480, 9), "in the disc");
  DrawCmd triangle;
  triangle.op = Op::kConnect, triangle.color = 0, triangle.fill = 11;
  triangle.pts = {{700, 300}, {900, 300}, {800, 100}, {700, 300}};
  g.see(triangle, "triangle");
  g.see(text(790, 230, 7), "in the triangle");
  g.see(text(1000, 400, 3), "on the page");

  std::vector<std::pair<int, int>> seen;
  for (const ColourPair& p : g.pairs()) seen.push_back({p.text, p.ground});
  const std::vector<std::pair<int, int>> expected = {{0, 8},  {0, 13}, {3, 15},
                                                     {5, 13}, {7, 11}, {9, 12}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace cw
