list(APPEND BENCH_SOURCES
  formula_bench.cpp
)
