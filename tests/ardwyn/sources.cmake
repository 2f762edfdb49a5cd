list(APPEND SUITE_SOURCES
  ardwyn/skeleton_test.cpp
  ardwyn/scene_test.cpp
  ardwyn/intro_test.cpp
  ardwyn/walk_test.cpp
  ardwyn/theorem_test.cpp
  ardwyn/practice_test.cpp
  ardwyn/converse_test.cpp
  ardwyn/exercises_test.cpp
  ardwyn/program_walk_test.cpp
)
