// TAllQntSrchDlg "Find Quantities": the search of the combined quantity codes (SF5-SF8 together)
// of Dictionary 236 by reaction type. RctTpBx chooses the reaction type (Dictionary 213, status
// filter; an empty box means every type); FndEdt with "Find" keeps the rows whose Name holds the
// text; OKBtn "Select" is enabled while the grid has a row. The caller reads SelectedName() after
// OK.
//
// The dialog works on the module's quantity query RctCdQr and on NameFilter; it leaves the query
// closed, without parameters, and NameFilter empty when it closes.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class Dataset;
class TDatasetGrid;
class TDtMd;

class TAllQntSrchDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAllQntSrchDlg(TDtMd& module, QWidget* parent = nullptr);
  ~TAllQntSrchDlg() override;

  // The display name of the grid's current row; empty without one.
  std::string SelectedName() const;

  void done(int result) override;

 private:
  void Requery();
  void FndBtnClick();
  void UpdateSelect();
  void Release();

  TDtMd& module_;
  Dataset& query_;
  bool released_ = false;
  std::string selected_;
  QComboBox* RctTpBx = nullptr;
  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  TDatasetGrid* FndGrd = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace quillet
