// The processing commands of the main window: the outside programs (TRUV, the transmission
// checker, the ordering program, the Tavex converter and viewer) with the error panel, and the data
// sort and equal-abscissa dialogs. Without TRUV, "Check..." runs the built-in checker (checker/),
// which writes the same ".err" report. What each run decides lives in external/ and datachecks/; here
// the window starts it, waits with the busy cursor while repainting, and shows the result.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTextBlock>
#include <QTextCursor>

#include "checker/check_report.h"
#include "checker/page_check.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"
#include "core/windows1251.h"
#include "datachecks/widgets/ExfChckDgt.h"
#include "dictionary/data_module.h"
#include "datachecks/widgets/ExfSrt.h"
#include "external/program_commands.h"
#include "external/program_runs.h"
#include "external/record_order.h"
#include "external/widgets/ExfErrFrm.h"
#include "external/widgets/ExfHtmRslt.h"
#include "external/widgets/ExfOrdRslt.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// The busy cursor for the time of a run.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// Each command's triggered signal is tied to its slot here, so a menu entry only acts once this
// has run.
void TMainFrm::CreateProcessingCommands() {
  connect(NewAction("prcSort", "Sort...", {}, "Data sort according to the EXFOR rules"), &QAction::triggered, this,
          &TMainFrm::prcSortExecute);
  connect(NewAction("prcNumbLn", "Order...", {}, "Odering line indexation"), &QAction::triggered, this,
          &TMainFrm::prcNumbLnExecute);
  connect(NewAction("prcCheck", "Check..."), &QAction::triggered, this, &TMainFrm::prcCheckExecute);
  connect(NewAction("srvChecker", "Checker", {}, "check by JANIS CHECKER"), &QAction::triggered, this,
          &TMainFrm::srvCheckerExecute);
  connect(NewAction("srvChDgt", "Numer.Check"), &QAction::triggered, this, &TMainFrm::srvChDgtExecute);
  connect(NewAction("prcCheckView", "Tavex Viewer..."), &QAction::triggered, this, &TMainFrm::prcCheckViewExecute);
}

// Returns an empty name when no page is active (activePage_ below zero) or the index lies past the
// file slots. For example, activePage_ = -1 gives "", and callers pass that on unchecked.
std::string TMainFrm::ActivePath() const {
  if (activePage_ < 0 || activePage_ >= files_.Count()) return {};
  return files_.Slots()[static_cast<std::size_t>(activePage_)].name;
}

// Handed to each run as its wait callback. It lets paint and timer events through but excludes
// user input, so clicks and keys do not reach the window while a run is waiting. That input is
// held back, not dropped.
void TMainFrm::KeepPainting() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// Needs an active page and a save answer before anything runs. The name-length limit applies only
// to TRUV, because the built-in checker is chosen first when TRUV is absent.
void TMainFrm::prcCheckExecute() {
  if (ActiveEditor() == nullptr || !AskSaveBeforeProcessing()) return;
  const std::string file = ActivePath();
  if (!TruvInstalled(paths_)) {
    BuiltInCheck(file);
    return;
  }
  if (NameTooLong(file, kTruvNameLimit)) {
    prompter_->ErrorDialog(std::string(kNameTooLong));
    return;
  }
  TextReport report;
  {
    BusyCursor busy;
    report = RunTruv(*runner_, paths_, file, &TMainFrm::KeepPainting);
  }
  if (!report.error.empty()) {
    prompter_->ErrorDialog(report.error);
    return;
  }
  errFrm_->ShowTruvReport(PathToQt(file), report.lines);
  // Cleared so clicks on this report's lines select whole lines, with no column read from them.
  builtInReport_ = false;
  errFrm_->show();
}

// Writes the ".err" report, then reads it back with the same reader used for TRUV. This lets the
// panel show both sources alike. Reading is skipped when writing failed, and a write error is
// shown in preference to a read error.
void TMainFrm::BuiltInCheck(const std::string& file) {
  std::string error;
  {
    BusyCursor busy;
    // The report says what this checker checks: the codes only when it was made with the store.
    error = WriteCheckReport(*checker_, keywordCodes_, checker_->ChecksCodes(), file, *fileSystem_);
  }
  TextReport report;
  if (error.empty()) report = ReadTruvReport(file);
  if (!error.empty() || !report.error.empty()) {
    prompter_->ErrorDialog(error.empty() ? report.error : error);
    return;
  }
  errFrm_->ShowTruvReport(PathToQt(file), report.lines);
  // Makes ErrFrmErrMemClick read a column from each clicked report line.
  builtInReport_ = true;
  errFrm_->show();
}

