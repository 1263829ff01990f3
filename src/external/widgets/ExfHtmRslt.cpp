/*
 * Builds a notice with three buttons: View accepts, EXIT rejects, and Save as PDF is left
 * unconnected.
 */
#include "external/widgets/ExfHtmRslt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

THtmRsltDlg::THtmRsltDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HtmRsltDlg"));
  setWindowTitle(QStringLiteral("Tavex Conversion"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral("Conversion into Tavex is done"));
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  auto* buttons = new QHBoxLayout;
  auto* view = new QPushButton(QStringLiteral("View"));
  view->setObjectName(QStringLiteral("OKBtn"));
  view->setDefault(true);
  connect(view, &QPushButton::clicked, this, &QDialog::accept);
  auto* exit = new QPushButton(QStringLiteral("EXIT"));
  exit->setObjectName(QStringLiteral("CancelBtn"));
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  auto* pdf = new QPushButton(QStringLiteral("Save as PDF"));
  pdf->setObjectName(QStringLiteral("PDFBtn"));
  for (QPushButton* b : {view, exit, pdf}) buttons->addWidget(b);
  layout->addLayout(buttons);
  // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quillet
