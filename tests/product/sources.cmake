list(APPEND SUITE_SOURCES
  product/product_walk_test.cpp
)
