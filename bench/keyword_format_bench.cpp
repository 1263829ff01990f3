// The keyword writer and the free-text rules on one very long line (a pasted text, a hostile input):
// the work must grow linearly with the length, so that a 10 MB line takes well under a second.
// Each benchmark reports bytes per second; the same rate at every size means linear time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editors/free_text.h"
#include "editors/keyword_format.h"

namespace {

// Words of 1 to 12 letters separated by blanks, with a comma, a parenthesis, a quote, a hyphen
// and a control byte now and then: every rule of the writer has work to do.
std::string LongLine(std::size_t size) {
  static constexpr std::string_view kPieces[] = {"cross", "section", "(n,f)", "U-235", "\"quoted text\"",
                                                 "a",     "b.c.",    "smith,", "and",   "O'Neil",
                                                 "x\ty",  "value-", "measured", "\x01"};
  std::string line;
  line.reserve(size + 16);
  for (std::size_t k = 0; line.size() < size; ++k) {
    line += kPieces[(k * 7) % std::size(kPieces)];
    line += ' ';
  }
  line.resize(size);
  return line;
}

// A code line: one parenthesis group of comma-separated codes.
std::string LongCode(std::size_t size) {
  std::string line = "(";
  line.reserve(size + 16);
  for (std::size_t k = 0; line.size() < size; ++k) line += "1USABNL" + std::to_string(k % 10) + ",";
  line.back() = ')';
  return line;
}

void Report(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_FormatFreeText(benchmark::State& state) {
  const std::vector<std::string> lines = {LongLine(static_cast<std::size_t>(state.range(0)))};
  for (auto _ : state) benchmark::DoNotOptimize(quillet::FormatKeywordRecords("COMMENT", lines, false, false, false, false));
  Report(state);
}

void BM_FormatCode(benchmark::State& state) {
  const std::vector<std::string> lines = {LongCode(static_cast<std::size_t>(state.range(0)))};
  for (auto _ : state)
    benchmark::DoNotOptimize(quillet::FormatKeywordRecords("INSTITUTE", lines, false, false, false, false));
  Report(state);
}

void BM_FormatPointerLine(benchmark::State& state) {
  const std::vector<std::string> lines = {"1" + LongCode(static_cast<std::size_t>(state.range(0)))};
  for (auto _ : state)
    benchmark::DoNotOptimize(quillet::FormatKeywordRecords("REACTION", lines, true, false, false, false));
  Report(state);
}

void BM_FormatAuthorList(benchmark::State& state) {
  const std::vector<std::string> lines = {LongLine(static_cast<std::size_t>(state.range(0)))};
  for (auto _ : state) benchmark::DoNotOptimize(quillet::FormatKeywordRecords("AUTHOR", lines, false, true, false, true));
  Report(state);
}

// "Compress" of the free-text frame on the same line, with and without the author rules.
void BM_CompressLine(benchmark::State& state) {
  const std::string line = LongLine(static_cast<std::size_t>(state.range(0)));
  const bool author = state.range(1) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(quillet::CompressLine(line, 0, 0, author, false));
  Report(state);
}

constexpr int64_t kSmall = 64 << 10;
constexpr int64_t kLarge = 10 << 20;

BENCHMARK(BM_FormatFreeText)->RangeMultiplier(4)->Range(kSmall, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatCode)->RangeMultiplier(4)->Range(kSmall, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatPointerLine)->RangeMultiplier(4)->Range(kSmall, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatAuthorList)->RangeMultiplier(4)->Range(kSmall, kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressLine)
    ->ArgsProduct({benchmark::CreateRange(kSmall, kLarge, 4), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
