// The text commands of the main window on the active page: "Find...", "Find again",
// "Replace...", "Case Format...", "Print setup..." and "Print...".
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>

#include "core/widgets/QtText.h"
#include "editors/free_text.h"
#include "editors/widgets/FrmtRegDlg.h"
#include "workspace/text_search.h"
#include "workspace/widgets/ExfFind.h"
#include "workspace/widgets/ExfMain.h"
#include "workspace/widgets/PageEditor.h"

namespace quillet {

namespace {

// Line and column (tabs expanded) of a position in the page's document.
Caret CaretAtPosition(const TPageEditor& editor, int position) {
  // The block number counts from 0, hence the +1. The column comes from the offset inside the
  // block. For example, position 12 in a block starting at 10 gives index 2, which is then
  // tab-expanded.
  const QTextBlock block = editor.document()->findBlock(position);
  return {block.blockNumber() + 1, IndexToColumn(block.text(), position - block.position())};
}

// Where a search starts: after the selection downwards, before it upwards.
Caret SearchStart(const TPageEditor& editor, bool backwards) {
  const QTextCursor cursor = editor.textCursor();
  // Starting past the selection going forward (or before it going back) keeps a repeated search
  // from finding the current match again.
  return CaretAtPosition(editor, backwards ? cursor.selectionStart() : cursor.selectionEnd());
}

void SelectMatch(TPageEditor& editor, const TextMatch& match) {
  // match.line counts from 1. Column and length are tab-expanded columns, so both ends are
  // converted back to indices.
  const QTextBlock block = editor.document()->findBlockByNumber(match.line - 1);
  const QString text = block.text();
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + ColumnToIndex(text, match.column));
  cursor.setPosition(block.position() + ColumnToIndex(text, match.column + match.length), QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
  editor.ensureCursorVisible();
}

}  // namespace

void TMainFrm::SearchActive() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  const std::optional<TextMatch> match =
      FindAndReport(*editor, lastSearchText_, lastSearchOptions_,
                    SearchStart(*editor, lastSearchOptions_.backwards), *prompter_);
  // Only a found match changes the selection.
  if (match) SelectMatch(*editor, *match);
}

void TMainFrm::SrchFndExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  // The word at the caret is the text to look for, whatever the dialog's outcome.
  lastSearchText_ = WordAtCaret(*editor, editor->GetCaret());
  TFndDlg dialog(this);
  dialog.SetSearchText(ToQt(lastSearchText_));
  // On cancel, lastSearchText_ keeps the caret word, so "Find again" searches that word with the
  // previous options.
  if (dialog.exec() != QDialog::Accepted) return;
  lastSearchText_ = FromQt(dialog.SearchText());
  lastSearchOptions_ = dialog.Options();
  if (dialog.EntireScope()) editor->SetCaret(EntireScopeCaret(*editor, lastSearchOptions_.backwards));
  SearchActive();
}

void TMainFrm::SrchFndAgnExecute() {
  // Does nothing until a search text has been set.
  if (lastSearchText_.empty()) return;
  SearchActive();
}

void TMainFrm::SrchRplExecute() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  lastSearchText_ = WordAtCaret(*editor, editor->GetCaret());
  TReplDlg dialog(this);
  dialog.SetSearchText(ToQt(lastSearchText_));
  if (dialog.exec() != QDialog::Accepted) return;
  // The shared text is updated while the options are not, so "Find again" afterwards uses this
  // text with the last Find options.
  lastSearchText_ = FromQt(dialog.SearchText());
  // These options serve this command only.
  const SearchOptions options = dialog.Options();
  if (dialog.EntireScope()) editor->SetCaret(EntireScopeCaret(*editor, options.backwards));
  ReplaceWithConfirmation(*editor, lastSearchText_, FromQt(dialog.ReplaceText()), options,
                          SearchStart(*editor, options.backwards), *prompter_,
                          [editor](const TextMatch& match) { SelectMatch(*editor, match); });
}

