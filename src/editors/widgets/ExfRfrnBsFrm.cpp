/*
 * Builds the reference form, fills the type list from the RfrTpTbl dataset and the code list from
 * the dataset of the chosen type's dictionary, and switches the fields and the "New Record" button
 * as the type and code change. LoadTypes must run first. It fills types_, which CurrentDictionary,
 * Form and EnableFields read, and then runs LoadCodes and EnableFields. The loading_ flag is set
 * around each programmatic fill of a list, so the list's change signals do not count as a choice
 * by the user. BuildReference turns Form() into a string through quillet::BuildReference and keeps
 * the result for Reference() and Succeeded().
 */
#include "editors/widgets/ExfRfrnBsFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfTTlFrm.h"

namespace quillet {

namespace {

QLabel* MakeLabel(const QString& caption, const char* name) {
  auto* label = new QLabel(caption);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A positive width fixes the edit at exactly that many pixels, as both its minimum and its
// maximum. The default of 0 lets the edit stretch, as the author field does.
QLineEdit* MakeEdit(const char* name, int width = 0) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  if (width > 0) {
    edit->setMinimumWidth(width);
    edit->setMaximumWidth(width);
  }
  return edit;
}

}  // namespace

TRfrnBsFrm::TRfrnBsFrm(TDtMd& module, QWidget* parent) : QWidget(parent), module_(module) {
  setObjectName(QStringLiteral("RfrnBsFrm"));

  RfrTpLbl = MakeLabel(QStringLiteral("Reference Type :"), "RfrTpLbl");
  RfrTpBx = new QComboBox;
  RfrTpBx->setObjectName(QStringLiteral("RfrTpBx"));
  RfrTpBx->setEditable(false);
  CodeLbl = MakeLabel(QStringLiteral("Edition (or Code) :"), "CodeLbl");
  CmbBx = MakeCodeList();
  FndBtn = new QPushButton(QStringLiteral("Search"));
  FndBtn->setObjectName(QStringLiteral("FndBtn"));
  FndBtn->setToolTip(QStringLiteral("Find reference code in dictionary"));
  FndBtn->setAutoDefault(false);
  FndBtn->setMinimumWidth(kCodeButtonWidth);
  VlLbl = MakeLabel(QStringLiteral("Vol:"), "VlLbl");
  VlEdt = MakeEdit("VlEdt", 90);
  IssLbl = MakeLabel(QStringLiteral("Issue (Part):"), "IssLbl");
  IssEdt = MakeEdit("IssEdt", 90);
  PgLbl = MakeLabel(QStringLiteral("Page (Paper#):"), "PgLbl");
  PgEdt = MakeEdit("PgEdt", 110);
  YearLbl = MakeLabel(QStringLiteral("Date:"), "YearLbl");
  YearEdt = MakeEdit("YearEdt", 90);
  AuthLbl = MakeLabel(QStringLiteral("Author :"), "AuthLbl");
  AuthEdt = MakeEdit("AuthEdt");
  NmbLbl = MakeLabel(QStringLiteral("Number( Reports/Preprint):"), "NmbLbl");
  NmbEdt = MakeEdit("NmbEdt", 160);
  NewBtn = new QPushButton(QStringLiteral("New Record"));
  NewBtn->setObjectName(QStringLiteral("NewBtn"));
  NewBtn->setToolTip(QStringLiteral("Create Reference record on input data"));
  NewBtn->setAutoDefault(false);
  NewBtn->setMinimumWidth(kCodeButtonWidth);

  // The grid has nine columns: labels sit in column 0, and the code list spans columns 1 to 7
  // beside Search in column 8. Only columns 1 and 5 stretch, so the fixed-width edits keep their
  // sizes when the frame widens.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(RfrTpLbl, 0, 0);
  grid->addWidget(RfrTpBx, 0, 1, 1, 5);
  grid->addWidget(CodeLbl, 1, 0);
  grid->addWidget(CmbBx, 1, 1, 1, 7);
  grid->addWidget(FndBtn, 1, 8);
  grid->addWidget(VlLbl, 2, 0);
  grid->addWidget(VlEdt, 2, 1);
  grid->addWidget(IssLbl, 2, 2);
  grid->addWidget(IssEdt, 2, 3);
  grid->addWidget(PgLbl, 2, 4);
  grid->addWidget(PgEdt, 2, 5);
  grid->addWidget(YearLbl, 2, 6);
  grid->addWidget(YearEdt, 2, 7);
  grid->addWidget(AuthLbl, 3, 0);
  grid->addWidget(AuthEdt, 3, 1, 1, 3);
  grid->addWidget(NmbLbl, 3, 4);
  grid->addWidget(NmbEdt, 3, 5, 1, 3);
  grid->addWidget(NewBtn, 3, 8);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);

  // LoadTypes sets loading_ while it selects a type, so only a choice made by the user reaches
  // TypeChosen and clears the fields.
  connect(RfrTpBx, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) TypeChosen();
  });
  // ListTextChanged returns at once while loading_ is set, so refilling the code list does not
  // switch the button.
  connect(CmbBx, &QComboBox::editTextChanged, this, [this] { ListTextChanged(); });
  connect(FndBtn, &QPushButton::clicked, this, &TRfrnBsFrm::FndBtnClick);
  connect(NewBtn, &QPushButton::clicked, this, &TRfrnBsFrm::newRecordClicked);
}

TRfrnBsFrm::~TRfrnBsFrm() = default;

// Frames without a message frame all share one function-static ScriptedPrompter, which is created
// on first use.
Prompter& TRfrnBsFrm::DialogPrompter() {
  if (messageFrame_ != nullptr) return messageFrame_->DialogPrompter();
  static ScriptedPrompter silent;  // no owner: nothing to ask
  return silent;
}

