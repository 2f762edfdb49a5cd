#include <gtest/gtest.h>

#include "courseware/runtime/error.h"
#include "courseware/runtime/text.h"

namespace cw {
namespace {

TEST(Text, ByteWiseFunctions) {
  Text s = "ABCDE";
  EXPECT_EQ(left(s, 2), "AB");
  EXPECT_EQ(left(s, 9), "ABCDE");
  EXPECT_EQ(right(s, 2), "DE");
  EXPECT_EQ(right(s, 0), "");
  EXPECT_EQ(mid(s, 2), "BCDE");
  EXPECT_EQ(mid(s, 2, 2), "BC");
  EXPECT_EQ(mid(s, 5, 3), "E");
  EXPECT_EQ(mid(s, 6), "");
  EXPECT_EQ(mid(s, 9, 1), "");
  EXPECT_EQ(len(s), 5);
  EXPECT_EQ(len(sj("三平方")), 6);
  EXPECT_EQ(instr(s, "CD"), 3);
  EXPECT_EQ(instr(s, "X"), 0);
  EXPECT_EQ(instr(4, s, "C"), 0);
  EXPECT_EQ(instr(3, s, "C"), 3);
  EXPECT_EQ(asc("A"), 65);
  EXPECT_EQ(asc(sj("ﾀ")), 0xC0);
  EXPECT_EQ(chr(13), "\r");
  EXPECT_EQ(chr(0xDD), sj("ﾝ"));
}

TEST(Text, BadArgumentsAreRunTimeErrors) {
  EXPECT_THROW(asc(""), RuntimeError);
  EXPECT_THROW(mid("abc", 0), RuntimeError);
  EXPECT_THROW(left("abc", -1), RuntimeError);
  EXPECT_THROW(chr(256), RuntimeError);
  EXPECT_THROW(kmid("abc", 0, 1), RuntimeError);
}

TEST(Text, CharacterWiseFunctionsCountADoubleByteCharacterOnce) {
  Text s = sj("aみ3タb");  // み = 82 DD, タ = 83 5E
  EXPECT_EQ(klen(s), 5);
  EXPECT_EQ(kleft(s, 2), sj("aみ"));
  EXPECT_EQ(kright(s, 2), sj("タb"));
  EXPECT_EQ(kmid(s, 2, 1), sj("み"));
  EXPECT_EQ(kmid(s, 4), sj("タb"));
  EXPECT_EQ(kmid(s, 6), "");
  EXPECT_EQ(kmid(s, 6, 2), "");
  EXPECT_EQ(kmid(s, 5, 9), "b");
  EXPECT_EQ(klen(""), 0);
  EXPECT_EQ(kinstr(s, "3"), 3);
  EXPECT_EQ(kinstr(s, sj("タ")), 4);
  // Trail bytes are never found as characters of their own.
  EXPECT_EQ(kinstr(s, "^"), 0);
  EXPECT_EQ(kinstr(s, sj("ﾝ")), 0);
  EXPECT_GT(instr(s, "^"), 0);  // byte-wise search does see it
  // The same for the trail bytes 0x5C of "ソ" and 0xC0 of "ぢ".
  Text t = sj("ソぢ\\ﾀ");
  EXPECT_EQ(klen(t), 4);
  EXPECT_EQ(kinstr(t, "\\"), 3);
  EXPECT_EQ(kinstr(t, sj("ﾀ")), 4);
  EXPECT_EQ(instr(t, "\\"), 2);
  EXPECT_EQ(instr(t, sj("ﾀ")), 4);
}

TEST(Text, CodePage932Conversions) {
  struct Case {
    const char* utf8;
    const char* cp932;
  };
  const Case cases[] = {
      {"①", "\x87\x40"}, {"㎝", "\x87\x70"}, {"―", "\x81\x5C"}, {"－", "\x81\x7C"},
      {"ﾀ", "\xC0"},     {"ﾝ", "\xDD"},     {"√", "\x81\xE3"}, {"ゴシック", "\x83\x53\x83\x56\x83\x62\x83\x4E"},
      {"A1", "A1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sj(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(to_utf8(c.cp932), c.utf8) << c.utf8;
  }
  // A lone lead byte at the end does not convert: it shows as the replacement character.
  EXPECT_EQ(to_utf8("A\x82"), "A\xEF\xBF\xBD");
}

TEST(Text, ByteWiseComparison) {
  EXPECT_TRUE(Text("-") <= Text("9"));
  EXPECT_TRUE(Text("/") <= Text("9"));
  EXPECT_FALSE(Text("A") <= Text("9"));
  EXPECT_TRUE(Text("\x81") > Text("z"));  // bytes compare unsigned
}

}  // namespace
}  // namespace cw
