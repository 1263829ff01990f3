// The speller with Hunspell behind it and the English (United States) dictionary of Debian's
// hunspell-en-us. Beyond the dictionary, a word is known when it is notation (a word with a digit,
// a nuclide symbol, a unit, an all-capital abbreviation: notation_words.h), an EXFOR code of the
// loaded dictionaries, or a word the user chose to "Ignore" earlier in the same run.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "spelling/speller.h"

struct Hunhandle;

namespace quillet {

class DictionaryStore;
class Prompter;

struct HunspellDictionary {
  std::string affPath = "/usr/share/hunspell/en_US.aff";
  std::string dicPath = "/usr/share/hunspell/en_US.dic";
};

// "The English (United States) spelling dictionary is not installed: PATH (Debian package
// hunspell-en-us)."
std::string MissingDictionaryMessage(const std::string& path);

// Every Code of the dictionary tables of the store, and the delimiter-free parts of each (the
// walks hand over words split at the delimiters).
std::unordered_set<std::string> CollectDictionaryCodes(const DictionaryStore& store);

class HunspellSpeller : public Speller {
 public:
  HunspellSpeller(Prompter& prompter, SpellAsker& asker, HunspellDictionary dictionary = {},
                  std::unordered_set<std::string> codes = {});
  ~HunspellSpeller() override;
  HunspellSpeller(const HunspellSpeller&) = delete;
  HunspellSpeller& operator=(const HunspellSpeller&) = delete;

  // Opens the dictionary; a missing file is reported with MissingDictionaryMessage.
  bool SpellerStart() override;
  // The word is split at the delimiters; each part that is not known is shown in the dialog with
  // Hunspell's suggestions. A word without delimiters (every word of the BIB walk) is one part.
  int SpellerCheck(const std::string& word, std::string& replacement) override;
  void SpellerFinish() override;
  void SpellerClose() override;

  // Whether Hunspell (or the notation, codes and ignored words) knows a word without delimiters.
  bool IsKnown(const std::string& word) const;
  // Hunspell's suggestions, in its order (those that Windows-1251 can hold).
  std::vector<std::string> Suggestions(const std::string& word) const;
  bool Started() const { return handle_ != nullptr; }

 private:
  Prompter& prompter_;
  SpellAsker& asker_;
  HunspellDictionary dictionary_;
  std::unordered_set<std::string> codes_;
  std::unordered_set<std::string> ignored_;
  Hunhandle* handle_ = nullptr;
};

}  // namespace quillet
