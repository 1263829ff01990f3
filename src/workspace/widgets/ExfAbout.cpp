/*
 * Supplies the program's version string and its About dialog. QuilletVersion returns the
 * compile-time QUILLET_VERSION macro, or "unknown" when the build does not define it.
 * PaintAboutPicture draws a sheet of records and a quill in a 100 by 100 coordinate box scaled to
 * the requested size. TAbtDlg shows that picture beside the name, version, purpose and licence
 * texts, with one OK button that accepts.
 */
#include "workspace/widgets/ExfAbout.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#ifndef QUILLET_VERSION
// Lets the file build without the version macro; the dialog then reads "Version unknown".
#define QUILLET_VERSION "unknown"
#endif

namespace quillet {

QString QuilletVersion() { return QStringLiteral(QUILLET_VERSION); }

QPixmap PaintAboutPicture(QSize size, qreal devicePixelRatio) {
  // The pixmap holds physical pixels, so 112 x 112 at ratio 2 becomes 224 x 224. Painting uses
  // logical coordinates through the ratio set next, which keeps the picture sharp on high-density
  // screens.
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  // A transparent fill lets the dialog background show around the tilted sheet and the quill.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn in a 100 x 100 box, scaled to the picture.
  painter.scale(size.width() / 100.0, size.height() / 100.0);

  // The sheet, with a shadow.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  // The shadow is the same 70 x 86 sheet moved 3 right and 2 down, drawn first so the sheet covers
  // all of it except the lower and right edges.
  painter.drawRoundedRect(QRectF(12, 10, 70, 86), 2, 2);
  painter.setPen(QPen(QColor(150, 150, 150), 0.6));
  painter.setBrush(QColor(255, 255, 250));
  painter.drawRoundedRect(QRectF(9, 7, 70, 86), 2, 2);

  // Records: a keyword, then fields in the 11-column grid, and the rule after column 80.
  painter.setPen(QPen(QColor(192, 220, 192), 1.2));
  // A vertical rule at x 73, just inside the sheet's right edge (the sheet spans x 9 to 79).
  painter.drawLine(QPointF(73, 9), QPointF(73, 91));
  constexpr std::array<int, 12> kFields = {2, 5, 4, 6, 3, 5, 6, 2, 4, 5, 3, 6};
  for (int row = 0; row < 12; ++row) {
    // Rows start at y 15 and step 6.2, so row 11 lies at 83.2, above the sheet's bottom at 93.
    const qreal y = 15 + row * 6.2;
    painter.setPen(QPen(QColor(40, 70, 130), 1.6, Qt::SolidLine, Qt::FlatCap));
    // Only rows 0, 4 and 8 get the dark keyword stroke at the left margin.
    if (row % 4 == 0) painter.drawLine(QPointF(13, y), QPointF(24, y));
    painter.setPen(QPen(QColor(110, 110, 110), 1.2, Qt::SolidLine, Qt::FlatCap));
    const int fields = kFields[static_cast<std::size_t>(row)];
    // Each field is a 6-unit dash placed every 9.2 units from x 27, and the x < 70 test stops
    // before the rule. Six fields would start at 27, 36.2, 45.4, 54.6, 63.8 and 73, so only five
    // are drawn.
    for (int f = 0; f < fields && 27 + f * 9.2 < 70; ++f) painter.drawLine(QPointF(27 + f * 9.2, y), QPointF(33 + f * 9.2, y));
  }

  // The quill: a curved vane along a shaft, ending in a dark nib at the lower left.
  painter.save();
  // The quill gets its own frame, moved to (58, 58) and turned 50 degrees counter-clockwise, so
  // the shapes below can be laid out along the x axis. save and restore keep that frame from
  // reaching any later drawing.
  painter.translate(58, 58);
  painter.rotate(-50);
  QPainterPath vane;
  // Two cubic curves run from x -36 to 46 and back to form the vane; their control points reach
  // further above the shaft (-15) than below it (9).
  vane.moveTo(-36, 0);
  vane.cubicTo(-20, -13, 18, -15, 46, -2);
  vane.cubicTo(22, 6, -14, 9, -36, 0);
  QLinearGradient feather(QPointF(0, -12), QPointF(0, 8));
  feather.setColorAt(0.0, QColor(250, 250, 255));
  feather.setColorAt(1.0, QColor(185, 200, 225));
  painter.setPen(QPen(QColor(80, 90, 120), 0.8));
  painter.setBrush(feather);
  painter.drawPath(vane);
  painter.setPen(QPen(QColor(120, 130, 160), 0.5));
  // Nine barb pairs are drawn every 7 units from x -22; the last three upper barbs and the last
  // two lower barbs get shorter toward the tip.
  for (int i = 0; i < 9; ++i) {
    const qreal x = -22 + i * 7.0;
    painter.drawLine(QPointF(x, 0), QPointF(x + 5, -8 + (i > 5 ? i - 5 : 0)));
    painter.drawLine(QPointF(x, 0), QPointF(x + 4, 5 - (i > 6 ? i - 6 : 0)));
  }
  painter.setPen(QPen(QColor(70, 60, 50), 1.2, Qt::SolidLine, Qt::RoundCap));
  // The shaft runs past both ends of the vane, from -46 to 44, so the nib at -46 sits on its end.
  painter.drawLine(QPointF(-46, 0), QPointF(44, -1));
  QPainterPath nib;
  nib.moveTo(-46, 0);
  nib.lineTo(-38, -2.2);
  nib.lineTo(-38, 2.2);
  nib.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 30, 40));
  painter.drawPath(nib);
  painter.restore();
  return pixmap;
}

