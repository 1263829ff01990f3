/*
 * Builds the preview window: read-only plain text in the system fixed-width font with wrapping
 * off, so column layouts in the text line up, plus a Close button.
 */
#include "tables/widgets/PrvDlg.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

TPrvDlg::TPrvDlg(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrvDlg"));
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(QStringLiteral("PrvMemo"));
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  memo->setPlainText(text);
  layout->addWidget(memo);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
  // Close emits rejected, so exec() of this dialog returns Rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(640, 480);
}

}  // namespace quillet
