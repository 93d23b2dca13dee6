// Draws the main window as software centres show it: a card dealt from a short list of questions,
// rendered offscreen and saved as the PNG named on the command line.
#include "core/game/DeckRandom.h"
#include "core/model/Session.h"
#include "gui/platform/QtPlatform.h"
#include "gui/windows/Tessaline.h"
#include "gui/windows/Window1.h"

#include <QPixmap>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Thirty questions of a planets and stars round, so that no answer repeats on the card.
const char* const kQuestions[][2] = {
    {"Red planet?", "Mars"},
    {"Our star?", "Sun"},
    {"Ringed giant?", "Saturn"},
    {"Largest planet?", "Jupiter"},
    {"Closest to the Sun?", "Mercury"},
    {"Hottest planet?", "Venus"},
    {"Tilted on its side?", "Uranus"},
    {"Farthest planet?", "Neptune"},
    {"Our home?", "Earth"},
    {"Once the ninth planet?", "Pluto"},
    {"Our galaxy?", "Milky Way"},
    {"Nearest large galaxy?", "Andromeda"},
    {"Brightest night star?", "Sirius"},
    {"North star?", "Polaris"},
    {"Orion's red giant?", "Betelgeuse"},
    {"Largest moon?", "Ganymede"},
    {"Moon with thick air?", "Titan"},
    {"Volcanic moon?", "Io"},
    {"Icy moon of Jupiter?", "Europa"},
    {"Mars's larger moon?", "Phobos"},
    {"Largest asteroid?", "Ceres"},
    {"Famous comet?", "Halley"},
    {"Space telescope of 1990?", "Hubble"},
    {"First in orbit, 1961?", "Gagarin"},
    {"First on the Moon?", "Armstrong"},
    {"Moon landing mission?", "Apollo 11"},
    {"Sky's great hunter?", "Orion"},
    {"Seven sisters?", "Pleiades"},
    {"Light-year measures?", "Distance"},
    {"A star's end, collapsed?", "Black hole"},
};

} // namespace

int main(int argc, char** argv)
{
    Tessaline app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: make_screenshot OUTPUT.png\n", stderr);
        return EXIT_FAILURE;
    }
    QtPlatform platform;
    Platform::install(&platform);
    Window1 window;
    Session& session = window.session();
    for (const auto& question : kQuestions)
        session.questions().append({QString::fromUtf8(question[0]), QString::fromUtf8(question[1])});
    session.setTitle(QStringLiteral("Space Night"));
    session.setCentreOption(true);
    session.showEntryCount();
    // The same card every time the picture is drawn again.
    window.setRandomSourceFactory([] { return std::make_unique<DeckRandom>(2026, 1); });
    window.show();
    window.randomize();
    session.showTitle();
    app.processEvents();
    if (!window.grab().save(arguments[1])) {
        std::fprintf(stderr, "make_screenshot: could not write %s\n", qPrintable(arguments[1]));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