// Runs the checker into the panel's report path. A bad XML result still opens the panel on the
// unreadable report, while every other error only shows the dialog.
void TMainFrm::srvCheckerExecute() {
  if (ActiveEditor() == nullptr || !AskSaveBeforeProcessing()) return;
  const std::string file = ActivePath();
  CheckerRun run;
  {
    BusyCursor busy;
    run = RunChecker(*runner_, paths_, file, errFrm_->CheckerReportPath(), &TMainFrm::KeepPainting);
    errFrm_->ForgetCheckerReport();
  }
  if (run.error == kBadXmlFile) {
    prompter_->ErrorDialog(run.error);
    errFrm_->ShowUnreadableReport(PathToQt(file), run.reportPath);
    errFrm_->show();
    return;
  }
  if (!run.error.empty()) {
    prompter_->ErrorDialog(run.error);
    return;
  }
  errFrm_->ShowCheckerReport(PathToQt(file), run.report, run.reportPath);
  errFrm_->show();
}

void TMainFrm::prcNumbLnExecute() {
  if (ActiveEditor() == nullptr || !AskSaveBeforeProcessing()) return;
  // Still modified: "Save file before processing?" was answered No. The file on disk lacks the
  // page's edits, so the page's own text is ordered (by the built-in ordering), never the file.
  const bool pageText = ActiveEditor()->IsModified();
  // pageText was taken before this rewrite, so renumbering alone does not change which ordering is
  // used.
  if (renumberBox_->isChecked()) RewriteSubentRecords(true, false, true);
  const std::string file = ActivePath();
  TextReport result;
  // The built-in ordering leaves result.error empty. Only the external run can fail here.
  if (pageText || !OrderInstalled(paths_)) {
    TPageEditor* editor = ActiveEditor();
    const std::vector<std::string> lines = AllLines(*editor);
    // Identifications overwrite columns 67-80: text there that is none is kept when so chosen.
    const std::optional<std::vector<int>> keep = AskAboutOtherText(*editor, lines, true);
    // No choice means the question was cancelled. The page is still reparsed before returning.
    if (!keep) {
      ReparseAndRefresh();
      return;
    }
    result.lines = OrderEntryLines(lines, OrderOptions{true, *keep});
  } else {
    BusyCursor busy;
    result = RunOrder(*runner_, paths_, file, &TMainFrm::KeepPainting);
  }
  if (result.error.empty()) {
    // The callback looks up the active page again when it runs and does nothing if none is open.
    TOrdRsltDlg dialog(PathToQt(file), result.lines, *prompter_, [this](const std::vector<std::string>& lines) {
      TPageEditor* editor = ActiveEditor();
      if (editor == nullptr) return;
      EditPage(*editor, [&] {
        // Line by line in place of the old text; an empty result leaves one empty line.
        const int old = editor->LineCount();
        const int count = static_cast<int>(lines.size());
        for (int n = 1; n <= std::min(old, count); ++n) editor->ReplaceLine(n, lines[static_cast<std::size_t>(n - 1)]);
        std::vector<LineInsertion> rest;
        for (int n = old + 1; n <= count; ++n) rest.push_back({old + 1, lines[static_cast<std::size_t>(n - 1)]});
        if (!rest.empty()) editor->InsertLines(rest);
        if (count == 0) editor->ReplaceLine(1, std::string());
        if (old > std::max(count, 1)) editor->DeleteLines(std::max(count, 1) + 1, old - std::max(count, 1));
      });
      // Marked modified after the edit so the page counts as changed, and column use is switched
      // on.
      editor->SetModified(true);
      useColumnsBox_->setChecked(true);
    }, this);
    dialog.exec();
  } else {
    prompter_->ErrorDialog(result.error);
  }
  // Runs on success and on error alike, so the structure matches the page text afterwards.
  ReparseAndRefresh();
}

