// TQntSrchDlg, the search of one subfield list file: "Find SF5 Branch" over "allSF5.txt", "Find
// SF6 Parameter" over "allSF6.txt", "Find SF8 Modifier" over "allSF8.txt". The caller sets the
// caption and ListFileName, shows it modally and, after OK, takes SelectedLine() when the list
// has items.
//
// Showing it loads the file from the program folder and lists every line; "Find" lists the lines
// that hold the search text in upper case (and says "Nothing was found" when none does). The
// file is freed when the dialog closes.
#pragma once

#include <QDialog>
#include <string>

#include "reactions/list_files.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillet {

class Prompter;

class TQntSrchDlg : public QDialog {
  Q_OBJECT

 public:
  TQntSrchDlg(std::string programDir, const QString& caption, std::string listFileName, QWidget* parent = nullptr,
              Prompter* prompter = nullptr);
  ~TQntSrchDlg() override;

  const std::string& ListFileName() const { return listFileName_; }
  bool ListLoaded() const { return listLoaded_; }
  // The caption of the selected item; empty when the list is empty.
  std::string SelectedLine() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Refresh();
  // Widens the dialog to its longest line, within the screen.
  void FitToLines();
  void FndBtnClick();

  std::string programDir_;
  std::string listFileName_;
  Prompter* prompter_;
  ListFileStore store_;
  bool listLoaded_ = false;
  bool loadedOnce_ = false;
  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  QListWidget* CmbLst = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

}  // namespace quillet
