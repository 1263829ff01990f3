/*
 * Chooses and opens files for the table dialogs. ChooseFile and OpenFile use the callbacks in
 * TableFileServices when set, and otherwise the Qt file dialog and QDesktopServices.
 */
#include "tables/widgets/TableFiles.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace quillet {

QString ChooseWithFileDialog(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(parent, question.caption, question.folder, question.filter);
  // The dialog never asks about replacing; any such question is left to the caller.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (question.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (!question.proposedName.isEmpty()) dialog.selectFile(question.proposedName);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // A cancel or an empty selection gives an empty string, the caller's sign for "nothing chosen".
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool OpenWithDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

QString ChooseFile(const TableFileServices& services, QWidget* parent, const FileQuestion& question) {
  return services.chooseFile ? services.chooseFile(parent, question) : ChooseWithFileDialog(parent, question);
}

bool OpenFile(const TableFileServices& services, const QString& path) {
  return services.openFile ? services.openFile(path) : OpenWithDesktop(path);
}

}  // namespace quillet
