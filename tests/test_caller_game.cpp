/*
 * Tests a game that deals a QuestionList's entries into a random order and calls them one at a
 * time. CallerGame deals the order from a RandomSource, calls with next, shows earlier calls with
 * back, and keeps its calls when the list changes via follow. SavedGame writes the game to a text
 * file: a header, a count, question and answer lines, then "@ called position" progress lines.
 * GameNight ties a game to the list, the settings and that file across runs. Scripted and seeded
 * sources fix the draws so each order can be traced by hand, and init clears the default settings
 * and file before every test.
 */
#include "core/card/Dealing.h"
#include "core/card/QuestionList.h"
#include "core/game/CallerGame.h"
#include "core/game/GameNight.h"
#include "core/game/SavedGame.h"
#include "support/FileSizeLimit.h"
#include "support/LowestSource.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace {

// Draws from a queue the test fills, then the lowest value allowed. Records every range asked
// and any queued value that falls outside its range.
class ScriptedSource final : public RandomSource
{
public:
    // The queue is taken by value and moved in; with no draws given, every call answers the lowest
    // value of its range.
    explicit ScriptedSource(std::deque<qint64> draws = {})
        : m_draws(std::move(draws))
    {}

    // Each call is counted, whether or not a queued value is left. A value outside low..high is
    // still returned, so the game gets exactly what the test queued; the breach is only listed for
    // the test to report.
    qint64 next(qint64 low, qint64 high) override
    {
        ++drawCount;
        // Once the queue runs dry this acts as a lowest source. For example, drawing the low bound
        // for every swap deals A B C D E as B C D E A.
        if (m_draws.empty())
            return low;
        const qint64 draw = m_draws.front();
        m_draws.pop_front();
        if (draw < low || draw > high)
            problems << QStringLiteral("%1 drawn from %2..%3").arg(draw).arg(low).arg(high);
        return draw;
    }

    // Tests read this to see how many draws a deal made; for four entries a start makes three, one
    // per swap.
    int drawCount = 0;
    // Joined into the failure message, so a test sees every out-of-range draw, not only the first.
    QStringList problems;

private:
    std::deque<qint64> m_draws;
};

// A seeded engine: the same draws on every run of the test.
class SeededSource final : public RandomSource
{
public:
    // Two sources with the same seed give the same draws, which is how tests rebuild a GameNight's
    // order with a separate CallerGame.
    explicit SeededSource(unsigned seed)
        : m_engine(seed)
    {}
    qint64 next(qint64 low, qint64 high) override
    {
        // Both low and high are possible results.
        return std::uniform_int_distribution<qint64>(low, high)(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

// Entries named by their answers; each question is "Q" and its answer.
std::vector<QuestionEntry> entriesNamed(const QStringList& answers)
{
    // Duplicate answers give duplicate entries, which some rows of followTheList rely on.
    std::vector<QuestionEntry> entries;
    for (const QString& answer : answers)
        entries.push_back({QStringLiteral("Q") + answer, answer});
    return entries;
}

void fill(QuestionList& list, const QStringList& answers)
{
    list.setEntries(entriesNamed(answers));
}

// The whole order, read by walking the game to its end and back to where it was. Walking calls
// everything, so this is for games whose calls the test no longer needs.
QStringList walkToTheEnd(CallerGame& game)
{
    QStringList answers;
    // back is refused below position 1, so this stops on the first call, or stays at 0 when
    // nothing was called.
    while (game.position() > 1)
        game.back();
    // At 0 the first next calls the first entry; an empty game refuses it and the walk is empty.
    if (game.position() == 0 && !game.next())
        return answers;
    answers << game.current().answer;
    // Each next past the last call calls a new entry, so the game ends with every entry called and
    // its position at the total.
    while (game.next())
        answers << game.current().answer;
    return answers;
}

// What the game's questions say about their answers: each question is "Q" and its answer.
bool questionsMatch(CallerGame& game)
{
    // Checks only the entry shown; position 0 shows nothing and passes.
    return game.position() == 0 || game.current().question == QStringLiteral("Q") + game.current().answer;
}

} // namespace

// The called game: its order, calls, how it follows a changed list, and how it keeps between runs.
class TestCallerGame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function; each slot ending in _data supplies the rows
    // for the slot of the same name without it.
    void init();

    void orderComesFromTheSource();
    void nextCallsAndBackOnlyShows();
    void followTheList_data();
    void followTheList();
    void joiningEntriesLandAmongTheUncalled();
    void roundTrip_data();
    void roundTrip();
    void malformedSettingsAreRefused_data();
    void malformedSettingsAreRefused();
    void savedGameFiles_data();
    void savedGameFiles();
    void gameNightMovesAGameOutOfTheSettings();
    void gameNightAppendsACall();
    void gameNightKeepsTheGameBetweenRuns();
    void gameNightSavesTheOrderAfterTheListChanged();
    void gameNightWaitsForAnEmptiedList();
    void countsTheFileCannotHoldAreRefused_data();
    void countsTheFileCannotHoldAreRefused();
    void aLineCutShortIsCutOffBeforeTheNextCall();
    void aFailedSaveIsSaidOnceAndNoCallIsLost_data();
    void aFailedSaveIsSaidOnceAndNoCallIsLost();
    void aSecondCopyOnlyShowsTheGame();
    void aCallNeverWritesThroughALinkOrIntoAPipe_data();
    void aCallNeverWritesThroughALinkOrIntoAPipe();
};

// GameNight reads both the settings and the saved file when it is built, so both are cleared here
// to keep each test from seeing a game kept by another.
void TestCallerGame::init()
{
    QSettings().clear();
    SavedGame().remove();
}

void TestCallerGame::orderComesFromTheSource()
{
    QuestionList list;
    fill(list, {"A", "B", "C", "D"});
    CallerGame game;
    // Fisher-Yates from the end: swap 3 with 1, 2 with itself, 1 with 0.
    ScriptedSource source({1, 2, 0});
    // orderChanged fires once for the whole deal, not once per swap.
    QSignalSpy orderChanged(&game, &CallerGame::orderChanged);
    game.start(list, source);
    QVERIFY2(source.problems.isEmpty(), qPrintable(source.problems.join(u'\n')));
    QCOMPARE(source.drawCount, 3);
    QCOMPARE(orderChanged.size(), 1);
    QCOMPARE(game.total(), qint64(4));
    QCOMPARE(game.position(), qint64(0));
    QCOMPARE(game.calledCount(), qint64(0));
    // The three swaps give D A C B. The walk calls every entry, and the start below replaces that
    // game whole.
    QCOMPARE(walkToTheEnd(game), (QStringList{"D", "A", "C", "B"}));

    // A different source, a different order of the same entries.
    ScriptedSource other;
    game.start(list, other);
    // An empty ScriptedSource draws 0 for each swap: A B C D becomes D B C A, then C B D A, then B
    // C D A.
    QCOMPARE(walkToTheEnd(game), (QStringList{"B", "C", "D", "A"}));
}

void TestCallerGame::nextCallsAndBackOnlyShows()
{
    QuestionList list;
    fill(list, {"A", "B", "C"});
    CallerGame game;
    ScriptedSource source({2, 1}); // keeps A, B, C
    game.start(list, source);
    // Spied only after start, so the count below covers the moves alone.
    QSignalSpy changed(&game, &CallerGame::changed);

    // At position 0 there is nothing earlier to show.
    QVERIFY(!game.back());
    QVERIFY(game.next());
    QVERIFY(game.next());
    QCOMPARE(game.current().answer, QStringLiteral("B"));
    // calledAnswers lists the latest call first.
    QCOMPARE(game.calledAnswers(), (QStringList{"B", "A"}));
    // back moves the position only; the calls made stay, as calledCount shows.
    QVERIFY(game.back());
    QCOMPARE(game.position(), qint64(1));
    QCOMPARE(game.current().answer, QStringLiteral("A"));
    QCOMPARE(game.calledCount(), qint64(2));
    // back stops at position 1: the first call stays shown.
    QVERIFY(!game.back());
    // isCalled asks by answer text, and B counts as called though it is not shown.
    QVERIFY(game.isCalled(QStringLiteral("B")));
    QVERIFY(!game.isCalled(QStringLiteral("C")));

    // Forward again over what was called: nothing new is called until the end of the calls.
    QVERIFY(game.next());
    // Position 2 was already called, so this next only shows it again.
    QCOMPARE(game.calledCount(), qint64(2));
    QVERIFY(game.next());
    QCOMPARE(game.calledCount(), qint64(3));
    QCOMPARE(game.calledAnswers(), (QStringList{"C", "B", "A"}));
    // At the end next is refused and the position stays at the total.
    QVERIFY(!game.next());
    QCOMPARE(game.position(), qint64(3));
    // Every step that moved told so; the refused ones did not.
    QCOMPARE(changed.size(), 5);
}

// Each row deals before with the lowest draws, makes calls nexts and backs backs, then swaps in
// the list after and follows it. dropped is what follow returns, shown is the answer shown
// afterwards (empty for position 0), and orderChanges tells whether the follow signals a new
// order.
void TestCallerGame::followTheList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("backs");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("orderChanges");

