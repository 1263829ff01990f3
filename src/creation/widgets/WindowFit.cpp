/*
 * Gives wizard pages a frameless scroll area that resizes them, and opens a window at the size its
 * pages want, clamped to the screen's free area and placed at its top left.
 */
#include "creation/widgets/WindowFit.h"

#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace quillet {

QScrollArea* ScrollingPages(QWidget* pages) {
  auto* area = new QScrollArea;
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(pages);
  return area;
}

void FitToScreen(QWidget& window, const QScrollArea& pages) {
  const QScreen* screen = window.screen();
  // Without a screen, a 1024 by 768 area at the origin is assumed.
  const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // A scroll area wishes for less than its page: the window grows by the difference.
  const QSize page = pages.widget() != nullptr ? pages.widget()->sizeHint() : QSize();
  // A page hint of 900x700 in an area hinting 600x500 gives 300x200; a negative difference becomes
  // 0.
  const QSize shortfall = (page - pages.sizeHint()).expandedTo(QSize(0, 0));
  const QSize wanted = window.sizeHint() + shortfall;
  window.move(free.topLeft());
  window.resize(std::min(wanted.width(), free.width()), std::min(wanted.height(), free.height()));
}

}  // namespace quillet
