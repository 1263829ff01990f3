// check FILE --db STORE: the built-in checker over a file, one diagnostic a line in the form
// compilers' editors and CI tools read ("FILE:LINE:COLUMN: error: MESSAGE").
#include <iostream>

#include "app/cli/cli_commands.h"
#include "checker/diagnostics.h"
#include "dictionary/dictionary_store.h"

namespace quillet::cli {

namespace {

constexpr int kExitErrorsFound = 1;

}  // namespace

int RunCheck(const Arguments& args) {
  const std::string usage = "Usage: check FILE --db STORE";
  std::string file;
  std::string storePath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--db" && i + 1 < args.size()) {
      storePath = args[++i];
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      return Fail("unexpected argument \"" + args[i] + "\". " + usage);
    }
  }
  if (file.empty() || storePath.empty()) return Fail(usage);

  std::string error;
  const auto store = DictionaryStore::OpenReadOnly(storePath, &error);
  if (!store) return Fail(error.empty() ? "Cannot open the dictionary store " + storePath + "." : error);
  const auto page = LoadPage(file);
  if (!page) return kExitBadInput;

  const Checker checker(store.get());
  bool errors = false;
  for (const Diagnostic& d : checker.CheckFile(page->Lines())) {
    const bool isError = d.severity == Severity::Error;
    errors = errors || isError;
    std::cout << file << ':' << d.line << ':' << d.column << ": " << (isError ? "error" : "warning") << ": "
              << d.message << '\n';
  }
  return FinishOutput(errors ? kExitErrorsFound : kExitOk);
}

}  // namespace quillet::cli
