set(belvane_SOURCES
  belvane/main_menu.cpp
)
