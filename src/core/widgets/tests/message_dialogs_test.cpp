// The three message dialogs driven as a user would: each modal dialog is answered from a timer
// that finds the active modal widget and presses its buttons or keys by object name.
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/widgets/Confirm.h"
#include "core/widgets/DialogPrompter.h"
#include "core/widgets/Error.h"
#include "core/widgets/Inform.h"
#include "core/widgets/MessageDialogBase.h"

using quillet::DialogResult;
using quillet::MessageDialogBase;

// Lets DialogResult and std::exception_ptr be stored in QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(quillet::DialogResult)
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Confirm and ConfirmWithCancel build the same dialog type and differ only in whether Cancel is
// made visible.
enum class Kind { Confirm, ConfirmWithCancel, Inform, Error };

// The caller owns the returned dialog, so the dialog outlives Run and its fields can still be read
// afterwards.
std::unique_ptr<MessageDialogBase> MakeDialog(Kind kind) {
  switch (kind) {
    case Kind::Confirm:
      return std::make_unique<quillet::TConfirmDlg>();
    case Kind::ConfirmWithCancel: {
      auto dialog = std::make_unique<quillet::TConfirmDlg>();
      dialog->SetCancelVisible(true);
      return dialog;
    }
    case Kind::Inform:
      return std::make_unique<quillet::TInformDlg>();
    case Kind::Error:
      return std::make_unique<quillet::TErrorDlg>();
  }
  // Reached only for a value outside the four enumerators.
  return nullptr;
}

// Shows the dialog of the kind through its free function; Inform and Error report OK.
DialogResult RunFreeFunction(Kind kind, const std::string& message) {
  switch (kind) {
    case Kind::Confirm:
      return quillet::ConfirmDialog(message, false);
    case Kind::ConfirmWithCancel:
      return quillet::ConfirmDialog(message, true);
    case Kind::Inform:
      quillet::InformDialog(message);
      return DialogResult::OK;
    case Kind::Error:
      quillet::ErrorDialog(message);
      return DialogResult::OK;
  }
  // Reached only for a value outside the four enumerators; No is a value that no Inform or Error
  // row expects.
  return DialogResult::No;
}

// isVisibleTo(dialog) judges visibility relative to the dialog, so a hidden Cancel is left out
// even before the dialog is shown. Names are sorted, so expected lists are given alphabetically
// (CancelBtn, NoBtn, YesBtn) rather than in screen order.
QStringList VisibleButtons(QWidget* dialog) {
  QStringList names;
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (button->isVisibleTo(dialog)) names << button->objectName();
  }
  names.sort();
  return names;
}

// The button expected to hold the focus on opening: Yes for both confirmations, OK otherwise.
QString FirstButton(Kind kind) { return kind == Kind::Confirm || kind == Kind::ConfirmWithCancel ? "YesBtn" : "OKBtn"; }

// What the answering timer saw of the modal dialog.
struct Seen {
  // Set only once the poll has found a visible modal dialog; every answering test checks it first.
  bool shown = false;
  // Filled only by the escape-and-close test, after the keys and close requests have been
  // processed.
  bool stillOpenAfterKeys = false;
  // True when the answer deleted the dialog or hid it, read through a QPointer.
  bool endedByAnswer = false;
  // Starts true, so the free-function test's check that there is no parent fails if no dialog was
  // ever seen.
  bool hadParent = true;
  bool modal = false;
  QString caption;
  QString message;
  QStringList buttons;
  QString focused;
};

