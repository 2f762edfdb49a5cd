set(dravik_SOURCES
  dravik/main_menu.cpp
)
