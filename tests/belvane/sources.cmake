list(APPEND SUITE_SOURCES
  belvane/chord_test.cpp
  belvane/distance_test.cpp
  belvane/walk_test.cpp
  belvane/pyramid_test.cpp
  belvane/solids_test.cpp
  belvane/solids_walk_test.cpp
  belvane/figure_steps_test.cpp
)
