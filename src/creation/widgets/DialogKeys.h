// Return in a creation wizard: the wizards hold many text boxes (values, codes, free text) among
// buttons that move between pages or change the entry, so Return must never press a button that
// the compiler did not aim at. Qt makes every push button of a dialog an auto-default one, and the
// first of them (often "BACK") answers Return typed into any box; these windows have none.
#pragma once

class QWidget;

namespace quillet {

// Makes no push button inside window a default or auto-default one, so that Return typed into a
// box stays in that box. Called once the window's pages are built.
void ReturnPressesNoButton(QWidget& window);

}  // namespace quillet
