// The editor's application object: names the program, makes "." the decimal separator of the
// whole process and shows every exception that no command caught in the error dialog.
#pragma once

#include <QApplication>
#include <QPixmap>

#include <memory>

class QSplashScreen;

namespace quillet {

class QuilletApplication : public QApplication {
  Q_OBJECT

 public:
  QuilletApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The start-up splash window, shown with "Loading..." until the main window is up.
  static std::unique_ptr<QSplashScreen> ShowSplash();
  static QPixmap SplashPicture();

 private:
  bool showingException_ = false;
};

}  // namespace quillet
