// TRctHlpDlg "Reaction Help": the picture that explains a quantity (the full REACTION frame's
// "Reaction  LEXFOR Help" finds it by its SF6 and SF8 codes), with "OK". The "SCALE:" gauge beside
// it is shown as it always was and changes nothing.
#pragma once

#include <QDialog>

namespace quillet {

class TRctHlpDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TRctHlpDlg(const QString& pictureFile, QWidget* parent = nullptr);

  // Whether the picture could be read.
  bool PictureShown() const { return shown_; }

 private:
  bool shown_ = false;
};

}  // namespace quillet