// Waits until a modal dialog is shown, notes what it shows, then runs the answer on it. A dialog
// that is still open after a few seconds is ended so that a failing test cannot hang.
void WhenModalShown(Seen& seen, std::function<void(QDialog*)> answer) {
  // Both objects live on the heap because Run blocks in a nested event loop after this function
  // returns; the timer fires inside that loop. The call must come before Run, and seen must
  // outlive the poll.
  auto* poll = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, &seen, answer] {
    // A poll that finds no visible modal dialog does nothing. After 5000 ms of such polls the
    // timer is scheduled for deletion and the clock is freed.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      if (clock->elapsed() > 5000) {
        poll->deleteLater();
        delete clock;
      }
      return;
    }
    // The timer is stopped before answering, so a poll cannot fire while the answer runs its own
    // event processing.
    poll->stop();
    poll->deleteLater();
    delete clock;
    seen.shown = true;
    seen.hadParent = dialog->parentWidget() != nullptr;
    seen.modal = dialog->isModal();
    seen.caption = dialog->windowTitle();
    // Assumes every message dialog has a QLabel named MsgLbl; text() is the plain text shown.
    seen.message = dialog->findChild<QLabel*>("MsgLbl")->text();
    seen.buttons = VisibleButtons(dialog);
    if (QWidget* focus = dialog->focusWidget()) seen.focused = focus->objectName();
    // A free function may delete the dialog while answering, so the dialog is read only through
    // the guard afterwards.
    QPointer<QDialog> guard(dialog);
    answer(dialog);
    seen.endedByAnswer = !guard || !guard->isVisible();
    // done() is called directly because reject() is overridden to keep the dialog open. A test
    // whose answer failed still ends its Run after 5 s instead of hanging.
    QTimer::singleShot(5000, [guard] {
      if (guard && guard->isVisible()) guard->done(QDialog::Rejected);
    });
  });
  poll->start(10);
}

// A name with no matching button does nothing; the 5 s rescue then ends the dialog.
void Click(QDialog* dialog, const QString& buttonName) {
  QPushButton* button = dialog->findChild<QPushButton*>(buttonName);
  if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
}

// The key goes where the keyboard focus is, as when the user types it.
void Press(QDialog* dialog, Qt::Key key) {
  // The application's focus widget can be null when the window is not active, so the dialog's own
  // focus widget comes next and the dialog itself last.
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : dialog->focusWidget();
  QTest::keyClick(target != nullptr ? target : dialog, key);
}

enum class Hue { Red, Green, Blue };

// The colour most of the picture's opaque pixels lean to.
Hue DominantHue(const QImage& image) {
  int counts[3] = {0, 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      if (c.red() > c.green() && c.red() > c.blue()) ++counts[0];
      else if (c.green() > c.red() && c.green() > c.blue()) ++counts[1];
      else if (c.blue() > c.red() && c.blue() > c.green()) ++counts[2];
    }
  }
  if (counts[0] >= counts[1] && counts[0] >= counts[2]) return Hue::Red;
  return counts[1] >= counts[2] ? Hue::Green : Hue::Blue;
}

// Uses the same alpha threshold of 128 as DominantHue.
int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).alpha() >= 128) ++count;
  return count;
}

}  // namespace

// The macro has to appear at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Hue)

class MessageDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Shared data for tests whose only column is the dialog kind.
  static void AddKindRows() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("confirmation") << Kind::Confirm;
    QTest::newRow("confirmation with Cancel") << Kind::ConfirmWithCancel;
    QTest::newRow("information") << Kind::Inform;
    QTest::newRow("error") << Kind::Error;
  }

 private slots:
  // Each kind has its own fixed client size and caption, and the colour its picture leans to.
  void form_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<Hue>("hue");
    QTest::newRow("confirmation") << Kind::Confirm << "Confirmation" << QSize(438, 125)
                                  << QStringList{"NoBtn", "YesBtn"} << Hue::Green;
    QTest::newRow("confirmation with Cancel") << Kind::ConfirmWithCancel << "Confirmation" << QSize(438, 125)
                                              << QStringList{"CancelBtn", "NoBtn", "YesBtn"} << Hue::Green;
    QTest::newRow("information") << Kind::Inform << "Information" << QSize(305, 118) << QStringList{"OKBtn"}
                                 << Hue::Blue;
    QTest::newRow("error") << Kind::Error << "Error" << QSize(335, 120) << QStringList{"OKBtn"} << Hue::Red;
  }

  void form() {
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QStringList, buttons);
    QFETCH(Hue, hue);
    auto dialog = MakeDialog(kind);
    dialog->SetMessage("A message");
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QCOMPARE(dialog->windowTitle(), caption);
    // Size, minimum and maximum being equal means the frame cannot be resized.
    QCOMPARE(dialog->size(), clientSize);
    QCOMPARE(dialog->minimumSize(), clientSize);
    QCOMPARE(dialog->maximumSize(), clientSize);
    QCOMPARE(VisibleButtons(dialog.get()), buttons);
    // The first button added holds the focus as soon as the dialog opens.
    QCOMPARE(dialog->focusWidget()->objectName(), FirstButton(kind));
    QVERIFY(dialog->parentWidget() == nullptr);
    QVERIFY(dialog->isModal());

    auto* label = dialog->findChild<QLabel*>("MsgLbl");
    QVERIFY(label != nullptr);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(label->font().families().contains("Arial"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto* picture = dialog->findChild<QLabel*>("PictureImg");
    QVERIFY(picture != nullptr);
    // The picture and the label tile the full width. For the 438-wide confirmation, the picture
    // spans x 0 to 49 and the label spans 50 to 437.
    QCOMPARE(picture->geometry().left(), 0);
    QCOMPARE(picture->width(), MessageDialogBase::kPictureWidth);
    QCOMPARE(picture->height(), label->height());
    QCOMPARE(label->geometry().left(), picture->geometry().right() + 1);
    QCOMPARE(label->geometry().right(), clientSize.width() - 1);
    const QImage image = picture->pixmap().toImage();
    // More than a twentieth of the strip must be opaque, so an empty or nearly blank picture fails
    // before its hue is judged.
    QVERIFY(OpaquePixels(image) > image.width() * image.height() / 20);
    QCOMPARE(DominantHue(image), hue);

    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      QCOMPARE(button->size(), QSize(75, 25));
      // With no auto-default or default button, Enter goes to whichever button has the focus
      // rather than to a fixed one.
      QVERIFY(!button->autoDefault());
      QVERIFY(!button->isDefault());
      // Buttons sit in a lower panel, not directly on the dialog, so their place is mapped into
      // dialog coordinates.
      const QRect inDialog(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
      QVERIFY(inDialog.top() > label->geometry().bottom());
      QVERIFY(QRect(QPoint(0, 0), clientSize).contains(inDialog));
    }
  }

  void windowFlagsOfferNoClosing_data() { AddKindRows(); }
  void windowFlagsOfferNoClosing() {
    QFETCH(Kind, kind);
    auto dialog = MakeDialog(kind);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType hint : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
      // On failure the offending hint is printed in hex.
      QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    }
  }

  void opensInScreenCentre_data() { AddKindRows(); }
  void opensInScreenCentre() {
    QFETCH(Kind, kind);
    auto dialog = MakeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // availableGeometry leaves out task bars. The 40-pixel Manhattan tolerance allows for the
    // title bar and frame that the window manager adds.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint dialogCentre = dialog->frameGeometry().center();
    QVERIFY2((screenCentre - dialogCentre).manhattanLength() <= 40,
             qPrintable(QString("%1,%2").arg(dialogCentre.x()).arg(dialogCentre.y())));
  }

  // The confirmation is 438 wide (from form_data), so Yes must start past x 146 and end past x
  // 219. Cancel must still end inside the dialog.
  void confirmationButtonsStandFromTheMiddleToTheRight() {
    quillet::TConfirmDlg withoutCancel;
    quillet::TConfirmDlg withCancel;
    withCancel.SetCancelVisible(true);
    const auto place = [](QWidget& dialog, const char* name) {
      QWidget* button = dialog.findChild<QPushButton*>(name);
      return QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    };
    const QRect yes = place(withCancel, "YesBtn");
    const QRect no = place(withCancel, "NoBtn");
    const QRect cancel = place(withCancel, "CancelBtn");
    QCOMPARE(no.top(), yes.top());
    QCOMPARE(cancel.top(), yes.top());
    QVERIFY(yes.right() < no.left());
    QVERIFY(no.right() < cancel.left());
    QVERIFY(yes.left() > withCancel.width() / 3);
    QVERIFY(yes.right() > withCancel.width() / 2);
    QVERIFY(cancel.right() < withCancel.width());
    // A hidden Cancel leaves its place empty: Yes and No do not move.
    QCOMPARE(place(withoutCancel, "YesBtn"), yes);
    QCOMPARE(place(withoutCancel, "NoBtn"), no);
  }

  void okStandsCentred_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("information") << Kind::Inform;
    QTest::newRow("error") << Kind::Error;
  }
  void okStandsCentred() {
    QFETCH(Kind, kind);
    auto dialog = MakeDialog(kind);
    QPushButton* ok = dialog->findChild<QPushButton*>("OKBtn");
    // For the 305-wide information dialog, the OK centre is left + 37, which must be within 1 of
    // 152, so left is 114 to 116. For the 335-wide error dialog, left is 129 to 131.
    const int centre = ok->mapTo(dialog.get(), QPoint(0, 0)).x() + ok->width() / 2;
    QVERIFY(qAbs(centre - dialog->width() / 2) <= 1);
  }

  void buttonsGiveTheirAnswers_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<DialogResult>("expected");
    QTest::newRow("Yes") << Kind::Confirm << "YesBtn" << DialogResult::Yes;
    QTest::newRow("No") << Kind::Confirm << "NoBtn" << DialogResult::No;
    QTest::newRow("Yes beside Cancel") << Kind::ConfirmWithCancel << "YesBtn" << DialogResult::Yes;
    QTest::newRow("No beside Cancel") << Kind::ConfirmWithCancel << "NoBtn" << DialogResult::No;
    QTest::newRow("Cancel") << Kind::ConfirmWithCancel << "CancelBtn" << DialogResult::Cancel;
    QTest::newRow("information OK") << Kind::Inform << "OKBtn" << DialogResult::OK;
    QTest::newRow("error OK") << Kind::Error << "OKBtn" << DialogResult::OK;
  }
  // Run blocks until the timer's click ends the dialog; the dialog object stays alive and owned by
  // the test.
  void buttonsGiveTheirAnswers() {
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    QFETCH(DialogResult, expected);
    auto dialog = MakeDialog(kind);
    dialog->SetMessage("Question");
    Seen seen;
    WhenModalShown(seen, [button](QDialog* shown) { Click(shown, button); });
    QCOMPARE(dialog->Run(), expected);
    QVERIFY(seen.shown);
    QVERIFY(seen.endedByAnswer);
  }

  void freeFunctionsShowTheMessageAndAnswer_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<DialogResult>("expected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("ask Yes") << Kind::Confirm << "YesBtn" << DialogResult::Yes << "Confirmation"
                             << QStringList{"NoBtn", "YesBtn"};
    QTest::newRow("ask No") << Kind::Confirm << "NoBtn" << DialogResult::No << "Confirmation"
                            << QStringList{"NoBtn", "YesBtn"};
    QTest::newRow("ask with Cancel") << Kind::ConfirmWithCancel << "CancelBtn" << DialogResult::Cancel
                                     << "Confirmation" << QStringList{"CancelBtn", "NoBtn", "YesBtn"};
    QTest::newRow("information") << Kind::Inform << "OKBtn" << DialogResult::OK << "Information"
                                 << QStringList{"OKBtn"};
    QTest::newRow("error") << Kind::Error << "OKBtn" << DialogResult::OK << "Error" << QStringList{"OKBtn"};
  }
  void freeFunctionsShowTheMessageAndAnswer() {
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    QFETCH(DialogResult, expected);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    Seen seen;
    WhenModalShown(seen, [button](QDialog* shown) { Click(shown, button); });
    // The free functions build and show their own dialog, so the timer is the only way to see it.
    QCOMPARE(RunFreeFunction(kind, "Save file before processing?"), expected);
    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.message, QString("Save file before processing?"));
    QVERIFY(seen.endedByAnswer);
    QCOMPARE(seen.buttons, buttons);
    QVERIFY(!seen.hadParent);
    QVERIFY(seen.modal);
    // The dialog is freed once answered.
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY(qobject_cast<MessageDialogBase*>(window) == nullptr);
    }
  }

  void enterAtOnceAnswersTheFirstButton_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<DialogResult>("expected");
    QTest::newRow("confirmation, Return") << Kind::Confirm << Qt::Key_Return << DialogResult::Yes;
    QTest::newRow("confirmation, Enter") << Kind::Confirm << Qt::Key_Enter << DialogResult::Yes;
    QTest::newRow("confirmation with Cancel, Return") << Kind::ConfirmWithCancel << Qt::Key_Return
                                                      << DialogResult::Yes;
    QTest::newRow("information, Return") << Kind::Inform << Qt::Key_Return << DialogResult::OK;
    QTest::newRow("error, Enter") << Kind::Error << Qt::Key_Enter << DialogResult::OK;
  }
  // No key moves the focus first, so Enter must reach the button focused on opening.
  void enterAtOnceAnswersTheFirstButton() {
    QFETCH(Kind, kind);
    QFETCH(Qt::Key, key);
    QFETCH(DialogResult, expected);
    Seen seen;
    WhenModalShown(seen, [key](QDialog* shown) { Press(shown, key); });
    QCOMPARE(RunFreeFunction(kind, "Proceed?"), expected);
    QVERIFY(seen.shown);
    QVERIFY(seen.endedByAnswer);
    QCOMPARE(seen.focused, FirstButton(kind));
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<DialogResult>("expected");
    QTest::newRow("Yes") << 0 << DialogResult::Yes;
    QTest::newRow("No") << 1 << DialogResult::No;
    QTest::newRow("Cancel") << 2 << DialogResult::Cancel;
  }
  // Each Tab moves the focus one button along Yes, No, Cancel, so the tab count picks the answer.
  // This depends on the tab order matching the order the buttons were added.
  void enterPressesTheFocusedButton() {
    QFETCH(int, tabs);
    QFETCH(DialogResult, expected);
    Seen seen;
    WhenModalShown(seen, [tabs](QDialog* shown) {
      for (int i = 0; i < tabs; ++i) Press(shown, Qt::Key_Tab);
      Press(shown, Qt::Key_Return);
    });
    QCOMPARE(quillet::ConfirmDialog("Replace this occurrence?", true), expected);
    QVERIFY(seen.endedByAnswer);
  }

  // Escape and a request to close leave the dialog open; only a button ends it.
  void escapeAndCloseDoNothing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<DialogResult>("expected");
    QTest::newRow("confirmation") << Kind::Confirm << "NoBtn" << DialogResult::No;
    QTest::newRow("confirmation with Cancel") << Kind::ConfirmWithCancel << "NoBtn" << DialogResult::No;
    QTest::newRow("information") << Kind::Inform << "OKBtn" << DialogResult::OK;
    QTest::newRow("error") << Kind::Error << "OKBtn" << DialogResult::OK;
  }
  // Escape goes both to the focus widget and to the dialog itself, and closing is asked both of
  // the widget and of its native window. After events are flushed, the dialog must still be the
  // visible active modal widget; the click then ends it.
  void escapeAndCloseDoNothing() {
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    QFETCH(DialogResult, expected);
    auto dialog = MakeDialog(kind);
    Seen seen;
    WhenModalShown(seen, [&seen, button](QDialog* shown) {
      Press(shown, Qt::Key_Escape);
      QTest::keyClick(shown, Qt::Key_Escape);
      shown->close();
      shown->windowHandle()->close();
      QApplication::processEvents();
      seen.stillOpenAfterKeys = shown->isVisible() && QApplication::activeModalWidget() == shown;
      Click(shown, button);
    });
    QCOMPARE(dialog->Run(), expected);
    QVERIFY(seen.shown);
    QVERIFY(seen.stillOpenAfterKeys);
    QVERIFY(seen.endedByAnswer);
  }

  // hide() ends the modal loop without any button. The only requirement is that such an ending
  // never counts as Yes.
  void confirmationEndedOtherwiseIsNotYes() {
    auto dialog = MakeDialog(Kind::Confirm);
    Seen seen;
    WhenModalShown(seen, [](QDialog* shown) { shown->hide(); });
    const DialogResult answer = dialog->Run();
    QVERIFY(seen.shown);
    QVERIFY(answer != DialogResult::Yes);
  }

  // Messages are given as the program's Windows-1251 bytes. Markup must stay literal because the
  // label uses plain text, and leading, trailing and doubled blanks must survive.
  void messageIsShownExactlyAsGiven_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("question") << QByteArray("Close without adding?") << "Close without adding?";
    QTest::newRow("no added full stop") << QByteArray("Code is not defined") << "Code is not defined";
    QTest::newRow("markup stays text") << QByteArray("<b>bold</b> & <i>x</i>") << "<b>bold</b> & <i>x</i>";
    QTest::newRow("blanks kept") << QByteArray("  two  blanks  ") << "  two  blanks  ";
    QTest::newRow("Cyrillic in Windows-1251") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 ENTRY")
                                              << QString::fromUtf8("Привет ENTRY");
    QTest::newRow("file name") << QByteArray("Save changes in file C:\\x4\\12345.exf?")
                               << "Save changes in file C:\\x4\\12345.exf?";
  }
  void messageIsShownExactlyAsGiven() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // Each kind gets a fresh Seen and its own poll. The answer clicks No when there is a Yes
    // button, otherwise OK.
    for (Kind kind : {Kind::Confirm, Kind::Inform, Kind::Error}) {
      Seen seen;
      WhenModalShown(seen, [](QDialog* dialog) {
        Click(dialog, dialog->findChild<QPushButton*>("YesBtn") != nullptr ? "NoBtn" : "OKBtn");
      });
      RunFreeFunction(kind, bytes.toStdString());
      QVERIFY(seen.shown);
      QCOMPARE(seen.message, shown);
    }
  }

  // The QString overload of ConfirmDialog takes text that is already Unicode, with no Windows-1251
  // step.
  void qStringMessagesAreShownAsGiven() {
    const QString message = QString::fromUtf8("Файл «x.exf» – 100%");
    Seen seen;
    WhenModalShown(seen, [](QDialog* dialog) { Click(dialog, "YesBtn"); });
    QCOMPARE(quillet::ConfirmDialog(message, false), DialogResult::Yes);
    QCOMPARE(seen.message, message);
  }

  void longMessagesWrapAndTheSizeStays_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fits");
    const QString sentences =
        "The entry number is not set. Numbers are taken from the first subentry. Check the numbers before saving.";
    QTest::newRow("confirmation, several sentences") << Kind::Confirm << sentences << true;
    QTest::newRow("information, several sentences") << Kind::Inform << sentences << true;
    QTest::newRow("error, several sentences") << Kind::Error << sentences << true;
    // Four repeats are more than the fixed label can hold, which switches the alignment to top.
    QTest::newRow("error, far too long") << Kind::Error << sentences.repeated(4) << false;
  }
  // Neither the dialog nor the label may grow for a long message; only the text and its alignment
  // change.
  void longMessagesWrapAndTheSizeStays() {
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, fits);
    auto dialog = MakeDialog(kind);
    const QSize size = dialog->size();
    auto* label = dialog->findChild<QLabel*>("MsgLbl");
    const QRect labelPlace = label->geometry();
    dialog->SetMessage(message);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), size);
    QCOMPARE(label->geometry(), labelPlace);
    QCOMPARE(label->text(), message);
    // Wrapped onto more than one line.
    QVERIFY(label->heightForWidth(label->width()) > 2 * label->fontMetrics().height());
    if (fits) {
      QCOMPARE(label->alignment(), Qt::AlignCenter);
    } else {
      // Too long: it starts at the top and is cut at the bottom.
      QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
  }

  void dialogPrompterAsksThroughTheDialogs_data() {
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("button");
    QTest::addColumn<DialogResult>("expected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("confirm") << 0 << "NoBtn" << DialogResult::No << "Confirmation" << QStringList{"NoBtn", "YesBtn"};
    QTest::newRow("confirm with Cancel") << 1 << "CancelBtn" << DialogResult::Cancel << "Confirmation"
                                         << QStringList{"CancelBtn", "NoBtn", "YesBtn"};
    QTest::newRow("inform") << 2 << "OKBtn" << DialogResult::OK << "Information" << QStringList{"OKBtn"};
    QTest::newRow("error") << 3 << "OKBtn" << DialogResult::OK << "Error" << QStringList{"OKBtn"};
  }
  // Calls go through a Prompter reference, so the DialogPrompter overrides are what is exercised.
  // answer starts at OK, which is what the inform and error rows expect.
  void dialogPrompterAsksThroughTheDialogs() {
    QFETCH(int, call);
    QFETCH(QString, button);
    QFETCH(DialogResult, expected);
    QFETCH(QString, caption);
    QFETCH(QStringList, buttons);
    quillet::DialogPrompter dialogs;
    quillet::Prompter& prompter = dialogs;
    Seen seen;
    WhenModalShown(seen, [button](QDialog* dialog) { Click(dialog, button); });
    DialogResult answer = DialogResult::OK;
    const std::string message = "Subentry 001 is missing";
    switch (call) {
      case 0: answer = prompter.ConfirmDialog(message, false); break;
      case 1: answer = prompter.ConfirmDialog(message, true); break;
      case 2: prompter.InformDialog(message); break;
      default: prompter.ErrorDialog(message); break;
    }
    QCOMPARE(answer, expected);
    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.message, QString::fromStdString(message));
  }

  void exceptionsShowTheirMessage_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("shown");
    QTest::newRow("runtime error") << std::make_exception_ptr(std::runtime_error("Table has no rows"))
                                   << "Table has no rows";
    QTest::newRow("logic error") << std::make_exception_ptr(std::invalid_argument("Bad column 19"))
                                 << "Bad column 19";
    QTest::newRow("Windows-1251 message") << std::make_exception_ptr(std::runtime_error("\xD4\xE0\xE9\xEB"))
                                          << QString::fromUtf8("Файл");
    // A thrown value that is not a std::exception is shown as a fixed text.
    QTest::newRow("not a std::exception") << std::make_exception_ptr(42) << "Unknown error";
  }
  // ShowUnexpectedException shows the error dialog modally; the timer presses OK to end it.
  void exceptionsShowTheirMessage() {
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, shown);
    Seen seen;
    WhenModalShown(seen, [](QDialog* dialog) { Click(dialog, "OKBtn"); });
    quillet::ShowUnexpectedException(error);
    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QString("Error"));
    QCOMPARE(seen.message, shown);
  }
};

// QTEST_MAIN creates the QApplication that widgets and modal loops need.
QTEST_MAIN(MessageDialogsTest)
#include "message_dialogs_test.moc"
