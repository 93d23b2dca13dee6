#include "gui/platform/QtPlatform.h"
#include "gui/windows/Tessaline.h"
#include "gui/windows/Translation.h"
#include "gui/windows/Window1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort deep inside its start-up; say so plainly instead. The platform
// and the X display may be named on the command line (-platform offscreen, -display :1), where
// they stand before the environment, as Qt reads them.
bool displayAvailable(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    bool displayNamed = false;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray name(argv[i]);
        if (name == "--")
            break;
        if (name.startsWith("--"))
            name.remove(0, 1);
        if (name == "-platform")
            platform = argv[++i];
        else if (name == "-display")
            displayNamed = *argv[++i] != '\0';
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return displayNamed || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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

// The command line without the options Qt takes for itself (-platform offscreen, -style fusion),
// which its application object takes out of the arguments only once it exists.
QStringList withoutQtOptions(int argc, char** argv)
{
    static const QStringList withValue = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("title"),
        QStringLiteral("name"),
        QStringLiteral("visual"),
        QStringLiteral("ncols"),
        QStringLiteral("cmap"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("font"),
        QStringLiteral("fn"),
        QStringLiteral("background"),
        QStringLiteral("bg"),
        QStringLiteral("foreground"),
        QStringLiteral("fg"),
        QStringLiteral("btn"),
        QStringLiteral("button"),
        QStringLiteral("im"),
        QStringLiteral("inputstyle"),
    };
    static const QStringList alone = {
        QStringLiteral("reverse"), QStringLiteral("nograb"),      QStringLiteral("dograb"),
        QStringLiteral("sync"),    QStringLiteral("widgetcount"), QStringLiteral("testability"),
    };
    QStringList arguments;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (i == 0 || !options || !argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            arguments << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            options = false;
            arguments << argument;
            continue;
        }
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (withValue.contains(name)) {
            if (!argument.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        if (!alone.contains(name))
            arguments << argument;
    }
    return arguments;
}

// Whether the command line asks for the help or the version, or holds an option the program does
// not know: all of these are answered in the terminal, without a window or a display.
bool answeredInTheTerminal(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    return !parser.parse(arguments) || parser.isSet(QStringLiteral("version")) ||
           parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// Prints the help, the version or what is wrong with the command line, in the user's language,
// and ends the program.
[[noreturn]] void answerInTheTerminal(int argc, char** argv, const QStringList& arguments)
{
    QCoreApplication app(argc, argv);
    Tessaline::nameApplication();
    Translation translation;
    translation.install(Translation::systemLanguages());
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own options are listed only when the parser goes through the application's arguments.
    if (parser.parse(arguments) && parser.isSet(QStringLiteral("help-all")))
        parser.process(app);
    // Prints the help or the version and exits; a mistake is named, and the program exits with a
    // failure.
    parser.process(arguments);
    std::exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv)
{
    // --help, --version and an unknown option are answered without a window, so they need no
    // display.
    const QStringList arguments = withoutQtOptions(argc, argv);
    if (answeredInTheTerminal(arguments))
        answerInTheTerminal(argc, argv, arguments);
    if (!displayAvailable(argc, argv)) {
        std::fputs("tessaline: no display to show its window on (DISPLAY is not set); "
                   "start it from a desktop session\n",
                   stderr);
        return EXIT_FAILURE;
    }
    Tessaline app(argc, argv);
    // Qt has taken its own options out of the arguments by now; anything else unknown is an error.
    QCommandLineParser parser;
    describeCommandLine(parser);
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
