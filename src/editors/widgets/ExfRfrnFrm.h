// The REFERENCE editor: the text frame "REFERENCE", the reference base frame whose "New Record"
// writes the line "(" + reference + ")", and the DOI field whose text follows as "#doi:" + DOI.
#pragma once

#include "editors/widgets/KeywordDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class TDtMd;
class TRfrnBsFrm;
class TTtlFr;

class TRfrnFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TRfrnFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TRfrnFrm() override;

  TTtlFr* TextFrame() const { return TtlFrm; }
  TRfrnBsFrm* BaseFrame() const { return RfrnBsFrm; }

 private:
  void NewRecordClick();
  void AddDoiClick();

  TTtlFr* TtlFrm = nullptr;
  TRfrnBsFrm* RfrnBsFrm = nullptr;
  QLabel* DoiLbl = nullptr;
  QLineEdit* DoiEdt = nullptr;
  QPushButton* NewBtn = nullptr;
};

class TRfrnDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TRfrnDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TRfrnDlg() override;

  TRfrnFrm* Frame() const { return RfrnFrm; }

 private:
  TRfrnFrm* RfrnFrm = nullptr;
};

}  // namespace quillet
