// Help: the program's own help and the EXFOR compilation rules (LEXFOR), shown in the program's
// help window.
//
// The program has one current help file, at start the program's own help "Help_Quillet.chm" in
// the program folder. A dialog's help button names a topic; topic T is the page T + ".htm" of the
// current help file. The EXFOR rules "LEXFOR HELP.chm" are current only while one of their topics
// is opened. A help file is read with chmlib when the .chm file is there; otherwise its pages are
// read from the folder of the same name without ".chm" beside it (the program ships its own help
// as such a folder). A missing help file or page shows a plain page that says what is missing;
// the program goes on.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

struct chmFile;
class QLineEdit;
class QPushButton;

namespace quillet {

// ---- What the main window and the dialogs call ----

// The current help file: the program's help, or "LEXFOR HELP.chm" while a LEXFOR topic opens.
QString CurrentHelpFile();

// Opens a topic of the current help file in the help window.
void ShowHelpTopic(const QString& topic);
// Makes "LEXFOR HELP.chm" current, opens the topic and makes the program's help current again.
void ShowLexforTopic(const QString& topic);
// "Program Help": the table of contents of the current help file.
void ShowHelpContents();
// "EXFOR help": the table of contents of "LEXFOR HELP.chm"; the program's help stays current.
void ShowLexforContents();

class THelpWnd;
// The one help window, or nullptr before the first help was shown.
THelpWnd* HelpWindow();
// Closes and frees the help window (the main window calls it when it closes).
void CloseHelpWindow();

// ---- The pages of one help file ----

class THelpSource {
 public:
  enum class Kind {
    Chm,         // the compiled help file, read with chmlib
    Folder,      // the folder of its pages beside the missing .chm file
    Missing,     // neither is there
    Unreadable,  // the .chm file is there but cannot be read
  };

  // What "Contents" shows: a page of the help, or a page made from its table of contents (or
  // from the list of its pages) when it has no contents page of its own.
  struct Contents {
    QString page;  // path from the root ("/index.htm"), or empty
    QString html;  // the made page when page is empty
  };

  explicit THelpSource(const QString& helpFile);
  ~THelpSource();
  THelpSource(const THelpSource&) = delete;
  THelpSource& operator=(const THelpSource&) = delete;

  Kind kind() const { return kind_; }
  const QString& HelpFile() const { return helpFile_; }
  // The .chm file or the folder the pages come from.
  QString Location() const;
  // The help's title: the one the compiled file names, else its file name without ".chm".
  QString Title() const;

  // The bytes of a page, picture or style sheet by its path from the root ("/Title.htm",
  // "/pictures/a.gif"); letter case does not matter. Nothing when it is not there.
  std::optional<QByteArray> Read(const QString& path) const;
  // Every page (.htm, .html), paths from the root, sorted by name.
  QStringList Pages() const;
  Contents ContentsPage() const;

 private:
  QString helpFile_;
  QString folder_;
  Kind kind_ = Kind::Missing;
  chmFile* chm_ = nullptr;
  QString chmTitle_;
  QString chmContentsFile_;
  QString chmDefaultTopic_;
};

// Text of an HTML page: the character set it declares (UTF-8, Windows-1251 and the sets the
// platform knows), else UTF-8 when the bytes are valid UTF-8, else Windows-1252 read as Latin-1.
QString DecodeHtmlPage(const QByteArray& bytes);

// ---- The help window ----

// The page view: every page, picture and style sheet comes from the help window's sources.
class THelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  using Loader = std::function<QVariant(int type, const QUrl& url)>;
  THelpBrowser(Loader loader, QWidget* parent);
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  Loader loader_;
};

// The help window "HelpWnd": a page view with "Back", "Forward", "Contents" and a search field
// over every page of the help shown. It is not modal: it stays open beside the program and can be
// used while a dialog is open.
class THelpWnd : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWnd(QWidget* parent = nullptr);
  ~THelpWnd() override;

  // Shows a page ("Title.htm", "sub/Page.htm#part") of a help file and brings the window up.
  void ShowPage(const QString& helpFile, const QString& page);
  // Shows the table of contents of a help file and brings the window up.
  void ShowContents(const QString& helpFile);

  QTextBrowser* Browser() const;
  // The help file and the page path ("/Title.htm"; "/" for a made contents page) now shown.
  QString ShownHelpFile() const;
  QString ShownPage() const;

  // The address under which the window shows a page of a help file.
  QUrl PageUrl(const QString& helpFile, const QString& page);

  // Searches every page of the help shown (else of the current help file) for the words of the
  // query and shows the list of the pages that hold them all; a page opened from that list shows
  // the first place of the first word selected.
  void Search(const QString& query);

 private:
  QString KeyOf(const QString& helpFile);
  THelpSource* Reopen(const QString& helpFile);
  THelpSource* SourceOf(const QUrl& url);
  QVariant LoadResource(int type, const QUrl& url);
  void FollowLink(const QUrl& url);
  void PageShown();
  QString SearchResults(THelpSource& source, const QString& query);
  void UpdateCaption();
  void BringUp();

  THelpBrowser* browser_ = nullptr;
  QPushButton* backBtn_ = nullptr;
  QPushButton* fwdBtn_ = nullptr;
  QPushButton* contentsBtn_ = nullptr;
  QLineEdit* searchEdt_ = nullptr;
  QPushButton* searchBtn_ = nullptr;
  QString pendingHighlight_;  // the word to select in the next page shown
  // The title and plain text of each page of a help, read at its first search.
  std::map<QString, std::map<QString, std::pair<QString, std::string>>> searchTexts_;
  std::map<QString, QString> keysByFile_;  // help file -> address host
  std::map<QString, std::unique_ptr<THelpSource>> sourcesByKey_;
};

// The address scheme of help pages.
inline constexpr char kHelpUrlScheme[] = "quillet-help";
// The path of the search results page, with the query as "q".
inline constexpr char kSearchPath[] = "/:search";

}  // namespace quillet
