// The confirmation dialog: a question answered with "Yes", "No" and, when asked for, "Cancel".
#pragma once

#include <QString>

#include <string>

#include "core/prompter.h"
#include "core/widgets/MessageDialogBase.h"

class QPushButton;

namespace quillet {

class TConfirmDlg : public MessageDialogBase {
  Q_OBJECT

 public:
  TConfirmDlg();

  // "Cancel" keeps its place at the right edge whether it is shown or not.
  void SetCancelVisible(bool visible);

 private:
  QPushButton* YesBtn = nullptr;
  QPushButton* NoBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
};

// Asks the question and returns Yes, No or Cancel; "Cancel" is offered only when withCancel is set.
// The message is Windows-1251 text.
DialogResult ConfirmDialog(const std::string& message, bool withCancel);
DialogResult ConfirmDialog(const char* message, bool withCancel);
DialogResult ConfirmDialog(const QString& message, bool withCancel);

}  // namespace quillet
