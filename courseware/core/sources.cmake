list(APPEND COURSEWARE_SOURCES
  core/start.cpp
)
