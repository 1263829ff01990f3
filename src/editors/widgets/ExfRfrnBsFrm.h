// The reference base frame: a form that builds a coded EXFOR reference string (type, code, volume,
// issue, page, date, author, report number) such as "J,PR/C,55,(3),1234,1997". REFERENCE writes it
// as a record, STATUS quotes it in its data-source sentence, and REL-REF and MONIT-REF put it on
// their "Standard Reference" page.
//
// The owner names the text frame whose prompter asks the questions (SetMessageFrame), calls
// LoadTypes, and reacts to newRecordClicked by calling BuildReference.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "editors/reference_rules.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

class Dataset;
class Prompter;
class TDtMd;
class TTtlFr;

class TRfrnBsFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TRfrnBsFrm(TDtMd& module, QWidget* parent = nullptr);
  ~TRfrnBsFrm() override;

  // The questions and errors go to this frame's prompter.
  void SetMessageFrame(TTtlFr* frame) { messageFrame_ = frame; }
  Prompter& DialogPrompter();

  // The types of Dictionary004 into the type list, the fourth selected, its codes loaded.
  void LoadTypes();
  // The fields the selected type uses enabled, the others disabled.
  void EnableFields();
  // The code list from the type's dictionary.
  void LoadCodes();

  // The reference string of the form (report: with messages), kept as Reference(); nullopt when a
  // check stops it.
  std::optional<std::string> BuildReference(bool report);
  const std::string& Reference() const { return reference_; }
  bool Succeeded() const { return succeeded_; }

  const std::vector<ReferenceType>& Types() const { return types_; }
  // The selected type's code dictionary (0 for none).
  int CurrentDictionary() const;
  ReferenceForm Form() const;

  QPushButton* NewRecordButton() const { return NewBtn; }

 signals:
  // "New Record" was clicked; the owner builds the reference.
  void newRecordClicked();
  // The user chose another type (the fields were cleared).
  void typeChanged();

 private:
  void TypeChosen();
  void FndBtnClick();
  void ListTextChanged();

  TDtMd& module_;
  TTtlFr* messageFrame_ = nullptr;
  Dataset* dataset_ = nullptr;
  std::vector<ReferenceType> types_;
  std::string reference_;
  bool succeeded_ = false;
  bool loading_ = false;

  QLabel* RfrTpLbl = nullptr;
  QComboBox* RfrTpBx = nullptr;
  QLabel* CodeLbl = nullptr;
  QComboBox* CmbBx = nullptr;
  QPushButton* FndBtn = nullptr;
  QLabel* VlLbl = nullptr;
  QLineEdit* VlEdt = nullptr;
  QLabel* IssLbl = nullptr;
  QLineEdit* IssEdt = nullptr;
  QLabel* PgLbl = nullptr;
  QLineEdit* PgEdt = nullptr;
  QLabel* YearLbl = nullptr;
  QLineEdit* YearEdt = nullptr;
  QLabel* AuthLbl = nullptr;
  QLineEdit* AuthEdt = nullptr;
  QLabel* NmbLbl = nullptr;
  QLineEdit* NmbEdt = nullptr;
  QPushButton* NewBtn = nullptr;
};

}  // namespace quillet