TAbtDlg::TAbtDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AbtDlg"));
  setWindowTitle(QStringLiteral("About Quillet"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  // Painted at the widget's device pixel ratio, so the 112 x 112 logical picture uses the screen's
  // full resolution.
  picture->setPixmap(PaintAboutPicture(QSize(112, 112), devicePixelRatioF()));
  picture->setAlignment(Qt::AlignTop);

  auto* name = new QLabel(QStringLiteral("Quillet"), this);
  name->setObjectName(QStringLiteral("ProductName"));
  QFont nameFont = name->font();
  // 1.8 times the label's default size, so 9 points becomes 16.2.
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
  nameFont.setBold(true);
  name->setFont(nameFont);

  auto* version = new QLabel(QStringLiteral("Version ") + QuilletVersion(), this);
  version->setObjectName(QStringLiteral("Version"));

  auto* purpose = new QLabel(QStringLiteral("An editor for compiling experimental nuclear reaction data "
                                            "into the EXFOR exchange format."),
                             this);
  purpose->setObjectName(QStringLiteral("Comments"));
  purpose->setWordWrap(true);

  auto* licence = new QLabel(QStringLiteral("Licence: GNU General Public License, version 3 or later "
                                            "(GPL-3.0-or-later).\nThis program comes with ABSOLUTELY NO "
                                            "WARRANTY; it is free software, and you may pass it on under "
                                            "the terms of that licence."),
                             this);
  licence->setObjectName(QStringLiteral("Copyright"));
  licence->setWordWrap(true);

  auto* texts = new QVBoxLayout;
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addSpacing(8);
  texts->addWidget(purpose);
  texts->addSpacing(4);
  texts->addWidget(licence);
  texts->addStretch();

  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addSpacing(12);
  top->addLayout(texts, 1);

  auto* okBtn = new QPushButton(QStringLiteral("OK"), this);
  okBtn->setObjectName(QStringLiteral("OKBtn"));
  okBtn->setDefault(true);
  okBtn->setMinimumWidth(90);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(okBtn);
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addLayout(buttonRow);

  connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
  // A fixed width, and the height that the wrapped texts need at that width.
  ensurePolished();
  constexpr int kWidth = 470;
  // The word-wrapped purpose and licence labels make the layout height-for-width, so the height is
  // measured at exactly 470; sizeHint is the fallback when the layout reports no such dependency.
  setFixedSize(kWidth, layout->hasHeightForWidth() ? layout->totalHeightForWidth(kWidth) : sizeHint().height());
}

}  // namespace quillet
