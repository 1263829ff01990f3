/*
 * Builds the editor options dialog over a TSettings reference held for the dialog's whole life,
 * and fills every control from those settings at construction. A font change goes through
 * chooseFont_, which starts as ChooseFontWithDialog and can be replaced by SetFontChooser. The
 * chosen family and size go into the settings, the label and the applyFont_ callback at once. The
 * sort radio buttons and the three check boxes are read back only in done(), which every way of
 * closing reaches, so those settings change together when the dialog closes.
 */
#include "workspace/widgets/EdtSet.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

#include "core/widgets/QtText.h"

namespace quillet {

// applyFont_ may be empty; ChngFntBtnClick then only updates the settings and the label.
TEdtSetDlg::TEdtSetDlg(TSettings& settings, FontApplier applyFont, QWidget* parent)
    : QDialog(parent), settings_(settings), applyFont_(std::move(applyFont)), chooseFont_(&ChooseFontWithDialog) {
  setObjectName(QStringLiteral("EdtSetDlg"));
  setWindowTitle(QStringLiteral("Editor Options"));
  // Clears only the context-help hint and keeps the other window flags as they were.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* fontGroup = new QGroupBox(QStringLiteral("Editor Font"), this);
  fontGroup->setObjectName(QStringLiteral("FntGrp"));
  // The label starts with the stored family name and is the only place the dialog shows the
  // current font; ChngFntBtnClick rewrites it after each accepted choice.
  fntLbl_ = new QLabel(ToQt(settings_.FontName), fontGroup);
  fntLbl_->setObjectName(QStringLiteral("FntLbl"));
  fntLbl_->setFrameShape(QFrame::StyledPanel);
  fntLbl_->setFrameShadow(QFrame::Sunken);
  fntLbl_->setMinimumWidth(170);
  fntLbl_->setContentsMargins(4, 2, 4, 2);
  auto* chngFntBtn = new QPushButton(QStringLiteral("Change Font"), fontGroup);
  chngFntBtn->setObjectName(QStringLiteral("ChngFntBtn"));
  // Without auto-default, Enter stays with the EXIT default button even when this button has
  // focus, so it does not open the font dialog by accident.
  chngFntBtn->setAutoDefault(false);
  auto* fontRow = new QHBoxLayout(fontGroup);
  fontRow->addWidget(fntLbl_, 1);
  fontRow->addWidget(chngFntBtn);

  auto* sortGroup = new QGroupBox(QStringLiteral("Isotope and Compound Sort Type"), this);
  sortGroup->setObjectName(QStringLiteral("TpSrtGrp"));
  // ElementSort 0 checks By Charge and any other value checks By Name; done() writes back only 1
  // or 0, so a stored 2 comes back as 1.
  byCharge_ = new QRadioButton(QStringLiteral("By Charge"), sortGroup);
  byCharge_->setObjectName(QStringLiteral("ByChargeRdBtn"));
  byName_ = new QRadioButton(QStringLiteral("By Name"), sortGroup);
  byName_->setObjectName(QStringLiteral("ByNameRdBtn"));
  auto* sortColumns = new QGridLayout(sortGroup);
  sortColumns->addWidget(byCharge_, 0, 0);
  sortColumns->addWidget(byName_, 0, 1);
  // The buttons keep their own width however wide the dialog is (a click on one hits its text).
  sortColumns->setColumnStretch(2, 1);
  (settings_.ElementSort == 0 ? byCharge_ : byName_)->setChecked(true);

  auto* dictionaryGroup = new QGroupBox(QStringLiteral("Dictionary Options"), this);
  dictionaryGroup->setObjectName(QStringLiteral("DicGrp"));
  extChBx_ = new QCheckBox(QStringLiteral("Use Extinct Codes for Searching"), dictionaryGroup);
  extChBx_->setObjectName(QStringLiteral("ExtChBx"));
  extChBx_->setChecked(settings_.ExtinctUse);
  obsChBx_ = new QCheckBox(QStringLiteral("Use Obsolete Codes for Searching"), dictionaryGroup);
  obsChBx_->setObjectName(QStringLiteral("ObsChBx"));
  obsChBx_->setChecked(settings_.ObsoleteUse);
  auto* dictionaryColumn = new QVBoxLayout(dictionaryGroup);
  dictionaryColumn->addWidget(extChBx_);
  dictionaryColumn->addWidget(obsChBx_);

  auto* savingGroup = new QGroupBox(QStringLiteral("Saving"), this);
  savingGroup->setObjectName(QStringLiteral("SvGrp"));
  cntChBx_ = new QCheckBox(QStringLiteral("Keep record counts and identifications up to date when saving"), savingGroup);
  cntChBx_->setObjectName(QStringLiteral("CntChBx"));
  cntChBx_->setToolTip(QStringLiteral("Off for files ordered by an outside program"));
  cntChBx_->setChecked(settings_.KeepCountsOnSave);
  auto* savingColumn = new QVBoxLayout(savingGroup);
  savingColumn->addWidget(cntChBx_);

  // EXIT is the only button and it accepts; closing by the frame goes through reject, which also
  // ends in done(), so the choices are stored either way.
  auto* okBtn = new QPushButton(QStringLiteral("EXIT"), this);
  okBtn->setObjectName(QStringLiteral("OKBtn"));
  okBtn->setDefault(true);
  okBtn->setMinimumWidth(90);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(okBtn);
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fontGroup);
  layout->addWidget(sortGroup);
  layout->addWidget(dictionaryGroup);
  layout->addWidget(savingGroup);
  layout->addSpacing(4);
  layout->addLayout(buttonRow);
  // The dialog takes its layout's size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(chngFntBtn, &QPushButton::clicked, this, &TEdtSetDlg::ChngFntBtnClick);
  connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
  // Focus on EXIT so that Enter closes the dialog straight away.
  okBtn->setFocus();
}

