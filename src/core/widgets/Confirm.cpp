/*
 * Builds the Yes/No/Cancel confirmation dialog on MessageDialogBase. ConfirmDialog shows Cancel
 * only on request and returns the answer of the button pressed. Windows-1251 and C-string messages
 * are converted to UTF-16 first.
 */
#include "core/widgets/Confirm.h"

#include <QPushButton>

#include "core/windows1251.h"

namespace quillet {

namespace {
constexpr int kRightMargin = 10;
constexpr int kButtonGap = 6;

// Left edge of button index 0-2 in a row that ends kRightMargin before the right edge.
int ButtonLeft(int clientWidth, int index) {
  const int fromRight = 3 - index;
  return clientWidth - kRightMargin - fromRight * MessageDialogBase::kButtonWidth - (fromRight - 1) * kButtonGap;
}
}  // namespace

TConfirmDlg::TConfirmDlg()
    : MessageDialogBase(QStringLiteral("Confirmation"), QSize(438, 125), MessagePicture::Question,
                        DialogResult::Cancel) {
  setObjectName(QStringLiteral("ConfirmDlg"));
  YesBtn = AddButton(QStringLiteral("YesBtn"), QStringLiteral("Yes"), DialogResult::Yes, ButtonLeft(width(), 0));
  NoBtn = AddButton(QStringLiteral("NoBtn"), QStringLiteral("No"), DialogResult::No, ButtonLeft(width(), 1));
  CancelBtn =
      AddButton(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), DialogResult::Cancel, ButtonLeft(width(), 2));
  // Cancel is hidden unless a caller shows it. Its place was set above, so showing it moves
  // neither Yes nor No.
  SetCancelVisible(false);
}

void TConfirmDlg::SetCancelVisible(bool visible) { CancelBtn->setVisible(visible); }

DialogResult ConfirmDialog(const QString& message, bool withCancel) {
  TConfirmDlg dialog;
  dialog.SetCancelVisible(withCancel);
  dialog.SetMessage(message);
  return dialog.Run();
}

DialogResult ConfirmDialog(const std::string& message, bool withCancel) {
  // The message bytes are Windows-1251 and are converted to UTF-16 for the QString.
  return ConfirmDialog(QString::fromStdU16String(Windows1251ToUtf16(message)), withCancel);
}

DialogResult ConfirmDialog(const char* message, bool withCancel) {
  return ConfirmDialog(std::string(message), withCancel);
}

}  // namespace quillet
