// The fault-injection campaign of the built-in checker over every real entry of the shared folder
// (entries/ and corpus/): for each kind of fault, how many of the faults put into the entries
// the checker reports at their line, and how many untouched entries it marks with an error.
//
//   checker_faults [--seed N] [--per-kind N] [--missed] [FOLDER...]
//
// Without folders, entries/ and corpus/ of QUILLET_SHARED_DIR. --missed lists the faults missed.
// Goal: at least 95 % of all faults found, every kind at least 80 %, at most 1 % of the untouched
// entries with an error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checker/batch_check.h"
#include "checker/diagnostics.h"
#include "dictionary/archive_import.h"
#include "dictionary/dictionary_store.h"
#include "testing/checker_faults.h"

namespace {

std::string ExforDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return std::string(shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR) + "/exfor";
}

double Percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  int perKind = 1;
  bool listMissed = false;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) seed = static_cast<unsigned>(std::stoul(argv[++i]));
    else if (arg == "--per-kind" && i + 1 < argc) perKind = std::stoi(argv[++i]);
    else if (arg == "--missed") listMissed = true;
    else folders.push_back(arg);
  }
  if (folders.empty()) folders = {ExforDir() + "/entries", ExforDir() + "/corpus"};

  const std::string storePath = (std::filesystem::temp_directory_path() / "quillet-checker-faults.sqlite").string();
  const auto imported = quillet::ImportArchiveDictionaries(ExforDir() + "/dictionaries/archive-9129", storePath);
  if (!imported.ok) {
    std::cerr << imported.error << "\n";
    return 2;
  }
  std::string error;
  auto store = quillet::DictionaryStore::OpenReadOnly(storePath, &error);
  if (!store) {
    std::cerr << error << "\n";
    return 2;
  }
  const quillet::Checker checker(store.get());
  std::vector<std::string> files;
  for (const auto& target : quillet::CheckTargets(folders))
    if (target.error.empty()) files.push_back(target.path);

  const auto figures = quillet::testing::RunFaultCampaign(checker, files, seed, perKind);
  std::printf("%d untouched files, %d with an error (%.2f %%)\n", figures.files, figures.filesWithErrors,
              Percent(figures.filesWithErrors, figures.files));
  std::printf("%d faults put in, %d found at their line (%.2f %%)\n", figures.Injected(), figures.Found(),
              Percent(figures.Found(), figures.Injected()));
  for (const auto& [name, kind] : figures.kinds) {
    std::printf("  %6.2f %%  %5d of %5d  %s\n", Percent(kind.found, kind.injected), kind.found, kind.injected,
                name.c_str());
    if (listMissed)
      for (const std::string& missed : kind.missed) std::printf("             missed %s\n", missed.c_str());
  }
  store.reset();
  std::remove(storePath.c_str());
  return 0;
}
