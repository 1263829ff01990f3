/*
 * Shows an ordering program's output in an editable text area and lets the user write it back
 * through a callback. The constructor joins the given lines into the text. RwrtBtnClick asks the
 * Prompter for confirmation, splits the current text into lines (so any edits count), passes them
 * through OrderedPageLines and hands the result to rewrite_.
 */
#include "external/widgets/ExfOrdRslt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/QtText.h"
#include "external/order_result.h"
#include "external/program_commands.h"
#include "help/widgets/ExfHelp.h"

namespace quillet {

TOrdRsltDlg::TOrdRsltDlg(const QString& file, const std::vector<std::string>& lines, Prompter& prompter,
                         std::function<void(const std::vector<std::string>&)> rewrite, QWidget* parent)
    : QDialog(parent), prompter_(prompter), rewrite_(std::move(rewrite)) {
  setObjectName(QStringLiteral("OrdRsltDlg"));
  setWindowTitle(QStringLiteral("ORDER Results for ") + file);
  // Adds a maximise button to the dialog's title bar, alongside the size grip for resizing.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(860, 560);
  auto* layout = new QHBoxLayout(this);
  result_ = new QPlainTextEdit;
  result_->setObjectName(QStringLiteral("RsltMem"));
  result_->setLineWrapMode(QPlainTextEdit::NoWrap);
  result_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  result_->setFont(QFont(QStringLiteral("Courier New"), 10));
  QStringList text;
  for (const std::string& line : lines) text.append(ToQt(line));
  result_->setPlainText(text.join(QLatin1Char('\n')));
  layout->addWidget(result_, 1);
  auto* buttons = new QVBoxLayout;
  close_ = new QPushButton(QStringLiteral("Close"));
  close_->setObjectName(QStringLiteral("OKBtn"));
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  save_ = new QPushButton(QStringLiteral("Save"));
  save_->setObjectName(QStringLiteral("RwrtBtn"));
  save_->setToolTip(QStringLiteral("Replace EXFOR file with ordered results"));
  connect(save_, &QPushButton::clicked, this, &TOrdRsltDlg::RwrtBtnClick);
  auto* help = new QPushButton(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("HlpBtn"));
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("Data_ordering")); });
  for (QPushButton* b : {close_, save_, help}) buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
}

void TOrdRsltDlg::RwrtBtnClick() {
  // Any answer other than Yes leaves the page untouched.
  if (prompter_.ConfirmDialog(std::string(kReplaceSource), false) != DialogResult::Yes) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Both buttons stay disabled while rewrite_ runs, so the dialog cannot be closed and the rewrite
  // cannot be started again midway.
  save_->setEnabled(false);
  close_->setEnabled(false);
  std::vector<std::string> lines;
  const QString text = result_->toPlainText();
  // Without this check an empty text would split into one empty line instead of no lines.
  if (!text.isEmpty())
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FromQt(line));
  rewrite_(OrderedPageLines(lines));
  save_->setEnabled(true);
  close_->setEnabled(true);
  QApplication::restoreOverrideCursor();
}

}  // namespace quillet
