// TPageCheck checks one page with the built-in checker while the compiler types. Every edit
// restarts a short pause (PauseMs); when it has passed, the subentry holding the edited lines
// (CheckedRange of checker/page_check.h) is checked with Checker::CheckRange on the page's line
// cache, and its diagnostics replace the marks of those lines in the page's highlighter. A key
// press costs no more than noting the edited lines: the check runs once per pause, on one
// subentry. CheckWholePage checks every line once (after the page is opened).
#pragma once

#include <QObject>
#include <QTimer>

namespace quillet {

class Checker;
class TPageEditor;
class TPageHighlighter;

class TPageCheck : public QObject {
  Q_OBJECT

 public:
  static constexpr int PauseMs = 400;

  TPageCheck(TPageEditor* editor, TPageHighlighter* highlighter, const Checker* checker);

  // The checker to use from now on (the main window makes a new one when the store changes);
  // nullptr checks nothing.
  void SetChecker(const Checker* checker) { checker_ = checker; }

  // Every line of the page is checked after the pause (or at once with now).
  void CheckWholePage(bool now = false);
  // Runs the waiting check now, if one waits (tests and the "Check..." command).
  void CheckNow();
  bool Waiting() const { return timer_.isActive(); }

 private:
  void DocumentChanged(int position, int removed, int added);
  void RunCheck();

  TPageEditor* editor_;
  TPageHighlighter* highlighter_;
  const Checker* checker_;
  QTimer timer_;
  int revision_ = -1;
  // The edited lines (1-based) since the last check; 0 when none.
  int firstEdited_ = 0;
  int lastEdited_ = 0;
  bool wholePage_ = false;
};

}  // namespace quillet
