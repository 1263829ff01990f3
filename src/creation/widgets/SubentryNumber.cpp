/*
 * Keeps the subentry number field in step with two placement options. SetSuggestions stores a
 * number for each option. ShowSuggestion writes the checked option's number into the field until
 * the event filter has seen the user type there. NumberAccepted then checks the field against the
 * numbers in use when the owner's OK is pressed.
 */
#include "creation/widgets/SubentryNumber.h"

#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

TSubentNumberGrp::TSubentNumberGrp(const QString& optionCaption, const QString& afterCaption, const QString& afterName,
                                   const QString& endCaption, const QString& endName, QObject* parent)
    : QObject(parent) {
  numberGroup_ = new QGroupBox(QStringLiteral("SUBENT Number"));
  numberGroup_->setObjectName(QStringLiteral("SbntNmbGrp"));
  auto* numberLayout = new QVBoxLayout(numberGroup_);
  SbntNmbEdt = new QLineEdit;
  SbntNmbEdt->setObjectName(QStringLiteral("SbntNmbEdt"));
  SbntNmbEdt->setMaximumWidth(80);
  SbntNmbEdt->installEventFilter(this);
  numberLayout->addWidget(SbntNmbEdt);
  numberLayout->addStretch();

  optionGroup_ = new QGroupBox(optionCaption);
  optionGroup_->setObjectName(QStringLiteral("SubInGrp"));
  auto* optionLayout = new QVBoxLayout(optionGroup_);
  after_ = new QRadioButton(afterCaption);
  after_->setObjectName(afterName);
  end_ = new QRadioButton(endCaption);
  end_->setObjectName(endName);
  optionLayout->addWidget(after_);
  optionLayout->addWidget(end_);
  after_->setChecked(true);
  // Both buttons share one layout and are mutually exclusive. Any switch toggles after_, so this
  // single connection covers both directions.
  connect(after_, &QRadioButton::toggled, this, [this] { ShowSuggestion(); });
}

bool TSubentNumberGrp::eventFilter(QObject* watched, QEvent* event) {
  // typed_ is never reset, and the setText in ShowSuggestion sends no key events, so only the
  // user's typing sets it. The event still passes on to the field.
  if (watched == SbntNmbEdt && event->type() == QEvent::KeyRelease) typed_ = true;
  return QObject::eventFilter(watched, event);
}

void TSubentNumberGrp::SetSuggestions(int afterCurrent, int endOfFile, bool afterEnabled) {
  afterSuggestion_ = afterCurrent;
  endSuggestion_ = endOfFile;
  after_->setEnabled(afterEnabled);
  (afterEnabled ? after_ : end_)->setChecked(true);
  ShowSuggestion();
}

void TSubentNumberGrp::ShowSuggestion() {
  if (typed_) return;
  SbntNmbEdt->setText(ToQt(SubentryNumberText(after_->isChecked() ? afterSuggestion_ : endSuggestion_)));
}

SubentryPlace TSubentNumberGrp::Place() const {
  return after_->isChecked() ? SubentryPlace::AfterCurrent : SubentryPlace::EndOfFile;
}

std::string TSubentNumberGrp::NumberText() const { return FromQt(SbntNmbEdt->text()); }

bool TSubentNumberGrp::NumberAccepted(Prompter& prompter) {
  if (ReadSubentryNumber(NumberText(), prompter, inUse_)) return true;
  // On refusal the text is selected, so the next keystroke replaces it.
  SbntNmbEdt->setFocus();
  SbntNmbEdt->selectAll();
  return false;
}

}  // namespace quillet
