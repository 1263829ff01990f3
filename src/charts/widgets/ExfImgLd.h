// "Load Background" (TImgLdDlg) and its screen capture window (TCptFrm).
//
// TImgLdDlg: "Load From:" ("Image File", "Clipboard", "Screenshort") acted on by "Load Image";
// "Scale Mode" ('Optimal Scaled' keeps the picture's proportions, "Streched" fills the preview);
// the preview shows the picture centred. "Image File" asks for a picture in the folder of the
// setting "Image Catalog" and makes the chosen file's folder the new "Image Catalog". "Clipboard"
// takes the clipboard picture (with the alpha channel that 32-bit bitmaps put beside it) and does
// nothing when the clipboard holds none. After OK the owner reads Picture().
//
// TCptFrm: a stay-on-top tool window whose client area the user lays over a part of the screen;
// F6 copies the screen under it to the clipboard and hands the picture over, Escape hides it.
// Copying the screen works where the window system allows a program to read it (X11); on Wayland
// the compositor gives no screen content and the window says so.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QRadioButton;

namespace quillet {

class Prompter;
struct TSettings;

class TCptFrm : public QWidget {
  Q_OBJECT

 public:
  explicit TCptFrm(QWidget* parent = nullptr);

 signals:
  void Captured();
  void CaptureFailed(const QString& message);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Capture();
};

class TImgLdDlg : public QDialog {
  Q_OBJECT

 public:
  // settings may be null ("Image Catalog" is then not used); prompter null shows the dialogs.
  TImgLdDlg(TSettings* settings, Prompter* prompter, QWidget* parent = nullptr);

  // The question for the picture file: given the starting folder and the filter, the file or empty.
  void SetImageFileChooser(std::function<QString(const QString& folder, const QString& filter)> chooser) {
    fileChooser_ = std::move(chooser);
  }

  QImage Picture() const { return picture_; }
  // Loads a picture file into the preview; false (after the error message) when it cannot be read.
  bool LoadFile(const QString& fileName);
  // The clipboard picture into the preview; false when the clipboard holds none.
  bool PasteFromClipboard();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LdImgBtnClick();
  void ShowPreview();
  void Fail(const std::string& message);

  TSettings* settings_;
  Prompter* prompter_;
  std::function<QString(const QString&, const QString&)> fileChooser_;
  QImage picture_;
  QLabel* PrvwLbl = nullptr;
  QRadioButton* FlRdBtn = nullptr;
  QRadioButton* ClpRdBtn = nullptr;
  QRadioButton* ScrRdBtn = nullptr;
  QRadioButton* OptRdBtn = nullptr;
  QRadioButton* StrRdBtn = nullptr;
  TCptFrm* capture_ = nullptr;
};

}  // namespace quillet
