// Square roots simplified to a coefficient and a radicand, as numbers and markup texts.
#include "courseware/formula/surds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace cw {
namespace {

using test::Harness;

// Texts in UTF-8 as the routine builds them; a blank in R1A1$ is kept.
struct RootCase {
  float in;
  float a, b;
  std::string a_text, open_text, rab, rabm, b_text;
};

void PrintTo(const RootCase& k, std::ostream* os) {
  *os << "R1B = " << k.in;
}

class SimplifySquareRootTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(SimplifySquareRootTest, LeavesTheNumbersAndTexts) {
  const RootCase& k = GetParam();
  Harness h;
  Ctx& c = h.c();
  c.R1B = k.in;
  simplify_square_root(c);
  EXPECT_EQ(c.R1A, k.a);
  EXPECT_EQ(c.R1B, k.b);
  EXPECT_EQ(c.R1B1, k.in);
  EXPECT_EQ(c.R1I, 201);
  EXPECT_EQ(c.R1A_s, sj(k.a_text));
  EXPECT_EQ(c.R1A1_s, sj(k.open_text));
  EXPECT_EQ(c.RAB_s, sj(k.rab));
  EXPECT_EQ(c.RABM_s, sj(k.rabm));
  EXPECT_EQ(c.R1B_s, sj(k.b_text));
  EXPECT_EQ(c.A_s, c.R1B_s) << "A$ ends as the last text passed through strip_blanks";
  EXPECT_TRUE(h.cmds().empty()) << "draws nothing";
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SimplifySquareRootTest,
    ::testing::Values(
        RootCase{1, 1, 1, "1", "", "1ﾝ", "", "ﾝ"}, RootCase{4, 2, 1, "2", "", "2ﾝ", "!4ﾝ=", "ﾝ"},
        RootCase{12, 2, 3, "2", "! 3", "2!3ﾝ", "!12ﾝ=", "!3ﾝ"},
        RootCase{13, 1, 13, "", "! 13", "!13ﾝ", "", "!13ﾝ"},
        RootCase{16, 4, 1, "4", "", "4ﾝ", "!16ﾝ=", "ﾝ"},
        RootCase{20, 2, 5, "2", "! 5", "2!5ﾝ", "!20ﾝ=", "!5ﾝ"},
        RootCase{25, 5, 1, "5", "", "5ﾝ", "!25ﾝ=", "ﾝ"},
        RootCase{45, 3, 5, "3", "! 5", "3!5ﾝ", "!45ﾝ=", "!5ﾝ"},
        RootCase{72, 6, 2, "6", "! 2", "6!2ﾝ", "!72ﾝ=", "!2ﾝ"},
        RootCase{40804, 202, 1, "202", "", "202ﾝ", "!40804ﾝ=", "ﾝ"},         // 202 = 2 * 101
        RootCase{44521, 1, 44521, "", "! 44521", "!44521ﾝ", "", "!44521ﾝ"},  // 211 squared
        RootCase{39601, 199, 1, "199", "", "199ﾝ", "!39601ﾝ=", "ﾝ"},         // the last prime tried
        RootCase{-12, 2, -3, "2", "!-3", "2!-3ﾝ", "!-12ﾝ=", "!-3ﾝ"},
        RootCase{-1, 1, -1, "", "!-1", "!-1ﾝ", "", "!-1ﾝ"},
        // A radicand that converts to 0 ends the search at once instead of dividing for ever.
        RootCase{0, 1, 0, "", "! 0", "!0ﾝ", "", "!0ﾝ"},
        RootCase{0.25f, 1, 0.25f, "", "! .25", "!.25ﾝ", "", "!.25ﾝ"}));

}  // namespace
}  // namespace cw
