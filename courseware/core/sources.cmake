list(APPEND COURSEWARE_SOURCES
  core/start.cpp
  core/fractions.cpp
  core/number_entry.cpp
  core/prompts.cpp
  core/text_line.cpp
)
