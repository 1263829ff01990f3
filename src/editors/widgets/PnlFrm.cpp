/*
 * Builds the keyword input panel from three parts: four radio buttons in a group box, four push
 * buttons in a two-by-two grid, and a position row below them. The ids the button group gives the
 * radio buttons are the input-option constants. idToggled keeps option_ in step with the checked
 * button. SetOptions and HideOptions set optionsHidden_, which alone decides whether Option()
 * reports that id or kInPlaceOfEdited. OK and Cancel are passed on as the panel's signals for the
 * owning dialog, and Help and EXFOR-Help open the topics SetTopics last stored.
 */
#include "editors/widgets/PnlFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

namespace {

// Builds a push button with a Latin-1 caption, tooltip and object name. The tests find each button
// by that object name. The minimum width gives all four buttons of the grid a floor of 90 pixels.
QPushButton* MakeButton(const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  // Enter typed in an editor's fields never presses them.
  button->setAutoDefault(false);
  button->setMinimumWidth(90);
  return button;
}

// Builds a radio button with a caption and object name only; the caller adds it to the button
// group and the grid.
QRadioButton* MakeOption(const char* name, const char* caption) {
  auto* button = new QRadioButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

TPnl::TPnl(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Pnl"));

  RgGrp = new QGroupBox(QStringLiteral("Keyword Input Option"));
  RgGrp->setObjectName(QStringLiteral("RgGrp"));
  CrBtn = MakeOption("CrBtn", "Cursor Position");
  EndBtn = MakeOption("EndBtn", "End of File");
  CrSbBtn = MakeOption("CrSbBtn", "Current SUBENTRY");
  Sb1Btn = MakeOption("Sb1Btn", "SUBENTRY-001");
  options_ = new QButtonGroup(this);
  // These ids are what idToggled reports and what options_->button(id) looks up in SetOptions, so
  // Option() returns the constants directly.
  options_->addButton(CrBtn, kCursorPosition);
  options_->addButton(EndBtn, kEndOfFile);
  options_->addButton(CrSbBtn, kCurrentSubentry);
  options_->addButton(Sb1Btn, kSubentry001);
  auto* optionGrid = new QGridLayout(RgGrp);
  optionGrid->setHorizontalSpacing(18);
  optionGrid->setVerticalSpacing(4);
  optionGrid->addWidget(CrBtn, 0, 0);
  optionGrid->addWidget(EndBtn, 0, 1);
  optionGrid->addWidget(CrSbBtn, 1, 0);
  optionGrid->addWidget(Sb1Btn, 1, 1);
  // Agrees with option_'s initial kCursorPosition, so the checked button and Option() match before
  // any SetOptions.
  CrBtn->setChecked(true);

  OKBtn = MakeButton("OKBtn", "OK", "Add keyword information to EXFOR file");
  CancelBtn = MakeButton("CancelBtn", "Cancel", "Close window without adding to EXFOR file ");
  HelpBtn = MakeButton("HelpBtn", "Help", "Help on the program");
  ExfHelpBtn = MakeButton("ExfHelpBtn", "EXFOR-Help", "Help on EXFOR and LEXFOR");
  auto* buttonGrid = new QGridLayout;
  buttonGrid->setSpacing(6);
  buttonGrid->addWidget(OKBtn, 0, 0);
  buttonGrid->addWidget(CancelBtn, 0, 1);
  buttonGrid->addWidget(HelpBtn, 1, 0);
  buttonGrid->addWidget(ExfHelpBtn, 1, 1);

  // The buttons keep their size and stand level with the bottom of the option group.
  auto* buttonColumn = new QVBoxLayout;
  buttonColumn->addStretch(1);
  buttonColumn->addLayout(buttonGrid);

  auto* top = new QHBoxLayout;
  top->addWidget(RgGrp);
  top->addStretch(1);
  top->addLayout(buttonColumn);

  CrPosLbl = new QLabel(QStringLiteral("Current Position: "));
  CrPosLbl->setObjectName(QStringLiteral("CrPosLbl"));
  PosLbl = new QLabel;
  PosLbl->setObjectName(QStringLiteral("PosLbl"));
  PosLbl->setTextFormat(Qt::PlainText);
  PosLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette positionPalette = PosLbl->palette();
  positionPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  PosLbl->setPalette(positionPalette);
  auto* positionRow = new QHBoxLayout;
  positionRow->setSpacing(0);
  positionRow->addWidget(CrPosLbl);
  positionRow->addWidget(PosLbl, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addLayout(top);
  layout->addLayout(positionRow);
  // Starts with an empty position, which hides both labels until SetPosition gets text.
  SetPosition(QString());

  // The button turning off also emits idToggled, with checked false, and is ignored, so option_
  // only ever takes the id of a checked button. Checks made from SetOptions pass through here too.
  connect(options_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) option_ = id;
  });
  connect(OKBtn, &QPushButton::clicked, this, &TPnl::okClicked);
  connect(CancelBtn, &QPushButton::clicked, this, &TPnl::cancelClicked);
  // The lambdas read the topic members when clicked, so SetTopics may be called any time after
  // construction.
  connect(HelpBtn, &QPushButton::clicked, this, [this] { ShowHelpTopic(programTopic_); });
  connect(ExfHelpBtn, &QPushButton::clicked, this, [this] { ShowLexforTopic(lexforTopic_); });
}

void TPnl::SetOptions(const InputOptions& options) {
  CrBtn->setEnabled(options.cursorPosition);
  Sb1Btn->setEnabled(options.subentry001);
  CrSbBtn->setEnabled(options.currentSubentry);
  EndBtn->setEnabled(options.endOfFile);
  // The four enable flags are applied before this test, so they also hold in edit mode, where the
  // group is hidden.
  if (options.option == kInPlaceOfEdited) {
    HideOptions();
    return;
  }
  optionsHidden_ = false;
  RgGrp->setVisible(true);
  // An option id with no button leaves the checked button as it was, while option_ still takes the
  // value.
  if (QAbstractButton* button = options_->button(options.option)) button->setChecked(true);
  option_ = options.option;
}

void TPnl::HideOptions() {
  optionsHidden_ = true;
  RgGrp->setVisible(false);
}

bool TPnl::OptionsVisible() const { return !optionsHidden_; }

// Hidden wins over the remembered choice. After SetOptions with kEndOfFile and then HideOptions,
// Option() gives kInPlaceOfEdited. A later SetOptions with kSubentry001 shows the group again and
// Option() gives kSubentry001.
int TPnl::Option() const { return optionsHidden_ ? static_cast<int>(kInPlaceOfEdited) : option_; }

void TPnl::SetPosition(const QString& text) {
  PosLbl->setText(text);
  // Both labels hide together, so an empty text leaves no bare "Current Position: " behind.
  CrPosLbl->setVisible(!text.isEmpty());
  PosLbl->setVisible(!text.isEmpty());
}

void TPnl::SetPosition(const std::string& text) { SetPosition(ToQt(text)); }

QString TPnl::Position() const { return PosLbl->text(); }

void TPnl::SetTopics(const QString& lexforTopic, const QString& programTopic) {
  lexforTopic_ = lexforTopic;
  programTopic_ = programTopic;
}

}  // namespace quillet
