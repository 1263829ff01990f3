// The spell checker as the editor's commands see it: start a check run, check one word at a time,
// finish, close. Behind it stands the Hunspell speller (hunspell_speller.h); tests use a scripted
// one. Words are Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/words.h"

namespace quillet {

// The answers of SpellerCheck.
inline constexpr int kSpellKeep = 0;     // the word is known, or "Replace" with an empty text
inline constexpr int kSpellStop = -1;    // "Cancel": the caller stops checking
inline constexpr int kSpellIgnore = -2;  // "Ignore"

// Calling order: SpellerStart; when it returns true, any number of SpellerCheck, then
// SpellerFinish; in every case (also after a failed start or an error) SpellerClose.
class Speller {
 public:
  virtual ~Speller() = default;
  // True when the checker is ready; false after it has reported why not.
  virtual bool SpellerStart() = 0;
  // kSpellKeep, kSpellStop, kSpellIgnore, or n > 0: the user chose the replacement of n
  // characters given in replacement (which is emptied first).
  virtual int SpellerCheck(const std::string& word, std::string& replacement) = 0;
  // Shows "Spell Checking is finished".
  virtual void SpellerFinish() = 0;
  // Frees what the run holds; safe after a failed start.
  virtual void SpellerClose() = 0;
};

// What the user answered in the replacement dialog.
enum class SpellChoice { Replace, Ignore, Cancel };

// The replacement dialog: shows the word that is not in the dictionary and the suggestions in
// their order ("Replace with" starts as the first suggestion); on Replace, replaceWith holds the
// text of "Replace with".
class SpellAsker {
 public:
  virtual ~SpellAsker() = default;
  virtual SpellChoice Ask(const std::string& word, const std::vector<std::string>& choices,
                          std::string& replaceWith) = 0;
};

// The runs of non-delimiter characters of text, in order, with their offsets.
struct WordPart {
  std::size_t offset = 0;
  std::string text;
};
std::vector<WordPart> SplitAtDelimiters(std::string_view text);

}  // namespace quillet
