// Belvane's item 1, how far one sees from the summit of a mountain: its entry, aims screen and
// menu. The scenes are in summit_sphere.cpp, summit_tangent.cpp and summit_map.cpp.
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"

namespace belvane {

const cw::lesson::Item& summit_view_data() {
  static const cw::lesson::Item item{
      .goal = {{"富士山の頂上から見わたせる範囲を調べよう。"}},
      .menu =
          {
              .line = " ①図で　②作図　③ABの長さ　④地図で　⑤終了",
              .scenes = {summit_flat_or_sphere, summit_tangent_point, summit_distance_ab,
                         summit_map_range},
          },
  };
  return item;
}

void summit_view_item(cw::Ctx& c) {
  cw::lesson::item_entry(c, summit_view_data());
}

void summit_view_aims(cw::Ctx& c) {
  cw::lesson::goal_screen(c, summit_view_data().goal);
}

void summit_view_menu(cw::Ctx& c) {
  cw::lesson::item_menu(c, summit_view_data().menu);
}

}  // namespace belvane
