list(APPEND SUITE_SOURCES
  belvane/pyramid_test.cpp
  belvane/solids_test.cpp
)
