// The characters the Gothic face must have: every character beyond ASCII that the walks through
// the four programs draw in it is in the list that a fallback font is checked against, and where
// IPA Gothic is installed it serves the face.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <set>
#include <string>

#include "courseware/runtime/installed_fonts.h"
#include "courseware/runtime/lesson_glyphs.h"
#include "tests/ardwyn/walk_table.h"
#include "tests/belvane/walk_table.h"
#include "tests/corlith/walk_table.h"
#include "tests/dravik/walk_table.h"
#include "tests/support/program_walk.h"

namespace cw {
namespace {

// The characters of a UTF-8 text beyond ASCII, each as its UTF-8 bytes.
std::set<std::string> wide_characters(const std::string& utf8) {
  std::set<std::string> out;
  const auto* p = reinterpret_cast<const FcChar8*>(utf8.data());
  int left = static_cast<int>(utf8.size());
  while (left > 0) {
    FcChar32 c = 0;
    const int n = FcUtf8ToUcs4(p, &c, left);
    if (n <= 0) break;
    if (c > 0x7F) out.insert(std::string(reinterpret_cast<const char*>(p), n));
    p += n;
    left -= n;
  }
  return out;
}

TEST(LessonGlyphs, EveryCharacterTheWalksDrawInTheGothicFaceIsListed) {
  const std::string listed = std::string(kJapaneseGlyphs) + kOtherLessonGlyphs;
  const test::WalkTable* tables[] = {&ardwyn_walk::kTable, &belvane_walk::kTable,
                                     &corlith_walk::kTable, &dravik_walk::kTable};
  for (const test::WalkTable* table : tables) {
    const test::ProgramWalk walk = test::walk_program(*table);
    std::set<std::string> missing;
    for (const DrawCmd& d : walk.cmds) {
      if (d.op != Op::kText || (d.font.face != "ゴシック" && d.font.face != "ｺﾞｼｯｸ")) continue;
      for (const std::string& ch : wide_characters(d.text))
        if (listed.find(ch) == std::string::npos) missing.insert(ch);
    }
    std::string shown;
    for (const std::string& ch : missing) shown += ch;
    EXPECT_TRUE(missing.empty()) << table->program << " draws characters not in the list: "
                                 << shown;
  }
}

TEST(LessonGlyphs, IpaGothicServesTheGothicFaceWhereInstalled) {
  const InstalledFaces& faces = installed_faces();
  EXPECT_EQ(faces.gothic, "IPAGothic");
  EXPECT_TRUE(faces.japanese);
  EXPECT_EQ(faces.serif, "Liberation Serif");
  EXPECT_EQ(faces.symbols, "DejaVu Sans");
}

}  // namespace
}  // namespace cw
