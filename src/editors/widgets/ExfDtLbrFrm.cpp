/*
 * Builds the data-library frame: a code list of the LbrTbl dataset with a search button, fields
 * for material number, date and version, and a New Record button. FillLibraries loads the names in
 * dataset order and keeps each DateUp in dates_ at the same position, so choosing a list index
 * copies the matching date into the date field. CheckLibrary and BuildLibrary hand the field texts
 * to the reference rules and cache what comes back. New Record only emits newRecordClicked,
 * leaving the owner to call BuildLibrary, and questions go to the message frame once one is set.
 */
#include "editors/widgets/ExfDtLbrFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/reference_rules.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

TDtLbrFrm::TDtLbrFrm(TDtMd& module, QWidget* parent)
    : QWidget(parent), module_(module), libraries_(module.DataSet("LbrTbl")) {
  setObjectName(QStringLiteral("DtLbrFrm"));
  CmbBx = MakeCodeList();
  FndBtn = new QPushButton(QStringLiteral("Search"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Find reference code in dictionary"));
  MtrlEdt = new QLineEdit;
  MtrlEdt->setObjectName(QStringLiteral("MtrlEdt"));
  DtEdt = new QLineEdit;
  DtEdt->setObjectName(QStringLiteral("DtEdt"));
  VrsEdt = new QLineEdit;
  VrsEdt->setObjectName(QStringLiteral("VrsEdt"));
  NewBtn = new QPushButton(QStringLiteral("New Record"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setToolTip(QStringLiteral("Create Reference record on input data"));
  for (QPushButton* button : {FndBtn, NewBtn}) {
    // Neither button becomes the dialog's default button when it takes focus.
    button->setAutoDefault(false);
    button->setMinimumWidth(kCodeButtonWidth);
  }

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Code:")), 0, 0);
  grid->addWidget(CmbBx, 0, 1, 1, 5);
  grid->addWidget(FndBtn, 0, 6);
  grid->addWidget(new QLabel(QStringLiteral("Material Number: ")), 1, 0);
  grid->addWidget(MtrlEdt, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Date:")), 1, 2);
  grid->addWidget(DtEdt, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Version:")), 1, 4);
  grid->addWidget(VrsEdt, 1, 5);
  grid->addWidget(NewBtn, 1, 6);
  // The empty stretching third row takes the spare height, so the two rows stay at the top.
  grid->setRowStretch(2, 1);

  connect(CmbBx, &QComboBox::currentIndexChanged, this, &TDtLbrFrm::ListChosen);
  connect(CmbBx, &QComboBox::editTextChanged, this,
          [this] { NewBtn->setEnabled(!CmbBx->currentText().isEmpty()); });
  connect(FndBtn, &QPushButton::clicked, this, &TDtLbrFrm::FndBtnClick);
  connect(NewBtn, &QPushButton::clicked, this, &TDtLbrFrm::newRecordClicked);
}

TDtLbrFrm::~TDtLbrFrm() = default;

Prompter& TDtLbrFrm::DialogPrompter() {
  if (messageFrame_ != nullptr) return messageFrame_->DialogPrompter();
  // Without a message frame, every frame in that state shares this one function-local
  // ScriptedPrompter.
  static ScriptedPrompter silent;  // no owner: nothing to ask
  return silent;
}

void TDtLbrFrm::FillLibraries() {
  std::vector<std::string> names;
  dates_.clear();
  for (int row = 0; row < libraries_.RecordCount(); ++row) {
    names.emplace_back(libraries_.NameAt(row));
    dates_.emplace_back(libraries_.FieldAt(row, "DateUp"));
  }
  // In the dataset's order: the dates are remembered by position.
  FillCodeList(CmbBx, std::move(names), false);
  module_.NameFilter.clear();
  NewBtn->setEnabled(false);
}

void TDtLbrFrm::ListChosen(int index) {
  // Indexes outside dates_, such as the -1 sent when ClearCodeList empties the list, leave the
  // date field as it was.
  if (index >= 0 && static_cast<std::size_t>(index) < dates_.size()) DtEdt->setText(ToQt(dates_[static_cast<std::size_t>(index)]));
}

bool TDtLbrFrm::CheckLibrary(bool report) {
  const std::optional<LibraryCode> library =
      quillet::CheckLibrary(FromQt(CmbBx->currentText()), libraries_, report, DialogPrompter());
  // Only a found library overwrites code_ and date_; a failed check keeps the earlier values.
  if (!library) return false;
  code_ = library->code;
  date_ = library->dateUp;
  return true;
}

std::optional<std::string> TDtLbrFrm::BuildLibrary() {
  LibraryForm form;
  form.codeText = FromQt(CmbBx->currentText());
  form.material = FromQt(MtrlEdt->text());
  form.date = FromQt(DtEdt->text());
  form.version = FromQt(VrsEdt->text());
  const std::optional<std::string> library = quillet::BuildLibrary(form, libraries_, DialogPrompter());
  // Both cached results are replaced on every call, so a stopped build leaves library_ empty and
  // Succeeded() false.
  succeeded_ = library.has_value();
  library_ = library.value_or(std::string());
  return library;
}

void TDtLbrFrm::FndBtnClick() {
  SearchIntoList(module_, libraries_, CmbBx, this, DialogPrompter());
  // findText matches the whole text exactly, so a chosen Name selects its row and fills the date,
  // while typed text that is not an item leaves the date alone.
  const int index = CmbBx->findText(CmbBx->currentText());
  if (index >= 0) ListChosen(index);
}

}  // namespace quillet
