list(APPEND SUITE_SOURCES
  belvane/equilateral_test.cpp
)