    // With the lowest draws a list A B C D E is called in the order B C D E A.
    const QStringList five = {"A", "B", "C", "D", "E"};
    const QStringList none;
    // Calls B and C, C shown. The same five texts in another order count as the same entries, so
    // nothing is signalled.
    QTest::newRow("same entries, moved")
        << five << 2 << 0 << QStringList{"E", "D", "C", "B", "A"} << none << "C" << false;
    // Removing D, never called, changes the order but drops no call.
    QTest::newRow("an uncalled entry removed")
        << five << 2 << 0 << QStringList{"A", "B", "C", "E"} << none << "C" << true;
    QTest::newRow("an entry added") << five << 2 << 0 << QStringList{"A", "B", "C", "D", "E", "F"} << none
                                    << "C" << true;
    QTest::newRow("an uncalled entry replaced")
        << five << 2 << 0 << QStringList{"A", "B", "C", "X", "E"} << none << "C" << true;
    // A call that goes takes only itself: the position stays on the entry shown.
    QTest::newRow("an earlier call removed")
        << five << 3 << 0 << QStringList{"A", "C", "D", "E"} << QStringList{"B"} << "D" << true;
    // Three calls B C D and one back show C; D goes, and C stays shown.
    QTest::newRow("a later call removed, shown before it")
        << five << 3 << 1 << QStringList{"A", "B", "C", "E"} << QStringList{"D"} << "C" << true;
    // The entry shown went: the call before it is shown.
    QTest::newRow("the call shown removed")
        << five << 3 << 0 << QStringList{"A", "B", "C", "E"} << QStringList{"D"} << "C" << true;
    // Calls B and C, C shown; C is replaced by X, so the call before it, B, is shown.
    QTest::newRow("the call shown replaced")
        << five << 2 << 0 << QStringList{"A", "B", "X", "D", "E"} << QStringList{"C"} << "B" << true;
    // ... or, with none before it, the first call left.
    QTest::newRow("the first call removed while shown")
        << five << 3 << 2 << QStringList{"A", "C", "D", "E"} << QStringList{"B"} << "C" << true;
    // Four calls B C D E, E shown; B and D go, and E stays shown as the second standing call.
    QTest::newRow("two calls removed")
        << five << 4 << 0 << QStringList{"A", "C", "E"} << QStringList{"B", "D"} << "E" << true;
    // One call, B; no entry stays, so B is dropped and the position falls to 0.
    QTest::newRow("another list") << five << 1 << 0 << QStringList{"V", "W"} << QStringList{"B"} << ""
                                  << true;
    // Nothing was called, so the new list just gets an order.
    QTest::newRow("nothing called, all replaced")
        << five << 0 << 0 << QStringList{"V", "W"} << none << "" << true;
    // Entries are told apart by their texts only: one of two copies may go.
    QTest::newRow("one of two copies of a called entry removed")
        << QStringList{"A", "B", "B", "C"} << 1 << 0 << QStringList{"A", "B", "C"} << none << "B" << true;
    // With the lowest draws A B B C is dealt B B C A, so the one call is a B. It stands while one
    // B is left and goes only with the last copy.
    QTest::newRow("both copies of a called entry removed")
        << QStringList{"A", "B", "B", "C"} << 1 << 0 << QStringList{"A", "C"} << QStringList{"B"} << ""
        << true;
}

