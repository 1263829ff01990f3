/*
 * Builds the Find and Replace dialogs, which only gather input. The caller shows them, then reads
 * the search text, a SearchOptions value and whether the search covers the entire scope. Shared
 * helpers name widgets, build a two-choice radio group with its first choice preset, and build an
 * OK/Cancel row with OK as the default button. Both search edits cap their length at
 * kSearchTextLimit, and SetSearchText preloads and selects a text.
 */
#include "workspace/widgets/ExfFind.h"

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

namespace quillet {

namespace {

// Sets the object name and returns the same pointer with its own type, so creating, naming and
// assigning a widget fit in one expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A radio group of two choices, the first chosen.
QGroupBox* TwoChoices(const QString& title, const char* name, QRadioButton*& first, const QString& firstCaption,
                      const char* firstName, QRadioButton*& second, const QString& secondCaption,
                      const char* secondName) {
  // The group is returned without a parent; adding it to the dialog's layout gives it an owner.
  auto* box = Named(new QGroupBox(title), name);
  first = Named(new QRadioButton(firstCaption), firstName);
  second = Named(new QRadioButton(secondCaption), secondName);
  // Presetting the first choice means the pair never starts with neither checked; both buttons
  // share the group box as parent, so checking one unchecks the other.
  first->setChecked(true);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(first);
  layout->addWidget(second);
  return box;
}

QHBoxLayout* ButtonRow(QPushButton* ok, QPushButton* cancel) {
  // As the default button, OK is pressed by Enter.
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// At most this many characters are searched; the edit takes no more.
constexpr int kSearchTextLimit = static_cast<int>(kMaxSearchLength);

}  // namespace

TFndDlg::TFndDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FndDlg"));
  setWindowTitle(QStringLiteral("Find"));

  SrchGrp = new QGroupBox(QStringLiteral("Search Text"));
  SrchEdt = Named(new QLineEdit, "SrchEdt");
  // Text typed or pasted past the limit is cut off by the edit.
  SrchEdt->setMaxLength(kSearchTextLimit);
  (new QVBoxLayout(SrchGrp))->addWidget(SrchEdt);

  OptnGrp = new QGroupBox(QStringLiteral("Search Options"));
  FrwdRdBtn = Named(new QRadioButton(QStringLiteral("Down")), "FrwdRdBtn");
  BckRdBtn = Named(new QRadioButton(QStringLiteral("Up")), "BckRdBtn");
  // Down is the starting direction. Down and Up are the only radio buttons in OptnGrp, so they
  // exclude each other while the check boxes stay independent.
  FrwdRdBtn->setChecked(true);
  MtchChck = Named(new QCheckBox(QStringLiteral("Match Case")), "MtchChck");
  GlblChck = Named(new QCheckBox(QStringLiteral("Global Search")), "GlblChck");
  WhlChck = Named(new QCheckBox(QStringLiteral("Match Whole Words Only")), "WhlChck");
  auto* options = new QGridLayout(OptnGrp);
  options->addWidget(FrwdRdBtn, 0, 0);
  options->addWidget(BckRdBtn, 1, 0);
  options->addWidget(MtchChck, 0, 1);
  options->addWidget(GlblChck, 1, 1);
  options->addWidget(WhlChck, 2, 1);

  OrgBx = TwoChoices(QStringLiteral("Origin"), "OrgBx", CrsrRdBtn, QStringLiteral("From cursor"), "CrsrRdBtn",
                     ScpRdBtn, QStringLiteral("Entire scope"), "ScpRdBtn");

  OKBtn = Named(new QPushButton(QStringLiteral("OK")), "OKBtn");
  CancelBtn = Named(new QPushButton(QStringLiteral("Cancel")), "CancelBtn");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SrchGrp);
  layout->addWidget(OptnGrp);
  layout->addWidget(OrgBx);
  layout->addLayout(ButtonRow(OKBtn, CancelBtn));
  // The dialog takes its layout's size, and the 320 minimum on the search group sets its least
  // width.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  SrchGrp->setMinimumWidth(320);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  SrchEdt->setFocus();
}

