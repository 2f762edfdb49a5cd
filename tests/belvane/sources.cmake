list(APPEND SUITE_SOURCES
  belvane/equilateral_test.cpp
  belvane/special_triangles_test.cpp
  belvane/special_practice_test.cpp
  belvane/special_answers_test.cpp
  belvane/special_triangles_walk_test.cpp
)
