// The common form of the keyword editors: a modal dialog with the keyword's frame above and the
// keyword input panel TPnl at the bottom. It implements once what every editor does:
// - the panel's options (SetOptions, or HideOptions when an existing keyword is edited), the
//   position text and the two help topics;
// - "OK" with an empty text frame shows the error EmptyMessage() ("Code is not defined" unless the
//   editor names it otherwise) and the dialog stays open; editors with more rules override
//   AcceptAllowed();
// - closing in any other way (Cancel, Escape, the window's close button) while new input holds
//   text asks "Close without adding?"; No keeps the dialog open.
// The main window reads Lines() and Option() after the dialog closed with OK.
//
// An editor builds its frame into ContentLayout() and names the free-text frame whose lines the
// dialog hands back with SetTextFrame().
#pragma once

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

#include "editors/free_text.h"
#include "editors/keyword_insertion.h"

class QVBoxLayout;

namespace quillet {

class Prompter;
class TPnl;
class TTtlFr;

class TKeywordDlg : public QDialog {
  Q_OBJECT

 public:
  // prompter: the questions and errors of the dialog and of its text frame; nullptr: the message
  // dialogs.
  explicit TKeywordDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TKeywordDlg() override;

  // ---- What the main window calls ----

  // Passed on to the panel unchanged (an editor with a rule of its own overrides it: FLAG never
  // offers "SUBENTRY-001").
  virtual void SetOptions(const InputOptions& options);
  // Edit mode: the option group is hidden, Option() gives kInPlaceOfEdited.
  void HideOptions();
  bool NewInput() const;
  // The position description of the cursor line; empty hides "Current Position: ".
  void SetPosition(const std::string& text);
  void SetTopics(const QString& lexforTopic, const QString& programTopic);

  // The text frame's lines (what the keyword's records are written from), and the way to fill
  // them with the keyword's current text in edit mode.
  TextLines Lines() const;
  void SetLines(const TextLines& lines);
  // The chosen input option (0-3), kInPlaceOfEdited in edit mode.
  int Option() const;

  // The error of "OK" with an empty text frame.
  void SetEmptyMessage(const std::string& message) { emptyMessage_ = message; }
  const std::string& EmptyMessage() const { return emptyMessage_; }

  // The setting "Use space in author list" for the text frame's Compress.
  void SetUseSpaceInAuthorList(bool on);

  void SetPrompter(Prompter* prompter);
  Prompter& DialogPrompter();

  TPnl* Panel() const { return Pnl; }
  TTtlFr* TextFrame() const { return textFrame_; }

  void done(int result) override;

 protected:
  // Where the editor puts its frames, above the panel.
  QVBoxLayout* ContentLayout() const { return content_; }
  // The free-text frame whose lines the dialog hands back and checks; it is enabled here.
  void SetTextFrame(TTtlFr* frame);

  // The rules of "OK": true lets the dialog close. This one shows EmptyMessage() and refuses when
  // the text frame has no line; editors with more rules override it and call it where it applies.
  virtual bool AcceptAllowed();
  // Whether closing without OK loses input: the text frame has a line.
  virtual bool HoldsInput() const;

 private:
  QVBoxLayout* content_ = nullptr;
  TPnl* Pnl = nullptr;
  TTtlFr* textFrame_ = nullptr;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;
  std::string emptyMessage_ = "Code is not defined";
};

}  // namespace quillet