// Checks the follow against the row, then checks the shape of the new order whatever the seeded
// draws were.
void TestCallerGame::followTheList()
{
    QFETCH(QStringList, before);
    QFETCH(int, calls);
    QFETCH(int, backs);
    QFETCH(QStringList, after);
    QFETCH(QStringList, dropped);
    QFETCH(QString, shown);
    QFETCH(bool, orderChanges);

    QuestionList list;
    fill(list, before);
    CallerGame game;
    // Lowest draws give the orders traced in the rows above.
    ScriptedSource lowest;
    game.start(list, lowest);
    for (int i = 0; i < calls; ++i)
        QVERIFY(game.next());
    for (int i = 0; i < backs; ++i)
        QVERIFY(game.back());
    // The calls that stand, the latest first.
    QStringList called = game.calledAnswers();
    for (const QString& answer : std::as_const(dropped))
        QVERIFY(called.removeOne(answer));
    // A second game on the same lowest source is dealt the same order, so its tail from calls on
    // is the uncalled entries before the change. Reusing the source is harmless, since an empty
    // ScriptedSource always draws the low bound.
    CallerGame copy;
    copy.start(list, lowest);
    QStringList uncalled = walkToTheEnd(copy).mid(calls);

    fill(list, after);
    QSignalSpy changed(&game, &CallerGame::changed);
    QSignalSpy orderChanged(&game, &CallerGame::orderChanged);
    // A seeded source for the follow, so the checks hold for draws other than the lowest.
    SeededSource source(7);
    QCOMPARE(game.follow(list, source), dropped);
    QCOMPARE(orderChanged.size(), orderChanges ? 1 : 0);
    QCOMPARE(changed.size(), orderChanges ? 1 : 0);
    QCOMPARE(game.total(), qint64(after.size()));
    // Dropping calls removes them without reordering the calls that stand.
    QCOMPARE(game.calledAnswers(), called);
    if (shown.isEmpty()) {
        QCOMPARE(game.position(), qint64(0));
    } else {
        QVERIFY(game.position() > 0);
        QCOMPARE(game.current().answer, shown);
    }

    QStringList order = walkToTheEnd(game);
    QVERIFY(questionsMatch(game));
    // The calls that stand stay first, in their order; the entries not yet called that stayed keep
    // their order among themselves.
    const qsizetype standing = called.size();
    // Reversed, the standing calls are in call order and must open the walked order. In "an
    // earlier call removed", D C B minus B is D C; reversed, the order must start C D.
    std::reverse(called.begin(), called.end());
    QCOMPARE(order.mid(0, standing), called);
    // left is after minus the standing calls, taken one copy at a time so duplicates are counted.
    QStringList left = after;
    for (const QString& answer : std::as_const(called))
        left.removeOne(answer);
    QStringList stayed;
    // stayed keeps, in their old order, the uncalled entries that still have a copy in the new
    // list.
    for (const QString& answer : std::as_const(uncalled)) {
        if (left.removeOne(answer))
            stayed << answer;
    }
    QStringList pool = stayed;
    QStringList staying;
    // staying picks those texts out of the new uncalled tail in its new order. Equal lists mean
    // they kept their order among themselves, while new entries may be placed anywhere among them.
    for (const QString& answer : order.mid(standing)) {
        if (pool.removeOne(answer))
            staying << answer;
    }
    QCOMPARE(staying, stayed);
    // Whatever happened, the game goes through each entry of the list once.
    order.sort();
    after.sort();
    QCOMPARE(order, after);
}

void TestCallerGame::joiningEntriesLandAmongTheUncalled()
{
    // An entry added after two of four calls may land at any place after the calls, and only there.
    QuestionList list;
    fill(list, {"A", "B", "C", "D"});
    QSet<qsizetype> places;
    // Two hundred seeds, each starting from the same four entries.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        CallerGame game;
        SeededSource source(seed);
        game.start(list, source);
        game.next();
        game.next();
        // A fifth entry joins after two calls.
        list.append({QStringLiteral("QNew"), QStringLiteral("New")});
        // Joining drops no call.
        QVERIFY(game.follow(list, source).isEmpty());
        // The list goes back to four entries for the next seed. The walk after that still finds
        // New, so the game keeps its own entries.
        list.remove(list.count() - 1);
        places.insert(walkToTheEnd(game).indexOf(QStringLiteral("New")));
    }
    // Indexes 0 and 1 are the two calls. Seeing all of 2, 3 and 4 across the seeds shows the new
    // entry can land in any place after them, and never before.
    QCOMPARE(places, (QSet<qsizetype>{2, 3, 4}));
}

