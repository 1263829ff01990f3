// The read-only text window of "Preview": "Preview of File " + the name for a file to import,
// "Preview of ClipBoard Context" for the clipboard. It shows the text as it is (fixed-width font,
// no line wrapping) and closes with "Close".
#pragma once

#include <QDialog>

namespace quillet {

class TPrvDlg : public QDialog {
  Q_OBJECT

 public:
  TPrvDlg(const QString& title, const QString& text, QWidget* parent = nullptr);
};

}  // namespace quillet
