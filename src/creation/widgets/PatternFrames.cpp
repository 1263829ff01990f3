/*
 * Builds the pattern dialogs' controls: keyword check-box groups, spin-box counts, and two frames
 * that gather them into a data-subentry or subentry-001 pattern. TKeywordBoxes pairs each keyword
 * with its box, so Chosen and SetChosen translate between ticks and a KeywordChoice. TActiveGroup
 * ties the enabling of its counts to its "Active" box. TDataPatternFrm reads and writes a whole
 * DataSubentryPattern through these groups, while TFirstPatternFrm only reads its pattern back.
 */
#include "creation/widgets/PatternFrames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/prompter.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtText.h"

namespace quillet {

void WarnObligatory(QWidget* parent, Prompter* prompter) {
  // The message dialogs have no warning: on screen it is the platform's box captioned "Warning";
  // a scripted prompter records it.
  if (prompter != nullptr && dynamic_cast<DialogPrompter*>(prompter) == nullptr) {
    prompter->ErrorDialog(kObligatoryField);
    return;
  }
  QMessageBox::critical(parent, QStringLiteral("Warning"), QString::fromLatin1(kObligatoryField));
}

TKeywordBoxes::TKeywordBoxes(const QString& caption, std::span<const std::string_view> keywords, int columns,
                             QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(2);
  // Rows are rounded up so the boxes fill column by column. For example, 12 keywords in 2 columns
  // give 6 rows, and the eighth box (i = 7) lands in row 1, column 1. An empty list never enters
  // the loop, so a rows value of 0 is never divided by.
  const int rows = (static_cast<int>(keywords.size()) + columns - 1) / columns;
  int i = 0;
  for (std::string_view keyword : keywords) {
    auto* box = new QCheckBox(ToQt(keyword));
    box->setObjectName(ToQt(keyword) + QStringLiteral("ChBx"));
    grid->addWidget(box, i % rows, i / rows);
    // The stored views point at the caller's keyword texts, which must outlive the group; the
    // constexpr keyword arrays do.
    boxes_.emplace_back(keyword, box);
    // Only a user click that unticks an obligatory box warns. SetChosen's setChecked emits no
    // clicked signal, so it never warns.
    if (IsObligatoryKeyword(keyword))
      connect(box, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) WarnObligatory(this, prompter_);
      });
    ++i;
  }
}

KeywordChoice TKeywordBoxes::Chosen() const {
  KeywordChoice chosen;
  for (const auto& [keyword, box] : boxes_)
    if (box->isChecked()) chosen.insert(std::string(keyword));
  return chosen;
}

void TKeywordBoxes::SetChosen(const KeywordChoice& chosen) {
  // Every box is set, so keywords missing from chosen are unticked, and entries of chosen that
  // have no box are ignored.
  for (const auto& [keyword, box] : boxes_) box->setChecked(chosen.contains(keyword));
}

QCheckBox* TKeywordBoxes::Box(std::string_view keyword) const {
  for (const auto& [k, box] : boxes_)
    if (k == keyword) return box;
  return nullptr;
}

QSpinBox* MakeCountBox(const QString& spinName, const QString& textName, int minimum, int maximum) {
  auto* spin = new QSpinBox;
  spin->setObjectName(spinName);
  spin->setRange(minimum, maximum);
  // The number text of the up-down is its own line edit.
  auto* text = spin->findChild<QLineEdit*>();
  text->setObjectName(textName);
  text->setReadOnly(true);
  spin->setMinimumWidth(56);
  return spin;
}

TActiveGroup::TActiveGroup(const QString& caption, const QString& activeName, const std::vector<CountNames>& counts,
                           const std::vector<int>& maxima, QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* layout = new QGridLayout(this);
  active_ = new QCheckBox(QStringLiteral("Active"));
  active_->setObjectName(activeName);
  layout->addWidget(active_, 0, 0, 1, 2);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    auto* label = new QLabel(counts[i].caption);
    // maxima is indexed like counts. Each count starts at the range minimum of 1.
    QSpinBox* spin = MakeCountBox(counts[i].spin, counts[i].text, 1, maxima[i]);
    label->setBuddy(spin);
    layout->addWidget(label, static_cast<int>(i) + 1, 0);
    layout->addWidget(spin, static_cast<int>(i) + 1, 1);
    labels_.push_back(label);
    spins_.push_back(spin);
  }
  layout->setColumnStretch(2, 1);
  connect(active_, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
  // Run once here so the counts start disabled, matching the unticked box; later changes arrive
  // through toggled.
  UpdateEnabling();
}

