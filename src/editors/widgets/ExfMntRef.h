// The MONIT-REF editor: an optional monitor heading of Dictionary024 opening the record
// "((MONIT)", the subaccession, author and reference or library of the information-reference frame, and the whole record
// "((MONIT)12345002,A.Smith,J,PR/C,55,1234,1997)" from a page's "New Record".
#pragma once

#include "editors/widgets/KeywordDialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace quillet {

class Dataset;
class TDtMd;
class TInfRefFrm;
class TTtlFr;

class TMntRefFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TMntRefFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TMntRefFrm() override;

  TTtlFr* TextFrame() const { return TtlFrm; }
  TInfRefFrm* InfoFrame() const { return InfRefFrm; }

 private:
  void AddHdClick();
  void InfoAdded();
  void RecordBuilt(bool ok);

  Dataset& headings_;
  TTtlFr* TtlFrm = nullptr;
  QGroupBox* HdGrp = nullptr;
  QComboBox* HdCmbBx = nullptr;
  QPushButton* AddHdBtn = nullptr;
  TInfRefFrm* InfRefFrm = nullptr;
};

class TMntRefDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TMntRefDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TMntRefDlg() override;

  TMntRefFrm* Frame() const { return MntRefFrm; }

 private:
  TMntRefFrm* MntRefFrm = nullptr;
};

}  // namespace quillet
