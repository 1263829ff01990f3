// quillet-cli build-reaction-data: the subfield list files and the REACSTR examples from real
// entries and the dictionary store.
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/cli/cli_reactions.h"
#include "core/memory_lines.h"
#include "core/text_file.h"
#include "dictionary/data_module.h"
#include "dictionary/dictionary_store.h"
#include "reactions/list_files.h"
#include "reactions/reaction_data.h"

namespace quillet::cli {

namespace {

namespace fs = std::filesystem;

// Regular files in dir whose extension is .txt or .exf in any letter case, sorted by path so the
// files are always read in the same order. A folder that cannot be listed gives an empty list,
// which the caller reports.
std::vector<fs::path> EntryFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& item : fs::directory_iterator(dir, ec)) {
    std::string extension = item.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (item.is_regular_file(ec) && (extension == ".txt" || extension == ".exf")) files.push_back(item.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Writes one list file into dir and prints its name and line count. On failure the error is
// reported, and the false return stops the lists after it.
bool WriteList(const fs::path& dir, std::string_view name, const std::vector<std::string>& lines) {
  const std::string error = WriteLinesFile((dir / name).string(), lines);
  if (!error.empty()) {
    Fail(error);
    return false;
  }
  std::cout << name << ": " << lines.size() << " lines\n";
  return true;
}

// Copies each example row's fields in the order StoreWriter::Row takes them: SF1 to SF4, SF58,
// then Code.
std::vector<StoreWriter::Row> StoreRows(const std::vector<ReactionExampleRow>& rows) {
  std::vector<StoreWriter::Row> stored;
  for (const ReactionExampleRow& row : rows) stored.push_back({row.SF1, row.SF2, row.SF3, row.SF4, row.SF58, row.Code});
  return stored;
}

}  // namespace

int RunBuildReactionData(const Arguments& args) {
  const std::string usage = "Usage: build-reaction-data --db FILE --entries DIR --out DIR";
  std::string db, entries, out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Each of the three options needs the word after it, and a repeated option keeps its last
    // value. An unknown word, or an option in last place, fails.
    std::string* target = args[i] == "--db"        ? &db
                          : args[i] == "--entries" ? &entries
                          : args[i] == "--out"     ? &out
                                                   : nullptr;
    if (target == nullptr || i + 1 >= args.size()) return Fail("unexpected argument \"" + args[i] + "\". " + usage);
    *target = args[++i];
  }
  // All three paths are required.
  if (db.empty() || entries.empty() || out.empty()) return Fail(usage);
  if (!fs::is_directory(entries)) return Fail("No folder of entries at " + entries + ".");

  ReactionDataCollector collector;
  const std::vector<fs::path> files = EntryFiles(entries);
  if (files.empty()) return Fail("No entry files (.txt, .exf) in " + entries + ".");
  // Any file that cannot be read stops the run before anything is written; otherwise the REACTION
  // codes of every file are collected.
  for (const fs::path& path : files) {
    const TextFileResult file = ReadTextFile(path.string());
    if (!file.ok) return Fail(file.error);
    collector.AddFile(MemoryLines::FromText(file.bytes));
  }

  // The data module reads dictionaries 31, 32 and 34 of the store for the branch, parameter and
  // modifier lists.
  TDtMd module;
  std::string error;
  if (!module.DataModuleCreate(db, &error)) return Fail(error);
  // A failure to create the folder is not reported here; writing the first list into it then fails
  // and is reported.
  std::error_code ec;
  fs::create_directories(out, ec);
  // The lists are written in this order. The first failure stops the rest and leaves the files
  // already written in place.
  if (!WriteList(out, kProcessListFile, collector.ProcessBlocks()) ||
      !WriteList(out, kParticleListFile, collector.ParticleCombinations()) ||
      !WriteList(out, kBranchListFile, DictionaryListLines(module, 31)) ||
      !WriteList(out, kParameterListFile, DictionaryListLines(module, 32)) ||
      !WriteList(out, kModifierListFile, DictionaryListLines(module, 34)))
    return kExitBadInput;
  // The module is closed before the store is opened again for writing REACSTR.
  module.DataModuleDestroy();

  const std::vector<ReactionExampleRow> rows = collector.ExampleRows();
  const auto writer = StoreWriter::OpenExisting(db, &error);
  if (!writer) return Fail(error);
  // The REACSTR rows are replaced by the collected examples. Close is only tried when that
  // succeeds, and either error fails the command.
  error = writer->ReplaceRows(*FindStoreTable("REACSTR"), StoreRows(rows));
  if (error.empty()) error = writer->Close();
  if (!error.empty()) return Fail(error);
  std::cout << "REACSTR: " << rows.size() << " rows\n";
  // A closing summary: files read, codes read, simple reactions among them, and the unreadable
  // codes left out.
  std::cout << files.size() << " files, " << collector.CodesRead() << " REACTION codes read ("
            << collector.SimpleReactions() << " simple reactions), " << collector.CodesUnreadable()
            << " unreadable codes left out\n";
  return kExitOk;
}

}  // namespace quillet::cli
