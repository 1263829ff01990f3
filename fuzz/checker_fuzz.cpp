// The built-in checker on any bytes as a page, with the store of the real archive dictionaries
// when the shared folder is there (else the structure pass alone). Properties: every finding
// names a line of the page and a column from 1, has a message without control bytes, and the
// findings come ordered by line and column; the same page gives the same findings again; a range
// checked alone only names lines of that range.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "dictionary/archive_import.h"
#include "dictionary/dictionary_store.h"
#include "fuzz_check.h"

namespace {

std::unique_ptr<quillet::DictionaryStore> OpenRealStore() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  const std::string archive = std::string(shared != nullptr && *shared != '\0' ? shared : "../shared") +
                              "/exfor/dictionaries/archive-9129";
  if (!std::filesystem::is_directory(archive)) return nullptr;
  const std::string path = (std::filesystem::temp_directory_path() / "quillet-checker-fuzz.sqlite").string();
  if (!quillet::ImportArchiveDictionaries(archive, path).ok) return nullptr;
  std::string error;
  return quillet::DictionaryStore::OpenReadOnly(path, &error);
}

const quillet::Checker& TheChecker() {
  static const std::unique_ptr<quillet::DictionaryStore> store = OpenRealStore();
  static const quillet::Checker checker(store.get());
  return checker;
}

void CheckFindings(const std::vector<quillet::Diagnostic>& found, int first, int last, std::size_t size) {
  using quillet::fuzz::PropertyBroken;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const quillet::Diagnostic& d = found[i];
    if (d.line < first || d.line > last) PropertyBroken("a finding names a line of the checked range", size);
    if (d.column < 1) PropertyBroken("a finding's column counts from 1", size);
    if (d.message.empty()) PropertyBroken("a finding has a message", size);
    for (char c : d.message)
      if (static_cast<unsigned char>(c) < 0x20) PropertyBroken("a message has no control bytes", size);
    if (i > 0 && (found[i - 1].line > d.line || (found[i - 1].line == d.line && found[i - 1].column > d.column)))
      PropertyBroken("findings are ordered by line and column", size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = MemoryLines::FromText(text).Lines();
  const int count = static_cast<int>(lines.size());
  const Checker& checker = TheChecker();

  const std::vector<Diagnostic> found = checker.CheckFile(lines);
  CheckFindings(found, 1, count, size);
  const std::vector<Diagnostic> again = checker.CheckFile(lines);
  if (again.size() != found.size()) fuzz::PropertyBroken("the same page gives the same findings", size);
  for (std::size_t i = 0; i < found.size(); ++i)
    if (again[i].line != found[i].line || again[i].column != found[i].column || again[i].message != found[i].message)
      fuzz::PropertyBroken("the same page gives the same findings", size);

  // A range from the first byte's choice: its first line and length.
  if (count > 0) {
    const int first = 1 + (size > 0 ? data[0] : 0) % count;
    const int last = std::min(count, first + (size > 1 ? data[1] : 0) % 40);
    CheckFindings(checker.CheckRange(lines, first, last), first, last, size);
  }
  return 0;
}
