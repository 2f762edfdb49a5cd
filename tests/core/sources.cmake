list(APPEND SUITE_SOURCES
  core/start_test.cpp
  core/text_line_test.cpp
  core/number_entry_test.cpp
  core/prompts_test.cpp
  core/fractions_test.cpp
)
