/*
 * Sets up the Qt application: it names the program, makes the C locale the default for Qt and for
 * the C library's number handling, and catches any exception thrown while an event is delivered so
 * it is shown instead of ending the program. The splash window is painted in code by
 * SplashPicture, and ShowSplash shows it and hands ownership to the caller, who keeps it until the
 * main window is up.
 */
#include "app/QuilletApplication.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QSplashScreen>
#include <QStringList>

#include <clocale>
#include <exception>

#include "core/widgets/Error.h"

namespace quillet {

QuilletApplication::QuilletApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Quillet"));
  // QApplication has just taken the user's locale for everything; numbers stay with ".".
  QLocale::setDefault(QLocale::c());
  // QLocale only governs Qt's own conversions; the C library's number formatting and parsing
  // follow LC_NUMERIC, so that is reset to "C" as well.
  std::setlocale(LC_NUMERIC, "C");
}

bool QuilletApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // One message at a time: an event that keeps failing while the message is up is not shown again.
    if (!showingException_) {
      // The flag is set before the message is shown and cleared after, so a failing event that
      // arrives while the message is up is dropped rather than opening a second message.
      showingException_ = true;
      ShowUnexpectedException(std::current_exception());
      showingException_ = false;
    }
  }
  // Reached only after an exception, so the failed event counts as not handled.
  return false;
}

std::unique_ptr<QSplashScreen> QuilletApplication::ShowSplash() {
  auto splash = std::make_unique<QSplashScreen>(SplashPicture());
  QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(13);
  splash->setFont(font);
  splash->show();
  splash->showMessage(QStringLiteral("Loading..."), Qt::AlignHCenter | Qt::AlignBottom, Qt::black);
  // Lets the splash paint now, before start-up work holds the event loop.
  processEvents();
  return splash;
}

QPixmap QuilletApplication::SplashPicture() {
  const QSize size(440, 220);
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, size.height());
  background.setColorAt(0.0, QColor(0xf7, 0xf9, 0xfc));
  background.setColorAt(1.0, QColor(0xd6, 0xe2, 0xf0));
  painter.fillRect(picture.rect(), background);
  painter.setPen(QPen(QColor(0x3a, 0x5a, 0x86), 2));
  // Pulling the edges in by 1 and 2 pixels keeps the 2-pixel pen inside the 440 by 220 picture.
  painter.drawRect(picture.rect().adjusted(1, 1, -2, -2));

  QFont title(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  title.setPixelSize(44);
  title.setBold(true);
  painter.setFont(title);
  painter.setPen(QColor(0x1d, 0x3d, 0x6b));
  painter.drawText(QRect(0, 40, size.width(), 60), Qt::AlignCenter, QStringLiteral("Quillet"));

  QFont subtitle = title;
  subtitle.setPixelSize(14);
  subtitle.setBold(false);
  painter.setFont(subtitle);
  painter.setPen(QColor(0x33, 0x33, 0x33));
  painter.drawText(QRect(0, 104, size.width(), 24), Qt::AlignCenter,
                   QStringLiteral("Nuclear data compilation into database EXFOR 2.4"));
  return picture;
}

}  // namespace quillet
