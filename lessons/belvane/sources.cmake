set(belvane_SOURCES
  belvane/main_menu.cpp
  belvane/equilateral.cpp
  belvane/special_triangles.cpp
  belvane/special_practice.cpp
  belvane/special_answers.cpp
)
