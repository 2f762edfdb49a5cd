list(APPEND SUITE_SOURCES
  formula/formula_test.cpp
  formula/fraction_test.cpp
  formula/legible_glyphs_test.cpp
  formula/run_test.cpp
)
