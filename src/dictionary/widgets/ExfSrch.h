// "Find Text": picks one row of one dictionary dataset by a piece of its display text. Every code
// list of the keyword editors opens it behind its "Search" button; SearchDictionary() below does
// the whole round for them.
//
// The dialog narrows the dataset through the data module's NameFilter and the dataset's own
// filter; whichever way it closes, it leaves NameFilter empty, the filter on and the cursor on the
// first row.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QShowEvent;

namespace quillet {

class Dataset;
class Prompter;
class TDatasetGrid;
class TDtMd;

class TSrchDlg : public QDialog {
  Q_OBJECT

 public:
  // Binds the data source DtSrc to dataset, sets NameFilter to text and puts text into the search
  // box. dataset must be open. Messages go through prompter; nullptr: the message dialogs.
  TSrchDlg(TDtMd& module, Dataset& dataset, const std::string& text, QWidget* parent = nullptr,
           Prompter* prompter = nullptr);
  ~TSrchDlg() override;

  // After closing: the Name of the chosen row ("Select"); empty after "Cancel".
  const std::string& Result() const { return result_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Activate();
  void FndBtnClick();
  // The closing: the result, then the dataset's filter off, first row, NameFilter cleared,
  // filter on.
  void Finish(bool accepted);

  TDtMd& module_;
  Dataset& dataset_;
  std::unique_ptr<Prompter> ownPrompter_;
  Prompter* prompter_ = nullptr;
  bool activated_ = false;
  bool closed_ = false;
  std::string result_;

  QLineEdit* FndEdt = nullptr;
  QPushButton* FndBtn = nullptr;
  TDatasetGrid* FndGrd = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

// Shows "Find Text" over dataset, starting with text as the search (the text the user typed, or
// empty), and gives the Name of the row chosen with "Select"; nothing after "Cancel".
std::optional<std::string> SearchDictionary(TDtMd& module, Dataset& dataset, const std::string& text,
                                            QWidget* parent = nullptr, Prompter* prompter = nullptr);

}  // namespace quillet
