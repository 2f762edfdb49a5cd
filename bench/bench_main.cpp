// The benchmarks' main(): Google Benchmark's own, once the installed fonts are known to serve the
// lessons (figures for pages of empty boxes would mislead).
#include <benchmark/benchmark.h>

#include "courseware/runtime/installed_fonts.h"

int main(int argc, char** argv) {
  if (!cw::fonts_ready(argv[0])) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