void TRfrnBsFrm::LoadTypes() {
  // The module's name filter is emptied before the RfrTpTbl dataset is read.
  module_.NameFilter.clear();
  types_ = quillet::LoadTypes(module_.DataSet("RfrTpTbl"));
  loading_ = true;
  RfrTpBx->clear();
  for (const ReferenceType& type : types_) RfrTpBx->addItem(ToQt(type.text));
  // kDefaultTypeIndex is selected when the list is long enough to hold it. Otherwise the first
  // type is selected, or -1 when there are no types. With loading_ set this does not reach
  // TypeChosen, so LoadCodes and EnableFields below do that work instead.
  RfrTpBx->setCurrentIndex(types_.size() > static_cast<std::size_t>(kDefaultTypeIndex) ? kDefaultTypeIndex
                                                                                          : (types_.empty() ? -1 : 0));
  loading_ = false;
  LoadCodes();
  EnableFields();
}

int TRfrnBsFrm::CurrentDictionary() const {
  const int index = RfrTpBx->currentIndex();
  // No selection (-1), or an index past types_, gives dictionary 0, the value used when a type has
  // no code dictionary.
  if (index < 0 || static_cast<std::size_t>(index) >= types_.size()) return 0;
  return types_[static_cast<std::size_t>(index)].dictNum;
}

void TRfrnBsFrm::EnableFields() {
  const FieldEnabling e = quillet::EnableFields(CurrentDictionary());
  for (QWidget* w : {static_cast<QWidget*>(CodeLbl), static_cast<QWidget*>(CmbBx)}) w->setEnabled(e.code);
  IssLbl->setEnabled(e.issue);
  IssEdt->setEnabled(e.issue);
  VlLbl->setEnabled(e.volume);
  VlEdt->setEnabled(e.volume);
  AuthLbl->setEnabled(e.author);
  AuthEdt->setEnabled(e.author);
  NmbLbl->setEnabled(e.number);
  NmbEdt->setEnabled(e.number);
  // This step can only switch the button on. Switching it off is left to LoadCodes and
  // ListTextChanged.
  if (e.newRecordOn) NewBtn->setEnabled(true);
}

void TRfrnBsFrm::LoadCodes() {
  EnableFields();
  const int dict = CurrentDictionary();
  const std::string_view name = CodeDatasetName(dict);
  // When the dictionary has no code dataset name, dataset_ stays null and the code list is filled
  // empty.
  dataset_ = name.empty() ? nullptr : &module_.DataSet(name);
  std::vector<std::string> names;
  if (dataset_ != nullptr) {
    names.reserve(static_cast<std::size_t>(dataset_->RecordCount()));
    for (int row = 0; row < dataset_->RecordCount(); ++row) names.emplace_back(dataset_->NameAt(row));
  }
  loading_ = true;
  FillCodeList(CmbBx, std::move(names), true);
  loading_ = false;
  // For a type with a code dictionary the button waits for a code. Typing one in (ListTextChanged)
  // or a search that finds one switches it back on.
  if (dict > 0) NewBtn->setEnabled(false);
}

ReferenceForm TRfrnBsFrm::Form() const {
  ReferenceForm form;
  const int index = RfrTpBx->currentIndex();
  // With no valid type selected, the form keeps its default type code and dictionary number.
  if (index >= 0 && static_cast<std::size_t>(index) < types_.size()) {
    form.typeCode = types_[static_cast<std::size_t>(index)].code;
    form.dictNum = types_[static_cast<std::size_t>(index)].dictNum;
  }
  form.codeText = FromQt(CmbBx->currentText());
  form.volume = FromQt(VlEdt->text());
  form.issue = FromQt(IssEdt->text());
  form.page = FromQt(PgEdt->text());
  form.date = FromQt(YearEdt->text());
  form.author = FromQt(AuthEdt->text());
  form.number = FromQt(NmbEdt->text());
  return form;
}

std::optional<std::string> TRfrnBsFrm::BuildReference(bool report) {
  const std::optional<std::string> reference = quillet::BuildReference(Form(), module_, report, DialogPrompter());
  // A refused build leaves Reference() empty and Succeeded() false, so an earlier result never
  // outlives a failed check.
  succeeded_ = reference.has_value();
  reference_ = reference.value_or(std::string());
  return reference;
}

void TRfrnBsFrm::TypeChosen() {
  EnableFields();
  ClearCodeList(CmbBx);
  // The code list and all six edits are emptied so no value from the previous type carries over.
  // typeChanged comes last, so the owner sees the cleared fields.
  for (QLineEdit* edit : {VlEdt, PgEdt, IssEdt, YearEdt, AuthEdt, NmbEdt}) edit->clear();
  LoadCodes();
  emit typeChanged();
}

void TRfrnBsFrm::ListTextChanged() {
  // Only types with a code dictionary tie the button to the code text. For such a type, clearing
  // the code disables New Record and typing one character enables it again.
  if (loading_ || CurrentDictionary() == 0) return;
  NewBtn->setEnabled(!CmbBx->currentText().isEmpty());
}

void TRfrnBsFrm::FndBtnClick() {
  Dataset& dataset = module_.DataSet(SearchDatasetName(CurrentDictionary()));
  // The search may put a found code into CmbBx. A non-empty code afterwards enables New Record; an
  // empty one leaves the button as it was.
  SearchIntoList(module_, dataset, CmbBx, this, DialogPrompter());
  if (!CmbBx->currentText().isEmpty()) NewBtn->setEnabled(true);
}

}  // namespace quillet
