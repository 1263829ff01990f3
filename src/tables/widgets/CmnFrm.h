// The COMMON editor frame TComnFrm (group "COMMON section"): the heading and units picker THdFrm,
// "Value :", the group "Actions with Columns" ("Add", "Delete", "Insert", "Move Left", "Move
// Right") and the grid CmnGrd of three rows (headings, units, values) with one column per COMMON
// column. Columns are made through the inputs; a value cell can be edited in place, and the typed
// value goes through the value checks of the data table (CommonGrid::SetValue, with the correction
// dialog "Wrong  Value"). "Add" and
// "Insert" check the room (18 columns at most), then the codes through the picker, and put the
// value with "." appended when it has none; the buttons follow the rules of CommonGrid.
//
// The COMMON dialog TCmnDlg holds it, and so do the new-file and subentry wizards. Set-up by the
// owner: construct it over the data module, SetPrompter when messages are scripted, Load the
// columns of an existing section (or nothing for a new one); Columns() gives what OK writes.
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "tables/common_grid.h"
#include "tables/common_section.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace quillet {

class Prompter;
class TDtMd;
class THdFrm;

class TComnFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TComnFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TComnFrm() override;

  // The errors of the frame and its picker; nullptr: the message dialogs.
  void SetPrompter(Prompter* prompter);

  // The grid shows these columns (those of an existing section); the cursor on the first.
  void Load(const std::vector<TCmnRec>& columns);
  const std::vector<TCmnRec>& Columns() const { return grid_.Columns(); }
  bool HasColumns() const { return grid_.ColumnCount() > 0; }
  // OK: "Code is not determined" and false when the grid has no column.
  bool CanAccept();

  THdFrm* Picker() const { return HdFrm; }

 private:
  void AddClick();
  void InsClick();
  void DelClick();
  void LeftClick();
  void RightClick();
  // Adds (or inserts) a column from the three inputs when there is room and the codes are known.
  void PutColumn(bool insert);
  void ShowGrid();
  void ValueEdited(QTableWidgetItem* item);
  void UpdateButtons();
  Prompter& DialogPrompter();

  CommonGrid grid_;
  ColumnRules rules_{};  // the correction dialog's rules; the kinds of the headings decide
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;

  QGroupBox* CmnGrp = nullptr;
  THdFrm* HdFrm = nullptr;
  QLabel* ValLbl = nullptr;
  QLineEdit* ValEdt = nullptr;
  QGroupBox* ActGrp = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DelBtn = nullptr;
  QPushButton* InsBtn = nullptr;
  QPushButton* LeftBtn = nullptr;
  QPushButton* RightBtn = nullptr;
  QTableWidget* CmnGrd = nullptr;
};

}  // namespace quillet