bool TActiveGroup::Active() const { return active_->isChecked(); }

void TActiveGroup::SetActive(bool on) {
  active_->setChecked(on);
  // setChecked emits toggled only on a change, so this call keeps the enabling in step either way.
  UpdateEnabling();
}

int TActiveGroup::Count(int index) const { return spins_[static_cast<std::size_t>(index)]->value(); }

void TActiveGroup::SetCount(int index, int value) { spins_[static_cast<std::size_t>(index)]->setValue(value); }

void TActiveGroup::UpdateEnabling() {
  for (QSpinBox* spin : spins_) spin->setEnabled(active_->isChecked());
  for (QLabel* label : labels_) label->setEnabled(active_->isChecked());
}

TDataPatternFrm::TDataPatternFrm(const DataPatternNames& names, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DataPatternFrm"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BibGrp = new TKeywordBoxes(QStringLiteral("BIB section"), names.boxes, 2);
  BibGrp->setObjectName(QStringLiteral("BibGrp"));
  layout->addWidget(BibGrp);
  auto* tables = new QVBoxLayout;
  CmnGrp = new TActiveGroup(QStringLiteral("COMMON section"), names.commonActive, {names.commonCount}, {kMaxTableColumns});
  CmnGrp->setObjectName(QStringLiteral("CmnGrp"));
  DtGrp = new TActiveGroup(QStringLiteral("DATA section"), QStringLiteral("DtChBx"),
                           {{QStringLiteral("Column number :"), QStringLiteral("ClnUpDn"), QStringLiteral("ClnEdt")},
                            {QStringLiteral("Row number :"), QStringLiteral("StrUpDn"), QStringLiteral("StrEdt")}},
                           {kMaxTableColumns, kMaxTableRows});
  DtGrp->setObjectName(QStringLiteral("DtGrp"));
  tables->addWidget(CmnGrp);
  tables->addWidget(DtGrp);
  tables->addStretch();
  layout->addLayout(tables);
  SetPattern(DataSubentryPattern{});
}

DataSubentryPattern TDataPatternFrm::Pattern() const {
  DataSubentryPattern pattern;
  pattern.Keywords = BibGrp->Chosen();
  pattern.CommonOn = CmnGrp->Active();
  pattern.CommonFieldCount = CmnGrp->Count(0);
  pattern.DataOn = DtGrp->Active();
  pattern.DataColumnCount = DtGrp->Count(0);
  pattern.DataRowCount = DtGrp->Count(1);
  return pattern;
}

void TDataPatternFrm::SetPattern(const DataSubentryPattern& pattern) {
  BibGrp->SetChosen(pattern.Keywords);
  // setValue clamps to 1..maximum, so a pattern count of 0 reads back from Pattern() as 1.
  CmnGrp->SetCount(0, pattern.CommonFieldCount);
  CmnGrp->SetActive(pattern.CommonOn);
  DtGrp->SetCount(0, pattern.DataColumnCount);
  DtGrp->SetCount(1, pattern.DataRowCount);
  DtGrp->SetActive(pattern.DataOn);
}

TFirstPatternFrm::TFirstPatternFrm(const FirstPatternNames& names, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FirstPatternFrm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BibGrp = new TKeywordBoxes(names.bibCaption, kFirstPatternBoxes, 2);
  BibGrp->setObjectName(QStringLiteral("Sb1BibGrp"));
  layout->addWidget(BibGrp);
  CmnGrp = new TActiveGroup(names.commonCaption, QStringLiteral("CmnChBx"), {names.commonCount}, {kMaxTableColumns});
  CmnGrp->setObjectName(QStringLiteral("Sb1CmnGrp"));
  layout->addWidget(CmnGrp);
  layout->addStretch();
  // Only the keyword ticks take the defaults here. The COMMON box stays unticked, and its count
  // stays at 1.
  BibGrp->SetChosen(FirstSubentryPattern{}.Keywords);
}

FirstSubentryPattern TFirstPatternFrm::Pattern() const {
  FirstSubentryPattern pattern;
  pattern.Keywords = BibGrp->Chosen();
  pattern.CommonOn = CmnGrp->Active();
  pattern.CommonFieldCount = CmnGrp->Count(0);
  return pattern;
}

}  // namespace quillet
