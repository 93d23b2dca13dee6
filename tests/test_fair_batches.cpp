#include "core/card/CardGrid.h"
#include "core/card/Dealing.h"
#include "core/game/CardLines.h"
#include "core/game/Deck.h"
#include "core/game/DeckCode.h"
#include "core/game/DeckReplay.h"
#include "core/game/FairBatch.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using Rows = FairBatch::Rows;

// The lines of a card as sorted lists of rows, worked out here without the batch's own keys: the
// five cells of each line, or its four other cells when the centre is free.
std::vector<std::vector<qint64>> linesOf(const Rows& rows, bool centre)
{
    std::vector<std::vector<qint64>> lines;
    for (const CardLines::Line& line : CardLines::all()) {
        std::vector<qint64> members;
        for (int cell : line.cells) {
            if (!(centre && cell == CardGrid::CentreCell))
                members.push_back(rows[size_t(cell - 1)]);
        }
        std::sort(members.begin(), members.end());
        lines.push_back(members);
    }
    return lines;
}

// How many cards share a line with an earlier card of the list.
qint64 cardsSharingALine(const std::vector<Rows>& cards, bool centre)
{
    std::set<std::vector<qint64>> seen;
    qint64 sharing = 0;
    for (const Rows& card : cards) {
        const auto lines = linesOf(card, centre);
        if (std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return seen.count(line) != 0; }))
            ++sharing;
        seen.insert(lines.begin(), lines.end());
    }
    return sharing;
}

std::vector<Rows> dealBatch(qint64 entries, bool centre, int count, FairBatch* batchOut = nullptr)
{
    FairBatch batch(entries, centre);
    std::vector<Rows> cards;
    for (int i = 0; i < count; ++i) {
        SystemRandomSource source;
        cards.push_back(batch.next(source));
    }
    if (batchOut)
        *batchOut = batch;
    return cards;
}

} // namespace

// Batches whose cards share no line, and numbered decks dealt again from their codes.
class TestFairBatches : public QObject
{
    Q_OBJECT

private slots:
    void noTwoCardsShareALine_data();
    void noTwoCardsShareALine();
    void shortListsAreCountedNotRefused_data();
    void shortListsAreCountedNotRefused();
    void aDeckCardIsDealtAgainAlike();
    void decksStayTheSameAcrossVersions();
    void wholeDecksStayTheSame_data();
    void wholeDecksStayTheSame();
    void aReplayKeepsEveryCardDealt();
};

void TestFairBatches::noTwoCardsShareALine_data()
{
    QTest::addColumn<qint64>("entries");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<int>("cards");
    for (const qint64 entries : {25, 26, 30}) {
        for (const bool centre : {false, true}) {
            QTest::addRow("%lld entries, centre %s", entries, centre ? "on" : "off")
                << entries << centre << 300;
        }
    }
    // Far more cards than a first deal keeps apart: late cards need many re-deals.
    QTest::newRow("1,000 cards from 25") << qint64(25) << false << 1000;
}

void TestFairBatches::noTwoCardsShareALine()
{
    QFETCH(qint64, entries);
    QFETCH(bool, centre);
    QFETCH(int, cards);
    FairBatch batch(1, false);
    const std::vector<Rows> dealt = dealBatch(entries, centre, cards, &batch);
    QCOMPARE(qint64(dealt.size()), batch.dealt());
    QCOMPARE(cardsSharingALine(dealt, centre), qint64(0));
    QCOMPARE(batch.sharedCount(), qint64(0));
    // Each card is still an ordinary deal: from more than 25 entries no row repeats on a card. (From
    // exactly 25 the last cell finds the one free row only by chance, and misses it about once in
    // 3,700 cards.)
    for (const Rows& card : dealt) {
        const std::set<qint64> distinct(card.begin(), card.end());
        if (entries > 25)
            QCOMPARE(distinct.size(), size_t(25));
        QVERIFY(*distinct.begin() >= 0 && *distinct.rbegin() < entries);
    }
}

void TestFairBatches::shortListsAreCountedNotRefused_data()
{
    QTest::addColumn<qint64>("entries");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<int>("cards");
    QTest::newRow("5 entries") << qint64(5) << false << 40;
    QTest::newRow("12 entries, centre on") << qint64(12) << true << 400;
    // 53,130 sets of five rows, twelve lines a card: 6,000 cards cannot all differ.
    QTest::newRow("more cards than 25 entries allow") << qint64(25) << false << 6000;
}

void TestFairBatches::shortListsAreCountedNotRefused()
{
    QFETCH(qint64, entries);
    QFETCH(bool, centre);
    QFETCH(int, cards);
    FairBatch batch(1, false);
    const std::vector<Rows> dealt = dealBatch(entries, centre, cards, &batch);
    QCOMPARE(int(dealt.size()), cards);
    const qint64 sharing = cardsSharingALine(dealt, centre);
    QVERIFY(sharing > 0);
    QCOMPARE(batch.sharedCount(), sharing);
}

