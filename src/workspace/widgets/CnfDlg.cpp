/*
 * Builds the Confirm Deletion dialog: a question label, a "Replace by" checkbox, and OK and Cancel
 * buttons wired to accept and reject. ReplaceChecked reads the checkbox, for example after the
 * dialog closes.
 */
#include "workspace/widgets/CnfDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

TCnfDlg::TCnfDlg(const QString& caption, bool section, const QString& replacement, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CnfDlg"));
  setWindowTitle(QStringLiteral("Confirm Deletion"));
  auto* layout = new QVBoxLayout(this);
  // Sections get one fixed question; keywords are named by their caption.
  DelLbl = new QLabel(section ? QStringLiteral("Delete Selected Section?")
                              : QStringLiteral("Delete Keyword %1?").arg(caption));
  DelLbl->setObjectName(QStringLiteral("DelLbl"));
  layout->addWidget(DelLbl);
  DelChBx = new QCheckBox(QStringLiteral("Replace by %1").arg(replacement));
  DelChBx->setObjectName(QStringLiteral("DelChBx"));
  // The checkbox is ticked and visible only for sections; for a keyword it stays unticked and
  // hidden, so ReplaceChecked returns false.
  DelChBx->setChecked(section);
  DelChBx->setVisible(section);
  layout->addWidget(DelChBx);
  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OKBtn"));
  // OK is the default button, so Enter confirms.
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The size is fixed at the layout's hint, widened to at least 300 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

bool TCnfDlg::ReplaceChecked() const { return DelChBx->isChecked(); }

}  // namespace quillet
