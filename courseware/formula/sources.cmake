list(APPEND COURSEWARE_SOURCES
  formula/cells.cpp
  formula/divisors.cpp
  formula/formula.cpp
  formula/fraction.cpp
  formula/labels.cpp
  formula/run.cpp
  formula/surds.cpp
)
