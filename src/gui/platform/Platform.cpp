#include "gui/platform/Platform.h"

#include "gui/platform/QtPlatform.h"

namespace {

Platform* g_installed = nullptr;

} // namespace

Platform::~Platform() = default;

Platform::Progress::~Progress() = default;

bool Platform::confirm(QWidget*, const QString&, const QString&)
{
    return false;
}

bool Platform::previewImport(QWidget*, const ImportPreview&)
{
    return false;
}

Platform& Platform::instance()
{
    if (g_installed)
        return *g_installed;
    static QtPlatform real;
    return real;
}

void Platform::install(Platform* platform)
{
    g_installed = platform;
}
