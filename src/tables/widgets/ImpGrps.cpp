/*
 * Builds the input groups that the table import, paste and export dialogs share, and turns their
 * state into program values. The radio buttons and check boxes are the only state: Separator,
 * Value and Read translate it when asked, and SetSeparator, SetValue and SetUp put stored values
 * back into it. Number boxes hold free text. ReadNumberBox is where that text becomes an int
 * within range; when it cannot, it moves the focus to the box that failed.
 */
#include "tables/widgets/ImpGrps.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "tables/cell_input.h"
#include "tables/cell_value.h"

namespace quillet {

namespace {

// Upper bound of "Start Column Number:"; the row box allows up to kMaxRowNumber instead.
constexpr int kMaxNumber = 1000;
constexpr int kMaxRowNumber = 10000000;

// Creates a radio button with the given caption and object name and appends it to the layout,
// returning it so the caller can keep it as a member.
QRadioButton* NewRadio(QLayout* layout, const QString& caption, const char* name) {
  auto* button = new QRadioButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

}  // namespace

// Text is the fallback, so a result is given even when neither Word nor Excel is checked.
TableFileFormat CheckedFormat(const QRadioButton* wordButton, const QRadioButton* excelButton) {
  if (wordButton->isChecked()) return TableFileFormat::Word;
  if (excelButton->isChecked()) return TableFileFormat::Excel;
  return TableFileFormat::Text;
}

// Row 0 holds the format group across columnSpan columns; row 1 puts the label, the name box and
// Browse in columns 0, 1 and 2.
TFileChoice AddFileChoice(QGridLayout* grid, int columnSpan) {
  TFileChoice choice;
  auto* format = new QGroupBox(QStringLiteral("File Format"));
  format->setObjectName(QStringLiteral("FrmtGrpBx"));
  auto* formatLayout = new QHBoxLayout(format);
  auto radio = [formatLayout](const QString& caption, const char* name) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    formatLayout->addWidget(button);
    return button;
  };
  choice.TxtRdBtn = radio(QStringLiteral("Text"), "TxtRdBtn");
  choice.WrdRdBtn = radio(QStringLiteral("WORD"), "WrdRdBtn");
  choice.XlsRdBtn = radio(QStringLiteral("EXCEL"), "XlsRdBtn");
  formatLayout->addStretch();
  choice.TxtRdBtn->setChecked(true);
  grid->addWidget(format, 0, 0, 1, columnSpan);
  grid->addWidget(new QLabel(QStringLiteral("File Name")), 1, 0);
  choice.FlNmEdt = new QLineEdit;
  choice.FlNmEdt->setObjectName(QStringLiteral("FlNmEdt"));
  // The name cannot be typed; only code, such as the Browse handler, sets it.
  choice.FlNmEdt->setReadOnly(true);
  choice.FlNmEdt->setMinimumWidth(320);
  grid->addWidget(choice.FlNmEdt, 1, 1);
  choice.BrwsBtn = new QPushButton(QStringLiteral("Browse"));
  choice.BrwsBtn->setObjectName(QStringLiteral("BrwsBtn"));
  // Without this, a focused Browse would become the dialog's default button and take Enter.
  choice.BrwsBtn->setAutoDefault(false);
  grid->addWidget(choice.BrwsBtn, 1, 2);
  return choice;
}

QLineEdit* NewNumberBox(const char* name, int value) {
  auto* box = new QLineEdit(QString::number(value));
  box->setObjectName(QString::fromLatin1(name));
  box->setMaximumWidth(70);
  return box;
}

// The text is trimmed and read as a 64-bit integer, so " 12 " with range [1, 1000] gives 12.
// "1001" or "abc" gives nothing, and the box gets the focus with its text selected for retyping.
std::optional<int> ReadNumberBox(QLineEdit* box, int low, int high) {
  long long value = 0;
  // The range is checked on the long long before narrowing, so a huge entry is refused rather than
  // wrapped into an int.
  if (ReadsAsInteger(FromQt(box->text().trimmed()), &value) && value >= low && value <= high)
    return static_cast<int>(value);
  box->setFocus();
  box->selectAll();
  return std::nullopt;
}

TSepGrp::TSepGrp() : QGroupBox(QStringLiteral("Separator")) {
  setObjectName(QStringLiteral("SepGrpBx"));
  auto* layout = new QVBoxLayout(this);
  SpcRdBtn = NewRadio(layout, QStringLiteral("<SPACE>"), "SpcRdBtn");
  TabRdBtn = NewRadio(layout, QStringLiteral("<TAB>"), "TabRdBtn");
  ComaRdBtn = NewRadio(layout, QStringLiteral("<,> - Coma"), "ComaRdBtn");
  SemiRdBtn = NewRadio(layout, QStringLiteral("<:> - Semi"), "SemiRdBtn");
  AnthRdBtn = NewRadio(layout, QStringLiteral("Another String"), "AnthRdBtn");
  SepStrLbl = new QLabel(QStringLiteral("Separator String"));
  SepStrEdt = new QLineEdit;
  SepStrEdt->setObjectName(QStringLiteral("SepStrEdt"));
  SepStrLbl->setBuddy(SepStrEdt);
  layout->addWidget(SepStrLbl);
  layout->addWidget(SepStrEdt);
  // Space is the starting choice, matching the fallback of Separator().
  SpcRdBtn->setChecked(true);
  auto update = [this] {
    SepStrLbl->setVisible(AnthRdBtn->isChecked());
    SepStrEdt->setVisible(AnthRdBtn->isChecked());
  };
  connect(AnthRdBtn, &QRadioButton::toggled, this, update);
  // Run once by hand so the separator string starts hidden; toggled fires only on later changes.
  update();
}

std::string TSepGrp::Separator() const {
  if (TabRdBtn->isChecked()) return std::string(kTabSeparator);
  if (ComaRdBtn->isChecked()) return std::string(kCommaSeparator);
  if (SemiRdBtn->isChecked()) return std::string(kSemicolonSeparator);
  if (AnthRdBtn->isChecked()) return FromQt(SepStrEdt->text());
  return std::string(kSpaceSeparator);
}

void TSepGrp::SetSeparator(const std::string& separator) {
  if (separator == kTabSeparator) {
    TabRdBtn->setChecked(true);
  } else if (separator == kCommaSeparator) {
    ComaRdBtn->setChecked(true);
  } else if (separator == kSemicolonSeparator) {
    SemiRdBtn->setChecked(true);
  } else if (separator == kSpaceSeparator || separator.empty()) {
    SpcRdBtn->setChecked(true);
  } else {
    // Any other text is kept in the edit box, and "Another String" is checked so that Separator()
    // returns that text again.
    SepStrEdt->setText(ToQt(separator));
    AnthRdBtn->setChecked(true);
  }
}

TLnEndGrp::TLnEndGrp() : QGroupBox(QStringLiteral("Line End")) {
  setObjectName(QStringLiteral("LnEndGrpBx"));
  auto* layout = new QVBoxLayout(this);
  CrRdBtn = NewRadio(layout, QStringLiteral("<CR>"), "CrRdBtn");
  LfRdBtn = NewRadio(layout, QStringLiteral("<LF>"), "LfRdBtn");
  CrLfRdBtn = NewRadio(layout, QStringLiteral("<LF><CR>"), "CrLfRdBtn");
  // CRLF is the starting choice and also the fallback of Value().
  CrLfRdBtn->setChecked(true);
}

LineEnd TLnEndGrp::Value() const {
  if (CrRdBtn->isChecked()) return LineEnd::CR;
  if (LfRdBtn->isChecked()) return LineEnd::LF;
  return LineEnd::CRLF;
}

void TLnEndGrp::SetValue(LineEnd lineEnd) {
  (lineEnd == LineEnd::CR ? CrRdBtn : lineEnd == LineEnd::LF ? LfRdBtn : CrLfRdBtn)->setChecked(true);
}

TDstGrp::TDstGrp(const QString& addToEnd) : QGroupBox(QStringLiteral("Destination")) {
  setObjectName(QStringLiteral("DstGrpBx"));
  auto* layout = new QVBoxLayout(this);
  NewTblChkBx = new QCheckBox(QStringLiteral("New Table"));
  NewTblChkBx->setObjectName(QStringLiteral("NewTblChkBx"));
  layout->addWidget(NewTblChkBx);
  ExstGrpBx = new QGroupBox(QStringLiteral("Existing Table"));
  ExstGrpBx->setObjectName(QStringLiteral("ExstGrpBx"));
  auto* form = new QFormLayout(ExstGrpBx);
  DstColEdt = NewNumberBox("DstColEdt", 1);
  DstRowEdt = NewNumberBox("DstRowEdt", kFirstDataRow);
  form->addRow(QStringLiteral("Start Column Number:"), DstColEdt);
  form->addRow(QStringLiteral("Start Row Number:"), DstRowEdt);
  AddEndChkBx = new QCheckBox(addToEnd);
  AddEndChkBx->setObjectName(QStringLiteral("AddEndChkBx"));
  form->addRow(AddEndChkBx);
  layout->addWidget(ExstGrpBx);
  // Both check boxes feed Update: "New Table" hides the existing-table part, and "Add to End"
  // disables the start boxes.
  connect(NewTblChkBx, &QCheckBox::toggled, this, &TDstGrp::Update);
  connect(AddEndChkBx, &QCheckBox::toggled, this, &TDstGrp::Update);
  Update();
}

// Update is called directly because toggled does not fire when the check state stays the same.
void TDstGrp::SetUp(bool sheetEmpty, int startRow) {
  NewTblChkBx->setChecked(sheetEmpty);
  DstRowEdt->setText(QString::number(startRow));
  Update();
}

void TDstGrp::Update() {
  ExstGrpBx->setVisible(!NewTblChkBx->isChecked());
  DstColEdt->setEnabled(!AddEndChkBx->isChecked());
  DstRowEdt->setEnabled(!AddEndChkBx->isChecked());
}

std::optional<Destination> TDstGrp::Read() const {
  Destination destination;
  destination.newTable = NewTblChkBx->isChecked();
  destination.addToEnd = AddEndChkBx->isChecked();
  // A new table or an append needs no start cell, so the boxes are not read. Bad text in a hidden
  // or disabled box cannot block OK, and startColumn and startRow keep Destination's defaults.
  if (destination.newTable || destination.addToEnd) return destination;
  // The column is read first, so when both boxes are bad it is the column box that gets the focus.
  const std::optional<int> column = ReadNumberBox(DstColEdt, 1, kMaxNumber);
  if (!column) return std::nullopt;
  // The proposal after a paste into a long table may lie beyond 1000.
  const std::optional<int> row = ReadNumberBox(DstRowEdt, kFirstDataRow, kMaxRowNumber);
  if (!row) return std::nullopt;
  destination.startColumn = *column;
  destination.startRow = *row;
  return destination;
}

}  // namespace quillet
