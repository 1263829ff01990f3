// The two "Data Sort" dialogs.
//
// TSortDlg, the main window's "Sort...": every data table of the active page by its subentry
// (SbntCmbBx), three key lists (PrmCmbBx, ScnCmbBx, LstCmbBx: five blanks, then the headings),
// "Sort" (SrtBtn, "Sort data by keys") and "Save" (SvBtn, "Rewrite sorted data in file") on the
// page "Options" and again (SrtBtn2, SvBtn2) under the table (DtGrd) on the page "Data"; "Exit"
// and "Help". "Save" asks "Replace souce table?" and on Yes rewrites the table's data lines through
// the main window (the number of lines does not change); the index is built again after every save.
//
// TDtSrtDlg, the data table editor's "Sort": the three key lists (one blank, then the headings) in
// "Choose Table Columns to Sort"; OK is enabled only while a primary key is chosen; the editor
// reads Keys() and sorts with SortRows (non-numbers by their text).
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"
#include "datachecks/data_sort.h"
#include "tables/data_index.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quillet {

// How a dialog writes to the page: the main window runs the edit on the active page's lines and
// parses the page again afterwards.
using PageWriter = std::function<void(const std::function<void(EditorLines&)>& edit)>;

class TSortDlg : public QDialog {
  Q_OBJECT

 public:
  TSortDlg(const QString& file, const EditorLines& page, PageWriter write, Prompter& prompter, QWidget* parent = nullptr);

 private:
  void SubentryChanged();
  void PrimaryKeyChanged();
  void SortClick();
  void SaveClick();
  SortKeys ChosenKeys() const;
  void EnableButtons();

  const EditorLines& page_;
  PageWriter write_;
  Prompter& prompter_;
  DataIndex index_;
  TableRows table_;
  bool sorted_ = false;
  QComboBox* subentries_ = nullptr;
  QComboBox* keys_[3] = {};
  QTabWidget* pages_ = nullptr;
  QTableWidget* grid_ = nullptr;
  std::vector<QPushButton*> sortButtons_;
  std::vector<QPushButton*> saveButtons_;
};

class TDtSrtDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDtSrtDlg(const std::vector<std::string>& headings, QWidget* parent = nullptr);
  SortKeys Keys() const;

 private:
  QComboBox* keys_[3] = {};
  QPushButton* ok_ = nullptr;
};

}  // namespace quillet
