/*
 * Three command-line commands over the dictionary store. import-dictionaries builds a store from
 * an archive folder. dict prints the names of one browse-list dictionary. lookup prints one code's
 * name and status flag. dict and lookup check the dictionary number against kBrowseDictionaries,
 * open the store through TDtMd with OpenStore, and walk the dataset that BrowseDatasetName picks
 * for that number.
 */
#include "app/cli/cli_dictionaries.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_text.h"

namespace quillet::cli {
namespace {

// The status for lookup when the code does not exist; it lies between kExitOk (0) and
// kExitBadInput (2).
constexpr int kExitNotFound = 1;

// A dictionary number of the browse list ("24" or "024"), or nullopt.
std::optional<int> BrowseNumber(const std::string& text) {
  // At most three digits and nothing else, so std::stoi cannot throw; "024" and "24" both give 24.
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int number = std::stoi(text);
  if (std::find(kBrowseDictionaries.begin(), kBrowseDictionaries.end(), number) == kBrowseDictionaries.end())
    return std::nullopt;
  return number;
}

std::string BrowseListText() {
  std::string list;
  // The numbers are joined by single blanks, with no blank before the first.
  for (int number : kBrowseDictionaries) list += (list.empty() ? "" : " ") + std::to_string(number);
  return list;
}

// Opens the store and the browse datasets; reports and returns false when the store cannot be used.
bool OpenStore(TDtMd& module, const std::string& path) {
  std::string error;
  if (!module.DataModuleCreate(path, &error)) {
    Fail(error);
    return false;
  }
  // The browse datasets are opened only after the store was created without error.
  module.OpenBrowseTables();
  return true;
}

// A Name on one output line: its line breaks become blanks.
std::string OneLine(std::string_view name) { return FlattenLines(name, " "); }

}  // namespace

int RunImportDictionaries(const Arguments& args) {
  const char* usage = "Usage: import-dictionaries DIR -o FILE";
  std::string dir;
  std::string output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size()) {
      output = args[++i];
    } else if (dir.empty() && !args[i].starts_with("-")) {
      dir = args[i];
    } else {
      return Fail("unexpected argument \"" + args[i] + "\". " + usage);
    }
  }
  if (dir.empty() || output.empty()) return Fail(usage);

  const ArchiveImportReport report = ImportArchiveDictionaries(dir, output);
  // Import problems go to standard error even when the import succeeds; a failed import then ends
  // with its error.
  for (const auto& problem : report.problems) std::cerr << FormatImportProblem(problem) << "\n";
  if (!report.ok) return Fail(report.error);
  for (const auto& line : ImportSummaryLines(report)) std::cout << line << "\n";
  std::cout << "Dictionary store written: " << output << "\n";
  return kExitOk;
}

int RunDict(const Arguments& args) {
  const char* usage = "Usage: dict FILE NNN [--all] [--filter TEXT] [--no-extinct] [--no-obsolete]";
  std::vector<std::string> positional;
  bool all = false;
  bool extinct = true;
  bool obsolete = true;
  std::string filter;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--all") {
      all = true;
    } else if (args[i] == "--filter" && i + 1 < args.size()) {
      filter = args[++i];
    } else if (args[i] == "--no-extinct") {
      extinct = false;
    } else if (args[i] == "--no-obsolete") {
      obsolete = false;
    } else if (!args[i].starts_with("--") && positional.size() < 2) {
      positional.push_back(args[i]);
    } else {
      return Fail("unexpected argument \"" + args[i] + "\". " + usage);
    }
  }
  if (positional.size() != 2) return Fail(usage);
  const auto number = BrowseNumber(positional[1]);
  if (!number) return Fail("\"" + positional[1] + "\" is not a dictionary of the browse list: " + BrowseListText());

  TDtMd module;
  // Both kinds of entry are used by default; --no-extinct and --no-obsolete turn them off on the
  // module before the store is opened.
  module.ExtinctUse = extinct;
  module.ObsoleteUse = obsolete;
  if (!OpenStore(module, positional[0])) return kExitBadInput;
  module.NameFilter = filter;
  Dataset& dataset = module.DataSet(BrowseDatasetName(*number));
  // --all turns the dataset's filtering off, so every entry is listed.
  dataset.SetFiltered(!all);
  for (dataset.First(); !dataset.Eof(); dataset.Next()) std::cout << OneLine(dataset.Name()) << "\n";
  return kExitOk;
}

int RunLookup(const Arguments& args) {
  if (args.size() != 3) return Fail("Usage: lookup FILE NNN CODE");
  const auto number = BrowseNumber(args[1]);
  if (!number) return Fail("\"" + args[1] + "\" is not a dictionary of the browse list: " + BrowseListText());
  TDtMd module;
  if (!OpenStore(module, args[0])) return kExitBadInput;
  Dataset& dataset = module.DataSet(BrowseDatasetName(*number));
  // Filtering is off, so Locate can find a code that dict without --all would hide.
  dataset.SetFiltered(false);
  if (!dataset.Locate(args[2])) {
    std::cout << "Code \"" << args[2] << "\" does not exist in " << DictionaryTableName(*number) << "\n";
    return kExitNotFound;
  }
  // Two lines: the name with its line breaks made blanks, then the statFlag field.
  std::cout << OneLine(dataset.Name()) << "\n" << dataset.FieldByName("statFlag") << "\n";
  return kExitOk;
}

}  // namespace quillet::cli
