// Starts like the program does, shows the main window, and quits as soon as the event loop is
// idle with the window shown. The benchmark times the whole process from spawn to exit; with
// --bare it does the same with an empty QMainWindow of the same size, for comparison.

#include "gui/platform/QtPlatform.h"
#include "gui/windows/Tessaline.h"
#include "gui/windows/Window1.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    std::unique_ptr<QApplication> app =
        bare ? std::make_unique<QApplication>(argc, argv) : std::make_unique<Tessaline>(argc, argv);
    // As the program starts: the real platform installed before its window.
    QtPlatform platform;
    if (!bare)
        Platform::install(&platform);
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->centralWidget()->setFixedSize(1135, 528);
    } else {
        window = std::make_unique<Window1>();
    }
    window->show();
    // Once the window is shown and painted the loop falls idle; a zero timer then fires.
    QTimer::singleShot(0, app.get(), [&] { QTimer::singleShot(0, app.get(), &QCoreApplication::quit); });
    return app->exec();
}
