// The information dialog: a message with a centred "OK".
#pragma once

#include <QString>

#include <string>

#include "core/widgets/MessageDialogBase.h"

class QPushButton;

namespace quillet {

class TInformDlg : public MessageDialogBase {
  Q_OBJECT

 public:
  TInformDlg();

 private:
  QPushButton* OKBtn = nullptr;
};

// Shows the information until "OK" is pressed. The message is Windows-1251 text.
void InformDialog(const std::string& message);
void InformDialog(const char* message);
void InformDialog(const QString& message);

}  // namespace quillet
