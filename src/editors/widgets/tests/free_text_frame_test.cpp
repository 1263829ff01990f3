// The free-text frame, the "Case Format" dialog and the keyword dialog form, driven by their
// object names as a user would drive them.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/prompter.h"
#include "core/widgets/QtText.h"
#include "editors/free_text.h"
#include "editors/widgets/ExfTTlFrm.h"
#include "editors/widgets/FrmtRegDlg.h"
#include "editors/widgets/KeywordDialog.h"
#include "editors/keyword_insertion.h"
#include "editors/widgets/PnlFrm.h"
#include "testing/widgets/widget_driving.h"

using quillet::CaseRule;
using quillet::DialogResult;
using quillet::FromQt;
using quillet::InputOptions;
using quillet::ScriptedPrompter;
using quillet::TextLines;
using quillet::TFrmtRegDlg;
using quillet::TKeywordDlg;
using quillet::ToQt;
using quillet::TPnl;
using quillet::TTtlFr;

Q_DECLARE_METATYPE(CaseRule)
Q_DECLARE_METATYPE(TextLines)

using quillet::testing::Child;
using quillet::testing::ClickRadio;
using quillet::testing::WhenModal;

namespace {

// Finds a context-menu action by its object name; the lookup also reaches into the Substitute
// submenu, because the substitute test finds its "cmSbst<tag>" items through this helper.
QAction* MenuItem(TTtlFr& frame, const char* name) { return Child<QAction>(*frame.PopupMenu(), name); }

// Returns the text exactly as the editor displays it, as a QString, so it can differ from Lines(),
// which hands back the stored lines as byte strings.
QString Shown(const TTtlFr& frame) { return frame.Editor()->toPlainText(); }

// Opens the context menu's enabling as the user's right click does.
void PrepareMenu(TTtlFr& frame) { emit frame.PopupMenu()->aboutToShow(); }

// Puts the caret at a document position (every line break counts one character here).
void PlaceCaret(TTtlFr& frame, int position, int anchor = -1) {
  // The anchor is set first and the position is then moved with KeepAnchor, so the selection runs
  // from anchor to position and the caret ends at position. For example, (8, 5) on "keep cut"
  // selects "cut". An anchor of -1 leaves a bare caret with no selection.
  QTextCursor cursor = frame.Editor()->textCursor();
  cursor.setPosition(anchor < 0 ? position : anchor);
  if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
  frame.Editor()->setTextCursor(cursor);
}

// A keyword editor of the simplest kind: one free-text frame above the panel.
class SampleDlg : public TKeywordDlg {
 public:
  // The frame is created without a parent, and adding it to ContentLayout makes the dialog its
  // owner. SetTextFrame registers it as the frame the dialog reads and writes, which
  // dialogPanelAndFrame checks through TextFrame().
  explicit SampleDlg(ScriptedPrompter* prompter) : TKeywordDlg(nullptr, prompter) {
    setWindowTitle(QStringLiteral("Pertinent Information"));
    frame = new TTtlFr;
    frame->SetLabel("COMMENT :");
    ContentLayout()->addWidget(frame);
    SetTextFrame(frame);
  }

  // An extra rule of OK, as some editors have: refused while blocked, with a message.
  bool blocked = false;
  // Non-owning pointer that lets the tests reach the frame's editor directly; the constructor sets
  // it and the dialog owns the widget.
  TTtlFr* frame = nullptr;

 protected:
  // The base rule runs first, so an empty text gets the base message and "Blocked" never appears
  // in that case. The error goes through DialogPrompter(), which extraOkRule finds in the prompter
  // passed to the constructor. Returning false keeps the dialog open.
  bool AcceptAllowed() override {
    if (!TKeywordDlg::AcceptAllowed()) return false;
    if (!blocked) return true;
    DialogPrompter().ErrorDialog("Blocked");
    return false;
  }
};

// The three ways of leaving a dialog without OK; closingWithTextAsks expects every one of them to
// lead to the same confirmation.
enum class CloseWay { CancelButton, Escape, CloseButton };

// CloseButton calls close(), which goes through the same close event as the title bar's close
// button. Escape is sent to the dialog itself, not to a child.
void CloseOtherwise(QDialog& dialog, CloseWay way) {
  switch (way) {
    case CloseWay::CancelButton: QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton); break;
    case CloseWay::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
    case CloseWay::CloseButton: dialog.close(); break;
  }
}

}  // namespace

// Declared at global scope, as Q_DECLARE_METATYPE requires, so that CloseWay can serve as a data
// column even though the enum lives in the anonymous namespace.
Q_DECLARE_METATYPE(CloseWay)

class FreeTextFrameTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- The frame's controls ----

  void controlsAndHints() {
    TTtlFr frame;
    frame.SetLabel("REACTION");
    // SetLabel's text is shown verbatim, in bold and navy, and Label() returns it as a
    // std::string.
    QCOMPARE(Child<QLabel>(frame, "NmLbl")->text(), QStringLiteral("REACTION"));
    QVERIFY(Child<QLabel>(frame, "NmLbl")->font().bold());
    QCOMPARE(Child<QLabel>(frame, "NmLbl")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(frame.Label(), std::string("REACTION"));
    const struct {
      const char* name;
      const char* caption;
      const char* hint;
    } buttons[] = {
        {"ClrBtn", "Clear", "Clear edit field"},
        {"CmprBtn", "Compress", "Compress information according to EXFOR rules"},
        {"SplChckBtn", "Spell Checking", "Checking of input information"},
    };
    // Each of the three buttons must match both its caption and its tooltip exactly.
    for (const auto& button : buttons) {
      QCOMPARE(Child<QPushButton>(frame, button.name)->text(), QString::fromLatin1(button.caption));
      QCOMPARE(Child<QPushButton>(frame, button.name)->toolTip(), QString::fromLatin1(button.hint));
    }
    auto* edit = Child<QPlainTextEdit>(frame, "TtlEdt");
    // QFontInfo reports the font that was actually resolved, so this checks the real rendering,
    // while the next line checks the requested family name.
    QVERIFY(QFontInfo(edit->font()).fixedPitch());
    QCOMPARE(edit->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  void contextMenuItemsInOrder() {
    TTtlFr frame;
    QStringList captions;
    // A separator is recorded as "-", so the expected list encodes both the order of the items and
    // the positions of the separators.
    for (QAction* action : frame.PopupMenu()->actions())
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(captions, (QStringList{"Compress", "Case Format...", "Substitute", "-", "Copy", "Cut", "Paste", "-",
                                    "Clear", "Undo"}));
    const QStringList names{"cmCmpr", "cmFrmt", "cmCp", "cmCt", "cmPst", "cmClear", "cmUnd"};
    // The Substitute submenu is not in this list of names; it is looked up by its own object name
    // below.
    for (const QString& name : names) QVERIFY(frame.PopupMenu()->findChild<QAction*>(name) != nullptr);
    // The twelve Substitute items: a symbol picture, the word, the tag.
    auto* substitute = Child<QMenu>(*frame.PopupMenu(), "SbstMn");
    QCOMPARE(substitute->actions().size(), 12);
    // The index of each item is also its tag: its data equals the index, and its text is
    // SubstituteWords at that index.
    for (int tag = 0; tag < 12; ++tag) {
      QAction* item = substitute->actions()[tag];
      QCOMPARE(item->data().toInt(), tag);
      QCOMPARE(FromQt(item->text()), std::string(quillet::SubstituteWords[static_cast<std::size_t>(tag)]));
      QVERIFY(!item->icon().isNull());
    }
  }

  void isAuthor_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("author");
    // Only the bare keyword, or the keyword followed by " :", counts. Case matters, and a longer
    // word such as "AUTHORS" does not match.
    QTest::newRow("AUTHOR") << "AUTHOR" << true;
    QTest::newRow("AUTHOR :") << "AUTHOR :" << true;
    QTest::newRow("lower case") << "author" << false;
    QTest::newRow("other keyword") << "TITLE :" << false;
    QTest::newRow("longer") << "AUTHORS" << false;
  }

  void isAuthor() {
    QFETCH(QString, label);
    QFETCH(bool, author);
    TTtlFr frame;
    frame.SetLabel(FromQt(label));
    QCOMPARE(frame.IsAuthor(), author);
  }

  // ---- Lines and caret ----

  void linesAsAMemoCountsThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextLines>("lines");
    // A final line break opens no line, but a text made of only a break yields one empty line.
    // HasLines is expected to be true exactly when Lines is non-empty.
    QTest::newRow("empty") << "" << TextLines{};
    QTest::newRow("one line") << "(SCIN)" << TextLines{"(SCIN)"};
    QTest::newRow("final break opens no line") << "(SCIN)\n" << TextLines{"(SCIN)"};
    QTest::newRow("empty line between") << "a\n\nb" << TextLines{"a", "", "b"};
    QTest::newRow("only a break") << "\n" << TextLines{""};
  }

  void linesAsAMemoCountsThem() {
    QFETCH(QString, text);
    QFETCH(TextLines, lines);
    TTtlFr frame;
    frame.Editor()->setPlainText(text);
    QCOMPARE(frame.Lines(), lines);
    QCOMPARE(frame.HasLines(), !lines.empty());
  }

  void caretCountsTwoPerLineBreak_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("offset");
    // In "ab\ncd\nefg", Qt counts each break as one character while CaretOffset counts two.
    // Position 7 (between "e" and "f") has two breaks before it, so its offset is 7 + 2 = 9.
    // Position 2 sits before the first break, so it stays 2.
    QTest::newRow("start") << 0 << 0;
    QTest::newRow("end of first line") << 2 << 2;
    QTest::newRow("start of second line") << 3 << 4;
    QTest::newRow("inside third line") << 7 << 9;
  }

  void caretCountsTwoPerLineBreak() {
    QFETCH(int, position);
    QFETCH(int, offset);
    TTtlFr frame;
    frame.Editor()->setPlainText(QStringLiteral("ab\ncd\nefg"));
    PlaceCaret(frame, position);
    QCOMPARE(frame.CaretOffset(), offset);
    // The caret is first reset to 0, so the comparison below proves that SetCaretOffset itself
    // moved the caret, converting the offset back to the Qt position.
    PlaceCaret(frame, 0);
    frame.SetCaretOffset(offset);
    QCOMPARE(frame.Editor()->textCursor().position(), position);
  }

  void cyrillicLinesStayWindows1251() {
    TTtlFr frame;
    // The line goes in as Windows-1251 bytes and is shown converted to Unicode; Lines() must
    // return the same bytes, proving that the conversion works in both directions.
    frame.SetLines({"\xCF\xF0\xE8\xE2\xE5\xF2"});  // Привет
    QCOMPARE(Shown(frame), QString::fromUtf8("Привет"));
    QCOMPARE(frame.Lines(), TextLines{"\xCF\xF0\xE8\xE2\xE5\xF2"});
  }

  // ---- Enabling ----

  void buttonsFollowTheText() {
    TTtlFr frame;
    // The buttons follow the text only while the frame is enabled, so it is enabled first.
    frame.EnableFrame(true);
    auto* clear = Child<QPushButton>(frame, "ClrBtn");
    auto* compress = Child<QPushButton>(frame, "CmprBtn");
    auto* spell = Child<QPushButton>(frame, "SplChckBtn");
    const auto buttonsEnabled = [&] {
      return std::vector<bool>{clear->isEnabled(), compress->isEnabled(), spell->isEnabled(),
                               MenuItem(frame, "cmClear")->isEnabled(), MenuItem(frame, "cmUnd")->isEnabled()};
    };
    // With no text, the three buttons and the Clear and Undo menu items start off.
    QCOMPARE(buttonsEnabled(), (std::vector<bool>{false, false, false, false, false}));
    QTest::keyClicks(frame.Editor(), QStringLiteral("Some text"));
    QCOMPARE(buttonsEnabled(), (std::vector<bool>{true, true, true, true, true}));
    // Clear empties the editor and turns every control off again, Undo included, so nothing is
    // left to take back after a Clear.
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(Shown(frame).isEmpty());
    QCOMPARE(buttonsEnabled(), (std::vector<bool>{false, false, false, false, false}));
  }

  void enableFrame() {
    TTtlFr frame;
    frame.SetLines({"(A)"});
    // Disabling turns off the buttons, the label and the editor whatever the text.
    frame.EnableFrame(false);
    for (const char* name : {"ClrBtn", "CmprBtn", "SplChckBtn"}) QVERIFY(!Child<QPushButton>(frame, name)->isEnabled());
    QVERIFY(!Child<QLabel>(frame, "NmLbl")->isEnabled());
    QVERIFY(!frame.Editor()->isEnabled());
    frame.EnableFrame(true);
    for (const char* name : {"ClrBtn", "CmprBtn", "SplChckBtn"}) QVERIFY(Child<QPushButton>(frame, name)->isEnabled());
    QVERIFY(frame.Editor()->isEnabled());
    // Enabling an empty frame leaves the three buttons off.
    frame.Clear();
    // Enabling turns the label and editor back on, but the buttons only when there is text.
    frame.EnableFrame(true);
    for (const char* name : {"ClrBtn", "CmprBtn", "SplChckBtn"}) QVERIFY(!Child<QPushButton>(frame, name)->isEnabled());
    QVERIFY(Child<QLabel>(frame, "NmLbl")->isEnabled());
  }

  void menuEnabling_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("compress");
    QTest::addColumn<bool>("selectionItems");  // Copy, Cut, Case Format...
    QTest::addColumn<bool>("paste");
    // Compress depends on the text, Copy, Cut and Case Format on a selection, and Paste only on
    // clipboard text, even when the frame is empty.
    QTest::newRow("empty, empty clipboard") << "" << false << "" << false << false << false;
    QTest::newRow("empty, text on clipboard") << "" << false << "x" << false << false << true;
    QTest::newRow("text, no selection") << "a b" << false << "" << true << false << false;
    QTest::newRow("text, selection, clipboard") << "a b" << true << "y" << true << true << true;
  }

  void menuEnabling() {
    QFETCH(QString, text);
    QFETCH(bool, select);
    QFETCH(QString, clipboard);
    QFETCH(bool, compress);
    QFETCH(bool, selectionItems);
    QFETCH(bool, paste);
    // The clipboard is shared by the whole process, and paste and cutAndCopy leave text on it, so
    // each row starts by clearing it.
    QApplication::clipboard()->clear();
    if (!clipboard.isEmpty()) QApplication::clipboard()->setText(clipboard);
    TTtlFr frame;
    frame.Editor()->setPlainText(text);
    if (select) frame.Editor()->selectAll();
    // The items are enabled while the menu is being prepared, so without this step they would keep
    // whatever state they had before.
    PrepareMenu(frame);
    QCOMPARE(MenuItem(frame, "cmCmpr")->isEnabled(), compress);
    QCOMPARE(MenuItem(frame, "cmCp")->isEnabled(), selectionItems);
    QCOMPARE(MenuItem(frame, "cmCt")->isEnabled(), selectionItems);
    QCOMPARE(MenuItem(frame, "cmFrmt")->isEnabled(), selectionItems);
    QCOMPARE(MenuItem(frame, "cmPst")->isEnabled(), paste);
  }

  // ---- Splicing: Substitute and Paste ----

  void substitute_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("anchor");  // -1: no selection
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caretPosition");
    // In every row the caret ends where the insertion began, before the inserted word. At the
    // start of a later line the word goes to the end of the previous line instead: "(A)\nB" at 4
    // becomes "(A)alpha\nB", and the caret stays at the start of "B", which is now position 3 + 5
    // + 1 = 9. A selection is replaced, and the caret goes to the selection's start.
    QTest::newRow("inside a line") << "E=14 MeV" << 2 << -1 << 11 << "E=~14 MeV" << 2;
    QTest::newRow("end of the text") << "20" << 2 << -1 << 0 << "20degree" << 2;
    QTest::newRow("start of second line joins the first") << "(A)\nB" << 4 << -1 << 1 << "(A)alpha\nB" << 9;
    QTest::newRow("start of the text") << "ray" << 0 << -1 << 3 << "gammaray" << 0;
    QTest::newRow("selection replaced") << "x <= y" << 4 << 2 << 10 << "x >= y" << 2;
    QTest::newRow("empty text") << "" << 0 << -1 << 7 << "nu-bar" << 0;
  }

  void substitute() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, anchor);
    QFETCH(int, tag);
    QFETCH(QString, result);
    QFETCH(int, caretPosition);
    TTtlFr frame;
    frame.Editor()->setPlainText(text);
    PlaceCaret(frame, position, anchor);
    // The item name is built from the tag, for example "cmSbst11" for tag 11.
    MenuItem(frame, qPrintable(QStringLiteral("cmSbst%1").arg(tag)))->trigger();
    QCOMPARE(Shown(frame), result);
    QCOMPARE(frame.Editor()->textCursor().position(), caretPosition);
    // After a substitution no selection is left, even in the row that replaced one.
    QVERIFY(!frame.Editor()->textCursor().hasSelection());
  }

  void paste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caretPosition");
    // Unlike Substitute, Paste leaves the caret after the pasted text: ",B" pasted at 3 puts the
    // caret at 5.
    QTest::newRow("inside a line, caret after the text") << "(A) text" << 3 << -1 << ",B" << "(A),B text" << 5;
    QTest::newRow("start of second line joins the first") << "first\nsecond" << 6 << -1 << " more"
                                                            << "first more\nsecond" << 11;
    QTest::newRow("selection replaced") << "old word" << 8 << 4 << "term" << "old term" << 8;
    // The CR LF of the clipboard becomes a single break. "1\r\n2" pasted at 1 in "ab" gives
    // "a1\n2b", and the caret ends after "2", at position 4.
    QTest::newRow("line breaks of the clipboard") << "ab" << 1 << -1 << "1\r\n2" << "a1\n2b" << 4;
  }

  void paste() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, anchor);
    QFETCH(QString, clipboard);
    QFETCH(QString, result);
    QFETCH(int, caretPosition);
    QApplication::clipboard()->setText(clipboard);
    TTtlFr frame;
    frame.Editor()->setPlainText(text);
    PlaceCaret(frame, position, anchor);
    PrepareMenu(frame);
    QVERIFY(MenuItem(frame, "cmPst")->isEnabled());
    MenuItem(frame, "cmPst")->trigger();
    QCOMPARE(Shown(frame), result);
    QCOMPARE(frame.Editor()->textCursor().position(), caretPosition);
  }

  void cutAndCopy() {
    TTtlFr frame;
    frame.Editor()->setPlainText(QStringLiteral("keep cut"));
    // Selects "cut" from 5 to 8. Copy must put it on the clipboard and leave the text unchanged.
    PlaceCaret(frame, 8, 5);
    MenuItem(frame, "cmCp")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cut"));
    QCOMPARE(Shown(frame), QStringLiteral("keep cut"));
    // Selects "keep", and Cut removes it along with copying it, leaving " cut".
    PlaceCaret(frame, 4, 0);
    MenuItem(frame, "cmCt")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("keep"));
    QCOMPARE(Shown(frame), QStringLiteral(" cut"));
    MenuItem(frame, "cmClear")->trigger();
    QVERIFY(!frame.HasLines());
  }

  // ---- Code groups and programmatic insertions ----

  void addCodeToGroup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("result");
    // The code goes inside the group before its ")". A caret on a line without a group uses the
    // nearest group above it. If there is no parenthesis anywhere, the code starts a new "(B)"
    // line, after the existing text if there is any.
    QTest::newRow("(A) with the caret at the end") << "(A)" << 3 << "(A,B)";
    QTest::newRow("empty text") << "" << 0 << "(B)";
    QTest::newRow("no parenthesis anywhere") << "free text" << 4 << "free text\n(B)";
    QTest::newRow("caret on the second code line") << "(X)\n(Y)" << 6 << "(X)\n(Y,B)";
    QTest::newRow("caret on a line without ')'") << "(X) a\nmore" << 8 << "(X,B) a\nmore";
    QTest::newRow("caret at the start: first group") << "(X)\n(Y)" << 0 << "(X,B)\n(Y)";
  }

  void addCodeToGroup() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, result);
    ScriptedPrompter prompter;
    TTtlFr frame;
    frame.SetPrompter(&prompter);
    frame.Editor()->setPlainText(text);
    PlaceCaret(frame, position);
    QVERIFY(frame.AddCodeToGroup("B"));
    QCOMPARE(Shown(frame), result);
    // None of these rows repeats a code, so the prompter must never have been asked anything.
    QVERIFY(prompter.Messages().empty());
  }

  void groupGrowsWithSuccessiveCodes() {
    ScriptedPrompter prompter;
    TTtlFr frame;
    frame.SetPrompter(&prompter);
    // After each call the caret ends where the next AddCodeToGroup finds the group just written,
    // so the codes pair up line by line.
    QVERIFY(frame.AddCodeLine("1USABNL"));
    QVERIFY(frame.AddCodeToGroup("2FRSAC"));
    QVERIFY(frame.AddCodeLine("3RUSFEI"));
    QVERIFY(frame.AddCodeToGroup("4GERKFK"));
    QCOMPARE(Shown(frame), QStringLiteral("(1USABNL,2FRSAC)\n(3RUSFEI,4GERKFK)"));
  }

  void duplicateCodeQuestion_data() {
    QTest::addColumn<DialogResult>("answer");
    QTest::addColumn<QString>("result");
    QTest::newRow("No adds nothing") << DialogResult::No << "(IONCH)";
    QTest::newRow("Yes adds the code") << DialogResult::Yes << "(IONCH)\n(ION)";
  }

  void duplicateCodeQuestion() {
    QFETCH(DialogResult, answer);
    QFETCH(QString, result);
    // The prompter is scripted with a single answer to the duplicate question. No leaves the text
    // alone and returns false; Yes adds the line and returns true.
    ScriptedPrompter prompter({answer});
    TTtlFr frame;
    frame.SetPrompter(&prompter);
    frame.SetLines({"(IONCH)"});
    QCOMPARE(frame.AddCodeLine("ION"), answer == DialogResult::Yes);
    QCOMPARE(Shown(frame), result);
    // Exactly one question is expected: "ION" is taken as already entered when the text is
    // "(IONCH)".
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].text, std::string("This code is already entered. Continue to add?"));
  }

  void insertionsClearTheUndoHistory_data() {
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("result");
    // The user typed "(A)" and put the caret at the end, then an editor's button inserted.
    QTest::newRow("AddCodeLine") << 0 << "(A)\n(B)";
    QTest::newRow("AddCodeToGroup") << 1 << "(A,B)";
    QTest::newRow("InsertAtCursor") << 2 << "(A),0.5";
    QTest::newRow("AppendToLastLine") << 3 << "(A,nTOF)";
    QTest::newRow("AddLine") << 4 << "(A)\nfree";
  }

  void insertionsClearTheUndoHistory() {
    QFETCH(int, operation);
    QFETCH(QString, result);
    ScriptedPrompter prompter;
    TTtlFr frame;
    frame.SetPrompter(&prompter);
    QTest::keyClicks(frame.Editor(), QStringLiteral("(A)"));
    // The typed text is undoable before the insertion runs.
    QVERIFY(MenuItem(frame, "cmUnd")->isEnabled());
    switch (operation) {
      case 0: frame.AddCodeLine("B"); break;
      case 1: frame.AddCodeToGroup("B"); break;
      case 2: frame.InsertAtCursor(",0.5"); break;
      case 3: frame.AppendToLastLine("nTOF", true, true); break;
      case 4: frame.AddLine("free"); break;
    }
    QCOMPARE(Shown(frame), result);
    // After a programmatic insertion both the menu item and the document report nothing to undo,
    // so Undo cannot remove the insertion together with the user's typing.
    QVERIFY(!MenuItem(frame, "cmUnd")->isEnabled());
    QVERIFY(!frame.Editor()->document()->isUndoAvailable());
    // Calling undo on the editor directly must also leave the text unchanged.
    frame.Editor()->undo();
    QCOMPARE(Shown(frame), result);
    // The next edit of the user can be taken back again.
    QTest::keyClicks(frame.Editor(), QStringLiteral("z"));
    QVERIFY(MenuItem(frame, "cmUnd")->isEnabled());
    MenuItem(frame, "cmUnd")->trigger();
    QCOMPARE(Shown(frame), result);
  }

  void insertAtCursorAfterALineBreakAddsALine() {
    TTtlFr frame;
    frame.Editor()->setPlainText(QStringLiteral("(ERR-1\n"));
    // Position 7 lies after the final break of "(ERR-1\n", so the inserted text begins a line of
    // its own.
    PlaceCaret(frame, 7);
    frame.InsertAtCursor(",1.");
    QCOMPARE(frame.Lines(), (TextLines{"(ERR-1", ",1."}));
  }

  void insertAtCursorReplacesTheSelection() {
    TTtlFr frame;
    frame.Editor()->setPlainText(QStringLiteral("(ERR-1,xx)"));
    // Positions 7 to 9 select "xx", and the inserted text replaces it.
    PlaceCaret(frame, 9, 7);
    frame.InsertAtCursor("0.5");
    QCOMPARE(Shown(frame), QStringLiteral("(ERR-1,0.5)"));
  }

  // ---- Compress, Spell Checking ----

  void compress_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<QStringList>("result");
    // Runs of spaces shrink to one and the leading spaces go, while the trailing space of "a b "
    // stays. The author row and the apostrophe row show how the label changes what Compress does.
    QTest::newRow("free text") << "COMMENT :" << QStringList{"  a   b ", "c"} << QStringList{"a b ", "c"};
    QTest::newRow("author list") << "AUTHOR" << QStringList{"A.Smith (Dubna) 1999"} << QStringList{"(A.Smith  Dubna)"};
    QTest::newRow("apostrophe kept for wrapping") << "TITLE :" << QStringList{"O'Neil"} << QStringList{"O`Neil"};
  }

  void compress() {
    QFETCH(QString, label);
    QFETCH(QStringList, text);
    QFETCH(QStringList, result);
    TTtlFr frame;
    frame.SetLabel(FromQt(label));
    frame.Editor()->setPlainText(text.join(QLatin1Char('\n')));
    // Compress is driven through its button here; the author-list test uses the menu item instead.
    QTest::mouseClick(Child<QPushButton>(frame, "CmprBtn"), Qt::LeftButton);
    QCOMPARE(Shown(frame), result.join(QLatin1Char('\n')));
    // Compress is the user's own edit: Undo takes it back.
    MenuItem(frame, "cmUnd")->trigger();
    QCOMPARE(Shown(frame), text.join(QLatin1Char('\n')));
  }

  void compressAuthorListWithTheSpaceSetting_data() {
    QTest::addColumn<bool>("useSpace");
    QTest::addColumn<QString>("result");
    // "and" becomes a separator, names are capitalised, and the setting decides whether a space
    // follows each comma.
    QTest::newRow("off") << false << "(A.B.Smith,C.D.Jones,E.F.Brown)";
    QTest::newRow("on") << true << "(A.B.Smith, C.D.Jones, E.F.Brown)";
  }

  void compressAuthorListWithTheSpaceSetting() {
    QFETCH(bool, useSpace);
    QFETCH(QString, result);
    TTtlFr frame;
    frame.SetLabel("AUTHOR :");
    frame.SetUseSpaceInAuthorList(useSpace);
    frame.SetLines({"a.b.smith, c.d.jones and e.f.brown"});
    MenuItem(frame, "cmCmpr")->trigger();
    QCOMPARE(Shown(frame), result);
  }

  void spellCheckingCompressesThenWalks() {
    TTtlFr frame;
    frame.SetLines({"  two   words "});
    // Without a speller the button only compresses.
    QTest::mouseClick(Child<QPushButton>(frame, "SplChckBtn"), Qt::LeftButton);
    QCOMPARE(Shown(frame), QStringLiteral("two words"));
    QString seen;
    // The hook receives the text after it has been compressed. The caret it moves to offset 5 is
    // checked below to be back at 0, so the button resets the caret after the hook returns.
    frame.SpellCheck = [&seen](TTtlFr& checked) {
      seen = checked.Editor()->toPlainText();
      checked.SetCaretOffset(5);
    };
    frame.SetLines({"  checked   text"});
    QTest::mouseClick(Child<QPushButton>(frame, "SplChckBtn"), Qt::LeftButton);
    QCOMPARE(seen, QStringLiteral("checked text"));
    QCOMPARE(frame.CaretOffset(), 0);
    // Hiding is checked with isHidden, which does not require the frame to be shown.
    frame.SetSpellCheckVisible(false);
    QVERIFY(Child<QPushButton>(frame, "SplChckBtn")->isHidden());
  }

  // ---- Case Format ----

  void caseFormatDialog() {
    TFrmtRegDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Case Format"));
    auto* group = Child<QGroupBox>(dialog, "RgstrGrp");
    QCOMPARE(group->title(), QStringLiteral("Format Selection"));
    QStringList captions;
    for (QRadioButton* button : group->findChildren<QRadioButton*>()) {
      captions << button->text();
      // No radio button starts checked, so Choice() is empty until the user picks one.
      QVERIFY(!button->isChecked());
    }
    QCOMPARE(captions, (QStringList{"As in sentence.", "all lower-case chars", "ALL UPPER-CASE CHARS",
                                    "Start With Upper-Case Chars"}));
    QVERIFY(!dialog.Choice().has_value());
    QVERIFY(Child<QPushButton>(dialog, "OKBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));
  }

  void caseFormatOnASelection_data() {
    // A non-negative value is an index into the four radio buttons in creation order. The Cancel
    // row first picks index 2, which shows that a choice followed by Cancel changes nothing.
    QTest::addColumn<int>("button");  // -1: OK without a choice, -2: Cancel after a choice
    QTest::addColumn<QString>("result");
    const QString before = QString::fromUtf8("[иВАН пЕТРОВ-сидоров (dubna)]");
    // Only the selection changes, so the brackets stay in place. "Start With" capitalises after
    // "-" and "(" as well, while "As in sentence." capitalises only the first letter of the
    // selection.
    QTest::newRow("As in sentence.") << 0 << QString::fromUtf8("[Иван петров-сидоров (dubna)]");
    QTest::newRow("all lower-case chars") << 1 << QString::fromUtf8("[иван петров-сидоров (dubna)]");
    QTest::newRow("ALL UPPER-CASE CHARS") << 2 << QString::fromUtf8("[ИВАН ПЕТРОВ-СИДОРОВ (DUBNA)]");
    QTest::newRow("Start With Upper-Case Chars") << 3 << QString::fromUtf8("[Иван Петров-Сидоров (Dubna)]");
    QTest::newRow("OK without a choice") << -1 << before;
    QTest::newRow("Cancel") << -2 << before;
  }

  void caseFormatOnASelection() {
    QFETCH(int, button);
    QFETCH(QString, result);
    TTtlFr frame;
    // The selection lies between the brackets.
    frame.Editor()->setPlainText(QString::fromUtf8("[иВАН пЕТРОВ-сидоров (dubna)]"));
    // "[иВАН пЕТРОВ-сидоров (dubna)]" is 29 characters long, so positions 1 to 28 select
    // everything between the brackets.
    PlaceCaret(frame, 28, 1);
    PrepareMenu(frame);
    QVERIFY(MenuItem(frame, "cmFrmt")->isEnabled());
    bool asked = false;
    // The handler must be registered before the trigger, because the dialog's modal loop blocks
    // until the handler clicks a button.
    WhenModal<TFrmtRegDlg>([&](TFrmtRegDlg& dialog) {
      asked = true;
      QList<QRadioButton*> buttons = Child<QGroupBox>(dialog, "RgstrGrp")->findChildren<QRadioButton*>();
      if (button >= 0) ClickRadio(buttons[button]);
      if (button == -2) {
        ClickRadio(buttons[2]);
        QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
      } else {
        QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
      }
    });
    MenuItem(frame, "cmFrmt")->trigger();
    // Proves that the dialog really opened, so a result equal to the input cannot come from the
    // dialog being skipped.
    QVERIFY(asked);
    QCOMPARE(Shown(frame), result);
  }

  void caseFormatAcrossLines() {
    TTtlFr frame;
    // The hook replaces the dialog and supplies the rule directly.
    frame.ChooseCaseRule = [] { return std::optional<CaseRule>(CaseRule::Upper); };
    frame.Editor()->setPlainText(QStringLiteral("one two\nthree four"));
    // In "one two\nthree four", positions 4 to 13 select "two\nthree", which is 9 characters with
    // the break counted once.
    PlaceCaret(frame, 13, 4);
    MenuItem(frame, "cmFrmt")->trigger();
    QCOMPARE(frame.Lines(), (TextLines{"one TWO", "THREE four"}));
    // After formatting, the selection spans the same 9 characters.
    QCOMPARE(frame.Editor()->textCursor().selectedText().size(), 9);
  }

  // ---- The keyword dialog form ----

  void dialogPanelAndFrame() {
    ScriptedPrompter prompter;
    SampleDlg dialog(&prompter);
    QVERIFY(dialog.isModal());
    QVERIFY(dialog.findChild<TPnl*>() != nullptr);
    QCOMPARE(dialog.TextFrame(), dialog.frame);
    // The text frame is enabled when the editor sets it up, and asks through the dialog's prompter.
    QVERIFY(dialog.frame->FrameEnabled());
    dialog.SetLines({"(A)"});
    // Queues a No for the duplicate question that the next call raises. The single message that
    // follows proves the frame asks through the dialog's prompter.
    prompter.Answer(DialogResult::No);
    QVERIFY(!dialog.frame->AddCodeLine("A"));
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    // Options, position and topics reach the panel.
    InputOptions options;
    options.option = quillet::kSubentry001;
    options.cursorPosition = false;
    dialog.SetOptions(options);
    QCOMPARE(dialog.Option(), static_cast<int>(quillet::kSubentry001));
    // cursorPosition set to false disables the Cursor Position option.
    QVERIFY(!Child<QRadioButton>(dialog, "CrBtn")->isEnabled());
    dialog.SetPosition("SUBENTRY 12345002");
    QCOMPARE(dialog.Panel()->Position(), QStringLiteral("SUBENTRY 12345002"));
    dialog.SetTopics(QStringLiteral("Comment1"), QStringLiteral("Comment"));
    QCOMPARE(dialog.Panel()->LexforTopic(), QStringLiteral("Comment1"));
    QCOMPARE(dialog.Panel()->ProgramTopic(), QStringLiteral("Comment"));
    // Hiding the options switches to editing in place, so NewInput() turns false.
    dialog.HideOptions();
    QCOMPARE(dialog.Option(), static_cast<int>(quillet::kInPlaceOfEdited));
    QVERIFY(!dialog.NewInput());
  }

  void okWithoutTextStaysOpen_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("default") << "";
    QTest::newRow("TITLE") << "TITLE information is not defined";
    QTest::newRow("free text") << "Information is not defined";
  }

  void okWithoutTextStaysOpen() {
    QFETCH(QString, message);
    ScriptedPrompter prompter;
    SampleDlg dialog(&prompter);
    // Rows with an empty message keep the dialog's default one, "Code is not defined".
    if (!message.isEmpty()) dialog.SetEmptyMessage(message.toStdString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    QCOMPARE(QString::fromStdString(prompter.Messages()[0].text),
             message.isEmpty() ? QStringLiteral("Code is not defined") : message);
    // With a line, OK closes and the lines and option are there to read.
    QTest::keyClicks(dialog.frame->Editor(), QStringLiteral("Some words"));
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog.Lines(), TextLines{"Some words"});
    // No options were ever set, so the option reads as kCursorPosition.
    QCOMPARE(dialog.Option(), static_cast<int>(quillet::kCursorPosition));
    // The count is still one: the successful OK shows no message.
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
  }

  void extraOkRule() {
    ScriptedPrompter prompter;
    SampleDlg dialog(&prompter);
    dialog.blocked = true;
    dialog.SetLines({"text"});
    dialog.show();
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter.Messages().back().text, std::string("Blocked"));
    dialog.blocked = false;
    QTest::mouseClick(Child<QPushButton>(dialog, "OKBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }

  void closingWithTextAsks_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<DialogResult>("answer");
    QTest::addColumn<bool>("closed");
    // Each way of closing asks the same Yes/No question, and only Yes closes the dialog.
    QTest::newRow("Cancel, No") << CloseWay::CancelButton << DialogResult::No << false;
    QTest::newRow("Cancel, Yes") << CloseWay::CancelButton << DialogResult::Yes << true;
    QTest::newRow("Escape, No") << CloseWay::Escape << DialogResult::No << false;
    QTest::newRow("Escape, Yes") << CloseWay::Escape << DialogResult::Yes << true;
    QTest::newRow("close button, No") << CloseWay::CloseButton << DialogResult::No << false;
    QTest::newRow("close button, Yes") << CloseWay::CloseButton << DialogResult::Yes << true;
  }

  void closingWithTextAsks() {
    QFETCH(CloseWay, way);
    QFETCH(DialogResult, answer);
    QFETCH(bool, closed);
    ScriptedPrompter prompter({answer});
    SampleDlg dialog(&prompter);
    // Sets up new input, the mode in which closing with text asks first.
    dialog.SetOptions(InputOptions{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.frame->Editor(), QStringLiteral("typed"));
    CloseOtherwise(dialog, way);
    QCOMPARE(prompter.Messages().size(), std::size_t{1});
    QCOMPARE(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Confirm);
    QCOMPARE(prompter.Messages()[0].text, std::string("Close without adding?"));
    // The question offers only Yes and No, with no Cancel.
    QVERIFY(!prompter.Messages()[0].withCancel);
    QCOMPARE(dialog.isVisible(), !closed);
    // Result is checked only when closed; an open dialog has no result to read.
    if (closed) QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
  }

  void closingWithoutQuestion_data() {
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("editMode");
    // There is no question when a new input is empty, nor in edit mode even when there is text.
    QTest::newRow("new input, empty") << false << false;
    QTest::newRow("edit mode, with text") << true << true;
  }

  void closingWithoutQuestion() {
    QFETCH(bool, text);
    QFETCH(bool, editMode);
    ScriptedPrompter prompter;
    SampleDlg dialog(&prompter);
    if (editMode) dialog.HideOptions();
    if (text) dialog.SetLines({"(OLD)"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(dialog, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(prompter.Messages().empty());
  }
};

// Supplies main, which creates the application object that these widget tests need and runs the
// slots in order.
QTEST_MAIN(FreeTextFrameTest)
#include "free_text_frame_test.moc"
