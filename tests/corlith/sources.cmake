list(APPEND SUITE_SOURCES
  corlith/menu_test.cpp
  corlith/answers_test.cpp
  corlith/walk_test.cpp
  corlith/column_text_test.cpp
  corlith/second_set_test.cpp
)
