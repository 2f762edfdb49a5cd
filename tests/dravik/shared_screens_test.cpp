// The other three programs draw exactly as they did before Dravik could replace library routines:
// the recorded screens match the dump kept beside this file, line for line.
#include "tests/dravik/shared_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/dravik/dravik.h"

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

TEST(SharedScreens, TheTableSetBackToItsDefaultsDrawsTheKeptDump) {
  const std::string now = test::record_shared_screens([](Ctx& c) {
    c.routines = dravik::routines();
    c.routines = Routines{};
  });
  EXPECT_EQ(first_difference(kept_dump(), now), "");
}

// The other programs' start-up installs the library's routines whatever the context held; the
// library screens drawn with Dravik's table in place differ.
TEST(SharedScreens, DraviksTableReachesTheLibraryButNotTheOtherPrograms) {
  const std::string now =
      test::record_shared_screens([](Ctx& c) { c.routines = dravik::routines(); });
  const std::string kept = kept_dump();
  const size_t programs_now = now.find("== Ardwyn"), programs_kept = kept.find("== Ardwyn");
  ASSERT_NE(programs_now, std::string::npos);
  ASSERT_NE(programs_kept, std::string::npos);
  EXPECT_NE(now.substr(0, programs_now), kept.substr(0, programs_kept));
  EXPECT_EQ(first_difference(kept.substr(programs_kept), now.substr(programs_now)), "");
}

}  // namespace
}  // namespace cw