// The converter runs first; any error stops here. The modal dialog comes next, and the viewer
// starts only once that dialog is closed, whatever its result.
void TMainFrm::prcCheckViewExecute() {
  if (ActiveEditor() == nullptr || !AskSaveBeforeProcessing()) return;
  const std::string file = ActivePath();
  if (NameTooLong(file, kTavexNameLimit)) {
    prompter_->ErrorDialog(std::string(kNameTooLong));
    return;
  }
  std::string error;
  {
    BusyCursor busy;
    error = RunConverter(*runner_, paths_, file, &TMainFrm::KeepPainting);
  }
  if (!error.empty()) {
    prompter_->ErrorDialog(error);
    return;
  }
  THtmRsltDlg dialog(this);
  dialog.exec();
  {
    BusyCursor busy;
    error = RunViewer(*runner_, paths_, file, &TMainFrm::KeepPainting);
  }
  if (!error.empty()) prompter_->ErrorDialog(error);
}

// The write callback given to the sort and numeric-check dialogs applies the edit inside EditPage,
// then reparses. It does nothing if no page is active when it is called.
void TMainFrm::WriteActivePage(const std::function<void(EditorLines&)>& edit) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  EditPage(*editor, [&] { edit(*editor); });
  ReparseAndRefresh();
}

// Unlike the external runs, this asks no save question, because the dialog works on the page's
// text through the editor.
void TMainFrm::prcSortExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  TSortDlg dialog(PathToQt(ActivePath()), *editor,
                  [this](const std::function<void(EditorLines&)>& edit) { WriteActivePage(edit); }, *prompter_, this);
  dialog.exec();
}

void TMainFrm::srvChDgtExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  TChckDgtDlg dialog(PathToQt(ActivePath()), *editor,
                     [this](const std::function<void(EditorLines&)>& edit) { WriteActivePage(edit); }, *prompter_, this);
  dialog.exec();
}

// n counts from 1. A number with no block, such as 0 or one past the last line, leaves the cursor
// as it was. The selection runs from the block start to its end, without the line break.
void TMainFrm::SelectWholeLine(int n) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const QTextBlock block = editor->document()->findBlockByNumber(n - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  editor->ensureCursorVisible();
}

void TMainFrm::JumpTo(const JumpTarget& target) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  switch (target.kind) {
    case JumpTarget::Kind::Nothing:
      return;
    case JumpTarget::Kind::CancelSelection: {
      QTextCursor cursor = editor->textCursor();
      // Collapses any selection to its start, leaving the caret there.
      cursor.setPosition(cursor.selectionStart());
      editor->setTextCursor(cursor);
      return;
    }
    case JumpTarget::Kind::SelectLine:
      SelectWholeLine(target.line);
      return;
  }
}

void TMainFrm::ErrFrmErrMemClick() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const ReportPlace place{errFrm_->ClickedSubent(), errFrm_->ClickedLine()};
  // The structure is reparsed only when both subentry and line are positive, so ReportJumpTarget
  // reads current structure.
  if (place.subent > 0 && place.line > 0) ReparseAndRefresh();
  const JumpTarget target = ReportJumpTarget(Structure(), editor->LineCount(), place);
  // The built-in checker's lines name the column as well: the word there is selected.
  const int column = builtInReport_ ? ReadReportColumn(errFrm_->ClickedReportLine()) : 0;
  // A column of 0, from other reports or a line without one, falls back to the plain jump.
  if (target.kind == JumpTarget::Kind::SelectLine && column > 0)
    SelectAtColumn(target.line, column);
  else
    JumpTo(target);
}

// Lines outside 1..LineCount are ignored. MarkExtent gives a column and a length in tab-expanded
// columns, and both ends are turned back into character indices of the block text.
void TMainFrm::SelectAtColumn(int line, int column) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr || line < 1 || line > editor->LineCount()) return;
  const MarkPlace place = MarkExtent(editor->Line(line), column);
  const QTextBlock block = editor->document()->findBlockByNumber(line - 1);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + ColumnToIndex(block.text(), place.column));
  cursor.setPosition(block.position() + ColumnToIndex(block.text(), place.column + place.length), QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
  editor->ensureCursorVisible();
}

void TMainFrm::ErrFrmXGrdMouseDown() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const int line = errFrm_->ClickedGridLine();
  // Only a positive grid line triggers the reparse, before the target is worked out against the
  // current line count.
  if (line > 0) ReparseAndRefresh();
  JumpTo(GridJumpTarget(line, editor->LineCount()));
}

}  // namespace quillet
