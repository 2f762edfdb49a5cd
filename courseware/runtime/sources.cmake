list(APPEND COURSEWARE_SOURCES
  runtime/error.cpp
  runtime/number.cpp
  runtime/text.cpp
  runtime/keyboard.cpp
  runtime/runtime.cpp
  runtime/cairo_canvas.cpp
  runtime/type_setting.cpp
  runtime/installed_fonts.cpp
  runtime/lesson_glyphs.cpp
  runtime/recording_backend.cpp
  runtime/kept_commands.cpp
  runtime/video_drivers.cpp
  runtime/wayland_display.cpp
  runtime/key_map.cpp
  runtime/window_backend.cpp
  runtime/x11_guard.cpp
)
