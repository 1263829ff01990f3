/*
 * Builds the picker dialog: a TElmFrm above a Cancel row. The frame's Picked signal accepts the
 * dialog and Cancel rejects it. SetModule comes before SetMode because SetMode lists an element,
 * and that listing needs the module.
 */
#include "reactions/widgets/ExfElmDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "reactions/widgets/ExfElmFrm.h"

namespace quillet {

TElmDlg::TElmDlg(TDtMd* module, const QString& caption, int mode, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ElmDlg"));
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  ElmFrm_ = new TElmFrm(this);
  ElmFrm_->SetModule(module);
  layout->addWidget(ElmFrm_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ElmFrm_, &TElmFrm::Picked, this, &QDialog::accept);
  ElmFrm_->SetMode(mode);
}

}  // namespace quillet
