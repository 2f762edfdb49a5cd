list(APPEND SUITE_SOURCES
  dravik/shared_screens.cpp
  dravik/shared_screens_test.cpp
)
