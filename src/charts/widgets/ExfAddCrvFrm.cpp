/*
 * Builds the curve-selection frame from two axis groups made by AxisGroup and one parameter group,
 * eight combo boxes in all. Each box is made by List, so that any index change re-emits
 * ChoiceChanged. Lists() fixes the order of the eight boxes, and SetItems, Choice and the
 * CurveListPositions they exchange all index by that order, which must match what
 * ChoiceFromPositions and ListPositions expect. Filling blocks each box's signals and emits a
 * single ChoiceChanged at the end. Each axis's radio buttons switch its error captions and
 * maximum-error row and also emit ChoiceChanged.
 */
#include "charts/widgets/ExfAddCrvFrm.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

namespace {

// Joins the axis letter and a suffix into an object name: 'X' and "CmbBx" give "XCmbBx".
QString Name(char axis, const char* rest) { return QChar::fromLatin1(axis) + QString::fromLatin1(rest); }

}  // namespace

TAddCrvFrm::TAddCrvFrm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AddCrvFrm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* axes = new QHBoxLayout;
  axes->addWidget(AxisGroup("Abscissa axis", "X-value", 'X', x_));
  axes->addWidget(AxisGroup("Ordinate axis", "Y-value", 'Y', y_));
  layout->addLayout(axes);

  auto* parameters = new QGroupBox(QStringLiteral("Invariable Parameters"));
  parameters->setObjectName(QStringLiteral("PrmGrpBx"));
  auto* form = new QFormLayout(parameters);
  param1_ = List(QStringLiteral("Prm1CmbBx"));
  param2_ = List(QStringLiteral("Prm2CmbBx"));
  form->addRow(QStringLiteral("Parameter 1"), param1_);
  form->addRow(QStringLiteral("Parameter 2"), param2_);
  layout->addWidget(parameters);
  layout->addStretch(1);
  // Fills the boxes with no headings, so every box already has its items and a current index
  // before the owner fills it. The ChoiceChanged emitted here reaches no outside receiver, since
  // none can be connected yet.
  FillLists({});
}

// Every box forwards currentIndexChanged straight to ChoiceChanged; SetItems blocks this while it
// refills.
QComboBox* TAddCrvFrm::List(const QString& name) {
  auto* list = new QComboBox;
  list->setObjectName(name);
  list->setEditable(false);
  list->setMinimumWidth(140);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(list, &QComboBox::currentIndexChanged, this, &TAddCrvFrm::ChoiceChanged);
  return list;
}

// The controls struct is filled by reference and also captured by reference in the toggle lambda,
// so it must be a member that lives as long as the widgets, as x_ and y_ are.
QWidget* TAddCrvFrm::AxisGroup(const char* caption, const char* valueCaption, char axis, AxisControls& controls) {
  auto* group = new QGroupBox(QString::fromLatin1(caption));
  group->setObjectName(Name(axis, "GrpBx"));
  auto* grid = new QGridLayout(group);
  controls.value = List(Name(axis, "CmbBx"));
  grid->addWidget(new QLabel(QString::fromLatin1(valueCaption)), 0, 0);
  grid->addWidget(controls.value, 0, 1);

  controls.errorCaption = new QLabel(QStringLiteral("Error"));
  controls.errorCaption->setObjectName(Name(axis, "ErrLbl"));
  // As wide as its longer caption, so that the lists do not move when "Type Error" changes.
  controls.errorCaption->setMinimumWidth(controls.errorCaption->fontMetrics().horizontalAdvance(QStringLiteral("Maximum Error")));
  controls.error = List(Name(axis, "ErrCmbBx"));
  grid->addWidget(controls.errorCaption, 1, 0);
  grid->addWidget(controls.error, 1, 1);

  auto* type = new QGroupBox(QStringLiteral("Type Error"));
  type->setObjectName(Name(axis, "TypRdGrp"));
  auto* typeLayout = new QHBoxLayout(type);
  controls.symmetric = new QRadioButton(QStringLiteral("Simmetric"));
  controls.symmetric->setObjectName(Name(axis, "SmmRdBtn"));
  controls.asymmetric = new QRadioButton(QStringLiteral("Unsimmetric"));
  controls.asymmetric->setObjectName(Name(axis, "UnsmmRdBtn"));
  auto* buttons = new QButtonGroup(type);
  buttons->addButton(controls.symmetric);
  buttons->addButton(controls.asymmetric);
  // Symmetric is the starting type. It is checked before the toggled connection below exists, so
  // no signal is sent for it.
  controls.symmetric->setChecked(true);
  typeLayout->addWidget(controls.symmetric);
  typeLayout->addWidget(controls.asymmetric);
  grid->addWidget(type, 2, 0, 1, 2);

  controls.maxErrorCaption = new QLabel(QStringLiteral("Maximum Error"));
  controls.maxErrorCaption->setObjectName(Name(axis, "MaxErrLbl"));
  controls.maxError = List(Name(axis, "MaxErrCmbBx"));
  grid->addWidget(controls.maxErrorCaption, 3, 0);
  grid->addWidget(controls.maxError, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
  // The hidden row keeps its place: the frame does not change its size with "Type Error".
  for (QWidget* widget : {static_cast<QWidget*>(controls.maxErrorCaption), static_cast<QWidget*>(controls.maxError)}) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }

  // Only the asymmetric button is watched: in a two-button exclusive group, its toggled signal
  // fires on every switch in either direction.
  connect(controls.asymmetric, &QRadioButton::toggled, this, [this, &controls] { TypeToggled(controls); });
  // Sets the captions and visibility for the starting type, since no toggle has happened yet.
  ShowErrorType(controls);
  return group;
}

