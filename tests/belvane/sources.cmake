list(APPEND SUITE_SOURCES
  belvane/chord_test.cpp
  belvane/distance_test.cpp
)
