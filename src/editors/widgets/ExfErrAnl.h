// The ERR-ANALYS editor: a code frame in ERR-ANALYS mode on the uncertainty headings of the data
// heading dictionary (codes holding "ERR"), and three value fields. "Add" of the code list opens a
// line "(" + code that the value buttons continue (",0.5", ",1.", ",0.3)"); "New Record" writes a
// whole line from the code and the three fields: (ERR-1,0.5,1.,0.3).
#pragma once

#include <QWidget>

#include "editors/widgets/KeywordDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TCodFrm;
class TDtMd;

class TErrAnlFrm : public QWidget {
  Q_OBJECT

 public:
  // Sets up the code frame on ErrAnlTbl and fills its list with the rows its filter passes.
  explicit TErrAnlFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TErrAnlFrm() override;

  TCodFrm* CodeFrame() const { return CodFrm; }

 private:
  // A value button: "," + the field's value (a "." added to a whole number) at the caret, and
  // for the correlation coefficient the closing ")".
  void AddValue(QLineEdit* field, bool correlationCoefficient);
  void NewErrBtnClick();
  Prompter& DialogPrompter();

  TCodFrm* CodFrm = nullptr;
  QLineEdit* MinVlEdt = nullptr;
  QPushButton* AddBtn = nullptr;
  QLineEdit* MaxVlEdt = nullptr;
  QPushButton* AddMxBtn = nullptr;
  QPushButton* NewErrBtn = nullptr;
  QLineEdit* CfEdt = nullptr;
  QPushButton* CfBtn = nullptr;
};

// "Error Souce Description". Switches ErrAnlTbl's filter on when it is created and off again when
// it closes (or is destroyed without closing). The main window then calls SetOptions and
// SetPosition (new input) or HideOptions and SetLines (edit), and after exec() returns Accepted
// reads Lines() and Option().
class TErrAnlDlg : public TKeywordDlg {
  Q_OBJECT

 public:
  explicit TErrAnlDlg(TDtMd& module, QWidget* parent = nullptr, Prompter* prompter = nullptr);
  ~TErrAnlDlg() override;

  TErrAnlFrm* ErrAnalysFrame() const { return ErrAnlFrm; }

 private:
  void SwitchFilterOff();

  Dataset& headings_;
  bool filterOn_ = false;
  TErrAnlFrm* ErrAnlFrm = nullptr;
};

}  // namespace quillet
