// The built-in checker on the largest real entry, 23067 (4 MB, about 51 000 records): the whole
// file with the store of the real archive dictionaries, the structure pass alone, and one
// subentry checked as the page checks the subentry being edited. The code tables are read on the
// first check, before the timed runs.
//
// Goal: the whole entry under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "dictionary/archive_import.h"
#include "dictionary/dictionary_store.h"

namespace {

std::string ExforDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return std::string(shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR) + "/exfor";
}

// The store imported once, removed when the program ends.
struct ImportedStore {
  std::string path = (std::filesystem::temp_directory_path() / "quillet-bench-checker.sqlite").string();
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

const std::vector<std::string>& Entry23067() {
  static const std::vector<std::string> lines = [] {
    const auto file = quillet::ReadTextFile(ExforDir() + "/corpus/23067.txt");
    if (!file.ok) throw std::runtime_error(file.error);
    return quillet::SplitLines(file.bytes);
  }();
  return lines;
}

void BM_CheckEntry23067(benchmark::State& state) {
  const quillet::Checker checker(RealStore());
  const auto& lines = Entry23067();
  benchmark::DoNotOptimize(checker.CheckFile(lines));  // reads the code tables
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckFile(lines));
  state.counters["records"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_CheckEntry23067)->Unit(benchmark::kMillisecond);

void BM_CheckEntry23067StructureOnly(benchmark::State& state) {
  const quillet::Checker checker(nullptr);
  const auto& lines = Entry23067();
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckFile(lines));
}
BENCHMARK(BM_CheckEntry23067StructureOnly)->Unit(benchmark::kMillisecond);

// The largest subentry of the entry, as the page checks it after an edit.
void BM_CheckOneSubentryOf23067(benchmark::State& state) {
  const quillet::Checker checker(RealStore());
  const auto& lines = Entry23067();
  int first = 0, bestFirst = 1, bestLast = 1;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    const std::string key = quillet::LineKey(lines[static_cast<std::size_t>(n - 1)]);
    if (quillet::IsSubentStartKey(key)) first = n;
    if (key == "ENDSUBENT" && first > 0 && n - first > bestLast - bestFirst) {
      bestFirst = first;
      bestLast = n;
    }
  }
  benchmark::DoNotOptimize(checker.CheckRange(lines, bestFirst, bestLast));
  for (auto _ : state) benchmark::DoNotOptimize(checker.CheckRange(lines, bestFirst, bestLast));
  state.counters["records"] = bestLast - bestFirst + 1;
}
BENCHMARK(BM_CheckOneSubentryOf23067)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