void TestFairBatches::aDeckCardIsDealtAgainAlike()
{
    const DeckCode code(123456, 0x5a5a5a5aU, true);
    Deck deck(code, 30, true);
    std::vector<Rows> cards;
    for (int k = 1; k <= 60; ++k)
        cards.push_back(deck.next());
    QCOMPARE(cardsSharingALine(cards, true), qint64(0));
    for (const int k : {1, 2, 17, 60})
        QCOMPARE(Deck::cardRows(code, 30, true, k), cards[size_t(k - 1)]);
    // Another seed is another deck; the centre option changes which lines must differ, so the
    // deck too.
    QVERIFY(Deck::cardRows(DeckCode(123457, 0x5a5a5a5aU, true), 30, true, 1) != cards[0]);
    QCOMPARE(DeckCode::parse(code.text()), std::optional<DeckCode>(code));
}

void TestFairBatches::decksStayTheSameAcrossVersions()
{
    // Printed decks are checked by later versions of the program: the draws of a deck, and so its
    // cards, must never change. Card 1 and card 3 of one deck, as first dealt.
    const DeckCode code = DeckCode::shortCode(42, 7);
    const Rows first = Deck::cardRows(code, 40, false, 1);
    const Rows third = Deck::cardRows(code, 40, false, 3);
    QCOMPARE(QList<qint64>(first.begin(), first.end()),
             (QList<qint64>{3,  32, 30, 26, 25, 18, 38, 0,  35, 33, 6, 27, 16,
                            24, 17, 11, 22, 20, 14, 4,  19, 37, 5,  7, 15}));
    QCOMPARE(QList<qint64>(third.begin(), third.end()),
             (QList<qint64>{38, 36, 15, 3, 2,  7,  26, 23, 9,  8,  11, 5, 35,
                            33, 31, 18, 4, 21, 17, 19, 22, 16, 10, 29, 32}));
    QCOMPARE(code.text(), QStringLiteral("0005-807M"));
    // A code of today deals by its seed in the same way.
    QCOMPARE(Deck::cardRows(DeckCode(42, 0x1234, false), 40, false, 3), third);
}

void TestFairBatches::wholeDecksStayTheSame_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint64>("entries");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<qint64>("cards");
    QTest::addColumn<quint64>("fingerprint");
    QTest::addColumn<qint64>("shared");
    // Every card's rows of these decks, as the version that printed the first decks dealt them:
    // re-deals that find a fair card and those that do not, a spent list, long and short lists.
    QTest::newRow("30 entries, re-deals")
        << 5u << qint64(30) << false << qint64(5000) << quint64(0x4bcf8d2c5deddaf7ULL) << qint64(555);
    QTest::newRow("25 entries, centre, spent")
        << 77u << qint64(25) << true << qint64(3000) << quint64(0x434e246e97648c23ULL) << qint64(1158);
    QTest::newRow("38 entries, centre")
        << 11u << qint64(38) << true << qint64(8000) << quint64(0x3a43a23d16c0f231ULL) << qint64(0);
    QTest::newRow("1,000 entries") << 4242u << qint64(1000) << false << qint64(3000)
                                   << quint64(0x261cdb39934a40eeULL) << qint64(0);
    QTest::newRow("5,000 entries") << 3u << qint64(5000) << false << qint64(2000)
                                   << quint64(0xfb20e7492b3567c7ULL) << qint64(0);
}

void TestFairBatches::wholeDecksStayTheSame()
{
    QFETCH(quint32, seed);
    QFETCH(qint64, entries);
    QFETCH(bool, centre);
    QFETCH(qint64, cards);
    QFETCH(quint64, fingerprint);
    QFETCH(qint64, shared);
    Deck deck(DeckCode::shortCode(seed, 0), entries, centre);
    // FNV-1a over every row of every card, in order.
    quint64 hash = 0xcbf29ce484222325ULL;
    for (qint64 k = 0; k < cards; ++k) {
        for (qint64 row : deck.next()) {
            hash ^= quint64(row);
            hash *= 0x100000001b3ULL;
        }
    }
    QCOMPARE(deck.batch().sharedCount(), shared);
    QCOMPARE(hash, fingerprint);
}

void TestFairBatches::aReplayKeepsEveryCardDealt()
{
    const DeckCode code(4321, 0xdeadbeef, false);
    DeckReplay replay(code, 27, false);
    QVERIFY(replay.isFor(code, 27, false));
    QVERIFY(!replay.isFor(code, 28, false));
    QVERIFY(!replay.isFor(code, 27, true));
    QVERIFY(!replay.isFor(DeckCode(4322, 0xdeadbeef, false), 27, false));
    QCOMPARE(replay.dealt(), qint64(0));
    Deck deck(code, 27, false);
    std::vector<Rows> cards;
    for (int k = 1; k <= 700; ++k) {
        cards.push_back(deck.next());
        replay.dealNext();
    }
    QCOMPARE(replay.dealt(), qint64(700));
    for (const qint64 k : {1, 2, 350, 699, 700})
        QCOMPARE(replay.rows(k), cards[size_t(k - 1)]);
    QCOMPARE(replay.rows(700), Deck::cardRows(code, 27, false, 700));
}

QTEST_GUILESS_MAIN(TestFairBatches)
#include "test_fair_batches.moc"
