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

class ExternalDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void textWindowLoadsAFileAndHidesHelp() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/preview.txt";
    quillet::testing::WriteFile(path, "first\r\nsecond \xC4\r\n");
    TErrDlg dialog;
    QVERIFY(dialog.LoadFile(PathFromQt(path)));
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "ErrMem")->toPlainText(), QString::fromUtf8("first\nsecond \xD0\x94\n"));
    dialog.show();
    QVERIFY(Child<QPushButton>(&dialog, "HlpBtn")->isVisible());
    dialog.HideHelp();
    QVERIFY(!Child<QPushButton>(&dialog, "HlpBtn")->isVisible());
    QVERIFY(!dialog.LoadFile(PathFromQt(dir.path() + "/none.txt")));
  }

  void conversionDialogButtons() {
    THtmRsltDlg dialog;
    QCOMPARE(Child<QPushButton>(&dialog, "OKBtn")->text(), QStringLiteral("View"));
    QVERIFY(Child<QPushButton>(&dialog, "OKBtn")->isDefault());
    QCOMPARE(Child<QPushButton>(&dialog, "CancelBtn")->text(), QStringLiteral("EXIT"));
    QCOMPARE(Child<QPushButton>(&dialog, "PDFBtn")->text(), QStringLiteral("Save as PDF"));
  }

  void panelAfterAnUnreadableReportShowsZeroCounts() {
    TErrFrm panel;
    panel.ShowUnreadableReport("/x4/a.x4", "");
    panel.show();
    QCOMPARE(Child<QLabel>(&panel, "ErrLbl")->text(), QStringLiteral("0"));
    QCOMPARE(Child<QLabel>(&panel, "WrnLbl")->text(), QStringLiteral("0"));
    QVERIFY(!Child<QTableWidget>(&panel, "XGrd")->isVisible());
  }
};

QTEST_MAIN(ExternalDialogsTest)
#include "external_dialogs_test.moc"
