// What the import, paste and export dialogs of the data table editor need from their owner: the
// readers and writers of documents and workbooks (OfficeFiles), the file operations that a text
// export writes through, the settings that remember the import and export folders, the message
// dialogs, and two seams a test can stand in for: the file selection of "Browse" and the
// desktop's opening of a document or workbook for "Preview".
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace quillet {

class FileSystem;
class OfficeFiles;
class Prompter;
struct TSettings;

// One question of "Browse": an open or a save dialog in a folder with a filter.
struct FileQuestion {
  QString caption;
  QString folder;
  QString filter;
  bool save = false;
  QString defaultSuffix;  // save: the extension a name without one gets
  QString proposedName;   // save: the name first offered
};

// The chosen file, or an empty text when the user cancelled.
using FileChooser = std::function<QString(QWidget* parent, const FileQuestion& question)>;
// Opens the file with the application the desktop has for it; false when there is none.
using DesktopOpener = std::function<bool(const QString& path)>;

struct TableFileServices {
  OfficeFiles* office = nullptr;
  FileSystem* fileSystem = nullptr;
  TSettings* settings = nullptr;
  Prompter* prompter = nullptr;
  FileChooser chooseFile;   // empty: the file dialog of Qt
  DesktopOpener openFile;   // empty: QDesktopServices
};

// Asks with a Qt file dialog (the program asks about replacing files itself).
QString ChooseWithFileDialog(QWidget* parent, const FileQuestion& question);
// QDesktopServices::openUrl on the file.
bool OpenWithDesktop(const QString& path);

// The services' chooser, or the Qt file dialog.
QString ChooseFile(const TableFileServices& services, QWidget* parent, const FileQuestion& question);
bool OpenFile(const TableFileServices& services, const QString& path);

}  // namespace quillet
