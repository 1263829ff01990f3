// quillet: the EXFOR compilation editor.
#include <QMainWindow>
#include <QSplashScreen>

#include <exception>

#include "app/QuilletApplication.h"
#include "core/widgets/Error.h"

int main(int argc, char** argv) {
  quillet::QuilletApplication app(argc, argv);
  try {
    const auto splash = quillet::QuilletApplication::ShowSplash();

    QMainWindow mainWindow;
    mainWindow.setObjectName(QStringLiteral("MainFrm"));
    mainWindow.setWindowTitle(QStringLiteral("Nuclear data compilation into database EXFOR 2.4"));
    mainWindow.resize(1067, 657);
    mainWindow.showMaximized();
    splash->finish(&mainWindow);
    return app.exec();
  } catch (...) {
    quillet::ShowUnexpectedException(std::current_exception());
    return 1;
  }
}
