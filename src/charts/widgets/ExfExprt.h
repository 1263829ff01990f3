// "Select Export Format" (TExprtDlg): the radio group "Expot Format" with BMP (the default), JPEG
// and GIF, and PNG and PDF besides, and OK/Cancel. The chart view asks for the file after OK.
#pragma once

#include <QDialog>

namespace quillet {

enum class ExportFormat;

class TExprtDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TExprtDlg(QWidget* parent = nullptr);
  ExportFormat Format() const;
};

}  // namespace quillet
