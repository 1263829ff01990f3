// Completion on files with many unclosed subentries: the time must grow linearly with the number
// of subentries, and the structure scan must keep little memory per subentry. The counter
// "scan_bytes_per_subentry" is the peak heap the scan holds, divided by the subentries it found.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/structure.h"

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Count(long long delta) {
  const long long now = liveBytes += delta;
  long long peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  Count(static_cast<long long>(malloc_usable_size(p)));
  return p;
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  Count(-static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// An entry of `count` subentries, each with a BIB section and no end records at all.
std::vector<std::string> UnclosedSubentries(int count) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count) * 3 + 1);
  lines.emplace_back("ENTRY            12345   20260101");
  char number[16];
  for (int i = 1; i <= count; ++i) {
    std::snprintf(number, sizeof number, "%08d", i);
    lines.push_back(std::string("SUBENT        ") + number + "   20260101");
    lines.emplace_back("BIB");
    lines.emplace_back("TITLE      A subentry that was never closed");
  }
  return lines;
}

void BM_CompleteUnclosedSubentries(benchmark::State& state) {
  const auto text = UnclosedSubentries(static_cast<int>(state.range(0)));
  const quillet::KeywordCodes codes({"TITLE"});
  for (auto _ : state) {
    state.PauseTiming();
    quillet::MemoryLines lines(text);
    state.ResumeTiming();
    quillet::CompleteStructure(lines, quillet::ParseStructure(lines, codes));
    benchmark::DoNotOptimize(lines.LineCount());
  }
  state.counters["subentries"] = static_cast<double>(state.range(0));
}

void BM_ScanMemoryPerSubentry(benchmark::State& state) {
  const quillet::MemoryLines lines(UnclosedSubentries(static_cast<int>(state.range(0))));
  const quillet::KeywordCodes codes({"TITLE"});
  double perSubentry = 0;
  for (auto _ : state) {
    const long long before = liveBytes.load();
    peakBytes = before;
    const auto subentries = quillet::ParseStructure(lines, codes);
    perSubentry = static_cast<double>(peakBytes.load() - before) / static_cast<double>(subentries.size());
    benchmark::DoNotOptimize(subentries.data());
  }
  state.counters["scan_bytes_per_subentry"] = perSubentry;
}

BENCHMARK(BM_CompleteUnclosedSubentries)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ScanMemoryPerSubentry)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
