// TChckDgtDlg, "Data Table Check For Equal Abscissa" (the main window's "Numer.Check"): finds the
// rows of one table that repeat the abscissa (XCmbBx) and, when chosen, the values of up to two
// further columns (Prm1CmbBx, Prm2CmbBx). "Check" (ChckBtn) marks them in red on the page "Data
// Table" and, with "Add Flag Column For Equal  Values" (FlgChBx), numbers each group in a "FLAG"
// column. "Save" (SvBtn) asks "Replace souce table?" and writes the table back through the main
// window, with the flag column when "Save Flag" (SvFlgChBx) is ticked; the index is built again
// after every save. The page "Data Table" stays hidden until a check has run.
#pragma once

#include <QDialog>

#include "core/prompter.h"
#include "datachecks/equal_abscissa.h"
#include "datachecks/widgets/ExfSrt.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quillet {

class TChckDgtDlg : public QDialog {
  Q_OBJECT

 public:
  TChckDgtDlg(const QString& file, const EditorLines& page, PageWriter write, Prompter& prompter,
              QWidget* parent = nullptr);

 private:
  void SubentryChanged();
  void ColumnsChanged();
  void FlagBoxClicked(bool checked);
  void CheckClick();
  void SaveClick();
  void LoadTable();
  void ShowDataPage(bool shown);
  AbscissaColumns Columns() const;

  const EditorLines& page_;
  PageWriter write_;
  Prompter& prompter_;
  DataIndex index_;
  TableRows table_;
  bool checked_ = false;
  bool flagColumn_ = false;
  int groups_ = 0;
  QComboBox* subentries_ = nullptr;
  QComboBox* columns_[3] = {};
  QCheckBox* addFlags_ = nullptr;
  QCheckBox* saveFlag_ = nullptr;
  QPushButton* check_ = nullptr;
  QPushButton* save_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QWidget* dataPage_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

}  // namespace quillet
