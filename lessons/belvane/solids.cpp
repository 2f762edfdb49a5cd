// Belvane's item 4, lengths in space: its aims screen and its menu.
#include "lessons/belvane/solids.h"

#include "courseware/lesson/skeleton.h"

namespace belvane {

const cw::lesson::Item& solids_item_data() {
  // Built once and shared by the aims screen and the menu. The six scenes follow the menu line's
  // choices ①–⑥ in order; ⑦終了 has no entry.
  static const cw::lesson::Item item{
      .goal = {{"三平方の定理を利用して空間のいろいろな長さを求めよう。"}},
      .menu =
          {
              .line = " ①直方体　②問9　③正四角錐　④問10　⑤問11　⑥P197説明しよう　⑦終了",
              .scenes = {cuboid_diagonal_scene, cube_diagonal_scene, square_pyramid_example,
                         pyramid_net_scene, square_pyramid_exercise, number_line_roots_scene},
          },
  };
  return item;
}

void solids_item(cw::Ctx& c) {
  // The aims screen comes first; the menu is shown only after it returns.
  solids_aims(c);
  solids_menu(c);
}

void solids_aims(cw::Ctx& c) {
  cw::lesson::goal_screen(c, solids_item_data().goal);
}

void solids_menu(cw::Ctx& c) {
  cw::lesson::item_menu(c, solids_item_data().menu);
}

}  // namespace belvane
