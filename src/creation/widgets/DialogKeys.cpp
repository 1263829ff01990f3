/*
 * Stops Return from pressing any push button in a window, by clearing each button's default and
 * auto-default flags.
 */
#include "creation/widgets/DialogKeys.h"

#include <QPushButton>
#include <QWidget>

namespace quillet {

void ReturnPressesNoButton(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

}  // namespace quillet
