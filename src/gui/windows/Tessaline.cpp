#include "gui/windows/Tessaline.h"

#include "gui/shell/MenuBar1.h"

Tessaline::Tessaline(int& argc, char** argv)
    : QApplication(argc, argv)
{
    nameApplication();
    // The system's language, before the first text is translated.
    m_translation.install(Translation::systemLanguages());
    // The one menu bar, shown by every window.
    MenuBar1::instance();
}

void Tessaline::nameApplication()
{
    setApplicationName(QStringLiteral("Tessaline"));
    setApplicationVersion(QString::fromLatin1(Version));
    setOrganizationName(QStringLiteral("Tessaline"));
    // Desktops match the window to its menu entry by this name (Wayland's app id).
    setDesktopFileName(QStringLiteral(TESSALINE_APP_ID));
}
