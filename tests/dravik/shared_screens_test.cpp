// The other three programs draw exactly as they did before Dravik could replace library routines:
// the recorded screens match the dump kept beside this file, line for line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dravik/shared_screens.h"

namespace cw {
namespace {

const std::filesystem::path kDumpFile =
    std::filesystem::path(__FILE__).parent_path() / "shared_screens.txt";

std::vector<std::string> lines_of(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string kept_dump() {
  std::ifstream in(kDumpFile);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line where two dumps differ, for a readable failure.
std::string first_difference(const std::string& want, const std::string& got) {
  const auto a = lines_of(want), b = lines_of(got);
  for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string x = i < a.size() ? a[i] : "<end>";
    const std::string y = i < b.size() ? b[i] : "<end>";
    if (x != y) return "line " + std::to_string(i + 1) + ":\n  kept: " + x + "\n  now:  " + y;
  }
  return "";
}

TEST(SharedScreens, MatchTheKeptDump) {
  const std::string now = test::record_shared_screens();
  if (std::getenv("CW_WRITE_SHARED_SCREENS")) {
    std::ofstream(kDumpFile) << now;
    GTEST_SKIP() << "wrote " << kDumpFile;
  }
  const std::string kept = kept_dump();
  ASSERT_FALSE(kept.empty()) << "missing " << kDumpFile;
  EXPECT_GT(lines_of(kept).size(), 500u);
  EXPECT_EQ(first_difference(kept, now), "");
}

}  // namespace
}  // namespace cw
