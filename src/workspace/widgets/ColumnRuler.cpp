/*
 * Paints seven boxed captions spaced 11 editor columns apart, starting at the editor's text start,
 * so they line up with the page's columns. Align stores the column width and offset and schedules
 * a repaint. SectionLeft turns a section index into pixels for both painting and the size hint.
 */
#include "workspace/widgets/ColumnRuler.h"

#include <QPainter>

namespace quillet {

TColumnRuler::TColumnRuler(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RulerHdr"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

const QStringList& TColumnRuler::Captions() {
  static const QStringList captions = {QStringLiteral(" 1"), QStringLiteral("12"), QStringLiteral("23"),
                                       QStringLiteral("34"), QStringLiteral("45"), QStringLiteral("56"),
                                       QStringLiteral("67")};
  return captions;
}

void TColumnRuler::Align(int columnWidth, int textStart) {
  // The column width is kept at 1 pixel or more.
  columnWidth_ = std::max(columnWidth, 1);
  textStart_ = textStart;
  update();
}

// With 8-pixel columns and a text start of 4, section 2 starts at 4 + 2*11*8 = 180.
int TColumnRuler::SectionLeft(int section) const { return textStart_ + section * 11 * columnWidth_; }

// Wide enough for all seven sections, the last of which is 14 columns wide; the height is one font
// line plus 6 pixels.
QSize TColumnRuler::sizeHint() const { return {SectionLeft(7) + 14 * columnWidth_, fontMetrics().height() + 6}; }

void TColumnRuler::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().button());
  const auto& captions = Captions();
  for (int i = 0; i < captions.size(); ++i) {
    const int left = SectionLeft(i);
    // The last section covers the identification columns 67-80.
    const int right = i + 1 < captions.size() ? SectionLeft(i + 1) : left + 14 * columnWidth_;
    // Each box is one pixel shorter than the widget.
    const QRect box(left, 0, right - left, height() - 1);
    painter.setPen(palette().mid().color());
    painter.drawRect(box);
    painter.setPen(palette().buttonText().color());
    // Each caption is inset 3 pixels from its box's left edge and centred vertically.
    painter.drawText(box.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, captions[i]);
  }
}

}  // namespace quillet
