// Belvane's item 5, problem 4: the height and the volume of a cone.
#include "courseware/lesson/figure_points.h"
#include "courseware/lesson/scene.h"
#include "lessons/belvane/cone.h"
#include "lessons/belvane/solids.h"
#include "lessons/belvane/textbook_practice.h"

namespace belvane {

using cw::Ctx;
using cw::sj;
using cw::lesson::reveal_step;

namespace {

// A measure of the cone on a dotted arc in colour 3.
struct Measure {
  int from, to;
  const char* label;
  double side, step, height;
  int label_colour;
};

// The cone with slant edge 9 and radius 6, its letters and its three measures, all at once.
void cone_with_measures(Ctx& c) {
  cone_frame_and_points(
      c, {.frame = {.x = 748, .y = 90, .columns = 9, .rows = 8, .size = 50}, .apex_height = 5.5});
  cone_slant_edges(c);
  cone_base_radius(c);
  cone_base_outline(c, 5);
  cone_letters(c, {.apex = "A", .left = "B", .centre = "O"});
  cone_height(c);
  constexpr Measure kMeasures[] = {
      {cone::kApex, cone::kCentre, "x㎝", -1, 5, 20, 5},  // right of the height
      {cone::kLeft, cone::kCentre, "6㎝", 1, 7, 1, 3},    // below the radius
      {cone::kApex, cone::kLeft, "9㎝", 1, 4, 1, 3},      // outside the left slant edge
  };
  for (const Measure& m : kMeasures)
    cw::lesson::draw_arc(c, {.from = m.from,
                             .to = m.to,
                             .height = m.height,
                             .side = m.side,
                             .step = m.step,
                             .dots = 3,
                             .label_colour = m.label_colour,
                             .label = sj(m.label)});
}

}  // namespace

void cone_volume_scene(Ctx& c) {
  cw::lesson::clear_page(c);
  textbook_practice_cells(c, "4");
  c.XI0 = 40;
  cone_with_measures(c);
  reveal_step(c, {{0, "円錐の高さをxcm とすると", 70}});
  reveal_step(c, {{0, "9^2=x^2+6^2"}});
  reveal_step(c, {{0, "x^2=9^2-6^2=81-36=45"}, {0, "x>0だから x=!45ﾝ="}, {3, "3!5ﾝ", 0, true}});
  cw::lesson::write_lines(c, {{0, "体積は、"},
                              {0, "ﾀ1/3ﾀ*π*6^2*3!5ﾝ=", 80},
                              {3, "36!5ﾝπ", 0, true},
                              {5, "答　高さ 3!5ﾝcm  体積 36!5ﾝπcm^3", 80}});
}

}  // namespace belvane
