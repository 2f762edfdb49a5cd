list(APPEND SUITE_SOURCES
  runtime/array_test.cpp
  runtime/drawing_test.cpp
  runtime/keyboard_test.cpp
  runtime/key_map_test.cpp
  runtime/kept_commands_test.cpp
  runtime/number_test.cpp
  runtime/text_test.cpp
  runtime/video_drivers_test.cpp
)
