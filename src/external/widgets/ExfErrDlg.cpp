/*
 * Builds a text window with an OK button and a Help button, and fills it from a file. LoadFile
 * reads the bytes, converts them with ToQt and turns CRLF into LF before showing them. HideHelp
 * removes the Help button for callers that do not want it.
 */
#include "external/widgets/ExfErrDlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text_file.h"
#include "core/widgets/QtText.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TErrDlg::TErrDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ErrDlg"));
  resize(640, 420);
  auto* layout = new QHBoxLayout(this);
  text_ = new QPlainTextEdit;
  text_->setObjectName(QStringLiteral("ErrMem"));
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFont(QFont(QStringLiteral("Courier New"), 10));
  layout->addWidget(text_, 1);
  auto* buttons = new QVBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  help_ = new QPushButton(QStringLiteral("Help"));
  help_->setObjectName(QStringLiteral("HlpBtn"));
  // The lambda captures nothing, so the button works no matter what state the dialog is in.
  connect(help_, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Use_of_checking_codes")); });
  buttons->addWidget(ok);
  buttons->addWidget(help_);
  buttons->addStretch();
  layout->addLayout(buttons);
}

bool TErrDlg::LoadFile(const std::string& path) {
  const TextFileResult file = ReadTextFile(path);
  // On a read failure the text area keeps whatever it held before.
  if (!file.ok) return false;
  QString text = ToQt(file.bytes);
  // Line ends are normalised so that no stray carriage returns show up in the text.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text_->setPlainText(text);
  return true;
}

void TErrDlg::HideHelp() { help_->hide(); }

}  // namespace quillet