// With "Unsimmetric" checked, the first caption reads "Minimum Error" and the maximum row is
// shown; otherwise the caption reads "Error" and the row is hidden.
void TAddCrvFrm::ShowErrorType(const AxisControls& controls) {
  const bool asymmetric = controls.asymmetric->isChecked();
  controls.errorCaption->setText(asymmetric ? QStringLiteral("Minimum Error") : QStringLiteral("Error"));
  controls.maxErrorCaption->setVisible(asymmetric);
  controls.maxError->setVisible(asymmetric);
}

void TAddCrvFrm::TypeToggled(const AxisControls& controls) {
  ShowErrorType(controls);
  emit ChoiceChanged();
}

// Fixed order of the eight boxes: X value, X error and X maximum error, then the same for Y, then
// the two parameters. CurveListPositions indexes follow this order.
std::array<QComboBox*, kCurveListCount> TAddCrvFrm::Lists() const {
  return {x_.value, x_.error, x_.maxError, y_.value, y_.error, y_.maxError, param1_, param2_};
}

void TAddCrvFrm::SetItems(const std::vector<std::string>& headings, const CurveListPositions& positions) {
  // The headings are turned into box items once and shared by all eight boxes.
  const std::vector<std::string> items = ColumnListItems(headings);
  QStringList texts;
  for (const std::string& item : items) texts << ToQt(item);
  const auto lists = Lists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // Blocking avoids one ChoiceChanged for each clear, add and index change; a single one is
    // emitted after the loop.
    const QSignalBlocker blocker(lists[i]);
    lists[i]->clear();
    lists[i]->addItems(texts);
    lists[i]->setCurrentIndex(positions[i]);
  }
  emit ChoiceChanged();
}

// All-zero positions put every box on its first item.
void TAddCrvFrm::FillLists(const std::vector<std::string>& headings) { SetItems(headings, CurveListPositions{}); }

void TAddCrvFrm::RefillLists(const std::vector<std::string>& headings) {
  // The current positions are read before the boxes are cleared. KeptPositions then gets the new
  // item count, which is the headings plus one for the blank: 5 headings give 6.
  const CurveListPositions remembered = ListPositions(Choice());
  SetItems(headings, KeptPositions(remembered, static_cast<int>(headings.size()) + 1));
}

CurveChoice TAddCrvFrm::Choice() const {
  CurveListPositions positions{};
  const auto lists = Lists();
  // A box with no current item reports -1, which is counted as position 0.
  for (std::size_t i = 0; i < lists.size(); ++i) positions[i] = std::max(lists[i]->currentIndex(), 0);
  CurveChoice types;
  types.XErrorAsymmetric = x_.asymmetric->isChecked();
  types.YErrorAsymmetric = y_.asymmetric->isChecked();
  // The radio states go in alongside the positions, since positions alone do not say whether an
  // axis's error is asymmetric.
  return ChoiceFromPositions(positions, types);
}

}  // namespace quillet
