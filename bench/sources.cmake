list(APPEND BENCH_SOURCES
  formula_bench.cpp
  ardwyn_bench.cpp
  runtime_bench.cpp
  belvane_bench.cpp
  dravik_bench.cpp
  corlith_bench.cpp
)
