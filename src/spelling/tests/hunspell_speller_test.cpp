/*
 * Tests HunspellSpeller against the installed English dictionary: which words it knows, the order
 * of its suggestions, what SpellerCheck returns for each dialog answer, how Ignore is remembered
 * within one run, how a word holding delimiters is checked part by part, the finish message, and
 * how a start fails when a dictionary file is absent. Each test builds its own speller over the
 * fixture's prompter and asker and calls SpellerStart before any check. Two tests drive
 * SpellCheckBibSections over a small page, and a last one checks the codes gathered from a
 * temporary dictionary store.
 */
#include "spelling/hunspell_speller.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/structure.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_tables.h"
#include "spelling/spell_walk.h"
#include "spelling/tests/scripted_asker.h"

namespace quillet {
namespace {

// prompter_ gathers the messages the speller shows; asker_ answers with its queued replies and
// records each word asked and the choices offered for it.
class HunspellSpellerTest : public ::testing::Test {
 protected:
  ScriptedPrompter prompter_;
  ScriptedAsker asker_;
};

// Needs the real dictionary, since both the verdicts and the first suggestion come from Hunspell.
TEST_F(HunspellSpellerTest, MesurementIsUnknownAndMeasurementComesFirst) {
  HunspellSpeller speller(prompter_, asker_);
  ASSERT_TRUE(speller.SpellerStart());
  EXPECT_FALSE(speller.IsKnown("Mesurement"));
  EXPECT_TRUE(speller.IsKnown("Measurement"));
  const std::vector<std::string> suggestions = speller.Suggestions("Mesurement");
  ASSERT_FALSE(suggestions.empty());
  EXPECT_EQ(suggestions.front(), "Measurement");
  speller.SpellerClose();
}

struct KnownCase {
  std::string word;
  bool known;
};

class KnownWordTest : public HunspellSpellerTest, public ::testing::WithParamInterface<KnownCase> {};

TEST_P(KnownWordTest, Word) {
  // The fourth argument adds words known besides the dictionary; the cases check that these and
  // the notation words pass without a question.
  HunspellSpeller speller(prompter_, asker_, {}, {"1USABNL", "IONCH", "SIG"});
  ASSERT_TRUE(speller.SpellerStart());
  EXPECT_EQ(speller.IsKnown(GetParam().word), GetParam().known) << GetParam().word;
}

// "1USALAS" is not among the added words yet counts as known because it holds a digit; "SECTIONS"
// passes as all capitals, "U" as a nuclide symbol.
INSTANTIATE_TEST_SUITE_P(Words, KnownWordTest,
                         ::testing::Values(KnownCase{"92", true}, KnownCase{"235", true}, KnownCase{"U", true},
                                           KnownCase{"1USABNL", true}, KnownCase{"IONCH", true}, KnownCase{"SIG", true},
                                           KnownCase{"cross", true}, KnownCase{"SECTIONS", true},
                                           KnownCase{"Mesurement", false}, KnownCase{"1USALAS", true},
                                           KnownCase{"Fision", false}, KnownCase{"238U", true}, KnownCase{"60Co", true},
                                           KnownCase{"cm2", true}, KnownCase{"MeV", true}, KnownCase{"Pu", true},
                                           KnownCase{"HPGE", true}));

TEST_F(HunspellSpellerTest, CheckAnswersByTheDialog) {
  HunspellSpeller speller(prompter_, asker_);
  ASSERT_TRUE(speller.SpellerStart());
  // The replacement starts non-empty so the test shows that SpellerCheck empties it even for a
  // known word.
  std::string replacement = "old";
  EXPECT_EQ(speller.SpellerCheck("cross", replacement), kSpellKeep);
  EXPECT_EQ(replacement, "");
  EXPECT_TRUE(asker_.words.empty());

  asker_.replies = {{SpellChoice::Replace, "<first>"}};
  // 11 is the length of "Measurement", the replacement taken from the first suggestion.
  EXPECT_EQ(speller.SpellerCheck("Mesurement", replacement), 11);
  EXPECT_EQ(replacement, "Measurement");
  EXPECT_EQ(asker_.words.back(), "Mesurement");
  EXPECT_EQ(asker_.choices.back().front(), "Measurement");

  // "Replace" with an empty text counts as keeping the word, so kSpellKeep comes back and the
  // replacement stays empty.
  asker_.replies = {{SpellChoice::Replace, ""}};
  EXPECT_EQ(speller.SpellerCheck("Mesurement", replacement), kSpellKeep);
  EXPECT_EQ(replacement, "");

  asker_.replies = {{SpellChoice::Cancel, ""}};
  EXPECT_EQ(speller.SpellerCheck("Mesurement", replacement), kSpellStop);
}

// The first answer "Ignore" gives kSpellIgnore; the same word then returns kSpellKeep without a
// second question, so the asker has seen one word.
TEST_F(HunspellSpellerTest, IgnoreRemembersTheWordForTheRun) {
  HunspellSpeller speller(prompter_, asker_);
  ASSERT_TRUE(speller.SpellerStart());
  std::string replacement;
  asker_.replies = {{SpellChoice::Ignore, ""}};
  EXPECT_EQ(speller.SpellerCheck("Zorbulak", replacement), kSpellIgnore);
  EXPECT_EQ(speller.SpellerCheck("Zorbulak", replacement), kSpellKeep);
  EXPECT_EQ(asker_.words.size(), 1u);
  // A new run forgets it.
  ASSERT_TRUE(speller.SpellerStart());
  asker_.replies = {{SpellChoice::Replace, ""}};
  EXPECT_EQ(speller.SpellerCheck("Zorbulak", replacement), kSpellKeep);
  EXPECT_EQ(asker_.words.size(), 2u);
}

TEST_F(HunspellSpellerTest, WordWithDelimitersIsCheckedPartByPart) {
  HunspellSpeller speller(prompter_, asker_);
  ASSERT_TRUE(speller.SpellerStart());
  std::string replacement;
  // Its parts 92, U and 235 are each known, so no question comes.
  EXPECT_EQ(speller.SpellerCheck("(92-U-235)", replacement), kSpellKeep);
  asker_.replies = {{SpellChoice::Replace, "Measurement"}};
  // Only the part "Mesurement" is asked about; the delimiters around it stay in the returned text,
  // so the count is 13, the length of "(Measurement,".
  EXPECT_EQ(speller.SpellerCheck("(Mesurement,", replacement), 13);
  EXPECT_EQ(replacement, "(Measurement,");
  EXPECT_EQ(asker_.words, std::vector<std::string>{"Mesurement"});
}

TEST_F(HunspellSpellerTest, FinishTellsTheUser) {
  HunspellSpeller speller(prompter_, asker_);
  ASSERT_TRUE(speller.SpellerStart());
  speller.SpellerFinish();
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].kind, ScriptedPrompter::Kind::Inform);
  EXPECT_EQ(prompter_.Messages()[0].text, "Spell Checking is finished");
}

