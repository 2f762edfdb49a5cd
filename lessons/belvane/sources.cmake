set(belvane_SOURCES
  belvane/main_menu.cpp
  belvane/chord.cpp
  belvane/chord_distance.cpp
  belvane/figure_points.cpp
  belvane/two_point_practice.cpp
)
