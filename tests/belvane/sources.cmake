list(APPEND SUITE_SOURCES
  belvane/main_menu_test.cpp
  belvane/circles_test.cpp
  belvane/summit_test.cpp
  belvane/walk_test.cpp
)
