#include "gui/platform/Platform.h"

#include <QtGlobal>

namespace {

Platform* g_installed = nullptr;

} // namespace

Platform::~Platform() = default;

Platform::Progress::~Progress() = default;

bool Platform::confirm(QWidget*, const QString&, const QString&)
{
    return false;
}

Platform::ImportChoice Platform::previewImport(QWidget*, const ImportPreview&)
{
    return {};
}

std::optional<QString> Platform::askFreeSpaceText(QWidget*, const QString&, int)
{
    return std::nullopt;
}

Platform& Platform::instance()
{
    // main() installs the real platform before any window exists, and tests their own.
    if (!g_installed)
        qFatal("No platform is installed: main() installs a QtPlatform, a test its own");
    return *g_installed;
}

void Platform::install(Platform* platform)
{
    g_installed = platform;
}

QString Platform::chooseFolder(QWidget*, const OpenRequest&)
{
    return {};
}
