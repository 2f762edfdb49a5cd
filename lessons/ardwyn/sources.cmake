set(ardwyn_SOURCES
  ardwyn/main_menu.cpp
  ardwyn/intro.cpp
)
