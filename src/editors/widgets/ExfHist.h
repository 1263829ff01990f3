// The HISTORY editor "Handling of Entry": a date and a history code (Dictionary 015) make the
// record "(20031224C)" with "New code". The dialog opens the dataset HistTbl when it is created and
// closes it when it closes with OK.
#pragma once

#include <QWidget>

#include "editors/widgets/KeywordDialog.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;
class TTtlFr;

class THistFrm : public QWidget {
  Q_OBJECT

 public:
  // histTbl: the open dataset of history codes, whose Names fill the code list.
  explicit THistFrm(Dataset& histTbl, QWidget* parent = nullptr);

  TTtlFr* TextFrame() const { return TtlFr; }

 private:
  void NewBtnClick();

  Dataset& histTbl_;
  TTtlFr* TtlFr = nullptr;
  QGroupBox* HistGrp = nullptr;
  QDateEdit* DtTmPck = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* NewBtn = nullptr;
};

class THistDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit THistDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);

  THistFrm* HistFrm() const { return HistFrm_; }

  void done(int result) override;

 private:
  Dataset& histTbl_;
  THistFrm* HistFrm_ = nullptr;
};

}  // namespace quillet
