/*
 * Finds the shared EXFOR material, builds one store from the real archive dictionaries, makes
 * temporary folders and writes small archive fixture files. Real() and Dirs() are function-local
 * statics. Whichever of RealStorePath or RealImportReport is called first runs the import, once,
 * into a folder from MakeTempDir. Every folder that MakeTempDir made is removed when the static
 * folder list is destroyed at program end.
 */
#include "testing/real_archive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quillet::testing {
namespace {

// Removes the folders made by MakeTempDir when the program ends.
struct TempDirs {
  std::vector<std::string> dirs;
  ~TempDirs() {
    // The error_code overload keeps a folder that cannot be removed from throwing out of a
    // destructor during static teardown.
    std::error_code ignored;
    for (const auto& dir : dirs) std::filesystem::remove_all(dir, ignored);
  }
};

TempDirs& Dirs() {
  static TempDirs dirs;
  return dirs;
}

struct RealStore {
  std::string path;
  ArchiveImportReport report;
};

const RealStore& Real() {
  // The lambda runs only on the first call; it makes and registers the temporary folder before
  // importing into it.
  static const RealStore store = [] {
    RealStore built;
    built.path = MakeTempDir() + "/d4acc1.sqlite";
    built.report = ImportRealArchive(built.path);
    return built;
  }();
  return store;
}

}  // namespace

std::string ExforDir() {
  const char* fromEnvironment = std::getenv("QUILLET_SHARED_DIR");
  // An empty environment value counts as unset, so the build's QUILLET_SHARED_DIR is used.
  const std::string shared = fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : QUILLET_SHARED_DIR;
  return shared + "/exfor";
}

std::string RealArchiveDir() { return ExforDir() + "/dictionaries/archive-9129"; }

ArchiveImportReport ImportRealArchive(const std::string& storePath) {
  return ImportArchiveDictionaries(RealArchiveDir(), storePath);
}

const std::string& RealStorePath() { return Real().path; }
const ArchiveImportReport& RealImportReport() { return Real().report; }

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so pattern then names the folder that was made.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  Dirs().dirs.push_back(pattern);
  return pattern;
}

void WriteFileLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& line : lines) out << line << "\r\n";
  // The stream state is checked once after all writes, which also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string MasterRecord(const std::string& status, const std::string& date, const std::string& code,
                         const std::string& fields) {
  std::string line = " " + status + " " + date + " " + code;
  // resize pads with blanks or cuts to 43 characters so the fields start at column 44. For
  // example, a one-character status plus an eight-character date gives 12 characters before the
  // code, so the code starts at column 13.
  line.resize(43, ' ');
  return line + fields;
}

std::string CommentRecord(const std::string& status, const std::string& comment) {
  std::string line = " " + status;
  line.resize(43, ' ');
  return line + comment;
}

}  // namespace quillet::testing
