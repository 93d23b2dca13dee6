/*
 * Holds the installed platform and the defaults for its optional questions, each giving the answer
 * that changes nothing: no, no import, no text, no folder, and a silent speaker.
 */
#include "gui/platform/Platform.h"

#include "gui/platform/Speaker.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// The voice of a platform that does not speak.
class SilentSpeaker final : public Speaker
{
public:
    using Speaker::Speaker;
    // A speaker with no voice that says why and ignores say and stop.
    bool hasVoice() const override { return false; }
    QString whyNoVoice() const override
    {
        return QCoreApplication::translate("Speaker", "Reading aloud is not available.");
    }
    void say(const QString&) override {}
    void stop() override {}
};

// Not owned here; install(nullptr) clears it, so that instance() ends the program again.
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

Speaker* Platform::makeSpeaker(QObject* parent)
{
    return new SilentSpeaker(parent);
}
