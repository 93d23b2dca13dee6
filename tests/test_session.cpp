/*
 * Tests Session on its own, without any window: its starting values, the shown title against the
 * typed one, the document path and running count, reset, and dealing answers onto the card.
 * CountingSource makes deals predictable by returning 0, 1, 2, and so on, so after a deal from a
 * filled list, cell k holds "Answer k". fill builds the list and cells reads the card back in cell
 * order, which lets the tests compare whole cards. Each test makes its own Session and source, so
 * nothing is shared between tests.
 */
#include "core/card/Dealing.h"
#include "core/model/Session.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Draws 0, 1, 2, ... in turn, wrapped to the range asked for.
class CountingSource final : public RandomSource
{
public:
    // The counter is wrapped into the width high - low + 1; e.g. for low 0 and high 39 the draws
    // run 0 to 39 and then start again at 0.
    qint64 next(qint64 low, qint64 high) override { return low + (m_next++ % (high - low + 1)); }

private:
    // Starts at 0 for each source, which is why every deal uses a fresh CountingSource.
    qint64 m_next = 0;
};

// Entries are numbered from 1 and appended after any already in the list.
void fill(Session& session, int count)
{
    for (int i = 1; i <= count; ++i)
        session.questions().append(
            {QStringLiteral("Question %1").arg(i), QStringLiteral("Answer %1").arg(i)});
}

// List index k - 1 holds cell k, as cells are numbered from 1.
QStringList cells(const Session& session)
{
    QStringList texts;
    for (int k = 1; k <= CardGrid::CellCount; ++k)
        texts << session.card().cell(k);
    return texts;
}

} // namespace

// The program's state without any window: what the windows show and what the commands change.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTheWindowShowsIt();
    void shownTitleFollowsOnlyWhenTold();
    void documentStateAndRunningCount();
    void resetForgetsEverythingButTheCard();
    void dealWarnings_data();
    void dealWarnings();
    void dealFillsTheCard_data();
    void dealFillsTheCard();
    void centreTextComesFromTheLayout_data();
    void centreTextComesFromTheLayout();
    void fixedCentreFollowsTheFreeSpaceText_data();
    void fixedCentreFollowsTheFreeSpaceText();
};

void TestSession::startsAsTheWindowShowsIt()
{
    const Session session;
    QCOMPARE(session.title(), QStringLiteral("Bingo"));
    QCOMPARE(session.shownTitle(), QString());
    QCOMPARE(session.questions().count(), qint64(0));
    QCOMPARE(session.card().cell(1), QStringLiteral("Entry 1"));
    QCOMPARE(session.documentPath(), QString());
    QVERIFY(!session.documentLoaded());
    QVERIFY(!session.runningCount().has_value());
    QCOMPARE(session.shownEntryCount(), qint64(0));
    QVERIFY(!session.centreOption());
    QCOMPARE(session.batchCountText(), QString());
}

void TestSession::shownTitleFollowsOnlyWhenTold()
{
    // The card's title follows the typed one at the moments the window chooses, and each of
    // those moments is announced, even when nothing changed, so the label is redrawn at once.
    Session session;
    // Counts every announcement, including those that change nothing.
    QSignalSpy shown(&session, &Session::shownTitleChanged);
    session.setTitle(QStringLiteral("Space"));
    QCOMPARE(session.shownTitle(), QString());
    QCOMPARE(shown.count(), 0);
    session.showTitle();
    session.showTitle();
    QCOMPARE(session.shownTitle(), QStringLiteral("Space"));
    QCOMPARE(shown.count(), 2);
}

void TestSession::documentStateAndRunningCount()
{
    Session session;
    // Each add, the document set and the forget each announce a change, four in all.
    QSignalSpy changed(&session, &Session::documentChanged);
    // No count yet counts as 0.
    session.addToRunningCount(1);
    QCOMPARE(session.runningCount(), std::optional<qint64>(1));
    session.addToRunningCount(-3);
    QCOMPARE(session.runningCount(), std::optional<qint64>(-2));
    session.setCurrentDocument(QStringLiteral("/home/a/Quiz.txt"));
    QCOMPARE(session.documentPath(), QStringLiteral("/home/a/Quiz.txt"));
    QVERIFY(session.documentLoaded());
    session.forgetDocument();
    QCOMPARE(session.documentPath(), QString());
    QVERIFY(!session.documentLoaded());
    // Forgetting the document also drops the running count.
    QVERIFY(!session.runningCount().has_value());
    QCOMPARE(changed.count(), 4);
}

void TestSession::resetForgetsEverythingButTheCard()
{
    Session session;
    fill(session, 30);
    CountingSource source;
    QVERIFY(session.deal(source));
    const QStringList card = cells(session);
    session.setTitle(QStringLiteral("Old"));
    session.showTitle();
    session.setCurrentDocument(QStringLiteral("/tmp/old.txt"));
    session.setRunningCount(30);
    // The shown count is a copy taken at this moment, here 30.
    session.showEntryCount();
    QCOMPARE(session.shownEntryCount(), qint64(30));

    session.reset();
    QCOMPARE(session.questions().count(), qint64(0));
    QCOMPARE(session.title(), QStringLiteral("Bingo"));
    // The card keeps showing its title until the next moment it follows the typed one.
    QCOMPARE(session.shownTitle(), QStringLiteral("Old"));
    QVERIFY(!session.documentLoaded());
    QVERIFY(!session.runningCount().has_value());
    QCOMPARE(session.shownEntryCount(), qint64(0));
    // The dealt card survives the reset unchanged.
    QCOMPARE(cells(session), card);
}

