// "New EXFOR file" (TExfNewDlg): the choices of a new entry made from a pattern. "ENTRY :" takes
// the accession number (CREATE is enabled once it is longer than four characters; the text is
// upper-cased when the field is left); "Number of Subentries : " counts subentry 001 too (2 to
// 21), one tab "SUBENTRY k" per data subentry. The left group holds subentry 001's keywords and
// COMMON; the groups under the tabs hold the pattern of the tab shown. Every tab keeps its own
// pattern (30 are kept, so a tab removed and added again comes back with its choices).
//
// The main window shows it; after "CREATE" (Accepted) it reads EntryText() for the file name and
// writes the records of Pattern() (creation/entry_pattern.h) into the new file.
#pragma once

#include <QDialog>

#include <array>

#include "creation/entry_pattern.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;

namespace quillet {

class Prompter;
class TDataPatternFrm;
class TFirstPatternFrm;

class TExfNewDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TExfNewDlg(QWidget* parent = nullptr, Prompter* prompter = nullptr);

  // The whole text of "ENTRY :" (the file name), Windows-1251.
  std::string EntryText() const;
  // The choices: subentry 001 from its controls, the data subentries from their tabs' patterns.
  EntryPattern Pattern() const;
  int SubentryCount() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Reset();
  void SubUpDnChanged(int count);
  void SbTabChange(int index);
  void OkBtnClick();
  void CnclBtnClick();

  std::array<DataSubentryPattern, kMaxSubentryPatterns> patterns_{};
  int shownTab_ = 0;

  QLineEdit* EntrEdt = nullptr;
  QSpinBox* SubUpDn = nullptr;
  TFirstPatternFrm* Sb1Frm = nullptr;
  QTabBar* SbTab = nullptr;
  TDataPatternFrm* PatternFrm = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CnclBtn = nullptr;
  QPushButton* HlpBtn = nullptr;
};

}  // namespace quillet
