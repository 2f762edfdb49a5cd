list(APPEND SUITE_SOURCES
  tables/cells_test.cpp
  tables/divisors_test.cpp
  tables/labels_test.cpp
  tables/surds_test.cpp
)
