/*
 * Builds the modal help dialog: the picture read from pictureFile sits centred in a scroll area,
 * with a scale spin box and OK below it, and the dialog's size is taken from the picture.
 */
#include "reactions/widgets/ExfRctHlpDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dictionary/widgets/DatasetGrid.h"

namespace quillet {

TRctHlpDlg::TRctHlpDlg(const QString& pictureFile, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RctHlpDlg"));
  setWindowTitle(QStringLiteral("Reaction Help"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* area = new QScrollArea(this);
  auto* picture = new QLabel(area);
  picture->setObjectName(QStringLiteral("Image1"));
  const QPixmap pixmap(pictureFile);
  // A missing or unreadable file gives a null pixmap; the label then stays empty and PictureShown
  // reports false.
  shown_ = !pixmap.isNull();
  picture->setPixmap(pixmap);
  area->setWidget(picture);
  area->setAlignment(Qt::AlignCenter);
  layout->addWidget(area, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(QStringLiteral("SCALE:"), this));
  auto* scale = new QSpinBox(this);
  scale->setObjectName(QStringLiteral("ScaleEdt"));
  scale->setRange(10, 400);
  scale->setValue(100);
  scale->setSuffix(QStringLiteral(" %"));
  buttons->addWidget(scale);
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The extra 40 by 80 leaves room for the scroll area's frame and the button row: an 800x600
  // picture asks for 840x680, and with no picture a 320x200 dialog is asked for.
  const QSize size = pixmap.isNull() ? QSize(320, 200) : pixmap.size() + QSize(40, 80);
  ResizeWithinScreen(this, size);
}

}  // namespace quillet
