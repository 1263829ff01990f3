/*
 * Shows one radio button per row of kChoices in a group box, with Bmp checked. After OK, it reads
 * the chosen format back from the checked button's "format" property.
 */
#include "charts/widgets/ExfExprt.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/widgets/ExfChrtFrm.h"

namespace quillet {

namespace {

struct Choice {
  const char* caption;
  const char* name;
  ExportFormat format;
};

// The row order is the order of the buttons; each row gives the caption, the object name and the
// format.
constexpr Choice kChoices[] = {{"BMP", "BmpRdBtn", ExportFormat::Bmp},
                               {"JPEG", "JpegRdBtn", ExportFormat::Jpeg},
                               {"GIF", "GifRdBtn", ExportFormat::Gif},
                               {"PNG", "PngRdBtn", ExportFormat::Png},
                               {"PDF", "PdfRdBtn", ExportFormat::Pdf}};

}  // namespace

TExprtDlg::TExprtDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExprtDlg"));
  setWindowTitle(QStringLiteral("Select Export Format"));
  auto* group = new QGroupBox(QStringLiteral("Expot Format"), this);
  group->setObjectName(QStringLiteral("FrmtRdGrp"));
  auto* groupLayout = new QVBoxLayout(group);
  for (const Choice& choice : kChoices) {
    auto* radio = new QRadioButton(QString::fromLatin1(choice.caption), group);
    radio->setObjectName(QString::fromLatin1(choice.name));
    // Stored as its integer value (Bmp 0, Jpeg 1, Gif 2, Png 3, Pdf 4 in declaration order), so
    // Format can cast it back.
    radio->setProperty("format", static_cast<int>(choice.format));
    radio->setChecked(choice.format == ExportFormat::Bmp);
    groupLayout->addWidget(radio);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CnclBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
}

ExportFormat TExprtDlg::Format() const {
  // The radios share one parent and so are exclusive, and the first checked one wins. For example,
  // PNG gives property 3 and so ExportFormat::Png; Bmp is returned when none is checked.
  for (QRadioButton* radio : findChildren<QRadioButton*>())
    if (radio->isChecked()) return static_cast<ExportFormat>(radio->property("format").toInt());
  return ExportFormat::Bmp;
}

}  // namespace quillet
