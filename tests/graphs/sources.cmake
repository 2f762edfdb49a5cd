list(APPEND SUITE_SOURCES
  graphs/arrows_test.cpp
  graphs/layout_test.cpp
  graphs/lines_test.cpp
  graphs/plane_test.cpp
)