struct MissingCase {
  std::string name;
  HunspellDictionary dictionary;
  std::string missing;
};

class MissingDictionaryTest : public HunspellSpellerTest, public ::testing::WithParamInterface<MissingCase> {};

// After a failed start the speller reports one error naming the missing file and stays not
// started; calling SpellerClose twice must do no harm.
TEST_P(MissingDictionaryTest, StartFailsWithTheMessage) {
  HunspellSpeller speller(prompter_, asker_, GetParam().dictionary);
  EXPECT_FALSE(speller.SpellerStart());
  EXPECT_FALSE(speller.Started());
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  EXPECT_EQ(prompter_.Messages()[0].text,
            "The English (United States) spelling dictionary is not installed: " + GetParam().missing +
                " (Debian package hunspell-en-us).");
  speller.SpellerClose();
  speller.SpellerClose();
}

// In each case one of the two files points to a path that does not exist, and that path must be
// the one named in the message.
INSTANTIATE_TEST_SUITE_P(
    Paths, MissingDictionaryTest,
    ::testing::Values(MissingCase{"Dic", {"/usr/share/hunspell/en_US.aff", "/nowhere/en_US.dic"}, "/nowhere/en_US.dic"},
                      MissingCase{"Aff", {"/nowhere/en_US.aff", "/usr/share/hunspell/en_US.dic"}, "/nowhere/en_US.aff"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST_F(HunspellSpellerTest, MissingDictionaryLeavesTheFileAndTheCaret) {
  const std::vector<std::string> text = {"SUBENT        12345001   20230101", "BIB                  1          1",
                                         "TITLE      Mesurement of cross sections", "ENDBIB               1",
                                         "ENDSUBENT            3"};
  MemoryLines lines(text);
  lines.SetCaret({3, 20});
  KeywordCodes codes;
  codes.Add("TITLE");
  HunspellSpeller speller(prompter_, asker_, {"/nowhere/en_US.aff", "/nowhere/en_US.dic"});
  SpellCheckBibSections(lines, ParseStructure(lines, codes), speller);
  EXPECT_EQ(AllLines(lines), text);
  EXPECT_EQ(lines.GetCaret().line, 3);
  EXPECT_EQ(lines.GetCaret().column, 20);
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  EXPECT_TRUE(asker_.words.empty());
}

// Only "Mesurement" reaches the dialog: the SAMPLE record's code in brackets and "93%" pass as
// known, and the finish message is the only one shown.
TEST_F(HunspellSpellerTest, BibWalkWithHunspell) {
  MemoryLines lines(std::vector<std::string>{
      "SUBENT        12345001   20230101", "BIB                  2          2",
      "TITLE      Mesurement of cross sections", "SAMPLE     (92-U-235) enriched to 93%",
      "ENDBIB               2", "ENDSUBENT            4"});
  KeywordCodes codes;
  codes.Add("TITLE");
  codes.Add("SAMPLE");
  HunspellSpeller speller(prompter_, asker_);
  asker_.replies = {{SpellChoice::Replace, "<first>"}};
  SpellCheckBibSections(lines, ParseStructure(lines, codes), speller);
  EXPECT_EQ(lines.Line(3), "TITLE      Measurement of cross sections");
  EXPECT_EQ(asker_.words, std::vector<std::string>{"Mesurement"});
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  EXPECT_EQ(prompter_.Messages()[0].text, "Spell Checking is finished");
}

// Writes three institute codes to a temporary store, one of them padded with blanks and one joined
// by a hyphen, and checks that the collected codes hold the trimmed code and both parts of the
// hyphenated one, but not the padded form.
TEST(DictionaryCodes, EveryCodeAndItsParts) {
  // The process id in the file name keeps concurrent test processes from sharing the file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quillet_spelling_codes_" + std::to_string(::getpid()) + ".sqlite"))
                               .string();
  {
    std::string error;
    // The writer lives in its own block, so it is closed and released before the store is opened
    // for reading.
    auto writer = StoreWriter::Create(path, &error);
    ASSERT_TRUE(writer) << error;
    const TableDef* institutes = FindDictionaryTable(3);
    ASSERT_NE(institutes, nullptr);
    const int codeColumn = institutes->ColumnIndex("Code");
    ASSERT_GE(codeColumn, 0);
    std::vector<StoreWriter::Row> rows;
    for (const char* code : {"1USABNL", " 3RUSFEI ", "2ZZZ-AB"}) {
      // Every column of the row stays default except Code.
      StoreWriter::Row row(institutes->columns.size());
      row[static_cast<std::size_t>(codeColumn)] = std::string(code);
      rows.push_back(row);
    }
    ASSERT_EQ(writer->InsertRows(*institutes, rows), "");
    ASSERT_EQ(writer->Close(), "");
  }
  std::string error;
  auto store = DictionaryStore::OpenReadOnly(path, &error);
  ASSERT_TRUE(store) << error;
  const auto codes = CollectDictionaryCodes(*store);
  for (const char* code : {"1USABNL", "3RUSFEI", "2ZZZ-AB", "2ZZZ", "AB"}) EXPECT_TRUE(codes.contains(code)) << code;
  EXPECT_FALSE(codes.contains(" 3RUSFEI "));
  // The store is released before the file is removed.
  store.reset();
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quillet
