list(APPEND SUITE_SOURCES
  belvane/pyramid_test.cpp
)
