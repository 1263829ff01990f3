/*
 * Prints the subentry structure of an EXFOR file as JSON, using keyword codes read either from an
 * archive dictionary file or from a dictionary store. LoadKeywordCodes picks the source and is
 * shared with other commands. Each loader reports its own failure and returns nullopt, so callers
 * only return the status.
 */
#include <iostream>

#include "app/cli/cli_commands.h"
#include "app/cli/structure_json.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"

namespace quillet::cli {

namespace {

// Reads the codes of an archive dictionary file. A file that yields no codes is refused rather
// than used as an empty table.
std::optional<KeywordCodes> LoadKeywordCodesFromFile(const std::string& path) {
  TextFileResult file = ReadTextFile(path);
  if (!file.ok) {
    Fail(file.error);
    return std::nullopt;
  }
  KeywordCodes codes = ReadArchiveDictionaryCodes(file.bytes);
  if (codes.Size() == 0) {
    Fail("No keyword codes in " + path + ": it is not an archive dictionary file.");
    return std::nullopt;
  }
  return codes;
}

std::optional<KeywordCodes> LoadKeywordCodesFromStore(const std::string& path) {
  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(path, &error);
  if (!store) {
    // The store's own error is shown when it gives one, else a general message naming the path.
    Fail(error.empty() ? "Cannot open the dictionary store " + path + "." : error);
    return std::nullopt;
  }
  KeywordCodes codes = KeywordCodesFromStore(*store);
  if (codes.Size() == 0) {
    Fail("No keyword codes in Dictionary002 of " + path + ".");
    return std::nullopt;
  }
  return codes;
}

}  // namespace

// An empty store path selects the dictionary file; callers check beforehand that exactly one of
// the two is given.
std::optional<KeywordCodes> LoadKeywordCodes(const std::string& dictionary, const std::string& store) {
  return store.empty() ? LoadKeywordCodesFromFile(dictionary) : LoadKeywordCodesFromStore(store);
}

int RunStructure(const Arguments& args) {
  const std::string usage = "Usage: structure FILE --keywords DICT | structure FILE --db STORE";
  std::string file;
  std::string dictionary;
  std::string store;
  // --keywords and --db take the next word, and the first bare word is the file; anything else
  // fails.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--keywords" && i + 1 < args.size()) {
      dictionary = args[++i];
    } else if (args[i] == "--db" && i + 1 < args.size()) {
      store = args[++i];
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return Fail("unexpected argument \"" + args[i] + "\". " + usage);
    }
  }
  // A file and exactly one of --keywords and --db are required.
  if (file.empty() || dictionary.empty() == store.empty()) return Fail(usage);

  // The codes are loaded before the file is read, so a bad dictionary is reported first.
  const auto codes = LoadKeywordCodes(dictionary, store);
  if (!codes) return kExitBadInput;
  const auto page = LoadPage(file);
  if (!page) return kExitBadInput;

  WriteStructureJson(std::cout, ParseStructure(*page, *codes));
  return kExitOk;
}

}  // namespace quillet::cli