// The rows pick texts a line-based file must escape or could misread. They include separators,
// quotes, backslashes, text outside ASCII, line breaks, a lone carriage return, an answer that
// reads like a progress line, and an empty game.
void TestCallerGame::roundTrip_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("backs");

    QTest::newRow("nothing called") << QStringList{"A", "B", "C"} << 0 << 0;
    QTest::newRow("some called, one back") << QStringList{"A", "B", "C", "D"} << 3 << 1;
    QTest::newRow("all called") << QStringList{"A", "B"} << 2 << 0;
    QTest::newRow("one entry") << QStringList{"Only"} << 1 << 0;
    QTest::newRow("one entry with a comma") << QStringList{"x, y"} << 0 << 0;
    QTest::newRow("commas, quotes and backslashes")
        << QStringList{"a, b", "\"quoted\"", "back\\slash", "semi;colon", "=equals", "@at"} << 4 << 2;
    QTest::newRow("beyond ASCII") << QStringList{QStringLiteral("Mañana"), QStringLiteral("日本"),
                                                 QStringLiteral("😀")}
                                  << 2 << 0;
    QTest::newRow("line breaks and escapes")
        << QStringList{"two\nlines", "a\\nb", "cr\r", "\\", "", "@ 1 1"} << 3 << 1;
    QTest::newRow("empty game") << QStringList{} << 0 << 0;
}

// After saving, loading into a fresh game must give back the same total, position, calls, shown
// entry and full order.
void TestCallerGame::roundTrip()
{
    QFETCH(QStringList, answers);
    QFETCH(int, calls);
    QFETCH(int, backs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    QuestionList list;
    fill(list, answers);
    CallerGame game;
    SeededSource source(3);
    game.start(list, source);
    for (int i = 0; i < calls; ++i)
        QVERIFY(game.next());
    for (int i = 0; i < backs; ++i)
        QVERIFY(game.back());
    const SavedGame saved(path);
    QVERIFY(saved.save(game));

    CallerGame loaded;
    {
        // Scoped so it counts only the load, which sets the whole order at once.
        QSignalSpy orderChanged(&loaded, &CallerGame::orderChanged);
        QVERIFY(saved.load(loaded));
        QCOMPARE(orderChanged.size(), 1);
    }
    QCOMPARE(loaded.total(), game.total());
    QCOMPARE(loaded.position(), game.position());
    QCOMPARE(loaded.calledAnswers(), game.calledAnswers());
    if (game.position() > 0) {
        QCOMPARE(loaded.current().question, game.current().question);
        QCOMPARE(loaded.current().answer, game.current().answer);
    }
    // walkToTheEnd calls everything in both games, so it comes last.
    QCOMPARE(walkToTheEnd(loaded), walkToTheEnd(game));
}

// The rows write the keys of the settings form of a game; an invalid QVariant leaves that key out.
// An accepted game has a position no greater than its calls, and at least 1 once anything is
// called.
void TestCallerGame::malformedSettingsAreRefused_data()
{
    QTest::addColumn<QVariant>("questions");
    QTest::addColumn<QVariant>("answers");
    QTest::addColumn<QVariant>("called");
    QTest::addColumn<QVariant>("position");
    QTest::addColumn<bool>("accepted");

    const QVariant three = QStringList{"QA", "QB", "QC"};
    const QVariant threeAnswers = QStringList{"A", "B", "C"};
    // Two called, the first shown.
    QTest::newRow("a good game") << three << threeAnswers << QVariant(2) << QVariant(1) << true;
    // Numbers stored as text are read as numbers.
    QTest::newRow("numbers written as text")
        << three << threeAnswers << QVariant("2") << QVariant("2") << true;
    QTest::newRow("nothing saved") << QVariant() << QVariant() << QVariant() << QVariant() << false;
    QTest::newRow("fewer answers") << three << QVariant(QStringList{"A", "B"}) << QVariant(1) << QVariant(1)
                                   << false;
    QTest::newRow("no answers") << three << QVariant() << QVariant(0) << QVariant(0) << false;
    QTest::newRow("more called than there are")
        << three << threeAnswers << QVariant(4) << QVariant(4) << false;
    // Position 2 with one call is refused, as is position 0 with two calls in the next row.
    QTest::newRow("position beyond the calls")
        << three << threeAnswers << QVariant(1) << QVariant(2) << false;
    QTest::newRow("nothing shown after calls")
        << three << threeAnswers << QVariant(2) << QVariant(0) << false;
    QTest::newRow("negative calls") << three << threeAnswers << QVariant(-1) << QVariant(0) << false;
    QTest::newRow("calls not a number") << three << threeAnswers << QVariant("two") << QVariant(1) << false;
    QTest::newRow("position missing") << three << threeAnswers << QVariant(0) << QVariant() << false;
}

void TestCallerGame::malformedSettingsAreRefused()
{
    QFETCH(QVariant, questions);
    QFETCH(QVariant, answers);
    QFETCH(QVariant, called);
    QFETCH(QVariant, position);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("CallerGame"));
        // Writing only valid values lets a row leave a key missing rather than write an empty
        // value.
        const auto write = [&](const char* key, const QVariant& value) {
            if (value.isValid())
                settings.setValue(QLatin1String(key), value);
        };
        write("questions", questions);
        write("answers", answers);
        write("called", called);
        write("position", position);
        settings.endGroup();
    }

    // Over a game already going: a refused load leaves no game, not the old one.
    QuestionList list;
    fill(list, {"X", "Y"});
    // Started with one call made, so a refused load has a game to clear.
    CallerGame game;
    ScriptedSource source;
    game.start(list, source);
    game.next();
    QSettings settings(path, QSettings::IniFormat);
    // load reads the CallerGame group of the settings it is given.
    QCOMPARE(game.load(settings), accepted);
    if (accepted) {
        // The total of 3 comes from the three questions written.
        QCOMPARE(game.total(), qint64(3));
        QCOMPARE(game.calledCount(), called.toLongLong());
        QCOMPARE(game.position(), position.toLongLong());
        QVERIFY(questionsMatch(game));
    } else {
        QCOMPARE(game.total(), qint64(0));
        QCOMPARE(game.calledCount(), qint64(0));
        QCOMPARE(game.position(), qint64(0));
        // A cleared game has no entries, so next has nothing to call.
        QVERIFY(!game.next());
    }
}

