// The findings of the built-in EXFOR checker and the checker itself as its users call it: the
// command line's "check", the page that marks mistakes while the compiler types, the error panel
// and the "Check..." command when no outside checker is set up.
//
// A Checker is made once for a dictionary store (it reads the code tables it needs on first use,
// once, whichever thread comes first) and then checks whole files or the records of one subentry;
// its checks may run on several threads at once, as the command line's check of many files does. Lines are the file's records as
// Windows-1251 bytes, 1-based in every diagnostic; columns are 1-based as well.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillet {

class DictionaryStore;

enum class Severity { Error, Warning };

struct Diagnostic {
  Severity severity = Severity::Error;
  int line = 0;
  int column = 0;
  std::string message;
};

class Checker {
 public:
  // Without a store only the structure and the record layout are checked, not the codes.
  explicit Checker(const DictionaryStore* store);
  ~Checker();
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  // Whether the codes are checked against the dictionaries (a store was given).
  bool ChecksCodes() const { return store_ != nullptr; }

  // Every diagnostic of a file, ordered by line and column.
  std::vector<Diagnostic> CheckFile(const std::vector<std::string>& lines) const;
  // The diagnostics of the records firstLine..lastLine (1-based, inclusive) of a file, checked as
  // one subentry (or the ENTRY record and its subentries, when the range holds it), with line
  // numbers of the whole file. The page checks the subentry being edited this way.
  std::vector<Diagnostic> CheckRange(const std::vector<std::string>& lines, int firstLine,
                                     int lastLine) const;

 private:
  struct Tables;
  const DictionaryStore* store_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace quillet
