/*
 * Holds the shared building blocks of the nuclide editors. Factory helpers give fields and lists a
 * uniform name and minimum width, and SearchDecayRadiation runs the dictionary search restricted
 * to decay radiations. TNuclideGroup pairs a nuclide/compound list with Search and Add buttons and
 * turns the displayed text into a code through its NuclideCodeReader. TFlagGroup offers a flag
 * spin box whose TakeFlag hands out the current flag and moves the box to the next one. Both
 * groups pass the clicks of their Add buttons out as AddClicked, and the owning frame decides what
 * text to write.
 */
#include "nuclides/widgets/NuclideFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "editors/widgets/ExfCdFrm.h"
#include "reactions/widgets/ExfElmDlg.h"
#include "reactions/widgets/ExfElmFrm.h"

namespace quillet {

QLineEdit* MakeValueField(const char* name, int width) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  // The minimum width fits width digit zeros, so a width of 3 leaves room for "000".
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(width, QLatin1Char('0'))));
  return field;
}

QComboBox* MakeFieldList(const char* name) {
  QComboBox* list = MakeCodeList();
  list->setObjectName(QString::fromLatin1(name));
  list->setMinimumContentsLength(24);
  return list;
}

void FillFieldList(QComboBox* list, const std::vector<std::string>& items) { FillCodeList(list, items, false); }

// Restricts the search to AllowedSfKey "D" with the IncTbl data set filtered, then sets the filter
// back to off and restores the previous key after the search returns.
void SearchDecayRadiation(TDtMd& module, QComboBox* list, QWidget* parent, Prompter& prompter) {
  Dataset& particles = module.DataSet("IncTbl");
  const std::string allowed = module.AllowedSfKey;
  module.AllowedSfKey.assign(1, 'D');
  particles.SetFiltered(true);
  SearchIntoList(module, particles, list, parent, prompter);
  particles.SetFiltered(false);
  module.AllowedSfKey = allowed;
}

TNuclideGroup::TNuclideGroup(const QString& caption, const QString& searchHint, QWidget* parent)
    : QGroupBox(caption, parent) {
  setObjectName(QStringLiteral("NuclGrp"));
  NclBx = MakeFieldList("NclBx");
  NclFndBtn = MakeFrameButton(QStringLiteral("Search"), "NclFndBtn", searchHint);
  NclAddBtn = MakeFrameButton(QStringLiteral("Add"), "NclAddBtn", QStringLiteral("Add Nuclide data at cursor position"));
  NclAddBtn->setEnabled(false);
  auto* row = new QHBoxLayout(this);
  row->addWidget(NclBx, 1);
  row->addWidget(NclFndBtn);
  row->addWidget(NclAddBtn);
  connect(NclBx, &QComboBox::editTextChanged, this, &TNuclideGroup::TextChanged);
  connect(NclAddBtn, &QPushButton::clicked, this, &TNuclideGroup::AddClicked);
  connect(NclFndBtn, &QPushButton::clicked, this, &TNuclideGroup::NclFndBtnClick);
}

// Fill must run before Search is clicked, because NclFndBtnClick passes module_ to the picker.
// Compounds are listed after the nuclides, and reader_ gets both code sets so that Code can read
// either kind.
void TNuclideGroup::Fill(TDtMd& module, int elementSort, const CodeList& nuclides, const CodeList& compounds) {
  module_ = &module;
  nuclideCodes_ = nuclides.codes;
  reader_ = NuclideCodeReader(elementSort, nuclides.codes, compounds.codes);
  std::vector<std::string> items = nuclides.items;
  items.insert(items.end(), compounds.items.begin(), compounds.items.end());
  FillFieldList(NclBx, items);
}

std::string TNuclideGroup::Text() const { return FromQt(NclBx->currentText()); }

void TNuclideGroup::SetText(const std::string& text) { NclBx->setEditText(ToQt(text)); }

void TNuclideGroup::Clear() { ClearCodeList(NclBx); }

// Code is derived from the current text each time, so it must be read before Clear.
std::string TNuclideGroup::Code() const { return reader_.Code(Text()); }

void TNuclideGroup::SetPicker(const QString& caption, int mode) {
  pickerCaption_ = caption;
  pickerMode_ = mode;
}

// When the picker is cancelled the text is left as it was.
void TNuclideGroup::NclFndBtnClick() {
  TElmDlg picker(module_, pickerCaption_, pickerMode_, this);
  if (picker.exec() != QDialog::Accepted) return;
  SetText(picker.ElmFrm()->PickedText());
}

TFlagGroup::TFlagGroup(const QString& addHint, QWidget* parent) : QGroupBox(QStringLiteral("Flag"), parent) {
  setObjectName(QStringLiteral("FlgGrp"));
  FlgChBx = new QCheckBox(QStringLiteral("Use Flag"));
  FlgChBx->setObjectName(QStringLiteral("FlgChBx"));
  FlgUpDn = new QSpinBox;
  FlgUpDn->setObjectName(QStringLiteral("FlgUpDn"));
  // The flag range is 0 to 999, starting at 1.
  FlgUpDn->setRange(0, 999);
  FlgUpDn->setValue(1);
  FlgUpDn->setMinimumWidth(64);
  // The spin box's inner line edit is looked up only to give it an object name.
  FlgEdt = FlgUpDn->findChild<QLineEdit*>();
  FlgEdt->setObjectName(QStringLiteral("FlgEdt"));
  auto* label = new QLabel(QStringLiteral("Flag Value:"));
  label->setBuddy(FlgUpDn);
  FlgAddBtn = MakeFrameButton(QStringLiteral("Add"), "FlgAddBtn", addHint);

  auto* row = new QHBoxLayout(this);
  row->addWidget(FlgChBx);
  row->addSpacing(8);
  row->addWidget(label);
  row->addWidget(FlgUpDn);
  row->addWidget(FlgAddBtn);
  row->addStretch(1);

  connect(FlgChBx, &QCheckBox::toggled, this, &TFlagGroup::FollowUse);
  connect(FlgAddBtn, &QPushButton::clicked, this, &TFlagGroup::AddClicked);
  // This first call syncs the controls with the unticked box, so the spin box and Add start
  // disabled.
  FollowUse();
}

bool TFlagGroup::UseFlag() const { return FlgChBx->isChecked(); }

void TFlagGroup::SetUseFlag(bool on) { FlgChBx->setChecked(on); }

int TFlagGroup::Flag() const {
  // interpretText commits digits typed into the box but not yet accepted, so the value matches
  // what is shown.
  FlgUpDn->interpretText();
  return FlgUpDn->value();
}

// Returns the flag before advancing, so the first take gives 1 and the box then shows NextFlag(1).
int TFlagGroup::TakeFlag() {
  const int flag = Flag();
  FlgUpDn->setValue(NextFlag(flag));
  return flag;
}

// The group emits UseChanged on every toggle of the box, as well as once during construction.
void TFlagGroup::FollowUse() {
  const bool on = FlgChBx->isChecked();
  FlgUpDn->setEnabled(on);
  FlgAddBtn->setEnabled(on);
  emit UseChanged();
}

}  // namespace quillet