// Each row is a whole saved file; called and position are what an accepted file must load to.
void TestCallerGame::savedGameFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("called");
    QTest::addColumn<int>("position");

    // Three entries dealt A B C; each row adds its own progress lines.
    const QByteArray order = "Tessaline caller game 1\n3\nQA\nA\nQB\nB\nQC\nC\n";
    QTest::newRow("a good game") << order + "@ 2 1\n" << true << 2 << 1;
    // Progress lines are only appended, so the last complete one is the state: 3 called, 2 shown.
    QTest::newRow("the last progress line counts") << order + "@ 0 0\n@ 1 1\n@ 3 2\n" << true << 3 << 2;
    // The program stopped in the middle of adding a line: the one before it stands.
    QTest::newRow("a progress line cut short") << order + "@ 2 1\n@ 3 3" << true << 2 << 1;
    // An escaped line break is accepted inside both question and answer.
    QTest::newRow("an escaped line break")
        << QByteArray("Tessaline caller game 1\n1\nQA\\nB\nA\\nB\n@ 1 1\n") << true << 1 << 1;
    QTest::newRow("no progress line") << order << false << 0 << 0;
    QTest::newRow("an empty file") << QByteArray() << false << 0 << 0;
    QTest::newRow("another format") << QByteArray(order).replace("game 1", "game 2") + "@ 2 1\n"
                                    << false << 0 << 0;
    QTest::newRow("fewer entries than counted") << QByteArray(order).replace("\n3\n", "\n4\n") + "@ 2 1\n"
                                                << false << 0 << 0;
    QTest::newRow("a count the file cannot hold")
        << QByteArray(order).replace("\n3\n", "\n999999999999999\n") + "@ 2 1\n"
        << false << 0 << 0;
    QTest::newRow("a count that is not a number")
        << QByteArray(order).replace("\n3\n", "\nthree\n") + "@ 2 1\n"
        << false << 0 << 0;
    // A backslash-t is refused, while backslash-n is read.
    QTest::newRow("an escape never written")
        << QByteArray("Tessaline caller game 1\n1\nQ\\tA\nA\n@ 1 1\n") << false << 0 << 0;
    // Four called from three entries.
    QTest::newRow("more called than there are") << order + "@ 4 4\n" << false << 0 << 0;
    QTest::newRow("position beyond the calls") << order + "@ 1 2\n" << false << 0 << 0;
    QTest::newRow("nothing shown after calls") << order + "@ 2 0\n" << false << 0 << 0;
    // A count must not be negative.
    QTest::newRow("a negative count") << order + "@ -1 0\n" << false << 0 << 0;
    // A complete line that does not parse refuses the file, unlike the cut-short last line above,
    // which has no line end.
    QTest::newRow("a damaged progress line") << order + "@ 2 1\n@ 2x 1\n" << false << 0 << 0;
    // Every line end becomes CRLF, and the file is refused whole.
    QTest::newRow("line ends of another system")
        << QByteArray(order + "@ 2 1\n").replace("\n", "\r\n") << false << 0 << 0;
}

void TestCallerGame::savedGameFiles()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, accepted);
    QFETCH(int, called);
    QFETCH(int, position);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The whole contents must be on disk before the load.
        QCOMPARE(file.write(contents), contents.size());
    }
    // Over a game already going: a refused file leaves no game, not the old one.
    QuestionList list;
    fill(list, {"X", "Y"});
    CallerGame game;
    ScriptedSource source;
    game.start(list, source);
    game.next();
    // SavedGame is given this path, so the default file is not touched.
    QCOMPARE(SavedGame(path).load(game), accepted);
    if (accepted) {
        QCOMPARE(game.calledCount(), qint64(called));
        QCOMPARE(game.position(), qint64(position));
        QVERIFY(questionsMatch(game));
    } else {
        QCOMPARE(game.total(), qint64(0));
        QCOMPARE(game.calledCount(), qint64(0));
        QVERIFY(!game.next());
    }
}

void TestCallerGame::gameNightMovesAGameOutOfTheSettings()
{
    // A game kept in the settings by an earlier version.
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("CallerGame"));
        settings.setValue(QStringLiteral("questions"), QStringList{"QB", "QA", "QC"});
        settings.setValue(QStringLiteral("answers"), QStringList{"B", "A", "C"});
        // Order B A C with two called and two shown, so calledAnswers lists A then B.
        settings.setValue(QStringLiteral("called"), 2);
        settings.setValue(QStringLiteral("position"), 2);
        settings.endGroup();
        settings.setValue(QStringLiteral("Game/NumberBatchCards"), true);
    }
    QuestionList list;
    fill(list, {"A", "B", "C"});
    {
        // Built from the settings alone, since init removed the saved file. The other setting in
        // the same store is still read.
        GameNight night(list);
        QCOMPARE(night.caller().calledAnswers(), (QStringList{"A", "B"}));
        QVERIFY(night.numberBatchCards());
    }
    // After that night ended, the group is gone from the settings and the game lives in the saved
    // file.
    QSettings settings;
    QVERIFY(!settings.childGroups().contains(QStringLiteral("CallerGame")));
    QVERIFY(SavedGame().exists());
    // A second run finds the same game from the file alone.
    GameNight night(list);
    QCOMPARE(night.caller().calledAnswers(), (QStringList{"A", "B"}));
    QCOMPARE(night.caller().position(), qint64(2));
}

