list(APPEND SUITE_SOURCES
  figures/angles_test.cpp
  figures/dimension_test.cpp
  figures/frame_test.cpp
  figures/polygon_test.cpp
  figures/ticks_test.cpp
)
