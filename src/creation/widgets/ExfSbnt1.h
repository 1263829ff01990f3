// "New SUBENTRY001" (TSbnt1Dlg): the keywords and COMMON choice of a new subentry 001. After OK
// the main window reads Pattern() and inserts the records of FirstSubentryRecords
// (creation/new_subentry.h) where PlaceFirstSubentry puts them. Its "Help" button is hidden.
#pragma once

#include <QDialog>

#include "creation/new_subentry.h"

class QPushButton;

namespace quillet {

class Prompter;
class TFirstPatternFrm;

class TSbnt1Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSbnt1Dlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  FirstSubentryPattern Pattern() const;
  TFirstPatternFrm* PatternFrame() const { return PatternFrm; }

 private:
  TFirstPatternFrm* PatternFrm = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
};

}  // namespace quillet
