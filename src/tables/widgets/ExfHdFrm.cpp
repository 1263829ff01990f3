/*
 * Builds the heading and units picker: two code combo boxes on a grid, filled from the module's
 * HdTbl dataset and its units queries, plus a Search button for headings. The widget filters
 * events on both boxes, so focus leaving the heading box or entering the units box calls
 * RefreshUnits. RefreshUnits asks refresh_ whether the heading text needs handling, then refills
 * the units list from UntQr for that heading's unit family. Accept and BothFilled read the boxes'
 * current texts, and code lookups go through lambdas that call Locate on the two datasets.
 * Messages go to the prompter set by the owner, or to a DialogPrompter made the first time one is
 * needed.
 */
#include "tables/widgets/ExfHdFrm.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/dataset.h"
#include "editors/widgets/ExfCdFrm.h"

namespace quillet {

namespace {

// Collects NameAt for rows 0 to RecordCount()-1, so an empty dataset gives an empty list; the
// reserve only sizes the vector.
std::vector<std::string> AllNames(const Dataset& dataset) {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(dataset.RecordCount()));
  for (int row = 0; row < dataset.RecordCount(); ++row) names.emplace_back(dataset.NameAt(row));
  return names;
}

// Dictionary 025 as a table: what units are checked against.
Dataset& OpenUnits(TDtMd& module) {
  // Opens the units dataset only when it is not already active, so a dataset opened elsewhere is
  // reused as it is.
  Dataset& units = module.DataSet("UntTbl");
  if (!units.Active()) units.Open();
  return units;
}

}  // namespace

THdFrm::THdFrm(TDtMd& module, QWidget* parent)
    : QWidget(parent), module_(module), headings_(module.DataSet("HdTbl")), units_(OpenUnits(module)) {
  setObjectName(QStringLiteral("HdFrm"));

  HdLbl = new QLabel(QStringLiteral("Heading :"));
  HdLbl->setObjectName(QStringLiteral("HdLbl"));
  HdCmbBx = MakeCodeList();
  HdCmbBx->setObjectName(QStringLiteral("HdCmbBx"));
  HdLbl->setBuddy(HdCmbBx);
  SrchBtn = new QPushButton(QStringLiteral("Search"));
  SrchBtn->setObjectName(QStringLiteral("SrchBtn"));
  SrchBtn->setToolTip(QStringLiteral("Find Data heading in dictionary"));
  SrchBtn->setAutoDefault(false);
  UntLbl = new QLabel(QStringLiteral("Units :"));
  UntLbl->setObjectName(QStringLiteral("UntLbl"));
  UntCmbBx = MakeCodeList();
  UntCmbBx->setObjectName(QStringLiteral("UntCmbBx"));
  UntLbl->setBuddy(UntCmbBx);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(HdLbl, 0, 0);
  layout->addWidget(HdCmbBx, 0, 1);
  layout->addWidget(SrchBtn, 0, 2);
  layout->addWidget(UntLbl, 1, 0);
  layout->addWidget(UntCmbBx, 1, 1);
  layout->setColumnStretch(1, 1);

  // The heading list starts with every HdTbl name; the units list is filled through the same
  // FillUnits path RefreshUnits uses, here with no family.
  FillCodeList(HdCmbBx, AllNames(headings_), false);
  FillUnits(std::nullopt);

  // The boxes take the focus for their line edits.
  HdCmbBx->installEventFilter(this);
  UntCmbBx->installEventFilter(this);
  connect(HdCmbBx, &QComboBox::editTextChanged, this, &THdFrm::textsChanged);
  connect(UntCmbBx, &QComboBox::editTextChanged, this, &THdFrm::textsChanged);
  connect(SrchBtn, &QPushButton::clicked, this, &THdFrm::SearchClick);
}

THdFrm::~THdFrm() = default;

void THdFrm::SetPrompter(Prompter* prompter) { prompter_ = prompter; }

// Uses the owner's prompter when one is set; otherwise a DialogPrompter is created once and kept
// in ownPrompter_ for later calls, and SetPrompter(nullptr) falls back to it.
Prompter& THdFrm::DialogPrompter() {
  if (prompter_ != nullptr) return *prompter_;
  if (!ownPrompter_) ownPrompter_ = std::make_unique<quillet::DialogPrompter>();
  return *ownPrompter_;
}

std::string THdFrm::HeadingText() const { return FromQt(HdCmbBx->currentText()); }

std::string THdFrm::UnitsText() const { return FromQt(UntCmbBx->currentText()); }

bool THdFrm::BothFilled() const { return TitleAcceptEnabled(HeadingText(), UnitsText()); }

// The returned callable captures this, so it must not be kept beyond the widget's life.
CodeExists THdFrm::HeadingExists() {
  return [this](const std::string& code) { return headings_.Locate(code); };
}

CodeExists THdFrm::UnitsExist() {
  return [this](const std::string& code) { return units_.Locate(code); };
}

std::optional<ColumnTitle> THdFrm::Accept() {
  return AcceptColumnTitle(HeadingText(), UnitsText(), HeadingExists(), UnitsExist(), DialogPrompter());
}

void THdFrm::Clear() {
  ClearCodeList(HdCmbBx);
  ClearCodeList(UntCmbBx);
}

void THdFrm::RefreshUnits() {
  const std::optional<std::string> heading = refresh_.HeadingToHandle(HeadingText(), HeadingExists());
  if (!heading) return;
  // HeadingExists left the dataset's cursor on the heading's row.
  FillUnits(UnitFamily(std::string(headings_.FieldByName("UnitCode"))));
}

void THdFrm::FillUnits(const std::optional<std::string>& family) {
  std::vector<std::string> names;
  // When OpenUntQr fails, the units list is filled with an empty list, so the units of an earlier
  // heading never remain.
  if (module_.OpenUntQr(family)) names = AllNames(module_.DataSet("UntQr"));
  FillCodeList(UntCmbBx, std::move(names), false);
}

// Only focus leaving the heading box and focus entering the units box trigger a refresh; every
// event then goes on to the base filter, so the boxes still receive it.
bool THdFrm::eventFilter(QObject* watched, QEvent* event) {
  const bool leftHeading = watched == HdCmbBx && event->type() == QEvent::FocusOut;
  const bool enteredUnits = watched == UntCmbBx && event->type() == QEvent::FocusIn;
  if (leftHeading || enteredUnits) RefreshUnits();
  return QWidget::eventFilter(watched, event);
}

// The search may have put a new heading in the box, so the units list is brought into line at once
// instead of waiting for a focus change.
void THdFrm::SearchClick() {
  SearchIntoList(module_, headings_, HdCmbBx, this, DialogPrompter());
  RefreshUnits();
}

}  // namespace quillet
