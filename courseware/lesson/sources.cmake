list(APPEND COURSEWARE_SOURCES
  lesson/skeleton.cpp
  lesson/scene.cpp
  lesson/figure_points.cpp
  lesson/column_text.cpp
  lesson/cell.cpp
)
