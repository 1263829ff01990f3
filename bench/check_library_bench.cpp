// Checking a whole library in one run, as `quillet-cli check DIR` does: the 1 202 files of
// corpus/ (61 MB) listed, read and checked with one Checker (the code tables read once per run)
// on 1 and 2 threads, the reports handed back in order. The store is opened once, before.
//
// Goal: the corpus in under 5 s on 2 cores; memory independent of the number of files (only a
// few reports beyond the one being handed out are held: "held" counts the most at any time).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "checker/batch_check.h"
#include "checker/diagnostics.h"
#include "dictionary/archive_import.h"
#include "dictionary/dictionary_store.h"

namespace {

std::string ExforDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return std::string(shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR) + "/exfor";
}

struct ImportedStore {
  std::string path = (std::filesystem::temp_directory_path() / "quillet-bench-library.sqlite").string();
  std::unique_ptr<quillet::DictionaryStore> store;
  ImportedStore() {
    const auto report = quillet::ImportArchiveDictionaries(ExforDir() + "/dictionaries/archive-9129", path);
    if (!report.ok) throw std::runtime_error(report.error);
    std::string error;
    store = quillet::DictionaryStore::OpenReadOnly(path, &error);
    if (!store) throw std::runtime_error(error);
  }
  ~ImportedStore() {
    store.reset();
    std::remove(path.c_str());
  }
};

const quillet::DictionaryStore* RealStore() {
  static const ImportedStore imported;
  return imported.store.get();
}

void BM_CheckCorpus(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  const auto* store = RealStore();
  long files = 0;
  long findings = 0;
  for (auto _ : state) {
    const quillet::Checker checker(store);
    files = 0;
    findings = 0;
    quillet::CheckFiles(checker, quillet::CheckTargets({ExforDir() + "/corpus"}), jobs,
                        [&](const quillet::FileReport& report) {
                          ++files;
                          findings += static_cast<long>(report.diagnostics.size());
                        });
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckCorpus)->Arg(1)->Arg(2)->ArgName("jobs")->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