// An empty chooser makes Change Font do nothing, because ChngFntBtnClick returns before building a
// font.
void TEdtSetDlg::SetFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

std::optional<QFont> TEdtSetDlg::ChooseFontWithDialog(const QFont& current, QWidget* parent) {
  QFontDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("FntDlg"));
  // DontUseNativeDialog keeps a Qt widget dialog that carries the object name FntDlg;
  // ScalableFonts limits the list to scalable fonts.
  dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(current);
  // exec() blocks until the font dialog closes, and any result other than Accepted counts as no
  // choice.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedFont();
}

void TEdtSetDlg::ChngFntBtnClick() {
  if (!chooseFont_) return;
  // The starting font is rebuilt from the settings, not from the label; a size of 0 or less falls
  // back to 10, so FontSize -1 opens the dialog at 10 points.
  QFont current(ToQt(settings_.FontName));
  current.setPointSize(settings_.FontSize > 0 ? settings_.FontSize : 10);
  const std::optional<QFont> chosen = chooseFont_(current, this);
  if (!chosen) return;
  const QString family = chosen->family();
  // pointSize() is -1 for a font sized in pixels, and the starting size is kept then: a
  // pixel-sized choice made while current is 12 stores 12.
  const int size = chosen->pointSize() > 0 ? chosen->pointSize() : current.pointSize();
  // When applyFont_ runs, the settings already hold the new family and size.
  settings_.FontName = FromQt(family);
  settings_.FontSize = size;
  fntLbl_->setText(family);
  if (applyFont_) applyFont_(family, size);
}

void TEdtSetDlg::done(int result) {
  // Reached from accept, reject and frame close alike; a checked By Name stores 1 and anything
  // else stores 0.
  settings_.ElementSort = byName_->isChecked() ? 1 : 0;
  settings_.ExtinctUse = extChBx_->isChecked();
  settings_.ObsoleteUse = obsChBx_->isChecked();
  settings_.KeepCountsOnSave = cntChBx_->isChecked();
  // The base call hides the dialog and ends exec() with the given result.
  QDialog::done(result);
}

}  // namespace quillet
