set(corlith_SOURCES
  corlith/main_menu.cpp
  corlith/answer_frame.cpp
  corlith/first_set.cpp
  corlith/second_set.cpp
)
