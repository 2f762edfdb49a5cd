set(ardwyn_SOURCES
  ardwyn/main_menu.cpp
)
