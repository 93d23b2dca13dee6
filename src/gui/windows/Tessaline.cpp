#include "gui/windows/Tessaline.h"

#include "gui/windows/MenuBar1.h"

Tessaline::Tessaline(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tessaline"));
    setApplicationVersion(QString::fromLatin1(Version));
    setOrganizationName(QStringLiteral("Tessaline"));
    // The one menu bar, shown by every window.
    MenuBar1::instance();
}
