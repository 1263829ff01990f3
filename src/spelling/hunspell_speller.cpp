/*
 * Puts the speller interface on top of the Hunspell C API. Words arrive as Windows-1251 bytes and
 * go through UTF-16 to UTF-8 for Hunspell; suggestions come back the same way. SpellerStart must
 * succeed before the dictionary is used. Until then, IsKnown accepts only notation, codes and
 * ignored words, and Suggestions is empty. SpellerCheck splits a word at delimiters, asks the user
 * about each unknown part and rebuilds the word from the replacements. The ignored set lasts one
 * run and is cleared at each start. The handle is freed by SpellerClose and by the destructor.
 */
#include "spelling/hunspell_speller.h"

#include <hunspell.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "core/prompter.h"
#include "core/windows1251.h"
#include "dictionary/dictionary_store.h"
#include "spelling/notation_words.h"

namespace quillet {

namespace {

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t c = text[i];
    // A high surrogate with another unit after it is joined with that unit into one code point.
    // For D83D DE00 that gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which is written as four
    // bytes.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<std::uint32_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    // Each code point takes the shortest UTF-8 form: one byte below 0x80, two below 0x800, three
    // below 0x10000, otherwise four. For example, 0x416 gives 0xD0 0x96.
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The lead byte fixes how many continuation bytes follow and supplies the top bits. A byte below
// 0xC0 is taken as its own value. Reading stops at the end of the text even if continuation bytes
// are still expected. Code points from 0x10000 up are split into a surrogate pair.
std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::uint32_t c = b;
    int more = 0;
    if (b >= 0xF0) {
      c = b & 0x07;
      more = 3;
    } else if (b >= 0xE0) {
      c = b & 0x0F;
      more = 2;
    } else if (b >= 0xC0) {
      c = b & 0x1F;
      more = 1;
    }
    ++i;
    for (; more > 0 && i < text.size(); --more, ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  // The error_code overload returns false for a missing or unreadable path instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string MissingDictionaryMessage(const std::string& path) {
  return "The English (United States) spelling dictionary is not installed: " + path +
         " (Debian package hunspell-en-us).";
}

// Each table named like "Dictionary%" that has a Code column contributes its codes. A code is
// trimmed of spaces at both ends, skipped if empty, and stored both whole and as the parts
// SplitAtDelimiters yields.
std::unordered_set<std::string> CollectDictionaryCodes(const DictionaryStore& store) {
  std::unordered_set<std::string> codes;
  const RowSet tables =
      store.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Dictionary%'");
  for (std::size_t t = 0; t < tables.RowCount(); ++t) {
    const std::string table(tables.Value(t, 0));
    bool hasCode = false;
    for (const auto& column : store.TableColumns(table)) hasCode = hasCode || column.first == "Code";
    if (!hasCode) continue;
    // The table name is put in double quotes as an SQL identifier.
    const RowSet rows = store.Query("SELECT Code FROM \"" + table + "\"");
    for (std::size_t r = 0; r < rows.RowCount(); ++r) {
      std::string code(rows.Value(r, 0));
      while (!code.empty() && code.back() == ' ') code.pop_back();
      while (!code.empty() && code.front() == ' ') code.erase(code.begin());
      if (code.empty()) continue;
      for (WordPart& part : SplitAtDelimiters(code)) codes.insert(std::move(part.text));
      codes.insert(std::move(code));
    }
  }
  return codes;
}

HunspellSpeller::HunspellSpeller(Prompter& prompter, SpellAsker& asker, HunspellDictionary dictionary,
                                 std::unordered_set<std::string> codes)
    : prompter_(prompter), asker_(asker), dictionary_(std::move(dictionary)), codes_(std::move(codes)) {}

HunspellSpeller::~HunspellSpeller() { SpellerClose(); }

bool HunspellSpeller::SpellerStart() {
  // Closing first lets SpellerStart run again on the same object without keeping the old handle.
  // Clearing the ignored words makes each run ask afresh.
  SpellerClose();
  ignored_.clear();
  // Both files are checked before Hunspell_create, so the message names whichever file is missing,
  // the .dic first.
  for (const std::string* path : {&dictionary_.dicPath, &dictionary_.affPath}) {
    if (!FileExists(*path)) {
      prompter_.ErrorDialog(MissingDictionaryMessage(*path));
      return false;
    }
  }
  handle_ = Hunspell_create(dictionary_.affPath.c_str(), dictionary_.dicPath.c_str());
  if (handle_ == nullptr) {
    prompter_.ErrorDialog(MissingDictionaryMessage(dictionary_.dicPath));
    return false;
  }
  return true;
}

bool HunspellSpeller::IsKnown(const std::string& word) const {
  // The local sets are checked before Hunspell, and an empty word counts as known. Without a
  // handle, every other word is unknown.
  if (word.empty() || IsNotationWord(word) || codes_.contains(word) || ignored_.contains(word)) return true;
  if (handle_ == nullptr) return false;
  return Hunspell_spell(handle_, Utf16ToUtf8(Windows1251ToUtf16(word)).c_str()) != 0;
}

std::vector<std::string> HunspellSpeller::Suggestions(const std::string& word) const {
  std::vector<std::string> result;
  if (handle_ == nullptr) return result;
  char** list = nullptr;
  // Hunspell owns the list and fills count. The list is freed below with that same count.
  const int count = Hunspell_suggest(handle_, &list, Utf16ToUtf8(Windows1251ToUtf16(word)).c_str());
  for (int i = 0; i < count; ++i) {
    const std::u16string text = Utf8ToUtf16(list[i]);
    std::string bytes = Utf16ToWindows1251(text);
    // A suggestion with a letter that Windows-1251 lacks cannot go into the file.
    if (Windows1251ToUtf16(bytes) == text) result.push_back(std::move(bytes));
  }
  if (list != nullptr) Hunspell_free_list(handle_, &list, count);
  return result;
}

// Returns kSpellStop on Cancel. If the word changed, it returns the replacement's length;
// otherwise kSpellIgnore if any part was ignored, else kSpellKeep. A Replace with empty text
// leaves the part as it was.
int HunspellSpeller::SpellerCheck(const std::string& word, std::string& replacement) {
  replacement.clear();
  std::string working = word;
  // Part offsets refer to the original word, so shift adds up the length changes so far. In
  // "colr-teh", replacing "colr" (offset 0) with "colour" makes shift 2, so "teh" (offset 5) is
  // replaced at 7.
  std::ptrdiff_t shift = 0;
  bool ignoredAny = false;
  for (const WordPart& part : SplitAtDelimiters(word)) {
    if (IsKnown(part.text)) continue;
    std::string replaceWith;
    switch (asker_.Ask(part.text, Suggestions(part.text), replaceWith)) {
      case SpellChoice::Cancel:
        return kSpellStop;
      case SpellChoice::Ignore:
        // The word stays accepted for the rest of the run, so IsKnown passes it without asking
        // again.
        ignored_.insert(part.text);
        ignoredAny = true;
        break;
      case SpellChoice::Replace:
        if (!replaceWith.empty()) {
          working.replace(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(part.offset) + shift),
                          part.text.size(), replaceWith);
          shift += static_cast<std::ptrdiff_t>(replaceWith.size()) - static_cast<std::ptrdiff_t>(part.text.size());
        }
        break;
    }
  }
  // If the replacements rebuild the original text, the word counts as unchanged.
  if (working != word) {
    replacement = working;
    return static_cast<int>(replacement.size());
  }
  return ignoredAny ? kSpellIgnore : kSpellKeep;
}

void HunspellSpeller::SpellerFinish() { prompter_.InformDialog("Spell Checking is finished"); }

// Nulling the handle keeps the destructor or a second call from destroying it twice, and makes
// Started report false.
void HunspellSpeller::SpellerClose() {
  if (handle_ != nullptr) Hunspell_destroy(handle_);
  handle_ = nullptr;
}

}  // namespace quillet
