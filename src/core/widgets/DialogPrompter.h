// The Prompter of the GUI: asks and tells through the three message dialogs.
#pragma once

#include <string>

#include "core/prompter.h"

namespace quillet {

class DialogPrompter : public Prompter {
 public:
  DialogResult ConfirmDialog(const std::string& message, bool withCancel) override;
  void InformDialog(const std::string& message) override;
  void ErrorDialog(const std::string& message) override;
};

}  // namespace quillet