void TMainFrm::cmFormatClick() {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  // The rule is asked for first. Without a selection, or on a read-only page, the choice is then
  // dropped.
  const std::optional<CaseRule> rule = TFrmtRegDlg::ChooseCaseRule(this);
  if (!rule) return;
  QTextCursor cursor = editor->textCursor();
  if (!cursor.hasSelection() || editor->isReadOnly()) return;
  const int start = cursor.selectionStart();
  // The selection as plain text, converted as one text; its line breaks stay where they are.
  QString selected = cursor.selectedText();
  // Qt marks line breaks in selectedText as U+2029. Turning them into '\n' gives ConvertCase
  // ordinary lines.
  selected.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
  const QString converted = ToQt(ConvertCase(FromQt(selected), *rule));
  // The edit block makes the whole conversion one undo step.
  cursor.beginEditBlock();
  cursor.insertText(converted);
  cursor.endEditBlock();
  cursor.setPosition(start);
  // The new selection uses the converted length, which may differ from the original.
  cursor.setPosition(start + static_cast<int>(converted.size()), QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
}

void TMainFrm::PrntDlgBeforeExecute(QPrintDialog& dialog) {
  TPageEditor* editor = ActiveEditor();
  const bool hasSelection = editor != nullptr && editor->textCursor().hasSelection();
  // Printing the selection is offered only when one exists. Page ranges are disabled, and the
  // range is reset to all pages on every call.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
}

QPrinter& TMainFrm::Printer() {
  // Created on first use and kept, so page setup choices carry over to later print runs.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

void TMainFrm::PrntStpExecute() {
  // On OK the dialog writes the paper, orientation and margins into the printer.
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

void TMainFrm::PrntDlgExecute() {
  if (ActiveEditor() == nullptr) return;
  QPrinter& printer = Printer();
  QPrintDialog dialog(&printer, this);
  PrntDlgBeforeExecute(dialog);
  // When set, PrintDialogHook takes the place of the dialog's exec and returns whether printing
  // goes ahead.
  const bool accepted = PrintDialogHook ? PrintDialogHook(dialog, printer) : dialog.exec() == QDialog::Accepted;
  if (accepted) PrntDlgAccept(printer);
}

void TMainFrm::PrntDlgAccept(QPrinter& printer) {
  TPageEditor* editor = ActiveEditor();
  if (editor == nullptr) return;
  std::vector<std::string> lines;
  // Ranges other than all pages and selection leave lines empty, so nothing is printed.
  if (printer.printRange() == QPrinter::AllPages) {
    lines = PrintedLines(*editor);
  } else if (printer.printRange() == QPrinter::Selection) {
    const QTextCursor cursor = editor->textCursor();
    if (cursor.hasSelection())
      lines = PrintedSelection(*editor, CaretAtPosition(*editor, cursor.selectionStart()),
                               CaretAtPosition(*editor, cursor.selectionEnd()));
  }
  if (lines.empty()) return;

  QPainter painter;
  if (!painter.begin(&printer)) {
    prompter_->ErrorDialog("The printer could not be started.");
    return;
  }
  // The font is bound to the printer so the metrics are in its resolution.
  const QFont font(editor->font(), &printer);
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const QRect page = painter.viewport();
  const int height = metrics.lineSpacing();
  int y = 0;
  for (const std::string& line : lines) {
    // The y > 0 test keeps at least one line on each page. For example, with a height of 1000 and
    // spacing of 50, the 21st line starts at y = 1000, which overflows and begins a new page.
    if (y > 0 && y + height > page.height()) {
      printer.newPage();
      y = 0;
    }
    // Text is drawn on its baseline, one ascent below the line's top.
    painter.drawText(0, y + metrics.ascent(), ToQt(line));
    y += height;
  }
  painter.end();
}

}  // namespace quillet
