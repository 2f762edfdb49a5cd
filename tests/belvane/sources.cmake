list(APPEND SUITE_SOURCES
  belvane/equilateral_test.cpp
  belvane/special_triangles_test.cpp
)
