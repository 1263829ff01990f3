/*
 * Builds the information-reference frame shared by REL-REF and MONIT-REF: a tab widget holding the
 * reference base page and the data library page, plus subaccession and author fields each with an
 * "Add". Every action stores its text in infoText_ and then emits a signal, and the owning editor
 * reads InfoText() in its slot; the next action overwrites the text. The owner calls
 * SetMessageFrame and InitInfoFrame after construction, and the pages' own "New Record" signals
 * are turned into recordBuilt(ok).
 */
#include "editors/widgets/ExfInfRefFrm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "editors/reference_rules.h"
#include "editors/widgets/ExfCdFrm.h"
#include "editors/widgets/ExfDtLbrFrm.h"
#include "editors/widgets/ExfRfrnBsFrm.h"

namespace quillet {

namespace {

// Each "Add" button has the same caption and width; with autoDefault off, Enter in a field inside
// the dialog does not press it.
QPushButton* AddButton(const char* name, const QString& hint) {
  auto* button = new QPushButton(QStringLiteral("Add"));
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setAutoDefault(false);
  button->setMinimumWidth(kCodeButtonWidth);
  return button;
}

}  // namespace

TInfRefFrm::TInfRefFrm(TDtMd& module, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("InfRefFrm"));
  RefGrp = new QGroupBox(QStringLiteral("Reference Field"));
  RefGrp->setObjectName(QStringLiteral("RefGrp"));
  PgCntrl = new QTabWidget;
  PgCntrl->setObjectName(QStringLiteral("PgCntrl"));
  RfrnBsFrm = new TRfrnBsFrm(module);
  DtLbrFrm = new TDtLbrFrm(module);
  PgCntrl->addTab(RfrnBsFrm, QStringLiteral("Standard Reference"));
  PgCntrl->addTab(DtLbrFrm, QStringLiteral("Data Library"));
  auto* refLayout = new QVBoxLayout(RefGrp);
  refLayout->addWidget(PgCntrl);

  InfGrp = new QGroupBox;
  InfGrp->setObjectName(QStringLiteral("InfGrp"));
  SbAcEdt = new QLineEdit;
  SbAcEdt->setObjectName(QStringLiteral("SbAcEdt"));
  SubAddBtn = AddButton("SubAddBtn", QStringLiteral("Add SubEntry#  at cursor position"));
  AuthEdt = new QLineEdit;
  AuthEdt->setObjectName(QStringLiteral("AuthEdt"));
  AuthAddBtn = AddButton("AuthAddBtn", QStringLiteral("Add Author name  at cursor position"));
  auto* grid = new QGridLayout(InfGrp);
  grid->addWidget(new QLabel(QStringLiteral("Subaccession# Field:")), 0, 0);
  grid->addWidget(SbAcEdt, 0, 1);
  grid->addWidget(SubAddBtn, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Author(Evaluator) Field:")), 1, 0);
  grid->addWidget(AuthEdt, 1, 1);
  grid->addWidget(AuthAddBtn, 1, 2);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(RefGrp);
  layout->addWidget(InfGrp);

  connect(SubAddBtn, &QPushButton::clicked, this, &TInfRefFrm::SubAddClick);
  connect(AuthAddBtn, &QPushButton::clicked, this, &TInfRefFrm::AuthAddClick);
  connect(RfrnBsFrm, &TRfrnBsFrm::newRecordClicked, this, &TInfRefFrm::ReferenceNewRecord);
  connect(DtLbrFrm, &TDtLbrFrm::newRecordClicked, this, &TInfRefFrm::LibraryNewRecord);
}

TInfRefFrm::~TInfRefFrm() = default;

void TInfRefFrm::SetMessageFrame(TTtlFr* frame) {
  // Both pages ask their questions through the same frame, the owner's text frame.
  RfrnBsFrm->SetMessageFrame(frame);
  DtLbrFrm->SetMessageFrame(frame);
}

void TInfRefFrm::InitInfoFrame() {
  RfrnBsFrm->LoadTypes();
  SbAcEdt->clear();
  AuthEdt->clear();
  PgCntrl->setCurrentIndex(0);
  DtLbrFrm->FillLibraries();
}

void TInfRefFrm::SubAddClick() {
  // The field is not cleared, so the same subaccession also feeds the next record built by a page.
  infoText_ = SubaccessionInfo(FromQt(SbAcEdt->text()));
  emit infoAdded();
}

void TInfRefFrm::AuthAddClick() {
  infoText_ = AuthorInfo(FromQt(AuthEdt->text()));
  emit infoAdded();
}

void TInfRefFrm::ReferenceNewRecord() {
  const std::optional<std::string> reference = RfrnBsFrm->BuildReference(true);
  // When the page builds no reference, infoText_ is emptied so the slot never sees text from an
  // earlier action, and ok is false.
  infoText_ = reference ? ReferenceInfo(FromQt(SbAcEdt->text()), FromQt(AuthEdt->text()), *reference) : std::string();
  emit recordBuilt(reference.has_value());
}

void TInfRefFrm::LibraryNewRecord() {
  const std::optional<std::string> library = DtLbrFrm->BuildLibrary();
  // Same rule for the library page: empty text and false when no library is built.
  infoText_ = library ? ReferenceInfo(FromQt(SbAcEdt->text()), FromQt(AuthEdt->text()), *library) : std::string();
  emit recordBuilt(library.has_value());
}

}  // namespace quillet
