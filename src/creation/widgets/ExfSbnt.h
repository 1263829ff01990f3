// "New SUBENTRY" (TExfSbntDlg): the number and placement of a new data subentry and its pattern
// (keywords, COMMON and DATA skeletons). The main window gives the number suggestions before it
// shows the dialog; after OK it reads NumberText(), Place() and Pattern() and inserts the records
// of DataSubentryRecords (creation/new_subentry.h) where PlaceDataSubentry puts them.
#pragma once

#include <QDialog>

#include "creation/new_subentry.h"
#include "creation/subentry_placement.h"

class QPushButton;

namespace quillet {

class Prompter;
class TDataPatternFrm;
class TSubentNumberGrp;

class TExfSbntDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TExfSbntDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // The suggestions of the two options ("After Current SUBENT" is chosen at opening).
  void SetSuggestions(int afterCurrent, int endOfFile);
  // The numbers of the page's subentries: "OK" refuses them and keeps the dialog open.
  void SetNumbersInUse(std::vector<int> numbers);
  std::string NumberText() const;
  SubentryPlace Place() const;
  DataSubentryPattern Pattern() const;

  TDataPatternFrm* PatternFrame() const { return PatternFrm; }

 private:
  void OKBtnClick();

  Prompter* prompter_ = nullptr;
  TSubentNumberGrp* number_ = nullptr;
  TDataPatternFrm* PatternFrm = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
};

}  // namespace quillet
