// The "LEXFOR HELP" pages built from the real manuals with LEXFOR 1, 5, 20 and 50 times as long
// (the real text repeated): the time per megabyte of LEXFOR should not grow with its length.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/keyword_codes.h"
#include "core/text_file.h"
#include "help/help_topics.h"
#include "help/lexfor_help.h"

namespace {

std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

// A file that cannot be read gives an empty string. The benchmark skips when lexfor or the formats
// manual is empty.
std::string Read(const std::filesystem::path& path) {
  quillet::TextFileResult file = quillet::ReadTextFile(path.string());
  return file.ok ? std::move(file.bytes) : std::string();
}

void BM_BuildLexforHelp(benchmark::State& state) {
  // These statics are read once and shared by all four argument sizes.
  static const std::string lexfor = Read(ExforDir() / "docs" / "lexfor.txt");
  static const std::string formats = Read(ExforDir() / "docs" / "exfor-formats-manual.txt");
  static const std::string dictionary = Read(ExforDir() / "docs" / "exfor-dictionary-manual.txt");
  static const quillet::KeywordCodes keywords = quillet::ReadArchiveDictionaryCodes(
      Read(ExforDir() / "dictionaries" / "archive-9129" / "DICT_ARC_NEW.002"));
  if (lexfor.empty() || formats.empty()) return state.SkipWithError("no manuals in docs/");
  quillet::ManualTexts manuals{{}, formats, dictionary};
  // The real LEXFOR is repeated range(0) times, with a form feed between copies: for 5, that is
  // five copies and four form feeds.
  for (int i = 0; i < state.range(0); ++i) manuals.lexfor += (i > 0 ? "\f" : "") + lexfor;
  std::size_t pages = 0;
  for (auto _ : state) {
    const quillet::LexforHelp help = quillet::BuildLexforHelp(manuals, keywords, quillet::LexforDialogTopics());
    pages = help.pages.size();
    benchmark::DoNotOptimize(pages);
  }
  // A megabyte here is 1 << 20 bytes.
  const double megabytes = static_cast<double>(manuals.lexfor.size()) / (1 << 20);
  state.counters["lexfor_MB"] = megabytes;
  state.counters["pages"] = static_cast<double>(pages);
  // The rate flag divides megabytes × iterations by the elapsed time, and kInvert turns this into
  // seconds per megabyte, which should stay flat if the build is linear.
  state.counters["s_per_MB"] =
      benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The LEXFOR byte count is the N for the oN complexity fit across the four sizes.
  state.SetComplexityN(static_cast<benchmark::IterationCount>(manuals.lexfor.size()));
}
BENCHMARK(BM_BuildLexforHelp)->Arg(1)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
