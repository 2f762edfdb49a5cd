list(APPEND SUITE_SOURCES
  dravik/shared_screens.cpp
  dravik/shared_screens_test.cpp
  dravik/sampling_test.cpp
  dravik/statistics_test.cpp
  dravik/variants_test.cpp
  dravik/walk_test.cpp
  dravik/sample_survey_test.cpp
  dravik/population_and_sample_test.cpp
  dravik/using_surveys_test.cpp
  dravik/estimates_test.cpp
  dravik/textbook_answers_test.cpp
  dravik/items345_walk_test.cpp
  dravik/survey_walk_test.cpp
  dravik/program_walk_test.cpp
  dravik/steps_test.cpp
)
