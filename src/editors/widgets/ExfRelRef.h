// The REL-REF editor: a relation code of Dictionary017 opening the record "(C,", the subaccession,
// author and reference or library of the information-reference frame, and the whole record
// "(C,12345002,A.Smith,J,PR/C,55,1234,1997)" from a page's "New Record".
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

class TRelRefFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TRelRefFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TRelRefFrm() override;

  TTtlFr* TextFrame() const { return TtlFrm; }
  TInfRefFrm* InfoFrame() const { return InfRefFrm; }

 private:
  void RelAddClick();
  void InfoAdded();
  void RecordBuilt(bool ok);

  Dataset& relations_;
  TTtlFr* TtlFrm = nullptr;
  QGroupBox* CodeGrp = nullptr;
  QComboBox* RelCmbBx = nullptr;
  QPushButton* RelAddBtn = nullptr;
  TInfRefFrm* InfRefFrm = nullptr;
};

class TRelRefDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TRelRefDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TRelRefDlg() override;

  TRelRefFrm* Frame() const { return RelRefFrm; }

 private:
  TRelRefFrm* RelRefFrm = nullptr;
};

}  // namespace quillet
