set(corlith_SOURCES
  corlith/main_menu.cpp
)
