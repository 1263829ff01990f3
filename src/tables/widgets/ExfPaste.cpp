/*
 * Builds and runs the Paste dialog from the shared destination, separator and line-end groups, a
 * Preview button and the standard dialog buttons. A file-local PasteChoice lives for the whole
 * run. It seeds the separator and line end when a dialog is constructed and is overwritten by each
 * accepted OK, so the next dialog opens with the last choice. OK fills options_ and accepts only
 * after the destination reads.
 */
#include "tables/widgets/ExfPaste.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "help/help_topics.h"
#include "tables/cell_input.h"
#include "tables/widgets/DialogButtons.h"
#include "tables/widgets/ImpGrps.h"
#include "tables/widgets/PrvDlg.h"

namespace quillet {

namespace {

// The separator and line end of the last paste of this run: the next paste dialog starts with them.
struct PasteChoice {
  // These values apply until the first accepted paste: the space separator and CRLF line ends.
  std::string separator = std::string(kSpaceSeparator);
  LineEnd lineEnd = LineEnd::CRLF;
};

PasteChoice& LastPasteChoice() {
  // A function-local static, created on first call and shared by every paste dialog in the
  // process.
  static PasteChoice choice;
  return choice;
}

}  // namespace

TPasteDlg::TPasteDlg(bool sheetEmpty, int startRow, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PasteDlg"));
  setWindowTitle(QStringLiteral("Paste "));
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  DstGrp = new TDstGrp(QStringLiteral("Add to End of Table"));
  DstGrp->SetUp(sheetEmpty, startRow);
  groups->addWidget(DstGrp, 0, Qt::AlignTop);
  SepGrp = new TSepGrp;
  groups->addWidget(SepGrp, 0, Qt::AlignTop);
  LnEndGrp = new TLnEndGrp;
  groups->addWidget(LnEndGrp, 0, Qt::AlignTop);
  SepGrp->SetSeparator(LastPasteChoice().separator);
  LnEndGrp->SetValue(LastPasteChoice().lineEnd);
  layout->addLayout(groups);
  auto* preview = new QPushButton(QStringLiteral("Preview"));
  preview->setObjectName(QStringLiteral("PrvBtn"));
  preview->setAutoDefault(false);
  connect(preview, &QPushButton::clicked, this, &TPasteDlg::PreviewBtnClick);
  auto* previewRow = new QHBoxLayout;
  previewRow->addWidget(preview);
  previewRow->addStretch();
  layout->addLayout(previewRow);
  layout->addStretch();
  QPushButton* ok = AddDialogButtons(*this, *layout, kTopicPaste);
  connect(ok, &QPushButton::clicked, this, &TPasteDlg::OKBtnClick);
}

void TPasteDlg::PreviewBtnClick() {
  // The clipboard is read at the moment of the click, so the preview shows what it holds now, not
  // when the dialog opened.
  TPrvDlg preview(QStringLiteral("Preview of ClipBoard Context"), QApplication::clipboard()->text(), this);
  preview.exec();
}

void TPasteDlg::OKBtnClick() {
  const std::optional<Destination> destination = DstGrp->Read();
  // On a failed read, options_ and the remembered choice stay unchanged and the dialog stays open.
  if (!destination) return;
  options_.destination = *destination;
  options_.separator = SepGrp->Separator();
  options_.lineEnd = LnEndGrp->Value();
  // The choice is stored only on an accepted OK, so a cancelled dialog does not change how the
  // next one starts.
  LastPasteChoice() = {options_.separator, options_.lineEnd};
  accept();
}

}  // namespace quillet
