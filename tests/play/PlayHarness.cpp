// The game served to phones, without the program's windows: for a browser test to drive the
// player's page against. Prints the join address as its first line, then answers each command read
// from stdin, one a line, with one line "ok ..." (or "error ..."):
//
//   next, back              the caller's Next and Back
//   answer                  Show Answer on the call on screen
//   newgame                 a new game: new order, every phone's marks and claims cleared
//   pattern NAME            line, twoLines, corners, diagonals or full
//   players                 the players as the host lists them, as JSON
//   accept CARD, remove CARD
//   cells CARD              the 25 cells of the deck's card CARD as printed, as JSON
//   current                 the question and answer on screen, as JSON
//   stop, quit
//
// Options: --loopback (serve 127.0.0.1 only), --port N, --centre TEXT (cards with the free centre,
// TEXT in it). The settings and the saved game live in a temporary folder of the harness's own.
#include "core/card/QuestionList.h"
#include "core/game/Deck.h"
#include "core/game/GameNight.h"
#include "core/model/Session.h"
#include "play/PlayServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString json(const QJsonValue& value)
{
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

std::optional<WinningPattern> patternNamed(const QString& name)
{
    const QList<std::pair<QString, WinningPattern>> names = {
        {QStringLiteral("line"), WinningPattern::Line},
        {QStringLiteral("twoLines"), WinningPattern::TwoLines},
        {QStringLiteral("corners"), WinningPattern::Corners},
        {QStringLiteral("diagonals"), WinningPattern::BothDiagonals},
        {QStringLiteral("full"), WinningPattern::FullCard},
    };
    for (const auto& [text, pattern] : names) {
        if (text == name)
            return pattern;
    }
    return std::nullopt;
}

class Harness
{
public:
    Harness(bool centre, const QString& centreText)
        : m_night(m_list)
        , m_server(m_list, m_night)
        , m_centre(centre)
        , m_centreText(centreText)
    {
        std::vector<QuestionEntry> entries;
        for (int n = 1; n <= 30; ++n)
            entries.push_back({QStringLiteral("Question %1").arg(n), QStringLiteral("Answer %1").arg(n)});
        m_list.setEntries(std::move(entries));
        m_night.newGame();
        m_code = Deck::newCode(m_list, centre);
        m_server.setCardSettings({QStringLiteral("Bingo"), centreText, centre});
        m_server.setDeck(*m_code, 1);
    }

    PlayServer& server() { return m_server; }

    // One command; false once the harness is to end.
    bool run(const QString& line)
    {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString command = words.value(0);
        const QString argument = words.value(1);
        CallerGame& caller = m_night.caller();
        if (command == QLatin1String("next") || command == QLatin1String("back")) {
            const bool moved = command == QLatin1String("next") ? caller.next() : caller.back();
            m_server.setAnswerShown(false);
            say(moved ? QStringLiteral("ok %1").arg(caller.position())
                      : QStringLiteral("error no call there"));
        } else if (command == QLatin1String("answer")) {
            m_server.setAnswerShown(true);
            say(QStringLiteral("ok"));
        } else if (command == QLatin1String("newgame")) {
            m_night.newGame();
            m_server.newGame();
            say(QStringLiteral("ok"));
        } else if (command == QLatin1String("pattern")) {
            const std::optional<WinningPattern> pattern = patternNamed(argument);
            if (pattern)
                m_night.setPattern(*pattern);
            say(pattern ? QStringLiteral("ok") : QStringLiteral("error unknown pattern"));
        } else if (command == QLatin1String("players")) {
            QJsonArray players;
            for (const PlayerInfo& player : m_server.players()) {
                players.append(QJsonObject{{QStringLiteral("card"), player.card},
                                           {QStringLiteral("name"), player.name},
                                           {QStringLiteral("connected"), player.connected},
                                           {QStringLiteral("claim"), player.claim},
                                           {QStringLiteral("claimAccepted"), player.claimAccepted}});
            }
            say(QStringLiteral("ok ") + json(players));
        } else if (command == QLatin1String("accept") || command == QLatin1String("remove")) {
            if (command == QLatin1String("accept"))
                m_server.acceptClaim(argument.toLongLong());
            else
                m_server.removePlayer(argument.toLongLong());
            say(QStringLiteral("ok"));
        } else if (command == QLatin1String("cells")) {
            const qint64 card = argument.toLongLong();
            if (card < 1 || card > Deck::MaxCheckedCard)
                say(QStringLiteral("error no such card"));
            else
                say(QStringLiteral("ok ") + json(cellsOf(card)));
        } else if (command == QLatin1String("current")) {
            const bool shown = caller.position() > 0;
            say(QStringLiteral("ok ") +
                json(QJsonObject{{QStringLiteral("position"), caller.position()},
                                 {QStringLiteral("question"), shown ? caller.current().question : QString()},
                                 {QStringLiteral("answer"), shown ? caller.current().answer : QString()}}));
        } else if (command == QLatin1String("stop")) {
            m_server.stop();
            say(QStringLiteral("ok"));
        } else if (command == QLatin1String("quit")) {
            say(QStringLiteral("ok"));
            return false;
        } else {
            say(QStringLiteral("error unknown command"));
        }
        return true;
    }

private:
    // Card k as a printed card of the deck has it, worked out here rather than asked of the server.
    QJsonArray cellsOf(qint64 card) const
    {
        const FairBatch::Rows rows = Deck::cardRows(*m_code, m_list.count(), m_centre, card);
        QJsonArray cells;
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool free = m_centre && i == 12;
            const QString centre =
                m_centreText.trimmed().isEmpty() ? Session::defaultCentreText() : m_centreText;
            cells.append(free ? centre : m_list.entryAt(rows[i]).answer);
        }
        return cells;
    }

    QuestionList m_list;
    GameNight m_night;
    PlayServer m_server;
    std::optional<DeckCode> m_code;
    bool m_centre;
    QString m_centreText;
};

} // namespace

int main(int argc, char** argv)
{
    // The harness's settings and saved game, never the user's: set before Qt reads them.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption loopback(QStringLiteral("loopback"), QStringLiteral("Serve 127.0.0.1 only."));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("The port, any free one by default."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption centre(QStringLiteral("centre"), QStringLiteral("Cards with the free centre."),
                                    QStringLiteral("text"));
    parser.addOptions({loopback, port, centre});
    parser.process(app);

    Harness harness(parser.isSet(centre), parser.value(centre));
    harness.server().setLoopbackOnly(parser.isSet(loopback));
    if (!harness.server().start(quint16(parser.value(port).toUInt()))) {
        say(QStringLiteral("error ") + harness.server().errorString());
        return 1;
    }
    say(harness.server().joinUrl().toString());

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) { // stdin closed: the test is gone
            input.setEnabled(false);
            app.quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (!harness.run(line)) {
                input.setEnabled(false);
                app.quit();
                return;
            }
        }
    });
    return app.exec();
}