void TestCallerGame::gameNightAppendsACall()
{
    // A call adds one short line to the saved game, whatever the length of the list; the order is
    // written only when it changes.
    QuestionList list;
    QStringList answers;
    // Two thousand entries make the order far longer than a progress line, so rewriting the whole
    // file on each call would show in its size.
    for (int i = 0; i < 2000; ++i)
        answers << QStringLiteral("Answer %1").arg(i);
    fill(list, answers);
    const QString path = SavedGame().path();
    GameNight night(list);
    // The factory gives GameNight its draws when it deals; seed 2 fixes them.
    night.setRandomSourceFactory([] { return std::make_unique<SeededSource>(2); });
    // Following the list on an unstarted game deals the order and writes it.
    QVERIFY(night.followList());
    const qint64 written = QFileInfo(path).size();
    // Each entry takes more than ten bytes; for example "QAnswer 0" and "Answer 0" with their line
    // ends take 19.
    QVERIFY(written > 2000 * 10);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray order = file.readAll();
    file.close();
    for (int call = 1; call <= 3; ++call) {
        QVERIFY(night.caller().next());
        // Each call adds at most 16 bytes; "@ 1 1\n" is six.
        QVERIFY(QFileInfo(path).size() - written <= call * 16);
    }
    // A back is saved too, as its own line with the same called count.
    QVERIFY(night.caller().back());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    QVERIFY(after.startsWith(order));
    // The order's bytes are untouched, and each of the four steps added exactly one line.
    QCOMPARE(after.mid(order.size()), QByteArray("@ 1 1\n@ 2 2\n@ 3 3\n@ 3 2\n"));

    // The next run reads it back.
    GameNight next(list);
    QCOMPARE(next.caller().calledCount(), qint64(3));
    QCOMPARE(next.caller().position(), qint64(2));
    QCOMPARE(next.caller().order(), night.caller().order());
}

void TestCallerGame::gameNightKeepsTheGameBetweenRuns()
{
    QuestionList list;
    fill(list, {"A", "B", "C", "D", "E"});
    QStringList order;
    {
        GameNight night(list);
        // Seed 11 here and in the copy below gives the same order, so the copy tells which entry
        // is where.
        night.setRandomSourceFactory([] { return std::make_unique<SeededSource>(11); });
        QVERIFY(night.followList());
        QCOMPARE(night.caller().total(), qint64(5));
        night.caller().next();
        night.caller().next();
        night.caller().next();
        // Three called, position 2.
        night.caller().back();
        CallerGame copy;
        SeededSource source(11);
        copy.start(list, source);
        order = walkToTheEnd(copy);
    }

    // The next run: the same order and calls, without a draw.
    GameNight night(list);
    // draws is shared with the source so it can be read after GameNight has used it.
    const auto draws = std::make_shared<int>(0);
    night.setRandomSourceFactory([draws] { return std::make_unique<LowestSource>(draws); });
    // The kept game is loaded when GameNight is built, before followList.
    QCOMPARE(night.caller().position(), qint64(2));
    QCOMPARE(night.caller().calledCount(), qint64(3));
    // The list is unchanged, so following it keeps the order; the shared count must stay at 0.
    QVERIFY(night.followList());
    QCOMPARE(*draws, 0);
    // Position 2 shows the second entry of the order.
    QCOMPARE(night.caller().current().answer, order.at(1));
    QCOMPARE(night.caller().calledAnswers(), (QStringList{order.at(2), order.at(1), order.at(0)}));
    // Position 3 was called before, so this next only shows it; the second next calls the fourth
    // entry.
    QVERIFY(night.caller().next());
    QVERIFY(night.caller().next());
    QCOMPARE(night.caller().current().answer, order.at(3));

    // A new game is kept too.
    night.newGame();
    GameNight after(list);
    QCOMPARE(after.caller().total(), qint64(5));
    QCOMPARE(after.caller().calledCount(), qint64(0));
}

void TestCallerGame::gameNightSavesTheOrderAfterTheListChanged()
{
    // A call after the order changed saves only how far the calls got: the changed order must
    // have been saved already.
    QuestionList list;
    fill(list, {"A", "B", "C"});
    {
        GameNight night(list);
        night.setRandomSourceFactory([] { return std::make_unique<SeededSource>(5); });
        QVERIFY(night.followList());
        night.caller().next();
        // D joins after one call. The follow must write the new four-entry order, since the calls
        // after it only append progress lines.
        list.append({QStringLiteral("QD"), QStringLiteral("D")});
        QVERIFY(night.followList());
        night.caller().next();
        night.caller().next();
        night.caller().next();
        // Four calls over four entries: the next run can read them back only if the saved order
        // has D.
        QCOMPARE(night.caller().calledCount(), qint64(4));
    }
    GameNight night(list);
    QCOMPARE(night.caller().total(), qint64(4));
    QCOMPARE(night.caller().calledCount(), qint64(4));
    QStringList called = night.caller().calledAnswers();
    called.sort();
    QCOMPARE(called, (QStringList{"A", "B", "C", "D"}));
    QVERIFY(night.followList());
    QCOMPARE(night.caller().calledCount(), qint64(4));

    // A call whose entry the list lost is gone in the next run too; the others stand.
    QSignalSpy dropped(&night, &GameNight::callsDropped);
    // Following the same list drops nothing.
    QVERIFY(night.followList());
    QCOMPARE(dropped.size(), 0);
    list.remove(0);
    // Removing A makes followList return false and report the dropped call once.
    QVERIFY(!night.followList());
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.at(0).at(0).toStringList(), QStringList{"A"});
    called.removeOne(QStringLiteral("A"));
    // A further run reads the game without A: three entries, all called.
    GameNight next(list);
    QCOMPARE(next.caller().total(), qint64(3));
    QCOMPARE(next.caller().calledCount(), qint64(3));
    QStringList standing = next.caller().calledAnswers();
    standing.sort();
    QCOMPARE(standing, called);
}

