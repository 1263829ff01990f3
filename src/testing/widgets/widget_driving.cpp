/*
 * Implements the QtTest helpers, driving widgets with QTest mouse and key events or with a list's
 * own index. A missing child, list item or failed file operation ends the program with qFatal. A
 * disabled button instead records a test failure. Exfor and CopyRealFile reach the shared folder
 * through ExforDir, and AnswerNextDialog builds on WhenModal's polling timer.
 */
#include "testing/widgets/widget_driving.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/widgets/QtText.h"

// This makes QCOMPARE on std::string convert the text through ToQt for its failure messages.
template <>
char* QTest::toString<std::string>(const std::string& text) {
  return QTest::toString(quillet::ToQt(text));
}

namespace quillet::testing {

QString Exfor() { return QString::fromStdString(ExforDir()); }

void Click(QObject* parent, const char* button) {
  auto* found = Child<QPushButton>(parent, button);
  // QVERIFY2 records the failure and returns from Click, so a disabled button is never clicked.
  QVERIFY2(found->isEnabled(), button);
  QTest::mouseClick(found, Qt::LeftButton);
}

// The point 8 pixels from the left at mid-height lands on the indicator, whatever the button's
// width.
void ClickRadio(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); }

void Type(QLineEdit* edit, const QString& text) {
  // Clearing first makes the typed keys replace the text instead of adding to it.
  edit->clear();
  QTest::keyClicks(edit, text);
}

void Type(QComboBox* list, const QString& text) { Type(list->lineEdit(), text); }

namespace {

void ChooseMatching(QComboBox* list, const QString& text, Qt::MatchFlags flags) {
  const int index = list->findText(text, flags);
  // qFatal ends the program, so setCurrentIndex is never given -1.
  if (index < 0) qFatal("no item %s", qPrintable(text));
  list->setCurrentIndex(index);
}

}  // namespace

void Choose(QComboBox* list, const QString& text) {
  ChooseMatching(list, text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ChooseStartingWith(QComboBox* list, const QString& text) { ChooseMatching(list, text, Qt::MatchStartsWith); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

QString CopyRealFile(const QString& exforRelative, const QString& target) {
  QDir().mkpath(QFileInfo(target).absolutePath());
  // QFile::copy fails when the target exists, so the old file is removed first.
  QFile::remove(target);
  if (!QFile::copy(Exfor() + "/" + exforRelative, target)) qFatal("cannot copy %s", qPrintable(exforRelative));
  // Owner read and write are set so a test can change the copy whatever the source's permissions
  // were.
  QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

void AnswerNextDialog(const QString& button) {
  WhenModal([button](QWidget& dialog) {
    // A dialog without a button of that name is left as it is.
    if (auto* found = dialog.findChild<QPushButton*>(button)) found->click();
  });
}

}  // namespace quillet::testing
