// The small dialogs of the outside programs on their own: the text window TErrDlg, the conversion
// dialog, and the error panel's "It's OK!" and unreadable-report states.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/widgets/QtPath.h"
#include "external/widgets/ExfErrDlg.h"
#include "external/widgets/ExfErrFrm.h"
#include "external/widgets/ExfHtmRslt.h"
#include "testing/widgets/widget_driving.h"

using namespace quillet;
using quillet::testing::Child;

// Each slot builds its widget without a parent and finds children by object name, so renaming an
// object name breaks these tests.
class ExternalDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void textWindowLoadsAFileAndHidesHelp() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/preview.txt";
    // The file has CRLF endings and one byte above 0x7F. The expected text has LF endings and that
    // byte as the UTF-8 sequence ToQt gives for it.
    quillet::testing::WriteFile(path, "first\r\nsecond \xC4\r\n");
    TErrDlg dialog;
    QVERIFY(dialog.LoadFile(PathFromQt(path)));
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "ErrMem")->toPlainText(), QString::fromUtf8("first\nsecond \xD0\x94\n"));
    // The dialog is shown first because isVisible is false for any child of a hidden window.
    dialog.show();
    QVERIFY(Child<QPushButton>(&dialog, "HlpBtn")->isVisible());
    dialog.HideHelp();
    QVERIFY(!Child<QPushButton>(&dialog, "HlpBtn")->isVisible());
    // A file that does not exist must make LoadFile return false.
    QVERIFY(!dialog.LoadFile(PathFromQt(dir.path() + "/none.txt")));
  }

  void conversionDialogButtons() {
    THtmRsltDlg dialog;
    QCOMPARE(Child<QPushButton>(&dialog, "OKBtn")->text(), QStringLiteral("View"));
    // View must be the default button so that Enter accepts the dialog.
    QVERIFY(Child<QPushButton>(&dialog, "OKBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(&dialog, "CancelBtn")->text(), QStringLiteral("EXIT"));
    QCOMPARE(Child<QPushButton>(&dialog, "PDFBtn")->text(), QStringLiteral("Save as PDF"));
  }

  // An unreadable report counts nothing and says nothing is OK: no "0", no "It's OK!".
  void panelAfterAnUnreadableReportSaysNoOk() {
    TErrFrm panel;
    // The checks below run after show() for the same visibility reason as in the first test.
    panel.ShowUnreadableReport("/x4/a.x4", "/x4/a.xml");
    panel.show();
    QCOMPARE(Child<QLabel>(&panel, "ErrLbl")->text(), QStringLiteral("-"));
    QCOMPARE(Child<QLabel>(&panel, "WrnLbl")->text(), QStringLiteral("-"));
    QVERIFY(!Child<QLabel>(&panel, "OKLbl")->isVisible());
    QVERIFY(Child<QLabel>(&panel, "UnrdLbl")->isVisible());
    QCOMPARE(Child<QLabel>(&panel, "UnrdLbl")->text(), QStringLiteral("The report cannot be read: /x4/a.xml"));
    QVERIFY(!Child<QTableWidget>(&panel, "XGrd")->isVisible());
    // No visible label may contain "OK", which covers both the OK label and any count text.
    for (const QLabel* label : panel.findChildren<QLabel*>())
      if (label->isVisible()) QVERIFY2(!label->text().contains(QStringLiteral("OK")), qPrintable(label->text()));
    // A readable report afterwards shows its counts and its "It's OK!" again.
    panel.ShowCheckerReport("/x4/a.x4", quillet::ReadCheckerReport("<?xml version=\"1.0\"?><report/>"), "/x4/a.xml");
    // The counts come back as "0", the OK label shows again, and UnrdLbl is hidden again because
    // FillCheckerGrid hides it.
    QCOMPARE(Child<QLabel>(&panel, "ErrLbl")->text(), QStringLiteral("0"));
    QVERIFY(Child<QLabel>(&panel, "OKLbl")->isVisible());
    QVERIFY(!Child<QLabel>(&panel, "UnrdLbl")->isVisible());
  }
};

QTEST_MAIN(ExternalDialogsTest)
#include "external_dialogs_test.moc"
