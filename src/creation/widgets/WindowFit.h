// The wizard windows of file creation hold pages as wide as two keyword frames side by side. Their
// pages sit in a scroll area, and the window opens at the size its pages want but never larger
// than the screen's free area, so that a small screen shows the buttons and scrolls the page.
#pragma once

class QScrollArea;
class QWidget;

namespace quillet {

// A scroll area that holds pages (resized with it; scroll bars only where the page needs more).
QScrollArea* ScrollingPages(QWidget* pages);

// Moves the window to the top left of its screen's free area and sizes it so that the pages of
// the scroll area show whole, limited to that area.
void FitToScreen(QWidget& window, const QScrollArea& pages);

}  // namespace quillet
