/*
 * Shows the given strings as a list of checkable rows, all unchecked at first. "Add Selected"
 * accepts and "Cancel" rejects. After the dialog closes, TickedEntries reads back the texts of the
 * checked rows.
 */
#include "dictionary/widgets/ExfSrchRslt.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"

namespace quillet {

TSrchRsltDlg::TSrchRsltDlg(const std::vector<std::string>& entries, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SrchRsltDlg"));
  setWindowTitle(QStringLiteral("Searching Results"));
  auto* layout = new QVBoxLayout(this);
  SrchLstBx = new QListWidget;
  SrchLstBx->setObjectName(QStringLiteral("SrchLstBx"));
  SrchLstBx->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SrchLstBx->setUniformItemSizes(true);
  for (const std::string& entry : entries) {
    auto* item = new QListWidgetItem(ToQt(entry), SrchLstBx);
    // Rows can be checked and selected but not edited, so the texts read back are the texts given.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
  }
  // Long expansions scroll sideways over 1200 pixels.
  SrchLstBx->setMinimumWidth(420);
  layout->addWidget(SrchLstBx);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("Add Selected"));
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(560, 380);
}

// Only the check state counts, not the selection. With entries "a", "b", "c" and only "c" ticked,
// the result is {"c"}.
std::vector<std::string> TSrchRsltDlg::TickedEntries() const {
  std::vector<std::string> ticked;
  for (int i = 0; i < SrchLstBx->count(); ++i)
    if (SrchLstBx->item(i)->checkState() == Qt::Checked) ticked.push_back(FromQt(SrchLstBx->item(i)->text()));
  return ticked;
}

}  // namespace quillet
