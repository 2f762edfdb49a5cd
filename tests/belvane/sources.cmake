list(APPEND SUITE_SOURCES
  belvane/main_menu_test.cpp
  belvane/circles_test.cpp
  belvane/summit_test.cpp
  belvane/chord_test.cpp
  belvane/distance_test.cpp
  belvane/walk_test.cpp
  belvane/chord_walk_test.cpp
  belvane/equilateral_test.cpp
  belvane/special_triangles_test.cpp
  belvane/special_practice_test.cpp
  belvane/special_answers_test.cpp
  belvane/special_triangles_walk_test.cpp
  belvane/pyramid_test.cpp
  belvane/solids_test.cpp
  belvane/solids_walk_test.cpp
  belvane/figure_calls_test.cpp
)
