// The help window over help sources made in a temporary program folder: a folder of pages beside
// a missing .chm file, and small compiled help files written here.
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <memory>

#include "core/program_paths.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"
#include "help/lexfor_help_folder.h"
#include "help/widgets/ExfHelp.h"
#include "testing/real_archive.h"
#include "testing/widgets/widget_driving.h"

using quillet::HelpWindow;
using quillet::THelpSource;
using quillet::THelpWnd;
using quillet::testing::WriteFile;

namespace {

// Builds an HTML page that declares UTF-8 in a meta tag; title and body are pasted in unescaped,
// so callers can pass markup such as links and anchors.
QByteArray Page(const char* title, const char* body) {
  return QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><title>") +
         title + "</title></head><body>" + body + "</body></html>";
}

// A 4 x 4 PNG picture.
QByteArray SmallPicture() {
  // The bytes are compared later with what the help window loads, which relies on saving the same
  // red image twice giving identical PNG bytes.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// ---- A compiled help file with its objects stored uncompressed ----

QByteArray EncodedInt(quint64 value) {
  // Writes the value in 7-bit groups, most significant group first; every byte but the last gets
  // the high bit. For example, 300 gives the groups 2 and 44 (0x2C), which come out as 0x82 0x2C.
  // Zero still yields one byte because the do-while runs once.
  QByteArray out;
  do {
    out.prepend(static_cast<char>(value & 0x7F));
    value >>= 7;
  } while (value != 0);
  // The loop stops before the last byte, so only the final group keeps its high bit clear and
  // marks the end of the number.
  for (qsizetype i = 0; i + 1 < out.size(); ++i) out[i] = static_cast<char>(out[i] | 0x80);
  return out;
}

// Little-endian: the lowest byte is appended first.
void Put32(QByteArray& out, quint32 value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Put64(QByteArray& out, quint64 value) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The ITSF header, the ITSP directory header, one PMGL directory chunk and the content, every
// object in the uncompressed section 0.
QByteArray CompiledHelp(const std::map<QByteArray, QByteArray>& objects) {
  // The single directory chunk is padded to this size, and the header's directory length counts it
  // in full.
  constexpr quint32 kBlock = 4096;
  QByteArray entries;
  QByteArray content;
  // The std::map hands paths over in byte order. Each entry is the name length, the name, section
  // 0, the object's offset into the content and its length. The offset is taken before the data is
  // appended, so objects lie back to back.
  for (const auto& [path, data] : objects) {
    entries += EncodedInt(static_cast<quint64>(path.size())) + path + EncodedInt(0) +
               EncodedInt(static_cast<quint64>(content.size())) + EncodedInt(static_cast<quint64>(data.size()));
    content += data;
  }
  QByteArray chunk("PMGL");
  // The chunk header takes 20 bytes ("PMGL" plus four 32-bit fields), so this field is the space
  // left in the chunk after the entries. If the entries outgrow 4076 bytes, the unsigned
  // subtraction wraps.
  Put32(chunk, kBlock - 20 - static_cast<quint32>(entries.size()));
  Put32(chunk, 0);
  Put32(chunk, 0xFFFFFFFF);
  Put32(chunk, 0xFFFFFFFF);
  chunk += entries;
  // Pads the chunk with zeros up to the full block size.
  chunk.resize(kBlock, '\0');

  // The directory header comes to 84 bytes: 4 for "ITSP", twelve 32-bit values and 32 zero bytes.
  // That matches the 0x54 in its list.
  QByteArray directory("ITSP");
  for (const quint32 v : {1u, 0x54u, 0x0Au, kBlock, 2u, 1u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 1u, 0xFFFFFFFFu, 0x409u})
    Put32(directory, v);
  directory += QByteArray(32, '\0');

  // The header comes to 0x60 (96) bytes: 4 + 5*4 + 32 + 5*8. That matches both the 0x60 in its
  // list and dirOffset, so the directory starts right after it.
  QByteArray header("ITSF");
  for (const quint32 v : {3u, 0x60u, 1u, 0u, 0x409u}) Put32(header, v);
  header += QByteArray(32, '\0');
  // dirLength is 84 + 4096 = 4180, so the content begins at 96 + 4180 = 4276. The last value
  // written is exactly that offset, and it matches where the content lands in the returned bytes.
  const quint64 dirOffset = 0x60, dirLength = static_cast<quint64>(directory.size()) + kBlock;
  for (const quint64 v : {quint64{0}, quint64{0}, dirOffset, dirLength, dirOffset + dirLength}) Put64(header, v);
  return header + directory + chunk + content;
}

// Writes a leading 32-bit value, then one record per non-empty argument. Record code 0 carries
// contentsFile, code 2 defaultTopic and code 3 title.
QByteArray SystemObject(const QByteArray& contentsFile, const QByteArray& defaultTopic, const QByteArray& title) {
  QByteArray out;
  Put32(out, 3);
  // A record is a 16-bit little-endian code, a 16-bit little-endian length and the text with its
  // terminating zero. The length counts that zero, so "start.htm" is stored with length 10.
  const auto record = [&out](quint16 code, const QByteArray& text) {
    // Skipping empty texts lets a caller leave out a record entirely, as the program's help file
    // does for its contents file.
    if (text.isEmpty()) return;
    const QByteArray data = text + '\0';
    out += static_cast<char>(code & 0xFF);
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(data.size() & 0xFF);
    out += static_cast<char>(data.size() >> 8);
    out += data;
  };
  record(0, contentsFile);
  record(2, defaultTopic);
  record(3, title);
  return out;
}

// Requires the help window to exist; every caller shows a topic first.
QString Shown() { return HelpWindow()->Browser()->toPlainText(); }

// Finds the window's button by object name; the tests use the names BackBtn, FwdBtn, CntntsBtn and
// SrchBtn.
QPushButton* Button(const char* name) { return HelpWindow()->findChild<QPushButton*>(QString::fromLatin1(name)); }

// Types the words into the help window's search field and presses Enter.
void SearchFor(const QString& words) {
  // A failing QVERIFY here only records the failure and returns from this helper; the calling test
  // keeps running.
  auto* edit = HelpWindow()->findChild<QLineEdit*>(QStringLiteral("SrchEdt"));
  QVERIFY(edit != nullptr);
  edit->clear();
  QTest::keyClicks(edit, words);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Clicks the link whose text is given, in the page shown, with the mouse.
bool ClickLink(const QString& text) {
  QTextBrowser* browser = HelpWindow()->Browser();
  // Searches the shown document for the first occurrence of the text; the click lands on that
  // occurrence.
  const QTextCursor found = browser->document()->find(text);
  // The caller gets false instead of a click when the page does not contain the text.
  if (found.isNull()) return false;
  QTextCursor inside(browser->document());
  // Placing the cursor one character past the start puts the click point inside the first
  // character of the link, not on the boundary before it.
  inside.setPosition(found.selectionStart() + 1);
  const QPoint point = browser->cursorRect(inside).center();
  // The click goes to the viewport, which is where QTextBrowser receives its mouse events.
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
  return true;
}

}  // namespace

// Runs the help window against a temporary program folder. QtTest calls the private slots in
// declaration order, and several tests rely on that order: the LEXFOR folder must be removed
// before the tests that expect it to be missing.
class HelpTest : public QObject {
  Q_OBJECT

 private:
  // Lives for the whole run, so the help pages written in initTestCase stay available to every
  // test.
  QTemporaryDir programDir_;
  // Always ends in '/', so file names can be appended directly.
  QString dir_;
  // Not created here; tests write pages into it and remove it again before they finish.
  QString lexforFolder_;

  // The help code reads the program folder from this variable. Tests that switch to another folder
  // set it back to dir_ at their end.
  void UseProgramDir(const QString& dir) { qputenv("QUILLET_PROGRAM_DIR", QFile::encodeName(dir)); }

 private slots:
  void initTestCase() {
    QVERIFY(programDir_.isValid());
    // Only a Help_Quillet folder is written, never a Help_Quillet.chm file. Even so, the window
    // reports Help_Quillet.chm as the file it shows.
    dir_ = QDir(programDir_.path()).absolutePath() + QLatin1Char('/');
    const QString help = dir_ + QStringLiteral("Help_Quillet/");
    WriteFile(help + "index.htm", Page("Test Contents", "<h1>Test Contents</h1><a href=\"Editor_Options.htm\">Options</a>"));
    WriteFile(help + "Editor_Options.htm",
              Page("Options page", "<p>Options text.</p><p><a href=\"sub/Deep.htm#part\">Deeper</a></p>"));
    WriteFile(help + "sub/Deep.htm",
              Page("Deep page", "<p>Deep text.</p><p><img src=\"pic.png\"></p><p><a href=\"../Editor_Options.htm\">Up</a></p>"
                                "<p><a name=\"part\">Part</a></p>"));
    WriteFile(help + "sub/pic.png", SmallPicture());
    WriteFile(help + "Inc-Source.htm", Page("Source", "<p>Source text.</p>"));
    WriteFile(help + "Plain.html", Page("Plain", "<p>Plain text.</p>"));
    lexforFolder_ = dir_ + QStringLiteral("LEXFOR HELP/");
    UseProgramDir(dir_);
  }

  void cleanupTestCase() {
    // Closing must destroy the window, not just hide it, because HelpWindow() has to return null
    // afterwards.
    quillet::CloseHelpWindow();
    QVERIFY(HelpWindow() == nullptr);
  }

  void topicOpensItsPage_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    // A bare topic gets ".htm" appended. A name that already ends in .htm or .html is kept as it
    // is.
    QTest::newRow("topic") << "Editor_Options" << "/Editor_Options.htm" << "Options text.";
    QTest::newRow("page named in full") << "Editor_Options.htm" << "/Editor_Options.htm" << "Options text.";
    QTest::newRow(".html kept") << "Plain.html" << "/Plain.html" << "Plain text.";
    // The file on disk is Inc-Source.htm. The topic's letter case still finds it, and the shown
    // page keeps the case that was asked for.
    QTest::newRow("letter case of the file") << "Inc-source" << "/Inc-source.htm" << "Source text.";
    // An empty topic opens the contents page, index.htm.
    QTest::newRow("empty topic: contents") << "" << "/index.htm" << "Test Contents";
  }

  void topicOpensItsPage() {
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QFETCH(QString, text);
    quillet::ShowHelpTopic(topic);
    THelpWnd* window = HelpWindow();
    QVERIFY(window != nullptr);
    QCOMPARE(window->objectName(), QStringLiteral("HelpWnd"));
    QVERIFY(window->isVisible());
    // The window must not be modal, so the program stays usable beside it.
    QVERIFY(!window->isModal());
    QCOMPARE(window->ShownHelpFile(), dir_ + QStringLiteral("Help_Quillet.chm"));
    QCOMPARE(window->ShownPage(), page);
    QVERIFY2(Shown().contains(text), qPrintable(Shown()));
  }

  void oneHelpWindow() {
    quillet::ShowHelpTopic(QStringLiteral("Editor_Options"));
    THelpWnd* first = HelpWindow();
    // Closing only hides the window. The next request has to bring back the same object, not
    // create a second window.
    first->close();
    QVERIFY(!first->isVisible());
    quillet::ShowHelpTopic(QStringLiteral("Plain.html"));
    QCOMPARE(HelpWindow(), first);
    QVERIFY(first->isVisible());
    int windows = 0;
    // Counts top-level widgets by object name to prove there is exactly one help window.
    for (const QWidget* widget : QApplication::topLevelWidgets())
      windows += widget->objectName() == QLatin1String("HelpWnd") ? 1 : 0;
    QCOMPARE(windows, 1);
    // The title is the page's <title> followed by " - Quillet Help".
    QCOMPARE(first->windowTitle(), QStringLiteral("Plain - Quillet Help"));
  }

  void missingPageShowsNotFound() {
    quillet::ShowHelpTopic(QStringLiteral("No_Such_Topic"));
    const QString text = Shown();
    QVERIFY2(text.contains(QStringLiteral("Page not found")), qPrintable(text));
    // The message names the page asked for, with ".htm" added, and the folder that was searched.
    QVERIFY(text.contains(QStringLiteral("No_Such_Topic.htm")));
    QVERIFY(text.contains(dir_ + QStringLiteral("Help_Quillet/")));
    // Its link leads to the contents.
    QVERIFY(ClickLink(QStringLiteral("Go to the contents")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/index.htm"));
  }

  void linksBackForwardAndContents() {
    quillet::ShowHelpTopic(QStringLiteral("Editor_Options"));
    // Waits for the window to be exposed first, because ClickLink needs a laid-out document to
    // compute where to click.
    QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
    QVERIFY(ClickLink(QStringLiteral("Deeper")));
    QTextBrowser* browser = HelpWindow()->Browser();
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/sub/Deep.htm"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("part"));
    QVERIFY(Shown().contains(QStringLiteral("Deep text.")));
    // The picture beside the page is loaded from the help too.
    const QUrl picture = browser->source().resolved(QUrl(QStringLiteral("pic.png")));
    // Loads the picture through the browser's resource loader, the same way the page's <img> would
    // get it. The relative name resolves against sub/Deep.htm to sub/pic.png.
    const QVariant image = browser->loadResource(QTextDocument::ImageResource, picture);
    QCOMPARE(image.toByteArray(), SmallPicture());

    QVERIFY(ClickLink(QStringLiteral("Up")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Editor_Options.htm"));

    QPushButton* back = Button("BackBtn");
    QPushButton* forward = Button("FwdBtn");
    QVERIFY(back->isEnabled());
    // History so far: Options, Deep, Options. Back steps to Deep, Forward returns to Options, and
    // after that Forward has nothing left.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/sub/Deep.htm"));
    QVERIFY(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Editor_Options.htm"));
    QVERIFY(!forward->isEnabled());

    QTest::mouseClick(Button("CntntsBtn"), Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/index.htm"));
    QVERIFY(Shown().contains(QStringLiteral("Test Contents")));
  }

  void programHelpShowsContents() {
    quillet::ShowHelpTopic(QStringLiteral("Plain.html"));
    quillet::ShowHelpContents();
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/index.htm"));
    // The contents title comes from index.htm's <title>, "Test Contents".
    QCOMPARE(HelpWindow()->windowTitle(), QStringLiteral("Test Contents - Quillet Help"));
  }

  void lexforTopicSwitchesBackAtOnce() {
    WriteFile(lexforFolder_ + "Monitor1.htm", Page("MONITOR", "<p>Monitor rules.</p>"));
    const QString programHelp = dir_ + QStringLiteral("Help_Quillet.chm");
    // CurrentHelpFile stays the program's help even while a LEXFOR page is shown; the check is
    // repeated afterwards.
    QCOMPARE(quillet::CurrentHelpFile(), programHelp);
    quillet::ShowLexforTopic(QStringLiteral("Monitor1"));
    // The LEXFOR help here is only a folder, yet the window names the matching .chm file.
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir_ + QStringLiteral("LEXFOR HELP.chm"));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Monitor1.htm"));
    QVERIFY(Shown().contains(QStringLiteral("Monitor rules.")));
    QCOMPARE(quillet::CurrentHelpFile(), programHelp);
    // "Contents" now belongs to the help shown: LEXFOR has no contents page, so its pages are listed.
    QTest::mouseClick(Button("CntntsBtn"), Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir_ + QStringLiteral("LEXFOR HELP.chm"));
    // There is no Rules.hhc in this folder, so the contents page lists the file names of the
    // pages.
    QVERIFY(Shown().contains(QStringLiteral("Monitor1.htm")));
    // The next program help opens in the program's own help.
    quillet::ShowHelpTopic(QStringLiteral("Editor_Options"));
    QCOMPARE(HelpWindow()->ShownHelpFile(), programHelp);
    QVERIFY(Shown().contains(QStringLiteral("Options text.")));
    // Back goes to the LEXFOR page again.
    QTest::mouseClick(Button("BackBtn"), Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir_ + QStringLiteral("LEXFOR HELP.chm"));
    // Runs only if every check above passed. The later tests expect no LEXFOR help to be present.
    QVERIFY(QDir(lexforFolder_).removeRecursively());
  }

  void lexforContentsFromItsTableOfContents() {
    WriteFile(lexforFolder_ + "Title1.htm", Page("TITLE", "<p>Title rules.</p>"));
    // Upper-case tags must parse too. Each entry's Name becomes the link text, and its Local
    // becomes the page the link opens.
    WriteFile(lexforFolder_ + "Rules.hhc",
              "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Keyword TITLE\">"
              "<param name=\"Local\" value=\"Title1.htm\"></OBJECT></UL>");
    quillet::ShowLexforContents();
    QCOMPARE(quillet::CurrentHelpFile(), dir_ + QStringLiteral("Help_Quillet.chm"));
    QVERIFY2(Shown().contains(QStringLiteral("Keyword TITLE")), qPrintable(Shown()));
    QVERIFY(ClickLink(QStringLiteral("Keyword TITLE")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Title1.htm"));
    QVERIFY(Shown().contains(QStringLiteral("Title rules.")));
    QVERIFY(QDir(lexforFolder_).removeRecursively());
  }

  void missingLexforSaysWhereToPutIt() {
    // Relies on the earlier tests having removed the LEXFOR folder.
    quillet::ShowLexforTopic(QStringLiteral("Monitor1"));
    const QString text = Shown();
    QVERIFY2(text.contains(QStringLiteral("Help not found")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("put LEXFOR HELP.chm, or a folder LEXFOR HELP")));
    QVERIFY(text.contains(dir_));
    QVERIFY(text.contains(QStringLiteral("Monitor1.htm")));
    QCOMPARE(quillet::CurrentHelpFile(), dir_ + QStringLiteral("Help_Quillet.chm"));
    quillet::ShowLexforContents();
    // With no LEXFOR help at all, the contents request also gives a message instead of a page.
    QVERIFY(Shown().contains(QStringLiteral("table of contents")));
  }

  void helpPutInPlaceLaterShows() {
    quillet::ShowLexforTopic(QStringLiteral("Year1"));
    QVERIFY(Shown().contains(QStringLiteral("Help not found")));
    WriteFile(lexforFolder_ + "Year1.htm", Page("EXP-YEAR", "<p>Year rules.</p>"));
    // The second request finds the file written after the first one failed, so the failed lookup
    // is not kept.
    quillet::ShowLexforTopic(QStringLiteral("Year1"));
    QVERIFY(Shown().contains(QStringLiteral("Year rules.")));
    QVERIFY(QDir(lexforFolder_).removeRecursively());
  }

  void usableWhileADialogIsOpen() {
    quillet::ShowHelpTopic(QStringLiteral("Plain.html"));
    QDialog dialog;
    QString pageAfterClick;
    // A zero-delay timer runs inside dialog.exec()'s event loop, while the modal dialog is open.
    QTimer::singleShot(0, this, [&dialog, &pageAfterClick] {
      quillet::ShowHelpTopic(QStringLiteral("Editor_Options"));
      THelpWnd* window = HelpWindow();
      if (QTest::qWaitForWindowExposed(window)) {
        // A click that goes through the window system, as the user's would.
        QPushButton* contents = Button("CntntsBtn");
        // The click is sent through the window handle, so modal blocking would apply to it the way
        // it applies to a real click. mapTo turns the button's center into window coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(window, contents->rect().center()));
        pageAfterClick = window->ShownPage();
      }
      // Accepting the dialog ends exec() even when exposure fails. In that case pageAfterClick
      // stays empty and the comparison below fails.
      dialog.accept();
    });
    dialog.exec();
    QCOMPARE(pageAfterClick, QStringLiteral("/index.htm"));
  }

  void compiledHelpComesFirst() {
    QTemporaryDir other;
    const QString dir = QDir(other.path()).absolutePath() + QLatin1Char('/');
    // The folder and the compiled file both hold Title.htm. The text shown must come from the
    // compiled file.
    WriteFile(dir + "Help_Quillet/Title.htm", Page("Folder", "<p>From the folder.</p>"));
    WriteFile(dir + "Help_Quillet.chm",
              CompiledHelp({{"/#SYSTEM", SystemObject({}, "start.htm", "Quillet test help")},
                            {"/start.htm", Page("Start", "<p>Start page.</p>")},
                            {"/Title.htm", Page("Title", "<p>From the compiled file.</p><a href=\"sub/More.htm\">More</a> "
                                                          "<a href=\"ms-its:lexfor%20help.chm::/Monitor1.htm\">Rules</a>")},
                            {"/sub/More.htm", Page("More", "<p>More text.</p><a href=\"../Title.htm\">Back up</a>")},
                            {"/sub/pic.png", SmallPicture()}}));
    WriteFile(dir + "LEXFOR HELP.chm",
              CompiledHelp({{"/#SYSTEM", SystemObject("Rules.hhc", "Monitor1.htm", "LEXFOR")},
                            {"/Rules.hhc",
                             "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Monitor rules\">"
                             "<param name=\"Local\" value=\"Monitor1.htm\"></object></ul>"},
                            {"/Monitor1.htm", Page("MONITOR", "<p>Compiled monitor rules.</p>")}}));
    UseProgramDir(dir);

    const THelpSource source(dir + "Help_Quillet.chm");
    QCOMPARE(source.kind(), THelpSource::Kind::Chm);
    QCOMPARE(source.Title(), QStringLiteral("Quillet test help"));
    QCOMPARE(source.Pages(), (QStringList{"/start.htm", "/sub/More.htm", "/Title.htm"}));
    // Reading is case-insensitive: "/sub/PIC.PNG" finds the object stored as "/sub/pic.png".
    QCOMPARE(source.Read(QStringLiteral("/sub/PIC.PNG")).value_or(QByteArray()), SmallPicture());
    QVERIFY(!source.Read(QStringLiteral("/missing.htm")).has_value());

    quillet::ShowHelpTopic(QStringLiteral("Title"));
    QVERIFY2(Shown().contains(QStringLiteral("From the compiled file.")), qPrintable(Shown()));
    QVERIFY(ClickLink(QStringLiteral("More")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/sub/More.htm"));
    QVERIFY(Shown().contains(QStringLiteral("More text.")));
    QVERIFY(ClickLink(QStringLiteral("Back up")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Title.htm"));
    // A link into the other compiled help file beside it.
    QVERIFY(ClickLink(QStringLiteral("Rules")));
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir + QStringLiteral("LEXFOR HELP.chm"));
    QVERIFY(Shown().contains(QStringLiteral("Compiled monitor rules.")));

    quillet::ShowHelpContents();  // the default page that the compiled file names
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/start.htm"));

    quillet::ShowLexforContents();  // made from the table of contents
    QVERIFY(Shown().contains(QStringLiteral("Monitor rules")));
    QVERIFY(ClickLink(QStringLiteral("Monitor rules")));
    QVERIFY(Shown().contains(QStringLiteral("Compiled monitor rules.")));

    quillet::ShowHelpTopic(QStringLiteral("Nothing_Here"));
    QVERIFY(Shown().contains(QStringLiteral("Page not found")));
    QVERIFY(Shown().contains(dir + QStringLiteral("Help_Quillet.chm")));
    // Points back at the shared folder before `other` goes out of scope and deletes its files.
    // This runs only if the checks above passed.
    UseProgramDir(dir_);
  }

  void unreadableCompiledHelp() {
    QTemporaryDir other;
    const QString dir = QDir(other.path()).absolutePath() + QLatin1Char('/');
    // The file exists but holds plain text, which is not compiled help.
    WriteFile(dir + "Help_Quillet.chm", "this is no compiled help");
    UseProgramDir(dir);
    quillet::ShowHelpTopic(QStringLiteral("Title"));
    QVERIFY2(Shown().contains(QStringLiteral("cannot be read")), qPrintable(Shown()));
    QVERIFY(Shown().contains(QStringLiteral("Title.htm")));
    UseProgramDir(dir_);
  }

  void searchFieldFindsThePagesWithAllTheWords() {
    quillet::ShowHelpTopic(QStringLiteral("Editor_Options"));
    // Upper case and a double space are used to check that matching ignores case and extra spaces.
    // Only Editor_Options.htm holds both words; the other pages lack one of them.
    SearchFor(QStringLiteral("OPTIONS  text"));
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir_ + QStringLiteral("Help_Quillet.chm"));
    // The results are a page of their own, "/:search", which the history can return to.
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/:search"));
    QString text = Shown();
    QVERIFY2(text.contains(QStringLiteral("1 of ")) && text.contains(QStringLiteral("pages hold all these words.")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Options page")));
    QVERIFY(!text.contains(QStringLiteral("Deep page")));
    // The page opened from the list shows the word found selected.
    QVERIFY(ClickLink(QStringLiteral("Options page")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Editor_Options.htm"));
    // The page opened from the results selects the first match of the word searched for.
    QCOMPARE(HelpWindow()->Browser()->textCursor().selectedText().toLower(), QStringLiteral("options"));
    QTest::mouseClick(Button("BackBtn"), Qt::LeftButton);
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/:search"));

    // One word: every page that holds it, the search button does the same as Enter.
    auto* edit = HelpWindow()->findChild<QLineEdit*>(QStringLiteral("SrchEdt"));
    edit->setText(QStringLiteral("text"));
    QTest::mouseClick(HelpWindow()->findChild<QPushButton*>(QStringLiteral("SrchBtn")), Qt::LeftButton);
    text = Shown();
    // "text" appears in these four pages but not in index.htm.
    for (const char* title : {"Options page", "Deep page", "Source", "Plain"})
      QVERIFY2(text.contains(QString::fromLatin1(title)), title);
    SearchFor(QStringLiteral("<b>nowhere</b>"));
    QVERIFY2(Shown().contains(QStringLiteral("No page of the ")), qPrintable(Shown()));
    // The query is shown literally, so it must have been escaped, not read as markup.
    QVERIFY(Shown().contains(QStringLiteral("<b>nowhere</b>")));  // the query shown as typed, not as markup
  }

  // The pages built from the real manuals, as scripts/run.sh puts them beside the program.
  void realLexforHelpContentsTopicsAndSearch() {
    std::string error;
    const auto store = quillet::DictionaryStore::OpenReadOnly(quillet::testing::RealStorePath(), &error);
    QVERIFY2(store != nullptr, error.c_str());
    const quillet::LexforHelpFolderResult built = quillet::WriteLexforHelpFolder(
        quillet::testing::ExforDir() + "/docs", lexforFolder_.chopped(1).toStdString(),
        quillet::KeywordCodesFromStore(*store));
    QVERIFY2(built.ok, built.error.c_str());

    // "EXFOR help" shows the contents, which lead to the keyword pages and LEXFOR's topics.
    quillet::ShowLexforContents();
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/index.htm"));
    QVERIFY2(Shown().contains(QStringLiteral("LEXFOR and the EXFOR Formats")), qPrintable(Shown().left(300)));
    QVERIFY(ClickLink(QStringLiteral("Assumed Values")));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/lexfor-assumed-values.htm"));
    QVERIFY(Shown().contains(QStringLiteral("ANGLE           DATA             ASSUM")));

    // Each LEXFOR topic of a dialog opens its page, with the rules on its keyword.
    quillet::ShowLexforTopic(QStringLiteral("Monitor1"));
    QCOMPARE(HelpWindow()->ShownPage(), QStringLiteral("/Monitor1.htm"));
    QVERIFY(Shown().contains(QStringLiteral("MONITOR. Gives information about the standard reference data")));
    QVERIFY(Shown().contains(QStringLiteral("LEXFOR: Standards")));
    quillet::ShowLexforTopic(QStringLiteral("Data1"));
    QVERIFY(Shown().contains(QStringLiteral("The DATA section is identified as that information")));

    // A search goes over the pages of the help shown: LEXFOR's.
    SearchFor(QStringLiteral("isomeric ratio"));
    // The search covers only the help being shown, and that is LEXFOR here, not the program's
    // help.
    QCOMPARE(HelpWindow()->ShownHelpFile(), dir_ + QStringLiteral("LEXFOR HELP.chm"));
    QVERIFY2(Shown().contains(QStringLiteral("Isomeric States")), qPrintable(Shown().left(400)));
    QVERIFY(QDir(lexforFolder_).removeRecursively());
  }

  void pagesInTheirCharacterSet_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Each row pairs raw page bytes with text the decoded page must contain. The rows cover a
    // charset declared in either meta form, in any letter case, quoted or not, and pages with no
    // declaration.
    QTest::newRow("declared UTF-8") << QByteArray("<meta charset=\"utf-8\">\xD0\x96\xC3\xA9") << QString::fromUtf8("Жé");
    QTest::newRow("declared Windows-1251")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1251\">\xC6\xE8")
        << QString::fromUtf8("Жи");
    QTest::newRow("declared Latin-1") << QByteArray("<meta charset=iso-8859-1>\xE9") << QString::fromUtf8("é");
    // Without a declaration, bytes that are valid UTF-8 must be read as UTF-8. The next row checks
    // that bytes which are not valid UTF-8 still yield the expected text.
    QTest::newRow("undeclared UTF-8") << QByteArray("<p>\xC3\xA9</p>") << QString::fromUtf8("é");
    QTest::newRow("undeclared other") << QByteArray("<p>\xE9</p>") << QString::fromUtf8("é");
  }

  void pagesInTheirCharacterSet() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The second decode only builds the failure message.
    QVERIFY2(quillet::DecodeHtmlPage(bytes).contains(text), qPrintable(quillet::DecodeHtmlPage(bytes)));
  }
};

// Creates the QApplication the widgets need, then runs the slots in declaration order.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
