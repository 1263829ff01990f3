// QtTest helpers that drive the real widgets by object name as a user would: find a child, click
// a button or a radio button, type into a field, choose an item of a list, answer the next modal
// dialog; the shared folder's EXFOR material as Qt paths. Library quillet_test_support (Qt6::Widgets
// and Qt6::Test); the real archive store itself comes from testing/real_archive.h.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>

#include "testing/real_archive.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// Failure messages of QCOMPARE on std::string show the Windows-1251 texts.
template <>
char* QTest::toString<std::string>(const std::string& text);

namespace quillet::testing {

// The shared folder's exfor/ (entries/, corpus/, dictionaries/, docs/).
QString Exfor();

// The child of that object name; direct: only among parent's own children (frames hold buttons of
// the same name inside their sub-frames). A missing child ends the program with its name, so that
// no test goes on with a null pointer.
template <typename T>
T* Child(QObject* parent, const char* name, bool direct = false) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name), direct ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively);
  if (child == nullptr) qFatal("no child %s", name);
  return child;
}
template <typename T>
T* Child(QObject& parent, const char* name, bool direct = false) {
  return Child<T>(&parent, name, direct);
}

// Clicks the push button of that name with the mouse; the button must be there and enabled.
void Click(QObject* parent, const char* button);
inline void Click(QObject& parent, const char* button) { Click(&parent, button); }

// A click on a radio button's circle, where a user clicks (a button may be wider than its text).
void ClickRadio(QRadioButton* button);

// Empties the field (or the list's text) and types text into it key by key.
void Type(QLineEdit* edit, const QString& text);
void Type(QComboBox* list, const QString& text);

// Chooses the item of a list whose text is text (starts with text), as picking it from the
// dropped-down list does; a missing item ends the program.
void Choose(QComboBox* list, const QString& text);
void ChooseStartingWith(QComboBox* list, const QString& text);

// Writes bytes to a file, making its folder first; a failure ends the program.
void WriteFile(const QString& path, const QByteArray& bytes);

// Copies a file of the shared exfor/ folder (e.g. "entries/12205.txt") to target, making its folder
// first and leaving it readable and writable by its owner; returns target. A failure ends the program.
QString CopyRealFile(const QString& exforRelative, const QString& target);

namespace detail {

// The dialog type that a work function takes by reference.
template <typename F>
struct WorkArgument : WorkArgument<decltype(&F::operator())> {};
template <typename C, typename R, typename A>
struct WorkArgument<R (C::*)(A&) const> {
  using type = A;
};
template <typename C, typename R, typename A>
struct WorkArgument<R (C::*)(A&)> {
  using type = A;
};

// Polls every 10 ms for a shown modal dialog of type T, then runs work on it once; with
// closeAfter, a dialog that work left open is rejected so that a failed check cannot hang.
template <typename T>
void RunOnNextModal(std::function<void(T&)> work, bool closeAfter, bool* seen) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, work, closeAfter, seen] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (!QTest::qWaitForWindowExposed(dialog)) qFatal("the dialog is not shown");
    if (seen != nullptr) *seen = true;
    work(*dialog);
    if (!closeAfter) return;
    if (auto* shown = qobject_cast<QDialog*>(dialog); shown != nullptr && shown->isVisible())
      shown->QDialog::done(QDialog::Rejected);
  });
  timer->start();
}

}  // namespace detail

// Runs work on the next modal dialog of the type work takes (T&) once it is shown, and leaves the
// dialog as work left it.
template <typename T>
void WhenModal(std::function<void(T&)> work) {
  detail::RunOnNextModal<T>(std::move(work), false, nullptr);
}
template <typename Work>
void WhenModal(Work work) {
  using T = typename detail::WorkArgument<Work>::type;
  detail::RunOnNextModal<T>(std::function<void(T&)>(std::move(work)), false, nullptr);
}

// The same, then a dialog that work left open is rejected (so that a failed check ends the test
// instead of hanging it); seen, when given, is set once the dialog showed.
template <typename T>
void OnNextDialog(std::function<void(T&)> work, bool* seen = nullptr) {
  detail::RunOnNextModal<T>(std::move(work), true, seen);
}
template <typename Work>
void OnNextDialog(Work work, bool* seen = nullptr) {
  using T = typename detail::WorkArgument<Work>::type;
  detail::RunOnNextModal<T>(std::function<void(T&)>(std::move(work)), true, seen);
}

// Clicks the button of that name of the next modal dialog once it shows.
void AnswerNextDialog(const QString& button);

// Answers every modal dialog of type T that shows, with answer, until this object is destroyed.
template <typename T>
class DialogAnswerer : public QObject {
 public:
  explicit DialogAnswerer(std::function<void(T&)> answer) : answer_(std::move(answer)) {
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (dialog != nullptr && dialog->isVisible()) answer_(*dialog);
    });
    timer->start(10);
  }

 private:
  std::function<void(T&)> answer_;
};

}  // namespace quillet::testing
