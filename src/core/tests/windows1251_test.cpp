#include "core/windows1251.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Windows1251Test, EveryAssignedByteRoundTripsThroughUnicode) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned
    const char byte = static_cast<char>(b);
    const std::string one(1, byte);
    EXPECT_EQ(Utf8ToWindows1251(Windows1251ToUtf8(one)), one) << "byte " << b;
    EXPECT_EQ(Utf16ToWindows1251(Windows1251ToUtf16(one)), one) << "byte " << b;
  }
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
