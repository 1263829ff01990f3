// The transmission checker's XML report reader on any bytes, with a file on disk that an external
// entity could name. Properties: the reader never reads that file, the counts agree with the rows,
// an unreadable report has no rows, and a row's kind is one of the two.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "external/checker_report.h"
#include "fuzz_check.h"

namespace {

constexpr std::string_view kSecret = "QUILLET-FUZZ-SECRET";

// /tmp/quillet-fuzz-secret holds the secret text, so that a report naming it as an entity would
// bring the text into a row.
void WriteSecret() {
  static bool written = false;
  if (written) return;
  if (FILE* f = std::fopen("/tmp/quillet-fuzz-secret", "w")) {
    std::fwrite(kSecret.data(), 1, kSecret.size(), f);
    std::fclose(f);
  }
  written = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  WriteSecret();
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  const CheckerReport report = ReadCheckerReport(xml);
  if (!report.readable && !report.rows.empty()) fuzz::PropertyBroken("an unreadable report has no rows", size);
  int errors = 0;
  int warnings = 0;
  for (const CheckerRow& row : report.rows) {
    if (row.kind == "EXCEPTION") ++errors;
    else if (row.kind == "WARNING") ++warnings;
    else fuzz::PropertyBroken("a row is a warning or an exception", size);
    for (const std::string* cell : {&row.subent, &row.message, &row.details, &row.line})
      if (cell->find(kSecret) != std::string::npos && xml.find(kSecret) == std::string_view::npos)
        fuzz::PropertyBroken("no file is read through an entity", size);
  }
  if (errors != report.errors || warnings != report.warnings) fuzz::PropertyBroken("the counts agree with the rows", size);
  return 0;
}
