// The dialogs of the entry bookkeeping: "Add ENTRY and ENDENTRY" for the ENTRY title and the
// check list of subentries for the alteration flags and the HISTORY code A.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace quillet {

// The input mask of every entry-number box: a letter or digit, then four digits, all five required.
inline constexpr char kEntryNumberMask[] = "N9999";

// "Add ENTRY and ENDENTRY": the box "ENTRY Number" and the check box "'C' in the 11th Position".
// "OK" is enabled only while the box holds all five characters of an entry number.
class TEntrTtlDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TEntrTtlDlg(const std::string& proposedNumber, QWidget* parent = nullptr);

  std::string EntryNumber() const;
  bool FlagC() const;

 private:
  QLineEdit* numberBox_ = nullptr;
  QCheckBox* flagBox_ = nullptr;
};

// "Select SUBENtT Records for Ateration": the subentry numbers in file order, all unchecked.
class TSelSbntDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSelSbntDlg(const std::vector<std::string>& numbers, QWidget* parent = nullptr);

  // Indices (0-based, list order) of the checked items.
  std::vector<int> Checked() const;

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace quillet
