#include "core/keyword_lookup.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

class KeywordLookupTest : public ::testing::Test {
 protected:
  MemoryLines lines_{fixtures::SmallEntry()};
  std::vector<TSubent> subs_ = ParseStructure(lines_, fixtures::Keywords());
};

TEST_F(KeywordLookupTest, FindsKeywordsAndTheirRanges) {
  const TSubent& first = subs_[0];
  EXPECT_EQ(FindKeyword("TITLE", first), 1);
  EXPECT_EQ(FindKeyword("AUTHOR", first), 2);
  EXPECT_EQ(FindKeyword("REACTION", first), 0);
  EXPECT_EQ(KeywordRange(first, 1).First, 4);
  EXPECT_EQ(KeywordRange(first, 1).Last, 5);
  // The last keyword runs to the line before ENDBIB, misspelt keyword lines included.
  EXPECT_EQ(KeywordRange(first, 2).First, 6);
  EXPECT_EQ(KeywordRange(first, 2).Last, 7);
  EXPECT_EQ(KeywordRange(first, 3).First, 0);
}

TEST_F(KeywordLookupTest, KeywordUnderALine) {
  const TSubent& first = subs_[0];
  EXPECT_EQ(KeywordAtLine(first, 4), 1);
  EXPECT_EQ(KeywordAtLine(first, 5), 1);
  EXPECT_EQ(KeywordAtLine(first, 6), 2);
  EXPECT_EQ(KeywordAtLine(first, 7), 2);
  EXPECT_EQ(KeywordAtLine(first, 2), 2);  // no keyword holds it: the last one
  EXPECT_EQ(KeywordAtLine(subs_[2], 38), 0);
}

TEST_F(KeywordLookupTest, KeywordTextOfContinuedKeywordWithPointer) {
  const TSubent& second = subs_[1];
  const KeywordTextResult reaction = KeywordText(lines_, KeywordRange(second, FindKeyword("REACTION", second)));
  // With pointers each line reads from column 11: a blank first says "no pointer" (text in column 12).
  EXPECT_EQ(reaction.Lines, (std::vector<std::string>{"1(92-U-235(N,F),,SIG)", " and more", "(last piece)"}));
  EXPECT_TRUE(reaction.UsesPointers);
  const KeywordTextResult title = KeywordText(lines_, KeywordRange(subs_[0], 1));
  EXPECT_EQ(title.Lines, (std::vector<std::string>{"Measurement of something", "continued title"}));
  EXPECT_FALSE(title.UsesPointers);
}

struct TextCase {
  std::vector<std::string> lines;
  std::vector<std::string> expected;
  bool pointers;
};

class KeywordTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(KeywordTextTest, ReadsTheInformation) {
  const TextCase& c = GetParam();
  MemoryLines lines(c.lines);
  const KeywordTextResult result = KeywordText(lines, {1, lines.LineCount()});
  EXPECT_EQ(result.Lines, c.expected);
  EXPECT_EQ(result.UsesPointers, c.pointers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeywordTextTest,
    ::testing::Values(
        // Record identifications in columns 67-79 are dropped.
        TextCase{{"HISTORY    (19760715T) Translated from SCISRS                     11448  1    8 ",
                  "           (19820813A) Converted to reaction formalism            11448  1    9 "},
                 {"(19760715T) Translated from SCISRS", "(19820813A) Converted to reaction formalism"},
                 false},
        TextCase{{"INSTITUTE  (1USAORL)                                              A072700100001"},
                 {"(1USAORL)"},
                 false},
        // A code whose "(" stands in column 11 is no pointer.
        TextCase{{"DETECTOR  (SCIN)"}, {"(SCIN)"}, false},
        TextCase{{"TITLE"}, {}, false},
        TextCase{{"TITLE      "}, {}, false},
        TextCase{{"TITLE", "           second"}, {"", "second"}, false},
        // Numbers that do not look like an identification are kept.
        TextCase{{"COMMENT    values 1234 5678 9x"}, {"values 1234 5678 9x"}, false},
        // ... and neither are numbers that look like one but stand within the information field.
        TextCase{{"COMMENT    values 1234 5678 90"}, {"values 1234 5678 90"}, false},
        TextCase{{"REFERENCE  (J,PR/C,96,044608,2017) 044608"}, {"(J,PR/C,96,044608,2017) 044608"}, false},
        // Text reaching column 66 followed by an identification keeps every character.
        TextCase{{"TITLE      " + std::string(55, 'x') + "12345  1    2"}, {std::string(55, 'x')}, false},
        // Pointers are read from the whole keyword: a pointer on a later record sets pointer mode,
        // and every line says whether it had one (a leading blank: none).
        TextCase{{"METHOD     (BSPEC) The measurement of the disintegration rate of",
                  "            127mTe was performed at least 5 days",
                  "          M(ACTIV) 4 or 10 daily irradiations for 2 hrs"},
                 {"(BSPEC) The measurement of the disintegration rate of", "  127mTe was performed at least 5 days",
                  "M(ACTIV) 4 or 10 daily irradiations for 2 hrs"},
                 true},
        // A pointer followed by text keeps it, with a blank between them.
        TextCase{{"SAMPLE    2 No information", "          B.Disk of 2 cm", "          1Sample thickness"},
                 {"2 No information", "B .Disk of 2 cm", "1 Sample thickness"},
                 true},
        // Without pointers: "(" right of column 12 is free text and a letter followed by "(" in column
        // 12 is no pointer: both get a leading blank.
        TextCase{{"COMMENT    U(n,f) cross section", "            (by polyethylene filter).",
                  "           U(n,g) too", "           (SCIN)"},
                 {" U(n,f) cross section", " (by polyethylene filter).", " U(n,g) too", "(SCIN)"},
                 false}));

TEST(EndsWithRecordIdentificationTest, DigitPositions) {
  EXPECT_TRUE(EndsWithRecordIdentification("x 11448  1    2"));
  EXPECT_TRUE(EndsWithRecordIdentification("A072700100002"));
  EXPECT_FALSE(EndsWithRecordIdentification("A07270010000"));
  EXPECT_FALSE(EndsWithRecordIdentification("11448  1    X"));
}

TEST(DataFieldTest, FieldsOfWideRows) {
  MemoryLines lines(fixtures::SmallEntry());
  EXPECT_EQ(DataFieldLine(28, 1), 28);
  EXPECT_EQ(DataFieldLine(28, 6), 28);
  EXPECT_EQ(DataFieldLine(28, 7), 29);
  EXPECT_EQ(DataFieldLine(28, 13), 30);
  EXPECT_EQ(DataFieldText(lines, 28, 2), "2.0");
  EXPECT_EQ(DataFieldText(lines, 28, 8), "5");
  const FloatField value = DataFieldValue(lines, 30, 3);
  EXPECT_TRUE(value.ok);
  EXPECT_DOUBLE_EQ(value.value, 0.2);
  EXPECT_FALSE(DataFieldValue(lines, 28, 9).ok);
}

}  // namespace
}  // namespace quillet
