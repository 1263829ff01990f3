// Figures of the dictionary store: building it from the archive, opening it with the twenty start
// datasets, and reading the lists as the dictionary panel and the code lists read them.
//
// Goals: import under 2 s, start under 100 ms, all 41 browse datasets listed under 200 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"

namespace {

using quillet::BrowseDatasetName;
using quillet::Dataset;
using quillet::TDtMd;

std::string ArchiveDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return std::string(shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR) +
         "/exfor/dictionaries/archive-9129";
}

std::string TempStorePath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string("quillet-bench-") + name + ".sqlite")).string();
}

// The store imported once for the reading benchmarks, removed when the program ends.
struct ImportedStore {
  std::string path = TempStorePath("store");
  ImportedStore() {
    const auto report = quillet::ImportArchiveDictionaries(ArchiveDir(), path);
    if (!report.ok) throw std::runtime_error(report.error);
  }
  ~ImportedStore() { std::remove(path.c_str()); }
};

const std::string& RealStore() {
  static const ImportedStore store;
  return store.path;
}

void OpenModule(TDtMd& module) {
  std::string error;
  if (!module.DataModuleCreate(RealStore(), &error)) throw std::runtime_error(error);
}

void BM_ImportArchive(benchmark::State& state) {
  const std::string path = TempStorePath("import");
  for (auto _ : state) {
    const auto report = quillet::ImportArchiveDictionaries(ArchiveDir(), path);
    if (!report.ok) state.SkipWithError(report.error.c_str());
    benchmark::DoNotOptimize(report.indexRows);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ImportArchive)->Unit(benchmark::kMillisecond);

void BM_StartWithTwentyDatasets(benchmark::State& state) {
  RealStore();
  for (auto _ : state) {
    TDtMd module;
    OpenModule(module);
    benchmark::DoNotOptimize(module.DataSet("InstTbl").RecordCount());
  }
}
BENCHMARK(BM_StartWithTwentyDatasets)->Unit(benchmark::kMillisecond);

// Right after start, as the dictionary panel is filled: open the browse datasets, read every Name
// of each in turn, close them.
void BM_ListEveryBrowseDataset(benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TDtMd module;
    OpenModule(module);
    state.ResumeTiming();
    module.OpenBrowseTables();
    rows = 0;
    for (int number : quillet::kBrowseDictionaries) {
      Dataset& dataset = module.DataSet(BrowseDatasetName(number));
      for (dataset.First(); !dataset.Eof(); dataset.Next()) {
        benchmark::DoNotOptimize(dataset.Name().data());
        ++rows;
      }
    }
    module.CloseBrowseTables();
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ListEveryBrowseDataset)->Unit(benchmark::kMillisecond);

// The nuclide list of 4343 rows filtered again with a name filter, then read whole.
void BM_FilterAndListNuclides(benchmark::State& state) {
  TDtMd module;
  OpenModule(module);
  module.OpenBrowseTables();
  Dataset& nuclides = module.DataSet("Dic227");
  for (auto _ : state) {
    module.NameFilter = "fe";
    nuclides.SetFiltered(true);
    module.NameFilter.clear();
    nuclides.SetFiltered(true);
    std::size_t bytes = 0;
    for (nuclides.First(); !nuclides.Eof(); nuclides.Next()) bytes += nuclides.Name().size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_FilterAndListNuclides)->Unit(benchmark::kMicrosecond);

// The nuclides of one element, as the nuclide picker asks for them.
void BM_NuclidesOfOneElement(benchmark::State& state) {
  TDtMd module;
  OpenModule(module);
  for (auto _ : state) {
    module.OpenIstpQr("26-%", false);
    benchmark::DoNotOptimize(module.DataSet("IstpQr").RecordCount());
  }
}
BENCHMARK(BM_NuclidesOfOneElement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
