// Line access to the text of one page. The page editor implements it over its document;
// MemoryLines implements it over a vector for tests and the command-line tool. Every command
// that writes records goes through it.
#pragma once

#include <string>
#include <vector>

namespace quillet {

// One line to insert: text goes before line `before` (1-based; LineCount() + 1 appends).
struct LineInsertion {
  int before = 1;
  std::string text;
};

struct Caret {
  int line = 1;    // 1-based
  int column = 1;  // 1-based
};

class EditorLines {
 public:
  virtual ~EditorLines() = default;

  virtual int LineCount() const = 0;
  // Line n (1-based) with tabs expanded; empty when n is out of range.
  virtual std::string Line(int n) const = 0;
  // Line n as the page holds it, tabs kept.
  virtual std::string RawLine(int n) const = 0;
  virtual void ReplaceLine(int n, const std::string& text) = 0;
  // Inserts text as a new line before line n; n = LineCount() + 1 appends.
  virtual void InsertLineAt(int n, const std::string& text) = 0;
  // Deletes count lines starting at line first.
  virtual void DeleteLines(int first, int count) = 0;
  // Inserts many lines at once. Every `before` counts the lines as they stand before the call, the
  // insertions are sorted by it, and insertions before the same line keep their order. The default
  // inserts them one by one from the bottom up; MemoryLines rebuilds its vector once.
  virtual void InsertLines(const std::vector<LineInsertion>& insertions);

  virtual Caret GetCaret() const = 0;
  virtual void SetCaret(Caret caret) = 0;

  // Redraw off and on around a batch of changes.
  virtual void SetRedraw(bool on) = 0;

  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;
};

// Every line, tabs expanded.
std::vector<std::string> AllLines(const EditorLines& lines);

// Turns redraw off for a scope.
class RedrawOff {
 public:
  explicit RedrawOff(EditorLines& lines) : lines_(lines) { lines_.SetRedraw(false); }
  ~RedrawOff() { lines_.SetRedraw(true); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  EditorLines& lines_;
};

}  // namespace quillet
