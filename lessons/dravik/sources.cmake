set(dravik_SOURCES
  dravik/main_menu.cpp
  dravik/variants.cpp
  dravik/populations.cpp
  dravik/sampling.cpp
  dravik/statistics.cpp
)
