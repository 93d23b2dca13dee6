#include "gui/platform/QtPlatform.h"
#include "gui/windows/Tessaline.h"
#include "gui/windows/Window1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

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

void describeCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Makes bingo cards for a question game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"),
                                 QCoreApplication::translate("main", "A question document to open."),
                                 QStringLiteral("[document]"));
}

// Whether the command line asks for the help or the version. Read before the application object
// exists, so the options Qt takes for itself (-platform, -style) still stand among them.
bool asksOnlyToPrint(QCommandLineParser& parser, int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.parse(arguments);
    return parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("help")) ||
           parser.isSet(QStringLiteral("help-all"));
}

// Prints what asksOnlyToPrint found asked for, and ends the program.
[[noreturn]] void printAndExit(QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    // Qt's own options too: the parser lists them once it goes through the application's
    // arguments.
    parser.process(*QCoreApplication::instance());
    std::exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    // --help and --version print and end without a window, so they need no display.
    if (asksOnlyToPrint(parser, argc, argv)) {
        QCoreApplication app(argc, argv);
        Tessaline::nameApplication();
        printAndExit(parser);
    }
    if (!displayAvailable()) {
        std::fputs("tessaline: no display to show its window on (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }
    Tessaline app(argc, argv);
    // Qt has taken its own options out of the arguments by now; anything else unknown is an error.
    parser.process(app);
    const QStringList documents = parser.positionalArguments();
    if (documents.size() > 1) {
        std::fputs("tessaline: one document at a time, please; see tessaline --help\n", stderr);
        return EXIT_FAILURE;
    }
    // Every dialog, printer and folder question goes through the platform: the real one here.
    QtPlatform platform;
    Platform::install(&platform);
    Window1 window;
    window.show();
    // A document named on the command line opens once the window is up, as File > Open would
    // open it; one that cannot be read is reported and the program goes on without it.
    if (!documents.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = documents.first()] { window.openDocument(path); });
    return app.exec();
}
