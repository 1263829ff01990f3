/*
 * Builds the error dialog with a single centred OK and shows messages in it. It also turns a
 * caught exception into text for that dialog: what() of a std::exception, else "Unknown error".
 */
#include "core/widgets/Error.h"

#include <QPushButton>

#include "core/windows1251.h"

namespace quillet {

TErrorDlg::TErrorDlg()
    : MessageDialogBase(QStringLiteral("Error"), QSize(335, 120), MessagePicture::Stop, DialogResult::OK) {
  setObjectName(QStringLiteral("ErrorDlg"));
  // Centred: the left edge is half the width left over once the button is placed.
  OKBtn = AddButton(QStringLiteral("OKBtn"), QStringLiteral("OK"), DialogResult::OK, (width() - kButtonWidth) / 2);
}

void ErrorDialog(const QString& message) {
  TErrorDlg dialog;
  dialog.SetMessage(message);
  dialog.Run();
}

void ErrorDialog(const std::string& message) { ErrorDialog(QString::fromStdU16String(Windows1251ToUtf16(message))); }

void ErrorDialog(const char* message) { ErrorDialog(std::string(message)); }

std::string ExceptionMessage(std::exception_ptr error) {
  try {
    // A null pointer throws nothing and falls through to "Unknown error", as does any exception
    // that is not a std::exception.
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
  }
  return "Unknown error";
}

void ShowUnexpectedException(std::exception_ptr error) { ErrorDialog(ExceptionMessage(error)); }

}  // namespace quillet
