/*
 * Makes a parentless push button with a caption, an object name and an optional tooltip, with
 * auto-default turned off.
 */
#include "core/widgets/FrameButton.h"

#include <QPushButton>

namespace quillet {

QPushButton* MakeFrameButton(const QString& caption, const char* name, const QString& hint) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) button->setToolTip(hint);
  button->setAutoDefault(false);
  return button;
}

}  // namespace quillet
