#include "core/card/Dealing.h"

#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

namespace {

// Answers queued values first, then whatever the fallback gives; counts and checks every draw.
class ScriptedSource final : public RandomSource
{
public:
    explicit ScriptedSource(std::function<qint64()> fallback = [] { return qint64(0); })
        : m_fallback(std::move(fallback))
    {}

    void queue(std::initializer_list<qint64> values) { m_queued.insert(m_queued.end(), values); }
    void queueRepeated(qint64 value, int times) { m_queued.insert(m_queued.end(), size_t(times), value); }

    qint64 next(qint64 low, qint64 high) override
    {
        ++draws;
        if (low != 0 || high != expectedHigh)
            badRanges++;
        if (!m_queued.empty()) {
            const qint64 value = m_queued.front();
            m_queued.pop_front();
            return value;
        }
        return m_fallback();
    }

    bool queueUsedUp() const { return m_queued.empty(); }

    qint64 expectedHigh = 0;
    qint64 draws = 0;
    int badRanges = 0;

private:
    std::function<qint64()> m_fallback;
    std::deque<qint64> m_queued;
};

} // namespace

class TestDealing : public QObject
{
    Q_OBJECT

private slots:
    void checkPassesPerCell_data();
    void checkPassesPerCell();
    void oneEntryListDrawsTheMostAndRepeatsIt();
    void everyDrawCoversTheWholeList();
    void freeFirstDrawsNeedNoRedraw();
    void takenRowIsRedrawnUntilFree();
    void cellThatRunsOutOfPassesKeepsItsLastRedraw_data();
    void cellThatRunsOutOfPassesKeepsItsLastRedraw();
    void centreRowIsAvoidedByLaterCells();
    void shortListHoldsEveryRowAndRepeatsOne();
    void longListGivesDistinctRows();
    void systemSourceStaysInRangeAndReachesBothEnds();
    void backToBackDealsDiffer();
};

void TestDealing::checkPassesPerCell_data()
{
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::addColumn<int>("passes");
    QTest::newRow("first cell is not checked") << 1 << 1 << 0;
    QTest::newRow("cells 2-6") << 2 << 6 << 51;
    QTest::newRow("cells 7-20") << 7 << 20 << 101;
    QTest::newRow("cells 21-24") << 21 << 24 << 151;
    QTest::newRow("last cell") << 25 << 25 << 201;
}

void TestDealing::checkPassesPerCell()
{
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    QFETCH(int, passes);
    for (int cell = firstCell; cell <= lastCell; ++cell)
        QCOMPARE(Dealing::checkPasses(cell), passes);
}

void TestDealing::oneEntryListDrawsTheMostAndRepeatsIt()
{
    // Every pass of every cell finds row 0 taken and redraws: 1 + 5*52 + 14*102 + 4*152 + 202.
    ScriptedSource source;
    const auto rows = Dealing::chooseRows(1, source);
    QCOMPARE(source.draws, qint64(2499));
    QCOMPARE(source.badRanges, 0);
    for (qint64 row : rows)
        QCOMPARE(row, qint64(0));
}

void TestDealing::everyDrawCoversTheWholeList()
{
    qint64 next = 0;
    ScriptedSource source([&next] { return next++ % 1000; });
    source.expectedHigh = 999;
    Dealing::chooseRows(1000, source);
    QCOMPARE(source.badRanges, 0);
}

void TestDealing::freeFirstDrawsNeedNoRedraw()
{
    ScriptedSource source;
    source.expectedHigh = 29;
    for (qint64 row = 29; row >= 5; --row)
        source.queue({row});
    const auto rows = Dealing::chooseRows(30, source);
    QCOMPARE(source.draws, qint64(25));
    for (int cell = 1; cell <= 25; ++cell)
        QCOMPARE(rows[size_t(cell - 1)], qint64(30 - cell));
}

void TestDealing::takenRowIsRedrawnUntilFree()
{
    // Cell 3 draws the rows of cells 1 and 2 three times over before a free one.
    qint64 next = 20;
    ScriptedSource source([&next] { return next++; });
    source.expectedHigh = 99;
    source.queue({10, 11, 10, 11, 10, 12});
    const auto rows = Dealing::chooseRows(100, source);
    QCOMPARE(rows[0], qint64(10));
    QCOMPARE(rows[1], qint64(11));
    QCOMPARE(rows[2], qint64(12));
    QCOMPARE(rows[3], qint64(20));
    QCOMPARE(source.draws, qint64(6 + 22));
    QCOMPARE(source.badRanges, 0);
}

