/*
 * Reads help files and shows them in one shared, non-modal help window. THelpSource reads a
 * compiled .chm file through chmlib, or the folder of the same name beside it when there is no
 * such file, and builds a contents page when the help has none of its own. THelpWnd gives each
 * help file a URL host under the help scheme, and its THelpBrowser sends every resource load for
 * that scheme back to THelpWnd::LoadResource, which returns real pages, made contents pages,
 * search results and pages that report what is missing. The free Show functions create the window
 * on first use; the LEXFOR variants make the LEXFOR file current only for the length of the call.
 */
#include "help/widgets/ExfHelp.h"

#include <chm_lib.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_paths.h"
#include "core/widgets/QtText.h"
#include "help/help_pages.h"
#include "help/help_topics.h"

namespace quillet {

namespace {

// Objects larger than this are not read from a compiled help file.
constexpr LONGUINT64 kMaxObjectSize = 64ull * 1024 * 1024;

// The length is passed explicitly, so the view need not be null-terminated and may hold embedded
// nulls.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A non-owning view of the array's bytes; it is valid only while the array lives unchanged.
std::string_view Bytes(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool IsPageName(const QString& name) {
  return name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
         name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// The file or folder under folder (ending with "/") at a relative path; a name that differs only
// in letter case is taken when the exact one is not there. Paths that climb out give nothing.
std::optional<QString> FindNoCase(const QString& folder, const QString& relative, bool wantFile) {
  // Empty parts are skipped, so "/a//b.htm" and a leading slash both resolve from folder.
  const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return std::nullopt;
  QString current = folder;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part == QLatin1String(".")) continue;
    // Refusing ".." keeps every result inside folder.
    if (part == QLatin1String("..")) return std::nullopt;
    const bool last = i == parts.size() - 1;
    // Only the last part is looked up as a file, and only when wantFile is set; every earlier part
    // must be a directory.
    const bool asFile = last && wantFile;
    const QFileInfo exact(current + part);
    // The exact name is tried first, and the directory listing is read only when it is absent.
    if (asFile ? exact.isFile() : exact.isDir()) {
      current += part + (asFile ? QString() : QStringLiteral("/"));
      continue;
    }
    const QStringList entries = QDir(current).entryList(asFile ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot));
    // The first entry in listing order that matches without regard to case wins.
    const auto match = std::find_if(entries.begin(), entries.end(), [&part](const QString& entry) {
      return entry.compare(part, Qt::CaseInsensitive) == 0;
    });
    if (match == entries.end()) return std::nullopt;
    current += *match + (asFile ? QString() : QStringLiteral("/"));
  }
  // Example: folder "/h/" and "/Pics/A.GIF" with "/h/pics/a.gif" on disk gives "/h/pics/a.gif"; a
  // directory result ends with "/".
  return current;
}

std::optional<QByteArray> ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives nothing; what readAll returns is passed on unchecked.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// A chm_enumerate callback: context is the QStringList that collects page paths, and returning
// CONTINUE visits every object.
int CollectChmPages(chmFile*, chmUnitInfo* ui, void* context) {
  const QString path = QString::fromUtf8(ui->path);
  if (IsPageName(path)) static_cast<QStringList*>(context)->append(path);
  return CHM_ENUMERATOR_CONTINUE;
}

// Writes the first .hhc path into the QString context and stops the enumeration there.
int FindChmContentsFile(chmFile*, chmUnitInfo* ui, void* context) {
  const QString path = QString::fromUtf8(ui->path);
  if (!path.endsWith(QLatin1String(".hhc"), Qt::CaseInsensitive)) return CHM_ENUMERATOR_CONTINUE;
  *static_cast<QString*>(context) = path;
  return CHM_ENUMERATOR_SUCCESS;
}

// A case-insensitive sort; std::sort is not stable, so names equal apart from case end up in no
// fixed order.
void SortByName(QStringList& names) {
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

QString WithLeadingSlash(QString path) {
  if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
  return path;
}

// Set only while ShowLexforTopic or ShowLexforContents runs; when empty, the program's help file
// is current.
std::optional<QString> gCurrentHelpFileOverride;
// QPointer becomes null once the window is deleted, so TheHelpWindow builds a new one on the next
// request.
QPointer<THelpWnd> gHelpWnd;

ProgramPaths Paths() { return CurrentProgramPaths(); }

THelpWnd& TheHelpWindow() {
  if (gHelpWnd.isNull()) {
    gHelpWnd = new THelpWnd;
    // Closing the help window must not end the program even when it is the last window open.
    gHelpWnd->setAttribute(Qt::WA_QuitOnClose, false);
    if (QCoreApplication* app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, gHelpWnd.data(), [] { CloseHelpWindow(); });
  }
  return *gHelpWnd;
}

}  // namespace

// ---- Help commands ----

QString CurrentHelpFile() {
  // The override wins while it is set; otherwise the path comes from the program paths.
  return gCurrentHelpFileOverride ? *gCurrentHelpFileOverride : ToQt(Paths().HelpFile);
}

void ShowHelpTopic(const QString& topic) {
  THelpWnd& window = TheHelpWindow();
  // A blank or whitespace-only topic shows the contents instead of a page.
  if (topic.trimmed().isEmpty()) {
    window.ShowContents(CurrentHelpFile());
    return;
  }
  // TopicPage maps the topic name to the page path within the current help file.
  window.ShowPage(CurrentHelpFile(), Utf8(TopicPage(topic.toStdString())));
}

void ShowLexforTopic(const QString& topic) {
  // The Restore destructor clears the override when the call ends, even if it ends by an
  // exception. The window keeps the LEXFOR file through its URL host, so later Contents and Search
  // clicks stay in LEXFOR.
  gCurrentHelpFileOverride = ToQt(Paths().ExforHelpFile);
  struct Restore {
    ~Restore() { gCurrentHelpFileOverride.reset(); }
  } restore;
  ShowHelpTopic(topic);
}

void ShowHelpContents() { TheHelpWindow().ShowContents(CurrentHelpFile()); }

void ShowLexforContents() {
  gCurrentHelpFileOverride = ToQt(Paths().ExforHelpFile);
  struct Restore {
    ~Restore() { gCurrentHelpFileOverride.reset(); }
  } restore;
  ShowHelpContents();
}

THelpWnd* HelpWindow() { return gHelpWnd.data(); }

// Deleting the null pointer of an already closed window does nothing, so repeated calls do no
// harm.
void CloseHelpWindow() { delete gHelpWnd.data(); }

// ---- Help sources ----

THelpSource::THelpSource(const QString& helpFile)
    : helpFile_(helpFile), folder_(Utf8(HelpFolderFor(helpFile.toStdString()))) {
  // An existing .chm file wins over the folder; its handle stays open for the source's lifetime
  // and is closed in the destructor.
  if (QFileInfo(helpFile_).isFile()) {
    chm_ = chm_open(QFile::encodeName(helpFile_).constData());
    if (chm_ == nullptr) {
      kind_ = Kind::Unreadable;
      return;
    }
    kind_ = Kind::Chm;
    // The #SYSTEM object supplies the title, contents file and default topic. Without it they stay
    // empty, and ContentsPage falls back to enumeration.
    if (const auto system = Read(QStringLiteral("/#SYSTEM"))) {
      const ChmSystemInfo info = ParseChmSystem(Bytes(*system));
      // The title goes through the same charset detection as a page.
      chmTitle_ = DecodeHtmlPage(QByteArray::fromStdString(info.title));
      chmContentsFile_ = Utf8(info.contentsFile);
      chmDefaultTopic_ = Utf8(info.defaultTopic);
    }
    return;
  }
  kind_ = QFileInfo(folder_).isDir() ? Kind::Folder : Kind::Missing;
}

THelpSource::~THelpSource() {
  if (chm_ != nullptr) chm_close(chm_);
}

QString THelpSource::Location() const { return kind_ == Kind::Folder ? folder_ : helpFile_; }

QString THelpSource::Title() const {
  if (!chmTitle_.isEmpty()) return chmTitle_;
  return QFileInfo(helpFile_).completeBaseName();
}

// chmlib object names start with "/", so the path is given one before it is resolved.
std::optional<QByteArray> THelpSource::Read(const QString& path) const {
  if (kind_ == Kind::Chm) {
    chmUnitInfo unit{};
    const QByteArray name = WithLeadingSlash(path).toUtf8();
    if (chm_resolve_object(chm_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    // Objects over the 64 MiB limit are refused before any buffer is allocated.
    if (unit.length > kMaxObjectSize) return std::nullopt;
    QByteArray data(static_cast<qsizetype>(unit.length), '\0');
    // A zero-length object returns an empty array without a read call.
    if (unit.length == 0) return data;
    const LONGINT64 got = chm_retrieve_object(chm_, &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              static_cast<LONGINT64>(unit.length));
    // A failed read gives nothing, and a short read is trimmed to the bytes actually received.
    if (got <= 0) return std::nullopt;
    data.resize(static_cast<qsizetype>(got));
    return data;
  }
  if (kind_ == Kind::Folder) {
    // Folder pages are matched without regard to case, the same as chm names.
    const std::optional<QString> file = FindNoCase(folder_, path, true);
    if (!file) return std::nullopt;
    return ReadFile(*file);
  }
  return std::nullopt;
}

QStringList THelpSource::Pages() const {
  QStringList pages;
  if (kind_ == Kind::Chm) {
    chm_enumerate(chm_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, &CollectChmPages, &pages);
  } else if (kind_ == Kind::Folder) {
    QDirIterator it(folder_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      // The folder prefix is cut off and a slash ensured, so folder pages take the same
      // "/sub/a.htm" form as chm paths.
      if (IsPageName(file)) pages.append(WithLeadingSlash(file.mid(folder_.size())));
    }
  }
  SortByName(pages);
  return pages;
}

THelpSource::Contents THelpSource::ContentsPage() const {
  const std::string title = Title().toStdString();
  // Makes the contents HTML from an .hhc sitemap; an empty path, an unreadable file or a sitemap
  // with no entries gives nothing, so the next fallback is tried.
  const auto fromSitemap = [&title, this](const QString& path) -> std::optional<Contents> {
    if (path.isEmpty()) return std::nullopt;
    const std::optional<QByteArray> bytes = Read(path);
    if (!bytes) return std::nullopt;
    // A table of contents names its pages in the character set of the help, like its pages.
    const std::vector<SitemapEntry> entries = ParseSitemap(DecodeHtmlPage(*bytes).toStdString());
    if (entries.empty()) return std::nullopt;
    return Contents{{}, Utf8(ContentsPageHtml(title, entries))};
  };
  // Accepts a real page only when it can be read, and returns it as a root path.
  const auto page = [this](const QString& path) -> std::optional<Contents> {
    if (path.isEmpty() || !Read(path)) return std::nullopt;
    return Contents{WithLeadingSlash(path), {}};
  };

  // For a chm file: the contents file named in #SYSTEM, else the first .hhc the enumeration meets,
  // then the default topic.
  if (kind_ == Kind::Chm) {
    QString hhc = chmContentsFile_;
    if (hhc.isEmpty()) chm_enumerate(chm_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, &FindChmContentsFile, &hhc);
    if (auto c = fromSitemap(hhc)) return *c;
    if (auto c = page(chmDefaultTopic_)) return *c;
  }
  // Next comes index.htm, then index.html, for either kind.
  if (auto c = page(QStringLiteral("/index.htm"))) return *c;
  if (auto c = page(QStringLiteral("/index.html"))) return *c;
  if (kind_ == Kind::Folder) {
    // Only .hhc files in the top folder are tried, in case-insensitive name order, and the first
    // usable one wins.
    QStringList tables = QDir(folder_).entryList({QStringLiteral("*.hhc")}, QDir::Files);
    SortByName(tables);
    for (const QString& table : tables)
      if (auto c = fromSitemap(table)) return *c;
  }
  const QStringList pages = Pages();
  // A chm file with no usable contents opens at its alphabetically first page; a folder gets a
  // made list of its pages instead.
  if (kind_ == Kind::Chm && !pages.isEmpty()) return Contents{pages.front(), {}};
  if (pages.isEmpty()) {
    // With no pages at all, the made page reports index.htm as missing at the help's location.
    return Contents{{}, Utf8(MissingPagePage("index.htm", Location().toStdString(), ""))};
  }
  std::vector<std::string> names;
  for (const QString& p : pages) names.push_back(p.toStdString());
  return Contents{{}, Utf8(PageListHtml(title, names))};
}

QString DecodeHtmlPage(const QByteArray& bytes) {
  const std::string charset = HtmlCharset(Bytes(bytes));
  if (charset == "utf-8" || charset == "utf8") {
    QByteArray text = bytes;
    // A UTF-8 byte order mark is dropped so it does not show up as a character at the start of the
    // text.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return QString::fromUtf8(text);
  }
  // Any charset name containing "1251" is converted by ToQt rather than QStringDecoder.
  if (charset.find("1251") != std::string::npos) return ToQt(Bytes(bytes));
  if (!charset.empty()) {
    QStringDecoder decoder(charset.c_str());
    // A name the platform does not know gives an invalid decoder and falls through to the UTF-8
    // test.
    if (decoder.isValid()) return decoder.decode(bytes);
  }
  // A stateless decoder whose hasError tells whether the whole page was valid UTF-8. If not,
  // Latin-1 maps each byte to one character.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(bytes);
}

// ---- The help window ----

THelpBrowser::THelpBrowser(Loader loader, QWidget* parent) : QTextBrowser(parent), loader_(std::move(loader)) {}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  // Resources of other schemes return an empty value, so the browser loads nothing from outside
  // the help sources.
  if (name.scheme() == QLatin1String(kHelpUrlScheme)) return loader_(type, name);
  return {};
}

THelpWnd::THelpWnd(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWnd"));
  setWindowTitle(QStringLiteral("Quillet Help"));

  backBtn_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"), this);
  backBtn_->setObjectName(QStringLiteral("BackBtn"));
  fwdBtn_ = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"), this);
  fwdBtn_->setObjectName(QStringLiteral("FwdBtn"));
  contentsBtn_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Contents"), this);
  contentsBtn_->setObjectName(QStringLiteral("CntntsBtn"));
  // The buttons take focus only from Tab, so a click leaves keyboard focus in the page, and none
  // of them becomes a default button.
  for (QPushButton* button : {backBtn_, fwdBtn_, contentsBtn_}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
  }
  // Back and Forward stay disabled until the browser reports history, through the connections
  // below.
  backBtn_->setEnabled(false);
  fwdBtn_->setEnabled(false);
  searchEdt_ = new QLineEdit(this);
  searchEdt_->setObjectName(QStringLiteral("SrchEdt"));
  searchEdt_->setPlaceholderText(QStringLiteral("Search all pages"));
  searchEdt_->setClearButtonEnabled(true);
  searchEdt_->setMinimumWidth(220);
  searchBtn_ = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Search"), this);
  searchBtn_->setObjectName(QStringLiteral("SrchBtn"));
  searchBtn_->setAutoDefault(false);

  // Every help-scheme load the browser makes is routed to LoadResource. The browser is a child
  // widget, so it does not outlive the window its loader captures.
  browser_ = new THelpBrowser([this](int type, const QUrl& url) { return LoadResource(type, url); }, this);
  browser_->setObjectName(QStringLiteral("HelpBrwsr"));
  // With the browser's own navigation turned off, every clicked link arrives at FollowLink through
  // anchorClicked.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDocumentMargin(12);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(6, 6, 6, 0);
  buttonRow->addWidget(backBtn_);
  buttonRow->addWidget(fwdBtn_);
  buttonRow->addSpacing(12);
  buttonRow->addWidget(contentsBtn_);
  buttonRow->addStretch();
  buttonRow->addWidget(searchEdt_);
  buttonRow->addWidget(searchBtn_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addLayout(buttonRow);
  layout->addWidget(browser_, 1);

  connect(backBtn_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(fwdBtn_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contentsBtn_, &QPushButton::clicked, this, [this] {
    // Contents applies to the help file now shown, and to the current help file before any page
    // has been shown.
    ShowContents(ShownHelpFile().isEmpty() ? CurrentHelpFile() : ShownHelpFile());
  });
  connect(browser_, &QTextBrowser::backwardAvailable, backBtn_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, fwdBtn_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpWnd::FollowLink);
  // Each new source updates the caption and applies a pending search highlight.
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWnd::PageShown);
  connect(searchEdt_, &QLineEdit::returnPressed, this, [this] { Search(searchEdt_->text()); });
  connect(searchBtn_, &QPushButton::clicked, this, [this] { Search(searchEdt_->text()); });

  resize(820, 640);
}

THelpWnd::~THelpWnd() = default;

QTextBrowser* THelpWnd::Browser() const { return browser_; }

// Keys are numbered by the map's size and never removed, so each file keeps one unique host for
// the window's life: the first file gets "file0", the next "file1".
QString THelpWnd::KeyOf(const QString& helpFile) {
  const auto it = keysByFile_.find(helpFile);
  if (it != keysByFile_.end()) return it->second;
  const QString key = QStringLiteral("file%1").arg(keysByFile_.size());
  keysByFile_.emplace(helpFile, key);
  return key;
}

QUrl THelpWnd::PageUrl(const QString& helpFile, const QString& page) {
  QUrl url;
  url.setScheme(QLatin1String(kHelpUrlScheme));
  url.setHost(KeyOf(helpFile));
  const qsizetype hash = page.indexOf(QLatin1Char('#'));
  // "sub/Page.htm#part" becomes path "/sub/Page.htm" with fragment "part"; PageUrl may add a key,
  // which is why it is not const.
  url.setPath(WithLeadingSlash(hash < 0 ? page : page.left(hash)));
  if (hash >= 0) url.setFragment(page.mid(hash + 1));
  return url;
}

THelpSource* THelpWnd::Reopen(const QString& helpFile) {
  // The file's cached search texts are dropped and a new source replaces the old one, so a help
  // file changed on disk is read again. Pointers returned earlier for this file are no longer
  // valid.
  searchTexts_.erase(KeyOf(helpFile));
  auto& source = sourcesByKey_[KeyOf(helpFile)];
  source = std::make_unique<THelpSource>(helpFile);
  return source.get();
}

THelpSource* THelpWnd::SourceOf(const QUrl& url) {
  const QString key = url.host();
  const auto it = sourcesByKey_.find(key);
  if (it != sourcesByKey_.end()) return it->second.get();
  // A known host whose source is absent is opened again; an unknown host gives nullptr, and
  // LoadResource then returns nothing.
  for (const auto& [file, fileKey] : keysByFile_)
    if (fileKey == key) return Reopen(file);
  return nullptr;
}

QString THelpWnd::ShownHelpFile() const {
  // A reverse lookup from the shown URL's host to its file; before anything is shown the host is
  // empty and so is the result.
  const QString key = browser_->source().host();
  for (const auto& [file, fileKey] : keysByFile_)
    if (fileKey == key) return file;
  return {};
}

QString THelpWnd::ShownPage() const { return browser_->source().path(); }

void THelpWnd::ShowPage(const QString& helpFile, const QString& page) {
  // The source is renewed before navigation, so the loads that follow read the file as it is now.
  Reopen(helpFile);
  const QUrl url = PageUrl(helpFile, page);
  // The page is read again, so that a help put in place meanwhile shows.
  if (browser_->source() == url) browser_->reload();
  else browser_->setSource(url);
  BringUp();
}

void THelpWnd::ShowContents(const QString& helpFile) {
  const THelpSource* source = Reopen(helpFile);
  QString page = QStringLiteral("/");
  // A missing or unreadable help uses "/", for which LoadResource makes the error page.
  if (source->kind() == THelpSource::Kind::Chm || source->kind() == THelpSource::Kind::Folder) {
    const THelpSource::Contents contents = source->ContentsPage();
    // When the contents is a real page, the window goes to that page directly; otherwise "/" makes
    // LoadResource build the contents HTML again.
    if (!contents.page.isEmpty()) page = contents.page;
  }
  const QUrl url = PageUrl(helpFile, page);
  if (browser_->source() == url) browser_->reload();
  else browser_->setSource(url);
  BringUp();
}

QVariant THelpWnd::LoadResource(int type, const QUrl& url) {
  THelpSource* source = SourceOf(url);
  if (source == nullptr) return {};
  const QString path = url.path();
  const bool isPage = type == QTextDocument::HtmlResource;
  // The path without its leading slash, used in the missing-page messages.
  const QString pageName = path.mid(1);

  if (source->kind() == THelpSource::Kind::Missing || source->kind() == THelpSource::Kind::Unreadable) {
    // Only an HTML load gets an error page; pictures and style sheets of a missing help return
    // nothing.
    if (!isPage) return {};
    const HelpFileFault fault =
        source->kind() == THelpSource::Kind::Missing ? HelpFileFault::Missing : HelpFileFault::Unreadable;
    return Utf8(MissingHelpFilePage(source->HelpFile().toStdString(), pageName.toStdString(), fault));
  }
  if (isPage && path == QLatin1String(kSearchPath))
    return SearchResults(*source, QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
  // The root path serves the contents: the made HTML, or the bytes of the contents page decoded.
  if (isPage && (path.isEmpty() || path == QLatin1String("/"))) {
    const THelpSource::Contents contents = source->ContentsPage();
    if (contents.page.isEmpty()) return contents.html;
    if (const auto bytes = source->Read(contents.page)) return DecodeHtmlPage(*bytes);
    return {};
  }
  const std::optional<QByteArray> bytes = source->Read(path);
  if (!bytes) {
    if (!isPage) return {};
    return Utf8(MissingPagePage(pageName.toStdString(), source->Location().toStdString(), "/"));
  }
  // Pages and style sheets are decoded to text; every other type, such as a picture, is returned
  // as raw bytes.
  switch (type) {
    case QTextDocument::HtmlResource: return DecodeHtmlPage(*bytes);
    case QTextDocument::StyleSheetResource: return DecodeHtmlPage(*bytes);
    default: return *bytes;
  }
}

void THelpWnd::Search(const QString& query) {
  // Keeps the field in step when Search is called from code rather than from the field.
  if (searchEdt_->text() != query) searchEdt_->setText(query);
  // Runs of blanks collapse and the ends are trimmed; a query that ends up empty does nothing.
  const QString trimmed = query.simplified();
  if (trimmed.isEmpty()) return;
  QString file = ShownHelpFile();
  if (file.isEmpty()) {
    // Before any page is shown, the current help file is searched, and it is opened so its key and
    // source exist.
    file = CurrentHelpFile();
    Reopen(file);
  }
  QUrl url = PageUrl(file, QLatin1String(kSearchPath));
  QUrlQuery items;
  items.addQueryItem(QStringLiteral("q"), trimmed);
  url.setQuery(items);
  // Repeating the same query reloads, which runs the search again.
  if (browser_->source() == url) browser_->reload();
  else browser_->setSource(url);
  BringUp();
}

QString THelpWnd::SearchResults(THelpSource& source, const QString& query) {
  const std::vector<std::string> words = SearchWords(query.toStdString());
  // The cache is keyed by the help's host and filled on the first search; Reopen clears it, so it
  // lasts until the file is shown again.
  auto& texts = searchTexts_[KeyOf(source.HelpFile())];
  const QStringList pages = source.Pages();
  std::vector<SearchHit> hits;
  for (const QString& page : pages) {
    auto it = texts.find(page);
    if (it == texts.end()) {
      QTextDocument document;
      // A page that cannot be read still gets a cache entry, with empty title and text.
      if (const std::optional<QByteArray> bytes = source.Read(page)) document.setHtml(DecodeHtmlPage(*bytes));
      const QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
      it = texts.emplace(page, std::make_pair(title, document.toPlainText().toStdString())).first;
    }
    // A page counts as a hit when SearchSnippet returns a snippet for its text and the query
    // words.
    if (const std::optional<std::string> snippet = SearchSnippet(it->second.second, words))
      hits.push_back({page.toStdString(), it->second.first.toStdString(), *snippet});
  }
  // Pages whose title holds the first word come first.
  std::stable_partition(hits.begin(), hits.end(), [&words](const SearchHit& hit) {
    // The title is tested with the first word alone, and stable_partition keeps name order within
    // each group.
    return !words.empty() && SearchSnippet(hit.title, {words.front()}).has_value();
  });
  // A page of the same title and text under another name (a topic with two names) is listed once.
  std::vector<SearchHit> listed;
  for (const SearchHit& hit : hits) {
    const auto same = [&](const SearchHit& other) {
      // Every hit's page was stored in texts above, so operator[] finds an existing entry here.
      return other.title == hit.title && texts[Utf8(other.page)].second == texts[Utf8(hit.page)].second;
    };
    // The first of equal hits in order is kept, so a title-matching page wins over a later
    // duplicate.
    if (std::none_of(listed.begin(), listed.end(), same)) listed.push_back(hit);
  }
  // The total page count is passed on alongside the hits.
  return Utf8(SearchResultsHtml(query.toStdString(), listed, static_cast<std::size_t>(pages.size())));
}

void THelpWnd::PageShown() {
  UpdateCaption();
  if (pendingHighlight_.isEmpty()) return;
  const QString word = pendingHighlight_;
  pendingHighlight_.clear();
  // The cursor starts from the top, so find selects the word's first occurrence.
  browser_->moveCursor(QTextCursor::Start);
  browser_->find(word);
}

void THelpWnd::FollowLink(const QUrl& url) {
  // Leaving the results page stores the query's first word, and PageShown selects it once the new
  // page is shown.
  if (browser_->source().path() == QLatin1String(kSearchPath)) {
    const std::vector<std::string> words =
        SearchWords(QUrlQuery(browser_->source()).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded).toStdString());
    if (!words.empty()) pendingHighlight_ = Utf8(words.front());
  }
  if (url.scheme() == QLatin1String(kHelpUrlScheme)) {
    const QString file = ShownHelpFile();
    // A link to the root of the help now shown opens its contents through ShowContents, so a real
    // contents page is shown under its own path.
    if ((url.path().isEmpty() || url.path() == QLatin1String("/")) && !file.isEmpty() &&
        url.host() == browser_->source().host()) {
      ShowContents(file);
      return;
    }
    browser_->setSource(url);
    return;
  }
  // ParseChmLink is given the decoded link text; a result names another compiled help file and a
  // page in it.
  if (const auto link = ParseChmLink(QUrl::fromPercentEncoding(url.toEncoded()).toStdString())) {
    // Another compiled help file, named relative to the one shown (the program folder).
    const QString folder = QFileInfo(ShownHelpFile().isEmpty() ? CurrentHelpFile() : ShownHelpFile()).absolutePath();
    const QString name = Utf8(link->file);
    QString helpFile = QDir(folder).filePath(name);
    // When the exact name is absent, the first file in the folder whose name matches without
    // regard to case is used.
    if (!QFileInfo::exists(helpFile)) {
      const QStringList entries = QDir(folder).entryList(QDir::Files);
      const auto match = std::find_if(entries.begin(), entries.end(), [&name](const QString& entry) {
        return entry.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (match != entries.end()) helpFile = QDir(folder).filePath(*match);
    }
    // The file is opened again before navigation, so its host and a fresh source exist when the
    // page loads.
    Reopen(helpFile);
    browser_->setSource(PageUrl(helpFile, Utf8(link->page)));
    return;
  }
  const QString scheme = url.scheme();
  // Only these schemes go to the desktop's handler; any other link is ignored.
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto") ||
      scheme == QLatin1String("ftp"))
    QDesktopServices::openUrl(url);
}

void THelpWnd::UpdateCaption() {
  QString help = QFileInfo(ShownHelpFile()).completeBaseName();
  // The program's own help file is shown as "Quillet Help" in the caption.
  if (help.compare(QLatin1String("Help_Quillet"), Qt::CaseInsensitive) == 0) help = QStringLiteral("Quillet Help");
  const QString title = browser_->documentTitle().trimmed();
  // A page titled "Angle" in "LEXFOR HELP.chm" gives "Angle - LEXFOR HELP"; an untitled page shows
  // only the help's name.
  setWindowTitle(title.isEmpty() ? help : title + QStringLiteral(" - ") + help);
}

void THelpWnd::BringUp() {
  // While a dialog is open, the help window belongs to it, so that the dialog does not block it.
  QWidget* modal = QApplication::activeModalWidget();
  // winId creates the native window, so windowHandle below is not null the first time.
  winId();
  if (QWindow* window = windowHandle()) {
    QWindow* owner = modal != nullptr && modal != this ? modal->windowHandle() : nullptr;
    // The owner is the open modal window's handle, never this window itself, and nullptr when no
    // dialog is open; it is set only when it changes.
    if (window->transientParent() != owner) window->setTransientParent(owner);
  }
  // A minimized window is restored first, so that show, raise and activateWindow bring it to the
  // front.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

}  // namespace quillet
