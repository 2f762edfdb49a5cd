list(APPEND SUITE_SOURCES
  product/legibility_test.cpp
  product/product_walk_test.cpp
  product/lesson_glyphs_test.cpp
)
