/*
 * Hands each Prompter request to the free dialog function of the same name, so the GUI asks and
 * tells the user through the modal message dialogs.
 */
#include "core/widgets/DialogPrompter.h"

#include "core/widgets/Confirm.h"
#include "core/widgets/Error.h"
#include "core/widgets/Inform.h"

namespace quillet {

DialogResult DialogPrompter::ConfirmDialog(const std::string& message, bool withCancel) {
  return quillet::ConfirmDialog(message, withCancel);
}

void DialogPrompter::InformDialog(const std::string& message) { quillet::InformDialog(message); }

void DialogPrompter::ErrorDialog(const std::string& message) { quillet::ErrorDialog(message); }

}  // namespace quillet
