list(APPEND COURSEWARE_SOURCES
  figures/angles.cpp
  figures/arrows.cpp
  figures/dimension.cpp
  figures/frame.cpp
  figures/layout.cpp
  figures/lines.cpp
  figures/plane.cpp
  figures/polygon.cpp
  figures/ticks.cpp
)
