#include <iostream>

#include "app/cli/cli_commands.h"
#include "app/cli/json_writer.h"
#include "core/structure.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"

namespace quillet::cli {

namespace {

void WriteSubent(JsonWriter& json, const TSubent& s) {
  json.BeginObject();
  json.Key("SubentLine"), json.Int(s.SubentLine);
  json.Key("EndSubentLine"), json.Int(s.EndSubentLine);
  json.Key("Number"), json.String(s.Number);
  json.Key("SeqNo"), json.Int(s.SeqNo);
  json.Key("BibLine"), json.Int(s.BibLine);
  json.Key("EndBibLine"), json.Int(s.EndBibLine);
  json.Key("IsNoSubent"), json.Bool(s.IsNoSubent);
  json.Key("KeywordCount"), json.Int(s.KeywordCount);
  json.Key("Keywords");
  json.BeginArray();
  for (int i = 0; i < s.KeywordCount; ++i) {
    const TKeyword& keyword = s.Keywords[static_cast<std::size_t>(i)];
    json.BeginObject();
    json.Key("Name"), json.String(keyword.Name);
    json.Key("Line"), json.Int(keyword.Line);
    json.EndObject();
  }
  json.EndArray();
  json.Key("ReactionText"), json.String(s.ReactionText);
  json.Key("StatusText"), json.String(s.StatusText);
  json.Key("HasCommon"), json.Bool(s.HasCommon);
  json.Key("CommonLine"), json.Int(s.CommonLine);
  json.Key("EndCommonLine"), json.Int(s.EndCommonLine);
  json.Key("CommonFields"), json.Int(s.CommonFields);
  json.Key("HasData"), json.Bool(s.HasData);
  json.Key("DataLine"), json.Int(s.DataLine);
  json.Key("FirstDataLine"), json.Int(s.FirstDataLine);
  json.Key("DataRows"), json.Int(s.DataRows);
  json.Key("EndDataLine"), json.Int(s.EndDataLine);
  json.Key("DataFields"), json.Int(s.DataFields);
  json.Key("LinesPerRow"), json.Int(s.LinesPerRow);
  const auto columns = static_cast<std::size_t>(std::min(s.DataFields, kMaxTableColumns));
  for (const auto& [key, texts] : {std::pair{"Headings", &s.Headings}, std::pair{"Units", &s.Units}}) {
    json.Key(key);
    json.BeginArray();
    for (std::size_t i = 0; i < columns; ++i) json.String((*texts)[i]);
    json.EndArray();
  }
  json.EndObject();
}

std::optional<KeywordCodes> LoadKeywordCodes(const std::string& path) {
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

int RunStructure(const Arguments& args) {
  const std::string usage = "Usage: structure FILE --keywords DICT | structure FILE --db STORE";
  std::string file;
  std::string dictionary;
  std::string store;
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
  if (file.empty() || dictionary.empty() == store.empty()) return Fail(usage);

  const auto codes = store.empty() ? LoadKeywordCodes(dictionary) : LoadKeywordCodesFromStore(store);
  if (!codes) return kExitBadInput;
  const auto page = LoadPage(file);
  if (!page) return kExitBadInput;

  JsonWriter json(std::cout);
  json.BeginArray();
  for (const TSubent& subent : ParseStructure(*page, *codes)) WriteSubent(json, subent);
  json.EndArray();
  return FinishOutput();
}

}  // namespace quillet::cli