void TestDealing::cellThatRunsOutOfPassesKeepsItsLastRedraw_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("cell 2, 51 passes") << 2;
    QTest::newRow("cell 7, 101 passes") << 7;
    QTest::newRow("cell 21, 151 passes") << 21;
    QTest::newRow("cell 25, 201 passes") << 25;
}

void TestDealing::cellThatRunsOutOfPassesKeepsItsLastRedraw()
{
    // Cells before the one under test take rows 0, 1, 2 ...; the cell under test then draws row 0
    // for its first draw and every redraw but the last one is checked: all taken, so the unchecked
    // last redraw (row 0 again) stays although it repeats cell 1.
    QFETCH(int, cell);
    const int passes = Dealing::checkPasses(cell);
    qint64 next = 500;
    ScriptedSource source([&next] { return next++; });
    source.expectedHigh = 999;
    for (int earlier = 1; earlier < cell; ++earlier)
        source.queue({earlier - 1});
    source.queueRepeated(0, passes + 1);
    if (cell < 25)
        source.queue({700}); // the next cell's first draw
    const auto rows = Dealing::chooseRows(1000, source);
    QCOMPARE(rows[size_t(cell - 1)], qint64(0));
    QVERIFY(source.queueUsedUp());
    if (cell < 25)
        QCOMPARE(rows[size_t(cell)], qint64(700));
    QCOMPARE(source.draws, qint64(cell - 1) + passes + 1 + (25 - cell));
}

void TestDealing::centreRowIsAvoidedByLaterCells()
{
    // Cell 13 takes row 50; cell 14 draws it first and must redraw.
    qint64 next = 100;
    ScriptedSource source([&next] { return next++; });
    source.expectedHigh = 999;
    for (int cell = 1; cell <= 12; ++cell)
        source.queue({cell});
    source.queue({50, 50, 51});
    const auto rows = Dealing::chooseRows(1000, source);
    QCOMPARE(rows[12], qint64(50));
    QCOMPARE(rows[13], qint64(51));
    for (int cell = 14; cell <= 25; ++cell)
        QVERIFY(rows[size_t(cell - 1)] != 50);
}

void TestDealing::shortListHoldsEveryRowAndRepeatsOne()
{
    // A row goes to one cell as far as the list allows: 24 rows fill 24 cells, and only the one
    // cell left over repeats a row. A card that misses a row needs two cells to run out of passes
    // while a row is still free (3 in 10 million cards).
    SystemRandomSource source;
    for (int round = 0; round < 20; ++round) {
        const auto rows = Dealing::chooseRows(24, source);
        const std::set<qint64> distinct(rows.begin(), rows.end());
        QCOMPARE(distinct.size(), size_t(24));
        QVERIFY(*distinct.rbegin() <= 23 && *distinct.begin() >= 0);
    }
}

void TestDealing::longListGivesDistinctRows()
{
    // With 1,000 entries a cell running out of passes is practically impossible: every card holds
    // 25 different rows.
    SystemRandomSource source;
    for (int round = 0; round < 200; ++round) {
        const auto rows = Dealing::chooseRows(1000, source);
        const std::set<qint64> distinct(rows.begin(), rows.end());
        QCOMPARE(distinct.size(), size_t(25));
    }
}

void TestDealing::systemSourceStaysInRangeAndReachesBothEnds()
{
    SystemRandomSource source;
    bool low = false;
    bool high = false;
    for (int i = 0; i < 2000; ++i) {
        const qint64 value = source.next(0, 4);
        QVERIFY(value >= 0 && value <= 4);
        low = low || value == 0;
        high = high || value == 4;
    }
    QVERIFY(low && high);
}

void TestDealing::backToBackDealsDiffer()
{
    // Each deal makes its own source, as the main window does; two deals a moment apart differ.
    SystemRandomSource first;
    SystemRandomSource second;
    QVERIFY(Dealing::chooseRows(1000000, first) != Dealing::chooseRows(1000000, second));
}

QTEST_GUILESS_MAIN(TestDealing)
#include "test_dealing.moc"
