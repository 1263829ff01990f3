// The DATA page of the new-file wizard (TDatFrm, group "DATA section"): the table a data subentry
// is written with, so that a new entry needs no pass through the data table editor. Above, the
// heading and units picker THdFrm (codes of Dictionaries 024 and 025, with "Search"), "Row number :"
// RowUpDn and the group "Actions with Columns" with "Add" (a column at the end, from the picker's
// two codes) and "Delete" (the column of the cursor). Below, the grid DatGrd: row "Heading", row
// "Units" (set only through the picker), then one row per data row, where the values are typed
// (Tab goes on to the next cell; a number typed without "." gets one). The rules are those of
// creation/wizard_data.h.
//
// Set-up by the owner: construct it over the data module, SetPrompter when messages are scripted,
// Load the table of the subentry shown (an empty one for none); Sheet() gives what is written.
#pragma once

#include <QWidget>

#include <memory>

#include "tables/data_sheet.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quillet {

class Prompter;
class TDtMd;
class THdFrm;

class TDatFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TDatFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TDatFrm() override;

  // The errors of the frame and its picker; nullptr: the message dialogs.
  void SetPrompter(Prompter* prompter);

  // The grid shows this table; "Row number :" its rows (1 for an empty table).
  void Load(const TDataSheet& sheet);
  const TDataSheet& Sheet() const { return sheet_; }

  THdFrm* Picker() const { return HdFrm; }

 private:
  void AddClick();
  void DelClick();
  void RowsChanged(int rows);
  void CellChanged(int row, int column);
  void ShowGrid();
  void UpdateButtons();
  Prompter& DialogPrompter();

  TDataSheet sheet_;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;

  QGroupBox* DatGrp = nullptr;
  THdFrm* HdFrm = nullptr;
  QLabel* RowLbl = nullptr;
  QSpinBox* RowUpDn = nullptr;
  QGroupBox* ActGrp = nullptr;
  QPushButton* AddBtn = nullptr;
  QPushButton* DelBtn = nullptr;
  QTableWidget* DatGrd = nullptr;
};

}  // namespace quillet