void TestCallerGame::gameNightWaitsForAnEmptiedList()
{
    QuestionList list;
    fill(list, {"A", "B", "C"});
    GameNight night(list);
    night.setRandomSourceFactory([] { return std::make_unique<SeededSource>(9); });
    QVERIFY(night.followList());
    night.caller().next();
    night.caller().next();
    const QStringList called = night.caller().calledAnswers();

    // A list emptied (another document on its way in) leaves the calls waiting for it.
    list.clear();
    // An empty list neither drops calls nor fails.
    QVERIFY(night.followList());
    QCOMPARE(night.caller().calledAnswers(), called);
    // The same texts in another order: calls and position come back as before.
    fill(list, {"C", "B", "A"});
    QVERIFY(night.followList());
    QCOMPARE(night.caller().calledAnswers(), called);
    QCOMPARE(night.caller().position(), qint64(2));

    // An empty list from the start leaves a game that was never started unstarted.
    QSettings().clear();
    SavedGame().remove();
    QuestionList empty;
    GameNight fresh(empty);
    // Following an empty list succeeds and deals nothing.
    QVERIFY(fresh.followList());
    QCOMPARE(fresh.caller().total(), qint64(0));
}

void TestCallerGame::countsTheFileCannotHoldAreRefused_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size"); // the file's size: zeros after `start`, costing no disk
    const QByteArray header = "Tessaline caller game 1\n";
    // Once every start aborted: room for the count was set aside before the lines were read.
    QTest::newRow("590 million over 1.2 GB of zeros") << header + "590000000\n" << qint64(1200) * 1024 * 1024;
    // No header at all, only zeros.
    QTest::newRow("64 MB of zeros alone") << QByteArray() << qint64(64) * 1024 * 1024;
    // A small count, then a long run with no line end to stop a line read.
    QTest::newRow("3 over 64 MB without a line end") << header + "3\n" << qint64(64) * 1024 * 1024;
    // Fifty million counted but only 20,000 given; this file is its real size.
    QByteArray entries = header + "50000000\n";
    for (int i = 0; i < 20000; ++i)
        entries += "Question " + QByteArray::number(i) + "\nAnswer " + QByteArray::number(i) + '\n';
    entries += "@ 1 1\n";
    QTest::newRow("50 million over 20,000 real entries") << entries << qint64(entries.size());
}

void TestCallerGame::countsTheFileCannotHoldAreRefused()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    const QString path = SavedGame().path();
    // The saved file's folder may not exist once init has removed the file.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        // resize pads the file with zero bytes up to size.
        QVERIFY(file.resize(size));
    }
    CallerGame game;
    // Each of these files is refused, leaving no game.
    QVERIFY(!SavedGame(path).load(game));
    QCOMPARE(game.total(), qint64(0));

    // The program starts with a fresh game, as it does on any damaged file.
    QuestionList list;
    fill(list, {"A", "B", "C"});
    // GameNight finds the same damaged file and starts with nothing; following the list deals a
    // fresh game.
    GameNight night(list);
    QCOMPARE(night.caller().total(), qint64(0));
    QVERIFY(night.followList());
    QCOMPARE(night.caller().total(), qint64(3));
    // A call is saved over the damaged file, and the next run reads one call.
    QVERIFY(night.caller().next());
    GameNight next(list);
    QCOMPARE(next.caller().calledCount(), qint64(1));
}

void TestCallerGame::aLineCutShortIsCutOffBeforeTheNextCall()
{
    const QString path = SavedGame().path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three calls on the order A to E, then a line cut short before its line end.
        file.write("Tessaline caller game 1\n5\nQA\nA\nQB\nB\nQC\nC\nQD\nD\nQE\nE\n@ 3 3\n@ 4");
    }
    QuestionList list;
    fill(list, {"A", "B", "C", "D", "E"});
    {
        GameNight night(list);
        // The cut line is ignored on load, as savedGameFiles checks.
        QCOMPARE(night.caller().calledCount(), qint64(3));
        QVERIFY(night.followList());
        QVERIFY(night.caller().next());
        // Two calls take the game to four and five.
        QVERIFY(night.caller().next());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Appending after "@ 4" would join it to the next line and make a damaged line, which refuses
    // the whole file. So the cut piece is removed first.
    QVERIFY2(file.readAll().endsWith("\n@ 3 3\n@ 4 4\n@ 5 5\n"), "the cut line was not cut off");
    GameNight next(list);
    QCOMPARE(next.caller().calledCount(), qint64(5));
    // The order A to E is called through, so latest first it reads E back to A.
    QCOMPARE(next.caller().calledAnswers(), (QStringList{"E", "D", "C", "B", "A"}));
}

void TestCallerGame::aFailedSaveIsSaidOnceAndNoCallIsLost_data()
{
    QTest::addColumn<bool>("callAfterRoom");
    QTest::newRow("room again, then a call") << true;
    QTest::newRow("room again, then the program ends") << false;
}