void TFndDlg::SetSearchText(const QString& text) {
  SrchEdt->setText(text);
  // Selected so that typing replaces the preset text instead of adding to it.
  SrchEdt->selectAll();
}

QString TFndDlg::SearchText() const { return SrchEdt->text(); }

SearchOptions TFndDlg::Options() const {
  // Here the direction comes only from the Up radio button in OptnGrp.
  return {.backwards = BckRdBtn->isChecked(),
          .matchCase = MtchChck->isChecked(),
          .global = GlblChck->isChecked(),
          .wholeWords = WhlChck->isChecked()};
}

// From cursor is the only alternative, so false means the search starts at the cursor.
bool TFndDlg::EntireScope() const { return ScpRdBtn->isChecked(); }

TReplDlg::TReplDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ReplDlg"));
  setWindowTitle(QStringLiteral("Replace Text"));

  SrchEdt = Named(new QLineEdit, "SrchEdt");
  // Only the search text is capped; the replacement edit has no length limit.
  SrchEdt->setMaxLength(kSearchTextLimit);
  RplEdt = Named(new QLineEdit, "RplEdt");
  auto* texts = new QFormLayout;
  texts->addRow(QStringLiteral("Text to find:"), SrchEdt);
  texts->addRow(QStringLiteral("Replace with:"), RplEdt);
  SrchEdt->setMinimumWidth(260);

  OptnGrp = new QGroupBox(QStringLiteral("Options"));
  MtchCh = Named(new QCheckBox(QStringLiteral("Match Case")), "MtchCh");
  WhlCh = Named(new QCheckBox(QStringLiteral("Whole Word")), "WhlCh");
  GlblCh = Named(new QCheckBox(QStringLiteral("Global")), "GlblCh");
  auto* options = new QVBoxLayout(OptnGrp);
  options->addWidget(MtchCh);
  options->addWidget(WhlCh);
  options->addWidget(GlblCh);

  // Unlike the Find dialog, direction has its own group box here, with Down preset.
  DrctBx = TwoChoices(QStringLiteral("Direction"), "DrctBx", DownRdBtn, QStringLiteral("Down"), "DownRdBtn", UpRdBtn,
                      QStringLiteral("Up"), "UpRdBtn");
  OrgBx = TwoChoices(QStringLiteral("Origin"), "OrgBx", CrsrRdBtn, QStringLiteral("From cursor"), "CrsrRdBtn",
                     ScpRdBtn, QStringLiteral("Entire scope"), "ScpRdBtn");

  OKBtn = Named(new QPushButton(QStringLiteral("OK")), "OKBtn");
  // The ampersand makes C the button's keyboard mnemonic.
  CnclBtn = Named(new QPushButton(QStringLiteral("&Cancel")), "CnclBtn");

  auto* groups = new QHBoxLayout;
  groups->addWidget(OptnGrp);
  groups->addWidget(DrctBx);
  groups->addWidget(OrgBx);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texts);
  layout->addLayout(groups);
  layout->addLayout(ButtonRow(OKBtn, CnclBtn));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CnclBtn, &QPushButton::clicked, this, &QDialog::reject);
  SrchEdt->setFocus();
}

void TReplDlg::SetSearchText(const QString& text) {
  SrchEdt->setText(text);
  SrchEdt->selectAll();
}

QString TReplDlg::SearchText() const { return SrchEdt->text(); }

QString TReplDlg::ReplaceText() const { return RplEdt->text(); }

SearchOptions TReplDlg::Options() const {
  // backwards follows the Up button of the Direction box.
  return {.backwards = UpRdBtn->isChecked(),
          .matchCase = MtchCh->isChecked(),
          .global = GlblCh->isChecked(),
          .wholeWords = WhlCh->isChecked()};
}

// False means the search starts from the cursor, the preset choice.
bool TReplDlg::EntireScope() const { return ScpRdBtn->isChecked(); }

}  // namespace quillet
