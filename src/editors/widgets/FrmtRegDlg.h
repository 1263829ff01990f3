// "Case Format": the choice of a letter-case rule for selected text. The free-text frame's
// "Case Format..." and the page editor's "Case Format..." both ask with it; the conversion itself
// is ConvertCase.
#pragma once

#include <QDialog>

#include <optional>

#include "editors/free_text.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace quillet {

class TFrmtRegDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmtRegDlg(QWidget* parent = nullptr);

  // The rule of the checked button; nothing while none is checked (as at opening).
  std::optional<CaseRule> Choice() const;
  void SetChoice(CaseRule rule);

  // Shows the dialog modally; the rule when it closed with "OK" and a choice was made.
  static std::optional<CaseRule> ChooseCaseRule(QWidget* parent = nullptr);

  // The four captions in the order of the group, which is the order of CaseRule.
  static QString Caption(CaseRule rule);

 private:
  QGroupBox* RgstrGrp = nullptr;
  QButtonGroup* buttons_ = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace quillet
