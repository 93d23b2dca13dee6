#include "gui/windows/Tessaline.h"
#include "gui/windows/Window1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort deep inside its start-up; say so plainly instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fputs("tessaline: no display to show its window on (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }
    Tessaline app(argc, argv);
    Window1 window;
    window.show();
    return app.exec();
}