void TestSession::dealWarnings_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("batchCount");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<bool>("deals");
    // An empty list both warns and refuses to deal; 24 entries warn unless the batch count is "3",
    // while "0.5" still warns; 25 entries never warn.
    QTest::newRow("empty list") << 0 << QString() << true << false;
    QTest::newRow("24 entries") << 24 << QString() << true << true;
    QTest::newRow("24 entries in a batch") << 24 << QStringLiteral("3") << false << true;
    QTest::newRow("24 entries, count 0.5") << 24 << QStringLiteral("0.5") << true << true;
    QTest::newRow("25 entries") << 25 << QString() << false << true;
}

void TestSession::dealWarnings()
{
    QFETCH(int, entries);
    QFETCH(QString, batchCount);
    QFETCH(bool, warns);
    QFETCH(bool, deals);
    Session session;
    fill(session, entries);
    session.setBatchCountText(batchCount);
    QCOMPARE(session.dealWarnsOfShortList(), warns);
    CountingSource source;
    QCOMPARE(session.deal(source), deals);
    // A refused deal leaves the card as it was.
    QCOMPARE(session.card().cell(1), deals ? QStringLiteral("Answer 1") : QStringLiteral("Entry 1"));
}

void TestSession::dealFillsTheCard_data()
{
    QTest::addColumn<bool>("centre");
    QTest::newRow("centre option off") << false;
    QTest::newRow("centre option on") << true;
}

void TestSession::dealFillsTheCard()
{
    QFETCH(bool, centre);
    Session session;
    fill(session, 40);
    session.setCentreOption(centre);
    CountingSource source;
    QVERIFY(session.deal(source));
    const QStringList card = cells(session);
    // Draws 0, 1, 2, ... give rows 0 to 24, none repeated.
    for (int k = 1; k <= CardGrid::CellCount; ++k) {
        // With the option on, the centre cell holds the program's name, and every other cell still
        // holds the answer with its own number.
        const QString expected = centre && k == CardGrid::CentreCell ? QStringLiteral("Tessaline")
                                                                     : QStringLiteral("Answer %1").arg(k);
        QCOMPARE(card.at(k - 1), expected);
    }
}

void TestSession::centreTextComesFromTheLayout_data()
{
    QTest::addColumn<QString>("freeSpace");
    QTest::addColumn<QString>("centre");
    QTest::newRow("none") << QString() << QStringLiteral("Tessaline");
    // Text of blanks alone counts as none and falls back to the name; any other text is kept
    // untrimmed.
    QTest::newRow("blanks alone") << QStringLiteral("   ") << QStringLiteral("Tessaline");
    QTest::newRow("a word") << QStringLiteral("FREE") << QStringLiteral("FREE");
    QTest::newRow("kept as typed") << QStringLiteral(" Free Space ") << QStringLiteral(" Free Space ");
}

void TestSession::centreTextComesFromTheLayout()
{
    QFETCH(QString, freeSpace);
    QFETCH(QString, centre);
    Session session;
    fill(session, 40);
    PrintLayout layout;
    layout.freeSpaceText = freeSpace;
    session.setLayout(layout);
    // The centre text is known before any deal.
    QCOMPARE(session.centreText(), centre);
    session.setCentreOption(true);
    CountingSource source;
    QVERIFY(session.deal(source));
    QCOMPARE(session.card().cell(CardGrid::CentreCell), centre);
}

void TestSession::fixedCentreFollowsTheFreeSpaceText_data()
{
    QTest::addColumn<bool>("deal");
    QTest::addColumn<bool>("optionAtDeal");
    QTest::addColumn<bool>("optionAfter");
    QTest::addColumn<bool>("follows");
    // The centre is fixed only when the card was dealt with the option on; switching the option
    // afterwards changes nothing, and a card never dealt is not fixed.
    QTest::newRow("dealt with the option") << true << true << true << true;
    QTest::newRow("dealt with the option, since switched off") << true << true << false << true;
    QTest::newRow("dealt without the option") << true << false << false << false;
    QTest::newRow("dealt without the option, since switched on") << true << false << true << false;
    QTest::newRow("not dealt yet, option on") << false << true << true << false;
}

void TestSession::fixedCentreFollowsTheFreeSpaceText()
{
    QFETCH(bool, deal);
    QFETCH(bool, optionAtDeal);
    QFETCH(bool, optionAfter);
    QFETCH(bool, follows);
    Session session;
    fill(session, 40);
    session.setCentreOption(optionAtDeal);
    CountingSource source;
    if (deal)
        QVERIFY(session.deal(source));
    session.setCentreOption(optionAfter);
    QCOMPARE(session.centreFixed(), follows);
    const QStringList before = cells(session);

    PrintLayout layout;
    layout.freeSpaceText = QStringLiteral("FREE");
    // Setting the layout rewrites the centre cell only on a fixed card; all other cells stay as
    // dealt.
    session.setLayout(layout);
    QStringList expected = before;
    if (follows)
        expected[CardGrid::CentreCell - 1] = QStringLiteral("FREE");
    QCOMPARE(cells(session), expected);

    // Another choice of the layout leaves the card alone; an emptied text brings the name back.
    layout.perSheet = PrintLayout::PerSheet::Four;
    // A layout change that leaves the free-space text alone leaves the card alone.
    session.setLayout(layout);
    QCOMPARE(cells(session), expected);
    layout.freeSpaceText.clear();
    // The emptied text falls back to the name, so a fixed centre shows the name again.
    session.setLayout(layout);
    if (follows)
        expected[CardGrid::CentreCell - 1] = QStringLiteral("Tessaline");
    QCOMPARE(cells(session), expected);
}

QTEST_MAIN(TestSession)
#include "test_session.moc"