void TestCallerGame::aFailedSaveIsSaidOnceAndNoCallIsLost()
{
    QFETCH(bool, callAfterRoom);
    QuestionList list;
    QStringList answers;
    for (int i = 0; i < 30; ++i)
        answers << QStringLiteral("Answer %1").arg(i);
    fill(list, answers);
    const QString path = SavedGame().path();
    QStringList called;
    {
        GameNight night(list);
        night.setRandomSourceFactory([] { return std::make_unique<SeededSource>(3); });
        // saveFailed carries the path and a message.
        QSignalSpy failed(&night, &GameNight::saveFailed);
        QVERIFY(night.followList());
        {
            // A full disk: neither a line added nor the game written whole fits.
            FileSizeLimit full(rlim_t(QFileInfo(path).size() - 1));
            if (!full.isSet())
                QSKIP("this system does not limit file sizes");
            // The calls still go through in memory; only saving fails.
            for (int call = 0; call < 3; ++call)
                QVERIFY(night.caller().next());
            // Three failing calls signal once, not three times.
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), path);
            QVERIFY(!failed.at(0).at(1).toString().isEmpty());
        }
        // The limit is lifted when full goes out of scope.
        if (callAfterRoom)
            QVERIFY(night.caller().next());
        // The call that saves again does not signal.
        QCOMPARE(failed.size(), 1);
        called = night.caller().calledAnswers();
    }
    GameNight next(list);
    // Either way the next run sees every call. With no further call, the three must have been
    // written by the time the night ended.
    QCOMPARE(next.caller().calledCount(), qint64(callAfterRoom ? 4 : 3));
    QCOMPARE(next.caller().calledAnswers(), called);
    // And calls go on being added to it.
    QVERIFY(next.caller().next());
    GameNight after(list);
    QCOMPARE(after.caller().calledCount(), next.caller().calledCount());
}

void TestCallerGame::aSecondCopyOnlyShowsTheGame()
{
    QuestionList list;
    fill(list, {"A", "B", "C", "D", "E", "F"});
    const QString path = SavedGame().path();
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QStringList calledByFirst;
    auto first = std::make_unique<GameNight>(list);
    first->setRandomSourceFactory([] { return std::make_unique<SeededSource>(7); });
    // The first copy holds the game and writes to it.
    QVERIFY(first->holdsGame());
    QVERIFY(first->followList());
    for (int call = 0; call < 3; ++call)
        QVERIFY(first->caller().next());

    // Another copy, started while the first runs: it shows the game and writes nothing.
    GameNight second(list);
    second.setRandomSourceFactory([] { return std::make_unique<SeededSource>(8); });
    // Built while the first is alive, the second does not hold the game and cannot take it.
    QVERIFY(!second.holdsGame());
    QVERIFY(!second.takeGame());
    // It still reads the game the first has written.
    QCOMPARE(second.caller().calledAnswers(), first->caller().calledAnswers());
    const QByteArray before = contents();
    // Calls, a new game and a call on the second change only what it shows; the file stays as it
    // was.
    second.caller().next();
    second.caller().next();
    second.newGame();
    second.caller().next();
    QCOMPARE(contents(), before);

    // The first copy calls on, then ends: the game is its own.
    QVERIFY(first->caller().next());
    calledByFirst = first->caller().calledAnswers();
    // Destroying the first lets the game go.
    first.reset();
    const QByteArray leftByFirst = contents();
    {
        // A new GameNight reads the game as the first left it, with its four calls.
        GameNight reader(list);
        QCOMPARE(reader.caller().calledAnswers(), calledByFirst);
    }

    // The second copy takes the game over as the first left it.
    QSignalSpy changed(&second.caller(), &CallerGame::changed);
    // Taking over reloads the file, so the second's own calls and new game are replaced; changed
    // fires once for the reload.
    QVERIFY(second.takeGame());
    QVERIFY(second.holdsGame());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(second.caller().calledAnswers(), calledByFirst);
    // Taking it over writes nothing; the next call adds to it.
    QCOMPARE(contents(), leftByFirst);
    QVERIFY(second.caller().next());
    // Four calls from the first plus this one.
    QCOMPARE(second.caller().calledCount(), qint64(5));
}

void TestCallerGame::aCallNeverWritesThroughALinkOrIntoAPipe_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a named pipe") << "pipe";
}

void TestCallerGame::aCallNeverWritesThroughALinkOrIntoAPipe()
{
    QFETCH(QString, kind);
    QuestionList list;
    fill(list, {"A", "B", "C"});
    const QString path = SavedGame().path();
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // A file outside the saved game's folder, for the link to point at.
    const QString victim = elsewhere.filePath(QStringLiteral("notes.txt"));
    GameNight night(list);
    QSignalSpy failed(&night, &GameNight::saveFailed);
    QVERIFY(night.followList());
    // Something else takes the game file's name while the program runs.
    QVERIFY(QFile::remove(path));
    if (kind == QLatin1String("link")) {
        QFile notes(victim);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("my notes\n");
        notes.close();
        // QFile::link makes path a symbolic link to the notes.
        QVERIFY(QFile::link(victim, path));
    } else {
        // mkfifo from sys/stat.h makes a named pipe that only its owner can read and write.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    // The call goes through in memory in both cases.
    QVERIFY(night.caller().next());
    if (kind == QLatin1String("link")) {
        QFile notes(victim);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        // The notes file keeps its text: the save does not write through the link.
        QCOMPARE(notes.readAll(), QByteArray("my notes\n"));
        // The link is replaced by a regular file holding the whole game, with no failure, and the
        // next run reads one call.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(failed.size(), 0);
        GameNight next(list);
        QCOMPARE(next.caller().calledCount(), qint64(1));
    } else {
        // The pipe is not written to: one failure is signalled and the name still holds something
        // other than a regular file.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!QFileInfo(path).isFile());
        // Removed so no pipe is left at the saved game's path.
        QFile::remove(path);
    }
}

// QTEST_GUILESS_MAIN runs every test slot under a QCoreApplication. The moc include is needed
// because the QObject class is declared in this source file.
QTEST_GUILESS_MAIN(TestCallerGame)
#include "test_caller_game.moc"
