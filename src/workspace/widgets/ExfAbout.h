// "About Quillet": the program's picture, name, version and licence.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QSize>

namespace quillet {

// The program's version ("0.1.0").
QString QuilletVersion();

// The about picture: a quill over a sheet of 80-column records, painted at the given size.
QPixmap PaintAboutPicture(QSize size, qreal devicePixelRatio = 1.0);

class TAbtDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAbtDlg(QWidget* parent = nullptr);
};

}  // namespace quillet
