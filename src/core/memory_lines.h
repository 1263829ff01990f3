// EditorLines over a plain vector of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"

namespace quillet {

class MemoryLines : public EditorLines {
 public:
  MemoryLines() = default;
  explicit MemoryLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  // Splits text into lines (see SplitLines).
  static MemoryLines FromText(std::string_view text);

  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int n) const override;
  std::string RawLine(int n) const override;
  void ReplaceLine(int n, const std::string& text) override;
  void InsertLineAt(int n, const std::string& text) override;
  void DeleteLines(int first, int count) override;
  void InsertLines(const std::vector<LineInsertion>& insertions) override;

  Caret GetCaret() const override { return caret_; }
  void SetCaret(Caret caret) override { caret_ = caret; }
  void SetRedraw(bool on) override { redrawOn_ = on; }
  bool RedrawOn() const { return redrawOn_; }
  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }

  const std::vector<std::string>& Lines() const { return lines_; }
  // Every line followed by CR LF.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
  Caret caret_;
  bool redrawOn_ = true;
  bool modified_ = false;
};

// Splits text at LF, CR LF or CR; CR CR LF (a CR LF file that passed a converter once more) is
// one line end too. A final line break ends the last line and adds none.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace quillet
