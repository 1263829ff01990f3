// The free-text frame of every keyword editor: a labelled text area whose lines are the keyword's
// lines, with "Clear", "Compress", "Spell Checking" and a context menu (Compress, Case Format,
// Substitute, clipboard, Clear, Undo). The editors' buttons write codes and strings into it through
// the operations below; each takes the text and caret of the area, applies the rule of
// editors/free_text.h and writes the result back.
//
// Text is Windows-1251 bytes at this interface, as everywhere in the logic. The lines are counted
// as a memo counts them: an empty text has no line, and a final line break opens no new line.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editors/free_text.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quillet {

class Prompter;

class TTtlFr : public QWidget {
  Q_OBJECT

 public:
  explicit TTtlFr(QWidget* parent = nullptr);
  ~TTtlFr() override;

  // ---- Set-up by the owning editor ----

  // The label above the text: the keyword name ("REACTION", "TITLE :", "MONITOR").
  void SetLabel(const std::string& name);
  std::string Label() const;
  // The frame holds an author list: its label is "AUTHOR" or "AUTHOR :" (Compress then applies the
  // author-list rules).
  bool IsAuthor() const;

  // Questions (the duplicate-code question) go here; nullptr: the message dialogs.
  void SetPrompter(Prompter* prompter);
  Prompter& DialogPrompter();
  // The setting "Use space in author list", used by Compress on an author list.
  void SetUseSpaceInAuthorList(bool on) { useSpaceInAuthorList_ = on; }
  bool UseSpaceInAuthorList() const { return useSpaceInAuthorList_; }
  // The AUTHOR editor hides "Spell Checking".
  void SetSpellCheckVisible(bool visible);

  // "Spell Checking" compresses the text, then calls this (when set) to walk the words. The
  // speller fills it; it may select words through Editor() and replace them.
  std::function<void(TTtlFr& frame)> SpellCheck;
  // "Case Format..." asks for the rule with this; unset: the "Case Format" dialog.
  std::function<std::optional<CaseRule>()> ChooseCaseRule;

  // ---- Operations of the owning editors ----

  // Enables or disables the label, the text area and the three buttons; when enabling, the
  // buttons only while the text has a line.
  void EnableFrame(bool enabled);
  bool FrameEnabled() const { return frameEnabled_; }

  // The duplicate-code question for every line that holds code; true: do not add.
  bool CodeAlreadyEntered(const std::string& code);
  // "(" + code + ")" as a new line, unless the code is already entered (and the answer was No).
  bool AddCodeLine(const std::string& code);
  // "," + code into the parenthesis group of the caret's line, or a new "(" + code + ")" line.
  bool AddCodeToGroup(const std::string& code);
  // Deletes the selection and inserts text at the caret (a caret right after a line break adds
  // text as a new last line).
  void InsertAtCursor(const std::string& text);
  void AppendToLastLine(const std::string& text, bool addComma, bool keepClosingParen);
  void AddLine(const std::string& text);
  // The lines built by an editor's rule in place of the text, as a programmatic insertion (undo
  // cleared, caret at the end).
  void PutLines(const TextLines& lines);
  // "Compress": every line by the EXFOR rules (the author-list rules when IsAuthor()).
  void CompressText();
  // "Clear": removes all lines.
  void Clear();

  // The keyword's lines; SetLines fills the area (edit mode) with the caret at the start.
  TextLines Lines() const;
  void SetLines(const TextLines& lines);
  bool HasLines() const;

  // The text with its caret (every line break counts two characters) and the way back. SetText
  // replaces the text as a programmatic insertion does: the undo history is cleared.
  FrameText Text() const;
  void SetText(const FrameText& text);
  int CaretOffset() const;
  void SetCaretOffset(int offset);

  // ---- The context menu's text operations ----

  // Converts the selected text by the rule and puts it in place of the selection (undoable).
  void FormatSelection(CaseRule rule);
  // Deletes the selection and splices the word of Substitute item tag (0-11) into the caret's
  // line at the caret (as PasteText does); the caret stays where it was, in front of the word.
  void SubstituteWord(int tag);
  // "Paste" of text: deletes the selection, splices text into the caret's line at the caret (a
  // caret at the very start of a line splices at the end of the line before it). The caret ends
  // after the pasted text, or stays at the start of its line in the second case.
  void PasteText(const std::string& text);

  QPlainTextEdit* Editor() const { return TtlEdt; }
  QMenu* PopupMenu() const { return PopMn; }

 signals:
  // The text of the area changed (typing or an operation).
  void TextChanged();

 private:
  void BuildMenu();
  void UpdateEnabling();
  void PrepareMenu();
  void ShowMenu(const QPoint& position);
  // Replaces the whole text in one undoable step and puts the caret at offset.
  void ReplaceUndoable(const TextLines& lines, int caret);
  // Writes back after a programmatic insertion: the undo history is gone and "Undo" is off.
  void WriteProgrammatic(const FrameText& text);
  int EndOffset() const;
  void SpliceUndoable(const std::string& text, bool caretAfterText);
  void SplChckBtnClick();
  void CaseFormatClick();

  QLabel* NmLbl = nullptr;
  QPlainTextEdit* TtlEdt = nullptr;
  QPushButton* ClrBtn = nullptr;
  QPushButton* CmprBtn = nullptr;
  QPushButton* SplChckBtn = nullptr;
  QMenu* PopMn = nullptr;
  QAction* cmCmpr = nullptr;
  QAction* cmFrmt = nullptr;
  QMenu* SbstMn = nullptr;
  QAction* cmCp = nullptr;
  QAction* cmCt = nullptr;
  QAction* cmPst = nullptr;
  QAction* cmClear = nullptr;
  QAction* cmUnd = nullptr;

  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;
  bool useSpaceInAuthorList_ = false;
  bool frameEnabled_ = true;
};

}  // namespace quillet
