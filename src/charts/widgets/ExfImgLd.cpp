/*
 * Supplies a background picture from a file, the clipboard or a screenshot. TImgLdDlg reads files
 * through QImageReader. For the clipboard, it takes the image and, when a format named with
 * kAlphaChannelFormat sits beside it, lets RestoreAlphaChannel rebuild the pixels' alpha. Each
 * success replaces picture_ and rescales the preview. For a screenshot it opens a TCptFrm, which
 * on F6 grabs the screen beneath itself into the clipboard and emits Captured; the dialog then
 * reads that picture back with PasteFromClipboard.
 */
#include "charts/widgets/ExfImgLd.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "charts/clipboard_alpha.h"
#include "core/settings.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/QtPath.h"
#include "core/widgets/QtText.h"

namespace quillet {

namespace {

// Kept in the pipe form of name and pattern pairs; QtFilter turns it into the form QFileDialog
// takes.
const char* const kPictureFilter =
    "All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG Image File (*.jpg)|*.jpg|"
    "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|"
    "Metafiles (*.wmf)|*.wmf";

// The filter in Qt's form: "Name (*.a *.b);;Name (*.c)".
QString QtFilter(const QString& filter) {
  // Parts go in pairs of name and patterns, and a lone last part is dropped. A name's own
  // parenthesis is cut and the patterns' semicolons become spaces, so "Bitmaps (*.bmp)|*.bmp"
  // becomes "Bitmaps (*.bmp)". Entries are joined with ";;".
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const int open = name.indexOf(QLatin1Char('('));
    if (open >= 0) name = name.left(open).trimmed();
    entries << name + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
  }
  return entries.join(QStringLiteral(";;"));
}

QRadioButton* NewRadio(const QString& caption, const char* name, QWidget* parent, QLayout* layout) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(QString::fromLatin1(name));
  layout->addWidget(radio);
  return radio;
}

}  // namespace

// ---- TCptFrm ----

TCptFrm::TCptFrm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("CptFrm"));
  setWindowTitle(QStringLiteral("SELECT AREA AND PRESS F6 TO CAPTUE AND ESC TO EXIT"));
  // Together with the almost fully transparent fill in paintEvent, this lets the screen under the
  // window show through.
  setAttribute(Qt::WA_TranslucentBackground);
  resize(400, 300);
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

void TCptFrm::paintEvent(QPaintEvent*) {
  // The client area is see-through; a thin frame shows where it ends.
  QPainter painter(this);
  painter.fillRect(rect(), QColor(255, 255, 255, 1));
  painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
  // Shrunk by one pixel so that the right and bottom edges of the 1-pixel pen fall inside the
  // widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TCptFrm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F6) Capture();
  else if (event->key() == Qt::Key_Escape) hide();
  else QWidget::keyPressEvent(event);
}

void TCptFrm::Capture() {
  QScreen* screen = this->screen();
  // The position is read before hide(). The window is hidden before the grab so that its own frame
  // is not in the shot.
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  hide();
  QPixmap shot;
  if (screen != nullptr) {
    // grabWindow on a screen takes coordinates relative to that screen. A window at global x 2000
    // on a screen starting at x 1920 is grabbed from x 80.
    const QPoint local = origin - screen->geometry().topLeft();
    shot = screen->grabWindow(0, local.x(), local.y(), width(), height());
  }
  // No screen or a refused grab leaves the clipboard as it was and reports the failure through
  // CaptureFailed.
  if (shot.isNull()) {
    emit CaptureFailed(QStringLiteral("The window system does not let programs read the screen"));
    return;
  }
  QGuiApplication::clipboard()->setImage(shot.toImage());
  emit Captured();
}

// ---- TImgLdDlg ----

