// The pieces that the decay-data, nuclide-field and heading editors build their frames from:
// - TNuclideGroup, the nuclide group: the list NclBx of Dictionary 227 nuclides, "Search" NclFndBtn
//   (the nuclide picker, caption "Nuclide Field", mode -1) and "Add" NclAddBtn, with the code of
//   the list's text read as nuclide_lists/field_values say;
// - TFlagGroup, the flag group: "Use Flag" FlgChBx, "Flag Value:" FlgEdt with its arrows FlgUpDn,
//   and "Add" FlgAddBtn; the value controls follow "Use Flag";
// - MakeValueField, the fields of every frame (their buttons come from MakeFrameButton).
//
// A frame makes the groups, fills the nuclide group with Fill() and connects to their buttons.
#pragma once

#include <QGroupBox>
#include <QString>

#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/widgets/FrameButton.h"
#include "nuclides/field_values.h"
#include "nuclides/nuclide_lists.h"
#include "reactions/element_picker.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace quillet {

class TDtMd;

QLineEdit* MakeValueField(const char* name, int width = 12);
// An editable list with completion of what is typed (the code frame's list), named name.
QComboBox* MakeFieldList(const char* name);
// The list's items, in the order given.
void FillFieldList(QComboBox* list, const std::vector<std::string>& items);

// "Search" of a radiation list: the Find Text dialog on the Dictionary 033 particles allowed for
// decay data ("D"), narrowed by the list's text unless that names a code; the chosen Name goes into
// the list. IncTbl's filter is switched off again afterwards.
void SearchDecayRadiation(TDtMd& module, QComboBox* list, QWidget* parent, Prompter& prompter);

class TNuclideGroup : public QGroupBox {
  Q_OBJECT

 public:
  // caption: "Nuclide Field" or "Nuclide field"; searchHint: the hint of "Search".
  TNuclideGroup(const QString& caption, const QString& searchHint, QWidget* parent = nullptr);

  // The nuclides (and, for the nucleus list, the compounds after them) with their codes.
  void Fill(TDtMd& module, int elementSort, const CodeList& nuclides, const CodeList& compounds = {});

  std::string Text() const;
  void SetText(const std::string& text);
  void Clear();
  // The code of the list's text (see NuclideCodeReader).
  std::string Code() const;
  const std::vector<std::string>& NuclideCodes() const { return nuclideCodes_; }
  // The picker behind "Search": "Nuclide Field" in mode -1 unless set otherwise.
  void SetPicker(const QString& caption, int mode);

  QComboBox* List() const { return NclBx; }
  QPushButton* AddButton() const { return NclAddBtn; }
  QPushButton* SearchButton() const { return NclFndBtn; }

 signals:
  void TextChanged();
  void AddClicked();

 private:
  void NclFndBtnClick();

  TDtMd* module_ = nullptr;
  QString pickerCaption_ = QStringLiteral("Nuclide Field");
  int pickerMode_ = kNuclideFieldMode;
  std::vector<std::string> nuclideCodes_;
  NuclideCodeReader reader_;
  QComboBox* NclBx = nullptr;
  QPushButton* NclFndBtn = nullptr;
  QPushButton* NclAddBtn = nullptr;
};

class TFlagGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TFlagGroup(const QString& addHint, QWidget* parent = nullptr);

  bool UseFlag() const;
  void SetUseFlag(bool on);
  // The flag value, stepped up by one for the next use.
  int TakeFlag();
  int Flag() const;

 signals:
  void AddClicked();
  void UseChanged();

 private:
  void FollowUse();

  QCheckBox* FlgChBx = nullptr;
  QSpinBox* FlgUpDn = nullptr;
  QLineEdit* FlgEdt = nullptr;
  QPushButton* FlgAddBtn = nullptr;
};

}  // namespace quillet
