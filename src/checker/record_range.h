// The records a check looks at: a read-only EditorLines over lines first..last of a file's lines,
// numbered from 1 as the structure scan expects, and the collector of the check's findings, which
// turns those numbers back into the file's line numbers.
#pragma once

#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/editor_lines.h"

namespace quillet {

class RecordRange : public EditorLines {
 public:
  // lines[firstLine - 1] ... lines[lastLine - 1]; the range is clipped to the file.
  RecordRange(const std::vector<std::string>& lines, int firstLine, int lastLine);

  int LineCount() const override { return count_; }
  std::string Line(int n) const override;
  std::string RawLine(int n) const override;
  // The file's line number of record n of the range.
  int FileLine(int n) const { return n + offset_; }

  // The range is never written to; these throw std::logic_error.
  void ReplaceLine(int n, const std::string& text) override;
  void InsertLineAt(int n, const std::string& text) override;
  void DeleteLines(int first, int count) override;
  Caret GetCaret() const override { return {}; }
  void SetCaret(Caret) override {}
  void SetRedraw(bool) override {}
  bool IsModified() const override { return false; }
  void SetModified(bool) override {}

 private:
  const std::vector<std::string>& lines_;
  int offset_ = 0;
  int count_ = 0;
};

// The column where the text of the 11-column field starting at column `first` begins (`first`
// when the field is blank).
int FieldTextColumn(const std::string& line, int first);

// Collects diagnostics by record number of a range and hands them out in file lines.
class Findings {
 public:
  explicit Findings(const RecordRange& range) : range_(range) {}

  void Error(int record, int column, std::string message) { Add(Severity::Error, record, column, std::move(message)); }
  void Warning(int record, int column, std::string message) {
    Add(Severity::Warning, record, column, std::move(message));
  }
  void Add(Severity severity, int record, int column, std::string message);

  // Every diagnostic, ordered by line and column (errors first at the same place).
  std::vector<Diagnostic> Take();

 private:
  const RecordRange& range_;
  std::vector<Diagnostic> found_;
};

}  // namespace quillet
