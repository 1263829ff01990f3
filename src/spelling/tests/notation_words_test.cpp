/*
 * Runs IsNotationWord on each listed word and expects the given answer: numbers and words with a
 * digit, element symbols with or without "nat", units with and without decimal prefixes,
 * all-capital abbreviations, and ordinary words. The rejected cases show that letter case matters
 * ("co", "ev", "Kev"), that an unknown prefix or unknown symbol is refused ("xeV", "Xx"), that a
 * word merely starting with "nat" is not taken, and that mixed case ("NaI") is no abbreviation; an
 * empty word is never notation.
 */
#include "spelling/notation_words.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

struct NotationCase {
  std::string word;
  bool notation;
};

class NotationWordTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(NotationWordTest, Word) { EXPECT_EQ(IsNotationWord(GetParam().word), GetParam().notation) << GetParam().word; }

INSTANTIATE_TEST_SUITE_P(
    Words, NotationWordTest,
    ::testing::Values(
        // Numbers and words with digits.
        NotationCase{"92", true}, NotationCase{"1999", true}, NotationCase{"5E3", true}, NotationCase{"238U", true},
        NotationCase{"60Co", true}, NotationCase{"cm2", true}, NotationCase{"1st", true}, NotationCase{"A0510100", true},
        // Nuclide symbols.
        NotationCase{"Co", true}, NotationCase{"Pu", true}, NotationCase{"Cf", true}, NotationCase{"natFe", true},
        NotationCase{"natU", true}, NotationCase{"Xx", false}, NotationCase{"co", false}, NotationCase{"natural", false},
        // Units with and without prefixes (the Windows-1251 micro sign too).
        NotationCase{"eV", true}, NotationCase{"keV", true}, NotationCase{"MeV", true}, NotationCase{"mb", true},
        NotationCase{"mCi", true}, NotationCase{"kBq", true}, NotationCase{"ns", true}, NotationCase{"\xB5s", true},
        NotationCase{"msr", true}, NotationCase{"Kev", false}, NotationCase{"ev", false}, NotationCase{"xeV", false},
        // All-capital abbreviations, Latin and Cyrillic.
        NotationCase{"IONCH", true}, NotationCase{"TOF", true}, NotationCase{"HPGE", true},
        NotationCase{"\xC0\xC1\xC2", true}, NotationCase{"\xC0\xE1\xE2", false}, NotationCase{"NaI", false},
        // Words.
        NotationCase{"Mesurement", false}, NotationCase{"Fision", false}, NotationCase{"", false}));

}  // namespace
}  // namespace quillet