TImgLdDlg::TImgLdDlg(TSettings* settings, Prompter* prompter, QWidget* parent)
    : QDialog(parent), settings_(settings), prompter_(prompter) {
  setObjectName(QStringLiteral("ImgLdDlg"));
  setWindowTitle(QStringLiteral("Load Background"));
  auto* from = new QGroupBox(QStringLiteral("Load From:"), this);
  from->setObjectName(QStringLiteral("LdFrmRdGrp"));
  auto* fromLayout = new QVBoxLayout(from);
  FlRdBtn = NewRadio(QStringLiteral("Image File"), "FlRdBtn", from, fromLayout);
  ClpRdBtn = NewRadio(QStringLiteral("Clipboard"), "ClpRdBtn", from, fromLayout);
  ScrRdBtn = NewRadio(QStringLiteral("Screenshort"), "ScrRdBtn", from, fromLayout);
  FlRdBtn->setChecked(true);
  auto* load = new QPushButton(QStringLiteral("Load Image"), this);
  load->setObjectName(QStringLiteral("LdImgBtn"));
  connect(load, &QPushButton::clicked, this, &TImgLdDlg::LdImgBtnClick);

  auto* mode = new QGroupBox(QStringLiteral("Scale Mode"), this);
  mode->setObjectName(QStringLiteral("SclMdRdGrp"));
  auto* modeLayout = new QVBoxLayout(mode);
  OptRdBtn = NewRadio(QStringLiteral("Optimal Scaled"), "OptRdBtn", mode, modeLayout);
  StrRdBtn = NewRadio(QStringLiteral("Streched"), "StrRdBtn", mode, modeLayout);
  OptRdBtn->setChecked(true);
  // The two mode radios are exclusive, so switching either way toggles OptRdBtn and redraws the
  // preview.
  connect(OptRdBtn, &QRadioButton::toggled, this, &TImgLdDlg::ShowPreview);

  PrvwLbl = new QLabel(this);
  PrvwLbl->setObjectName(QStringLiteral("PrvwLbl"));
  PrvwLbl->setAlignment(Qt::AlignCenter);
  PrvwLbl->setMinimumSize(320, 240);
  PrvwLbl->setFrameShape(QFrame::StyledPanel);
  // Ignored so that the pixmap does not make the label, and with it the dialog, grow; resizeEvent
  // rescales the preview instead.
  PrvwLbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CnclBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* side = new QVBoxLayout;
  side->addWidget(from);
  side->addWidget(load);
  side->addWidget(mode);
  side->addStretch(1);
  side->addWidget(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(PrvwLbl, 1);
  layout->addLayout(side);
  resize(640, 420);
}

void TImgLdDlg::Fail(const std::string& message) {
  DialogPrompter dialogs;
  (prompter_ != nullptr ? *prompter_ : static_cast<Prompter&>(dialogs)).ErrorDialog(message);
}

bool TImgLdDlg::LoadFile(const QString& fileName) {
  QImageReader reader(fileName);
  // Applies the orientation stored in the file, such as EXIF rotation, before the picture is used.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) {
    // On failure, picture_ and "Image Catalog" stay as they were.
    Fail(FromQt(reader.errorString()) + ": " + FromQt(fileName));
    return false;
  }
  picture_ = image;
  if (settings_ != nullptr) settings_->ImageCatalog = PathFromQt(QFileInfo(fileName).absolutePath());
  ShowPreview();
  return true;
}

bool TImgLdDlg::PasteFromClipboard() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  // Without a clipboard image, picture_ and the preview are left unchanged.
  if (mime == nullptr || !mime->hasImage()) return false;
  // ARGB32 makes every pixel one 32-bit QRgb, so the scan lines below can be read and written as
  // QRgb arrays.
  QImage image = qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return false;
  // Only the first format whose name contains kAlphaChannelFormat is used, since the loop breaks
  // after it. Without one, the picture is kept as converted.
  for (const QString& format : mime->formats()) {
    if (!format.contains(QString::fromLatin1(kAlphaChannelFormat.data(), static_cast<int>(kAlphaChannelFormat.size()))))
      continue;
    const QByteArray data = mime->data(format);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    // Rows are copied width pixels at a time, so the vector holds width times height pixels in row
    // order, whatever the line stride.
    for (int y = 0; y < image.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      pixels.insert(pixels.end(), line, line + image.width());
    }
    RestoreAlphaChannel(pixels, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    for (int y = 0; y < image.height(); ++y)
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width(), image.width(),
                  reinterpret_cast<QRgb*>(image.scanLine(y)));
    break;
  }
  picture_ = image;
  ShowPreview();
  return true;
}

void TImgLdDlg::LdImgBtnClick() {
  if (FlRdBtn->isChecked()) {
    const QString folder = settings_ != nullptr ? PathToQt(settings_->ImageCatalog) : QString();
    const QString filter = QtFilter(QString::fromLatin1(kPictureFilter));
    QString fileName;
    if (fileChooser_) {
      fileName = fileChooser_(folder, filter);
    } else {
      QFileDialog files(this, QStringLiteral("Load Figure as Background"), folder, filter);
      files.setFileMode(QFileDialog::ExistingFile);
      files.setDefaultSuffix(QStringLiteral("bmp"));
      // A name is taken only when the dialog is accepted with a selection; an empty name leaves
      // everything unchanged.
      if (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty()) fileName = files.selectedFiles().front();
    }
    if (!fileName.isEmpty()) LoadFile(fileName);
  } else if (ClpRdBtn->isChecked()) {
    PasteFromClipboard();
  } else {
    // Created once and kept as a child of the dialog, so its signals are connected only once and
    // later clicks reuse the same window.
    if (capture_ == nullptr) {
      capture_ = new TCptFrm(this);
      connect(capture_, &TCptFrm::Captured, this, [this] { PasteFromClipboard(); });
      connect(capture_, &TCptFrm::CaptureFailed, this, [this](const QString& message) { Fail(FromQt(message)); });
    }
    capture_->show();
    capture_->raise();
    capture_->activateWindow();
  }
}

void TImgLdDlg::ShowPreview() {
  if (picture_.isNull()) {
    PrvwLbl->clear();
    return;
  }
  // A 640x480 picture in a 400x240 label keeps its shape at 320x240, or is stretched to 400x240.
  const Qt::AspectRatioMode mode = StrRdBtn->isChecked() ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
  PrvwLbl->setPixmap(QPixmap::fromImage(picture_).scaled(PrvwLbl->size(), mode, Qt::SmoothTransformation));
}

void TImgLdDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Rescales from picture_, not from the pixmap shown, so repeated resizes lose no detail.
  ShowPreview();
}

}  // namespace quillet
