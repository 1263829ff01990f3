// TErrDlg, a small text window: ErrMem with "OK" (OKBtn) and "Help" (HlpBtn, topic
// "Use_of_checking_codes"). The table export previews a file in it: it hides "Help", sets the
// caption and loads the file (LoadFile).
#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace quillet {

class TErrDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TErrDlg(QWidget* parent = nullptr);

  // The file's text (Windows-1251) in the text area; false when it cannot be read.
  bool LoadFile(const std::string& path);
  void HideHelp();

 private:
  QPlainTextEdit* text_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace quillet
