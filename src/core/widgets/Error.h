// The error dialog: a message with a centred "OK".
#pragma once

#include <QString>

#include <exception>
#include <string>

#include "core/widgets/MessageDialogBase.h"

class QPushButton;

namespace quillet {

class TErrorDlg : public MessageDialogBase {
  Q_OBJECT

 public:
  TErrorDlg();

 private:
  QPushButton* OKBtn = nullptr;
};

// Shows the error until "OK" is pressed. The message is Windows-1251 text.
void ErrorDialog(const std::string& message);
void ErrorDialog(const char* message);
void ErrorDialog(const QString& message);

// The message of an exception: what() of a std::exception, else "Unknown error".
std::string ExceptionMessage(std::exception_ptr error);
// The last resort for an exception that no command caught: its message in the error dialog.
void ShowUnexpectedException(std::exception_ptr error);

}  // namespace quillet
