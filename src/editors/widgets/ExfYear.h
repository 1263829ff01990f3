// The EXP-YEAR editor "Year of Experiment Performance": a year typed as YYYY becomes the record
// "(1998)" with "New Record".
#pragma once

#include <QWidget>

#include "editors/widgets/KeywordDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Prompter;
class TTtlFr;

class TYearFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TYearFrm(QWidget* parent = nullptr);

  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void NewBtnClick();
  void UpdateNewBtn();

  TTtlFr* TtlFr = nullptr;
  QGroupBox* YGrp = nullptr;
  QLineEdit* YEdt = nullptr;
  QPushButton* NewBtn = nullptr;
};

class TYearDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TYearDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  TYearFrm* YearFrm() const { return YearFrm_; }

 private:
  TYearFrm* YearFrm_ = nullptr;
};

}  // namespace quillet
