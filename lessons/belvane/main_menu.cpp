// Belvane's main menu.
#include "courseware/lesson/skeleton.h"
#include "lessons/belvane/belvane.h"
#include "lessons/belvane/solids.h"

namespace belvane {

using cw::lesson::MainMenu;

const MainMenu& main_menu_data() {
  static const MainMenu menu{
      .items = {"1　富士山の頂上から見わたせる範囲は?", "2　正三角形、3辺の比",
                "3　弦、2点間の距離", "4　直方体,錐体", "5　P197 練習問題", "6　終了"},
      // Item 5 draws the main menu again until it is built.
      .targets = {summit_view_item, special_triangles_item, chord_distance_item, solids_item,
                  cw::lesson::menu_return_line},
      .prompt_drawn_first = true,
  };
  return menu;
}

void belvane_main_menu(cw::Ctx& c) {
  cw::lesson::main_menu(c, main_menu_data());
}

}  // namespace belvane
