/*
 * Builds the information dialog with a single centred OK. InformDialog shows a message in it and
 * waits until OK is pressed, converting Windows-1251 or C-string text to UTF-16 first.
 */
#include "core/widgets/Inform.h"

#include <QPushButton>

#include "core/windows1251.h"

namespace quillet {

TInformDlg::TInformDlg()
    : MessageDialogBase(QStringLiteral("Information"), QSize(305, 118), MessagePicture::Information,
                        DialogResult::OK) {
  setObjectName(QStringLiteral("InformDlg"));
  OKBtn = AddButton(QStringLiteral("OKBtn"), QStringLiteral("OK"), DialogResult::OK, (width() - kButtonWidth) / 2);
}

void InformDialog(const QString& message) {
  TInformDlg dialog;
  dialog.SetMessage(message);
  dialog.Run();
}

void InformDialog(const std::string& message) { InformDialog(QString::fromStdU16String(Windows1251ToUtf16(message))); }

void InformDialog(const char* message) { InformDialog(std::string(message)); }

}  // namespace quillet
