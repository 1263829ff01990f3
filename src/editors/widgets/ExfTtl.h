// The TITLE editor "Title Input": the frame TTitFrm holds the TITLE text, a COMMENT text that takes
// its place when the entry has no title, and the check box "NO TITLE" that switches between them.
// "OK" needs a line in either text ("TITLE information is not defined" otherwise). The main window
// reads TitleLines(), NoTitle() and, when NoTitle(), CommentLines().
#pragma once

#include <QWidget>

#include "editors/free_text.h"
#include "editors/widgets/KeywordDialog.h"

class QCheckBox;

namespace quillet {

class Prompter;
class TTtlFr;

class TTitFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TTitFrm(QWidget* parent = nullptr);

  TTtlFr* TitleFrame() const { return TtlFr; }
  TTtlFr* CommentFrame() const { return CmntTtlFr; }

  // "NO TITLE": ticked shows the COMMENT text in place of the TITLE text.
  bool NoTitle() const;
  void SetNoTitle(bool noTitle);

 private:
  void NoTtlChBxToggled(bool checked);

  QCheckBox* NoTtlChBx = nullptr;
  TTtlFr* TtlFr = nullptr;
  TTtlFr* CmntTtlFr = nullptr;
};

class TTtlDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TTtlDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // Editing the existing TITLE: the caption "Title Input" becomes "Title Edit" and the TITLE text
  // holds the keyword's lines. (The main window hides the options itself.)
  void PrepareEdit(const TextLines& existing);

  TextLines TitleLines() const;
  TextLines CommentLines() const;
  bool NoTitle() const;

  TTitFrm* TitFrm() const { return TitFrm_; }

 protected:
  bool AcceptAllowed() override;
  bool HoldsInput() const override;

 private:
  TTitFrm* TitFrm_ = nullptr;
};

}  // namespace quillet
