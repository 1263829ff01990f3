// "Dictionary Browser": every dictionary of the list on the left, the codes of the selected one on
// the right with a text search, and "Insert Code" for the highlighted codes.
//
// The browse datasets are open exactly while the dialog is: it opens them when it is made and
// closes them when it closes (or is destroyed without closing), and it leaves NameFilter empty.
#pragma once

#include <QDialog>

#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quillet {

class TDatasetGrid;
class TDtMd;

class TDictBrwDlg : public QDialog {
  Q_OBJECT

 public:
  // fileOpen: whether a file page is open to insert into; without one "Insert Code" stays off.
  TDictBrwDlg(TDtMd& module, bool fileOpen, QWidget* parent = nullptr);
  ~TDictBrwDlg() override;

  // After closing with "Insert Code": the Code of the current row of "Dictionary Context", or,
  // when rows are selected there, their Codes in the dictionary's order joined by ",". Empty
  // after EXIT.
  const std::string& Result() const { return result_; }

  // Dictionaries whose codes are never inserted from here (9, 42 and 144: data libraries).
  static bool InsertableDictionary(int number);

  void done(int result) override;

 private:
  void DictionaryChanged();
  void FndBtnClick();
  void UpdateInsBtn();
  std::string SelectedCodes() const;

  TDtMd& module_;
  bool fileOpen_ = false;
  bool browseOpen_ = false;
  int number_ = 0;  // iNumber of the selected dictionary, 0 when unknown
  std::string result_;

  TDatasetGrid* DBGrid1 = nullptr;
  TDatasetGrid* FndGrd = nullptr;
  QGroupBox* FndGrp = nullptr;
  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  QPushButton* ExtBtn = nullptr;
  QPushButton* InsBtn = nullptr;
};

}  // namespace quillet
