// The BIB walk with Hunspell's English dictionary over real entries: what a compiler is asked
// about. Every question answered "Ignore" (so a word is asked once per run); the number of
// questions per entry is written to the test log.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/keyword_codes.h"
#include "core/memory_lines.h"
#include "core/prompter.h"
#include "core/records.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "spelling/hunspell_speller.h"
#include "spelling/spell_walk.h"
#include "spelling/tests/scripted_asker.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// Read once and kept for every test; a failed read is reported but the codes are still built from
// whatever bytes came back.
const KeywordCodes& Keywords() {
  static const KeywordCodes codes = [] {
    const TextFileResult file = ReadTextFile(testing::RealArchiveDir() + "/DICT_ARC_NEW.002");
    EXPECT_TRUE(file.ok) << file.error;
    return ReadArchiveDictionaryCodes(file.bytes);
  }();
  return codes;
}

// The EXFOR codes of the real dictionaries, as the editor loads them.
const std::unordered_set<std::string>& DictionaryCodes() {
  // On a failed open the failure is reported and an empty set returned, so the walks still run,
  // only without the codes.
  static const std::unordered_set<std::string> codes = [] {
    std::string error;
    auto store = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error);
    EXPECT_TRUE(store) << error;
    return store ? CollectDictionaryCodes(*store) : std::unordered_set<std::string>{};
  }();
  return codes;
}

// Hunspell's verdict on each word the walk hands over, the user answering "Ignore" to each
// question; notes where each word stood.
class IgnoringSpeller : public Speller {
 public:
  IgnoringSpeller(const EditorLines& lines, HunspellSpeller& hunspell) : lines_(lines), hunspell_(hunspell) {}

  bool SpellerStart() override { return hunspell_.SpellerStart(); }
  // Besides the verdict, it checks that the walk put the caret on this very word within the
  // information columns; any word found elsewhere is noted as "line:column word".
  int SpellerCheck(const std::string& word, std::string& replacement) override {
    replacement.clear();
    const Caret at = lines_.GetCaret();
    const std::string line = lines_.Line(at.line);
    const auto start = static_cast<std::size_t>(at.column - 1);
    if (line.compare(start, word.size(), word) != 0 || at.column + static_cast<int>(word.size()) - 1 > kInformationLastColumn ||
        at.column < kFirstTextColumn)
      outside.push_back(std::to_string(at.line) + ":" + std::to_string(at.column) + " " + word);
    // A known word is kept; an unknown one is asked once, and since insert fails for a word
    // already ignored, any later sight of it is kept silently.
    if (hunspell_.IsKnown(word) || !ignored_.insert(word).second) return kSpellKeep;
    asked.push_back(word);
    return kSpellIgnore;
  }
  // Shows nothing, so the walk's finish leaves no message.
  void SpellerFinish() override {}
  void SpellerClose() override { hunspell_.SpellerClose(); }

  std::vector<std::string> asked;    // every question, in order
  std::vector<std::string> outside;  // words not taken from columns 12-66 of their line

 private:
  const EditorLines& lines_;
  HunspellSpeller& hunspell_;
  std::unordered_set<std::string> ignored_;
};

struct Questions {
  std::vector<std::string> asked;
  std::vector<std::string> outside;
};

// Walks one entry with Hunspell and the given extra codes, and checks that the lines come out
// unchanged, since every answer is Ignore and nothing is replaced.
Questions Walk(const std::string& entry, const std::unordered_set<std::string>& codes) {
  const TextFileResult file = ReadTextFile(testing::ExforDir() + "/" + entry + ".txt");
  EXPECT_TRUE(file.ok) << file.error;
  MemoryLines lines = MemoryLines::FromText(file.bytes);
  ScriptedPrompter prompter;
  ScriptedAsker asker;
  HunspellSpeller hunspell(prompter, asker, {}, codes);
  IgnoringSpeller speller(lines, hunspell);
  SpellCheckBibSections(lines, ParseStructure(lines, Keywords()), speller);
  EXPECT_EQ(AllLines(lines), AllLines(MemoryLines::FromText(file.bytes))) << "Ignore changes nothing";
  return {speller.asked, speller.outside};
}

// Counts only what std::isdigit accepts, so under the C locale only ASCII digits.
bool HasDigit(const std::string& word) {
  for (const char c : word)
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
  return false;
}

// False at the first lower-case letter; needs at least one upper-case one, so "TOF" is true and
// "NaI" or "92" false.
bool AllCapitals(const std::string& word) {
  int letters = 0;
  for (const char c : word) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    letters += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
  }
  return letters > 0;
}

class RealEntrySpellingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RealEntrySpellingTest, AsksOnlyAboutWordsOfTheInformationText) {
  const std::string entry = GetParam();
  // Each entry is walked twice, without and with the dictionary codes, and the same checks hold
  // for both walks.
  for (const bool withCodes : {false, true}) {
    const Questions questions = Walk(entry, withCodes ? DictionaryCodes() : std::unordered_set<std::string>{});
    std::cout << entry << (withCodes ? " with the dictionary codes: " : ": ") << questions.asked.size()
              << " questions:";
    for (const std::string& word : questions.asked) std::cout << ' ' << word;
    std::cout << '\n';
    // The failure message is built only when the check fails, so front() is read only when outside
    // holds a word.
    EXPECT_TRUE(questions.outside.empty()) << questions.outside.front();
    for (const std::string& word : questions.asked) {
      // A word with a digit or in all capitals must never reach a question.
      EXPECT_FALSE(HasDigit(word)) << word;
      EXPECT_FALSE(AllCapitals(word)) << word;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, RealEntrySpellingTest,
                         ::testing::Values("entries/A0510", "entries/10115", "entries/13731", "entries/11448",
                                           "corpus/40306", "corpus/23224"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The test name is the part after the slash, so "entries/A0510" gives
                           // "A0510".
                           std::string name = info.param;
                           return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace quillet
