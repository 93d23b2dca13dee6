/*
 * Names the application and its organisation and takes its version from the Version constant.
 */
#include "app/Tessaline.h"

Tessaline::Tessaline(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tessaline"));
    setApplicationVersion(QString::fromLatin1(Version));
    setOrganizationName(QStringLiteral("Tessaline"));
}
