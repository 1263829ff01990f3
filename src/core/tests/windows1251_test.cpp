/*
 * Tests the Windows-1251 conversions to and from UTF-8, UTF-16 and single code points, together
 * with the byte-wise letter-case helpers. The tests check that every byte survives a round trip
 * and that characters outside the set become '?'. They also check how PathInMessage prepares a
 * UTF-8 path for a Windows-1251 message.
 */
#include "core/windows1251.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Each of the 256 bytes must come back unchanged after a trip out and back through UTF-8 and
// through UTF-16.
TEST(Windows1251Test, EveryByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    const std::string one(1, byte);
    EXPECT_EQ(Utf8ToWindows1251(Windows1251ToUtf8(one)), one) << "byte " << b;
    EXPECT_EQ(Utf16ToWindows1251(Windows1251ToUtf16(one)), one) << "byte " << b;
  }
}

TEST(Windows1251Test, TheUnassignedByteIsItsOwnControlCharacter) {
  EXPECT_EQ(Windows1251ToUnicode(0x98), u'\u0098');
  EXPECT_EQ(UnicodeToWindows1251(U'\u0098'), '\x98');
  EXPECT_EQ(Windows1251ToUtf8("a\x98z"), "a\xC2\x98z");
  const std::string all = [] {
    std::string bytes;
    // The loop starts at 1, leaving out the NUL byte.
    for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
  }();
  EXPECT_EQ(Utf16ToWindows1251(Windows1251ToUtf16(all)), all);
}

TEST(Windows1251Test, FileNamesInMessagesKeepTheLettersTheSetHas) {
  // The Cyrillic folder name, given in UTF-8, comes out as Windows-1251 bytes.
  EXPECT_EQ(PathInMessage("/home/u/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5/a.exf"),
            "/home/u/" + Utf8ToWindows1251("Данные") + "/a.exf");
  // The accented letter has no Windows-1251 byte and becomes '?'; the '&' is left as it is.
  EXPECT_EQ(PathInMessage("/home/caf\xC3\xA9/a&b.exf"), "/home/caf?/a&b.exf");
}

TEST(Windows1251Test, CyrillicLettersAreOneByteEach) {
  const std::string bytes = Utf8ToWindows1251("Ёж Щука");
  ASSERT_EQ(bytes.size(), 7u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA8);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xE6);
  EXPECT_EQ(Windows1251ToUtf8(bytes), "Ёж Щука");
}

TEST(Windows1251Test, CharactersOutsideTheSetBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToWindows1251("a\xE4\xB8\xAD" "b"), "a?b");  // a CJK letter
  EXPECT_EQ(Utf8ToWindows1251("\xF0\x9F\x98\x80"), "?");     // outside the BMP
  EXPECT_EQ(Utf8ToWindows1251("\x80x"), "?x");               // a stray continuation byte
}

TEST(Windows1251Test, LetterCaseOfLatinAndCyrillic) {
  const std::string lower = Utf8ToWindows1251("abcяёж");
  std::string upper;
  // The case helpers work one Windows-1251 byte at a time, so the string is converted byte by
  // byte.
  for (char c : lower) upper.push_back(ToUpper1251(c));
  EXPECT_EQ(Windows1251ToUtf8(upper), "ABCЯЁЖ");
  std::string back;
  for (char c : upper) back.push_back(ToLower1251(c));
  EXPECT_EQ(back, lower);
  EXPECT_EQ(ToUpper1251('1'), '1');
  EXPECT_TRUE(IsLetter1251(Utf8ToWindows1251("Ж")[0]));
  EXPECT_FALSE(IsLetter1251('-'));
}

}  // namespace
}  // namespace quillet
