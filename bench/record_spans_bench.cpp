// The page's colouring classifies the lines an edit touches and, after a change of a table's
// layout, the lines after it: classifying every line of the largest real entry (corpus/23067,
// about 4 MB) bounds what one edit can cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/memory_lines.h"
#include "core/text_file.h"
#include "editors/record_spans.h"

namespace {

std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

void BM_ClassifyEveryLineOf23067(benchmark::State& state) {
  const quillet::TextFileResult file = quillet::ReadTextFile((ExforDir() / "corpus" / "23067.txt").string());
  if (!file.ok) {
    state.SkipWithError("cannot read corpus/23067.txt");
    return;
  }
  const quillet::MemoryLines lines = quillet::MemoryLines::FromText(file.bytes);
  std::vector<quillet::RecordSpan> spans;
  std::size_t count = 0;
  for (auto _ : state) {
    quillet::RecordState s = quillet::kStartOfFile;
    count = 0;
    for (const std::string& line : lines.Lines()) {
      s = quillet::ClassifyRecord(line, s, spans);
      count += spans.size();
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
  state.counters["lines"] = static_cast<double>(lines.LineCount());
  state.counters["spans"] = static_cast<double>(count);
}
BENCHMARK(BM_ClassifyEveryLineOf23067)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
