// The AUTHOR editor "Author List Input": the author list in a free-text frame (Compress applies the
// author-list rules; no spell checking), "Convert Cyrillic Name", the box "Use spaces between
// Authors" that is the setting "Use space in author list", and the collaboration name that "Add"
// puts into the list's parentheses.
#pragma once

#include <QWidget>

#include "editors/free_text.h"
#include "editors/widgets/KeywordDialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Prompter;
struct TSettings;
class TTtlFr;

class TAuthFrm : public QWidget {
  Q_OBJECT

 public:
  // settings: the program's settings; the check box shows and changes UseSpaceInAuthorList.
  explicit TAuthFrm(TSettings& settings, QWidget* parent = nullptr);

  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void TrnclBtnClick();
  void SpcChBxClick(bool checked);
  void AddBtnClick();
  void UpdateAddBtn();

  TSettings& settings_;
  TTtlFr* TtlFr = nullptr;
  QPushButton* TrnclBtn = nullptr;
  QCheckBox* SpcChBx = nullptr;
  QGroupBox* ClbrGrp = nullptr;
  QLineEdit* ClbrEdt = nullptr;
  QPushButton* AddBtn = nullptr;
};

class TAuthDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TAuthDlg(TSettings& settings, QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // Editing the existing AUTHOR: caption "Author List Editing", and the list's lines without the
  // "(" that opens it and the ")" that closes it.
  void PrepareEdit(const TextLines& existing);

  TAuthFrm* AuthFrm() const { return AuthFrm_; }

 private:
  TAuthFrm* AuthFrm_ = nullptr;
};

}  // namespace quillet
