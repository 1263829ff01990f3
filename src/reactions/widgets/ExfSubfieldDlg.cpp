/*
 * Implements the shared base of the subfield pickers. The constructor saves and replaces the
 * module's name filter and allowed-subfield key, opens the filtered particle table sorted by code,
 * and lays out the picker frame, a side column and Cancel. Subclasses fill the side column and
 * call Take, which stores the text in the picker frame and accepts. Release gives back what the
 * constructor changed and runs once through ReleaseOnce, called from done or from the destructors.
 */
#include "reactions/widgets/ExfSubfieldDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "dictionary/data_module.h"
#include "dictionary/widgets/DatasetGrid.h"
#include "reactions/element_picker.h"
#include "reactions/widgets/ExfElmFrm.h"

namespace quillet {

TSubfieldDlg::TSubfieldDlg(TDtMd& module, char subfield, const QString& caption, QWidget* parent)
    : QDialog(parent), module_(module), particleTable_(module.DataSet("IncTbl")) {
  setWindowTitle(caption);
  setModal(true);
  // Saved before being cleared, so Release can put back both the name filter and the key the
  // caller had.
  savedNameFilter_ = module_.NameFilter;
  savedSfKey_ = module_.AllowedSfKey;
  module_.NameFilter.clear();
  module_.AllowedSfKey = std::string(1, subfield);
  particleTable_.SetFiltered(true);
  particleTable_.Open();
  particleTable_.SetSort("Code ASC");

  auto* layout = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  ElmFrm_ = new TElmFrm(this);
  ElmFrm_->SetModule(&module_);
  body->addWidget(ElmFrm_);
  side_ = new QVBoxLayout;
  body->addLayout(side_, 1);
  layout->addLayout(body, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Picking in the frame itself also closes with OK, without any Select button.
  connect(ElmFrm_, &TElmFrm::Picked, this, &QDialog::accept);
  // The mode is set last, once the frame has its module and its place in the layout.
  ElmFrm_->SetMode(kSubfieldMode);
}

TSubfieldDlg::~TSubfieldDlg() { ReleaseOnce(); }

void TSubfieldDlg::ReleaseOnce() {
  // done and every destructor in the chain call this; only the first call releases, so tables are
  // closed and filters restored once. In the base destructor the virtual call reaches only
  // TSubfieldDlg::Release, which is why subclasses call ReleaseOnce in their own destructors.
  if (released_) return;
  released_ = true;
  Release();
}

const std::string& TSubfieldDlg::PickedText() const { return ElmFrm_->PickedText(); }

QGroupBox* TSubfieldDlg::MakeParticleGroup(const char* selectName, const QString& selectHint) {
  auto* group = new QGroupBox(QStringLiteral("Particle Code"), this);
  group->setObjectName(QStringLiteral("PrtGrpBx"));
  auto* layout = new QVBoxLayout(group);
  particles_ = new TDatasetGrid({{"Name", QStringLiteral("Particle")}}, group);
  particles_->setObjectName(QStringLiteral("PrtGrd"));
  particles_->horizontalHeader()->setStretchLastSection(true);
  particles_->SetDataset(&particleTable_);
  layout->addWidget(particles_);
  particleSelect_ = new QPushButton(QStringLiteral("Select"), group);
  particleSelect_->setObjectName(QString::fromLatin1(selectName));
  particleSelect_->setToolTip(selectHint);
  layout->addWidget(particleSelect_);
  return group;
}

std::string TSubfieldDlg::HighlightedParticle() const {
  // particles_ stays null for a dialog that never built the particle group, which yields an empty
  // name.
  if (particles_ == nullptr || particles_->RowCount() == 0 || particles_->CurrentRow() < 0) return {};
  return std::string(particleTable_.NameAt(particles_->CurrentRow()));
}

void TSubfieldDlg::Take(const std::string& text) {
  // An empty text keeps whatever the frame already holds, but the dialog still accepts.
  if (!text.empty()) ElmFrm_->SetPickedText(text);
  accept();
}

void TSubfieldDlg::Release() {
  // The grid is detached before the sort is cleared and the table closed; the module's key and
  // filter are restored last.
  if (particles_ != nullptr) particles_->SetDataset(nullptr);
  particleTable_.SetSort("");
  particleTable_.Close();
  particleTable_.SetFiltered(false);
  module_.AllowedSfKey = savedSfKey_;
  module_.NameFilter = savedNameFilter_;
}

void TSubfieldDlg::done(int result) {
  // QDialog::done emits its finished and accepted or rejected signals before the release, so their
  // handlers still see the tables open.
  QDialog::done(result);
  ReleaseOnce();
}

}  // namespace quillet
