/*
 * Checks the bingo verdict for each winning pattern against a brute-force model built here. A card
 * is 25 cells numbered 1 to 25 row by row. marking turns called numbers into the Cells array that
 * CardVerdict::of reads. expected tries every way to win a pattern to find the bingo, the winning
 * or nearest cells and how many cells are still uncalled. One data-driven test crosses fixed and
 * pseudo-random calls with every pattern, with and without a free centre, and compares verdict and
 * model; further tests pin exact texts, the default pattern and the WinningPatterns key and title
 * round trips.
 */
#include "core/game/CardVerdict.h"
#include "core/game/WinningPattern.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Cells = CardVerdict::Cells;
using CellSet = std::vector<int>;

// The twelve lines, written out: rows, columns, the diagonal from the top-left, then the one from
// the top-right.
const std::vector<CellSet> kLines = {{1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},     {11, 12, 13, 14, 15},
                                     {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}, {1, 6, 11, 16, 21},
                                     {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
                                     {5, 10, 15, 20, 25},  {1, 7, 13, 19, 25},   {5, 9, 13, 17, 21}};
// The four corners of the 5 by 5 card.
const CellSet kCorners = {1, 5, 21, 25};
// Both diagonals together make 9 cells, not 10, because they share cell 13.
const CellSet kBothDiagonals = {1, 5, 7, 9, 13, 17, 19, 21, 25};

// Cell numbers count from 1, so cell n sets index n - 1; with centre set, cell 13 (index 12) is
// marked whether it was called or not.
Cells marking(const QList<int>& called, bool centre)
{
    Cells marked{};
    for (int cell : called)
        marked[size_t(cell - 1)] = true;
    if (centre)
        marked[12] = true;
    return marked;
}

Cells cellsOf(const CellSet& set)
{
    Cells cells{};
    for (int cell : set)
        cells[size_t(cell - 1)] = true;
    return cells;
}

// Keeps a's order, then appends b's cells not already present, so a row and a column that cross
// give 9 cells; expected's missing counts depend on that.
CellSet joined(const CellSet& a, const CellSet& b)
{
    CellSet both = a;
    for (int cell : b) {
        if (std::find(both.begin(), both.end(), cell) == both.end())
            both.push_back(cell);
    }
    return both;
}

// A result of 0 means every cell of the way is marked, which is how expected decides a way is won.
int uncalled(const CellSet& set, const Cells& marked)
{
    return int(std::count_if(set.begin(), set.end(), [&](int cell) { return !marked[size_t(cell - 1)]; }));
}

// What a card holds for the pattern, found by trying every way to win it: the cells that win, or,
// without a bingo, the first nearest way and how many of its cells are uncalled.
struct Expected
{
    // True when at least one way to win has no uncalled cell.
    bool bingo = false;
    // Only set without a bingo; stays 0 when a way is won.
    int missing = 0;
    // The winning cells on a bingo, otherwise the cells of the first nearest way.
    Cells cells{};
};

Expected expected(WinningPattern pattern, const Cells& marked)
{
    // The ways to win, in the order the verdict prefers them among equals.
    std::vector<CellSet> ways;
    switch (pattern) {
    case WinningPattern::Line:
        ways = kLines;
        break;
    case WinningPattern::TwoLines:
        // Every unordered pair of the 12 lines, 66 in all, taken as (row 1, row 2), (row 1, row 3)
        // and so on, so ties go to the earliest pair in this order.
        for (size_t i = 0; i < kLines.size(); ++i) {
            for (size_t j = i + 1; j < kLines.size(); ++j)
                ways.push_back(joined(kLines[i], kLines[j]));
        }
        break;
    case WinningPattern::Corners:
        ways = {kCorners};
        break;
    case WinningPattern::BothDiagonals:
        ways = {kBothDiagonals};
        break;
    case WinningPattern::FullCard:
        // Full card has one way, all 25 cells.
        ways = {CellSet()};
        for (int cell = 1; cell <= 25; ++cell)
            ways[0].push_back(cell);
        break;
    }

    Expected result;
    std::vector<CellSet> won;
    for (const CellSet& way : ways) {
        if (uncalled(way, marked) == 0)
            won.push_back(way);
    }
    if (!won.empty()) {
        result.bingo = true;
        // Any Line shows every complete line; the others the first way won.
        CellSet winning = won[0];
        if (pattern == WinningPattern::Line) {
            for (const CellSet& way : won)
                winning = joined(winning, way);
        }
        result.cells = cellsOf(winning);
        return result;
    }
    // 26 exceeds any way's count, which is at most 25, so the first way always replaces it, and
    // the strict < keeps the earliest way among ties. With nothing called under TwoLines, row 1
    // with row 2 needs 10, but row 1 with column 1 needs 9, and no two lines share more than one
    // cell, so that pair is kept.
    result.missing = 26;
    for (const CellSet& way : ways) {
        if (uncalled(way, marked) < result.missing) {
            result.missing = uncalled(way, marked);
            result.cells = cellsOf(way);
        }
    }
    return result;
}

// cellsTo(24) gives every cell except 25.
QList<int> cellsTo(int last)
{
    QList<int> cells;
    for (int cell = 1; cell <= last; ++cell)
        cells << cell;
    return cells;
}

// Compares cells as text so that a failure prints which cell numbers differ.
QString listed(const Cells& cells)
{
    QStringList numbers;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i])
            numbers << QString::number(i + 1);
    }
    return numbers.join(QLatin1Char(' '));
}

} // namespace

// The patterns that win a game: which cards have a bingo under each, the cells that win or are
// nearest, and what the verdict says.
class TestWinningPatterns : public QObject
{
    Q_OBJECT

private slots:
    void verdictsMatchEveryWayToWin_data();
    void verdictsMatchEveryWayToWin();
    void texts_data();
    void texts();
    void anyLineIsTheDefault();
    void keysReadBack();
};

void TestWinningPatterns::verdictsMatchEveryWayToWin_data()
{
    QTest::addColumn<QList<int>>("called");
    QTest::addColumn<WinningPattern>("pattern");
    QTest::addColumn<bool>("centre");

    QList<std::pair<const char*, QList<int>>> sets = {
        {"nothing", {}},
        {"corners", {1, 5, 21, 25}},
        {"three corners", {1, 5, 21}},
        {"corners and a row between", {1, 5, 21, 25, 11, 12, 13, 14, 15}},
        {"row 2", {6, 7, 8, 9, 10}},
        {"row 2 and column 4", {6, 7, 8, 9, 10, 4, 14, 19, 24}},
        {"row 2, column 4 a cell short", {6, 7, 8, 9, 10, 4, 14, 19}},
        {"both diagonals", {1, 5, 7, 9, 13, 17, 19, 21, 25}},
        {"both diagonals but the centre", {1, 5, 7, 9, 17, 19, 21, 25}},
        {"column 3 but the centre", {3, 8, 18, 23}},
        {"rows 1 and 5", {1, 2, 3, 4, 5, 21, 22, 23, 24, 25}},
        {"a cross without its centre", {3, 8, 18, 23, 11, 12, 14, 15}},
        {"all but the centre", cellsTo(25)},
        {"all but the last", cellsTo(24)},
        {"every cell", cellsTo(25)},
    };
    // Index 12 is "all but the centre", built from cellsTo(25); dropping 13 leaves the centre to
    // the free-centre rows.
    sets[12].second.removeAll(13);
    // Scattered calls, the same each run.
    quint32 seed = 2024;
    for (int n = 0; n < 12; ++n) {
        QList<int> called;
        for (int cell = 1; cell <= 25; ++cell) {
            // A linear congruential step that wraps at 2^32; the fixed seed makes the rows the
            // same on every run, and only the upper bits feed the draw. The chance that a cell is
            // called rises from 30% at n = 0 to 74% at n = 11.
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 100 < quint32(30 + 4 * n))
                called << cell;
        }
        // A null name marks a scattered set, which the loop below numbers.
        sets.append({nullptr, called});
    }

    const std::pair<const char*, WinningPattern> patterns[] = {
        {"any line", WinningPattern::Line},
        {"two lines", WinningPattern::TwoLines},
        {"corners", WinningPattern::Corners},
        {"both diagonals", WinningPattern::BothDiagonals},
        {"full card", WinningPattern::FullCard}};
    int scattered = 0;
    // 27 sets, 5 patterns and 2 centre settings give 270 rows.
    for (const auto& [name, called] : sets) {
        const QByteArray setName = name ? QByteArray(name) : "scattered " + QByteArray::number(++scattered);
        for (const auto& [patternName, pattern] : patterns) {
            for (bool centre : {false, true}) {
                QTest::addRow("%s, %s%s", setName.constData(), patternName, centre ? ", free centre" : "")
                    << called << pattern << centre;
            }
        }
    }
}

void TestWinningPatterns::verdictsMatchEveryWayToWin()
{
    QFETCH(QList<int>, called);
    QFETCH(WinningPattern, pattern);
    QFETCH(bool, centre);
    const Cells marked = marking(called, centre);
    const Expected want = expected(pattern, marked);
    // The verdict gets the same marked card, free centre included, as the model.
    const CardVerdict verdict = CardVerdict::of(marked, pattern);
    QCOMPARE(verdict.bingo(), want.bingo);
    QCOMPARE(listed(verdict.cells), listed(want.cells));
    // missing is compared only without a bingo, since the model leaves it 0 once a way is won.
    if (!want.bingo)
        QCOMPARE(verdict.missing, want.missing);
    // Only the text prefix is checked here; texts() pins whole sentences.
    QCOMPARE(verdict.text().startsWith(QLatin1String("Bingo: ")), want.bingo);
}

void TestWinningPatterns::texts_data()
{
    QTest::addColumn<QList<int>>("called");
    QTest::addColumn<WinningPattern>("pattern");
    QTest::addColumn<QString>("text");
    const QList<int> row1 = {1, 2, 3, 4, 5};
    const QList<int> row2 = {6, 7, 8, 9, 10};
    const QList<int> column1 = {6, 11, 16, 21};
    const QList<int> diagonals = {1, 5, 7, 9, 13, 17, 19, 21, 25};

    // Row 2 supplies 9, so adding 5, 13, 17 and 21 also completes the diagonal from the top-right,
    // and both complete lines are named.
    QTest::newRow("any line: two at once")
        << row2 + QList<int>{5, 13, 17, 21} << WinningPattern::Line << "Bingo: row 2, diagonal";
    QTest::newRow("any line: the closest")
        << QList<int>{3, 8, 13, 6} << WinningPattern::Line << "No bingo: 2 more for column 3";
    QTest::newRow("two lines") << row1 + column1 << WinningPattern::TwoLines
                               << "Bingo: two lines (row 1 and column 1)";
    // Rows 1 and 3 and column 5 are complete; of the three won pairs, row 1 with row 3 comes
    // first.
    QTest::newRow("two lines: the first two of three")
        << row1 + QList<int>{11, 12, 13, 14, 15, 10, 20, 25} << WinningPattern::TwoLines
        << "Bingo: two lines (row 1 and row 3)";
    // Row 2 is done and 4 and 9 are called, so column 4 lacks 14, 19 and 24; no earlier pair is as
    // close.
    QTest::newRow("two lines: one line done") << row2 + QList<int>{4} << WinningPattern::TwoLines
                                              << "No bingo: 3 more for two lines (row 2 and column 4)";
    // Row 1 lacks 5 and column 1 lacks 21, and cell 1 counts once for both, so 2 are missing.
    QTest::newRow("two lines: crossing lines share a cell")
        << QList<int>{1, 2, 3, 4, 6, 11, 16} << WinningPattern::TwoLines
        << "No bingo: 2 more for two lines (row 1 and column 1)";
    QTest::newRow("two lines: the diagonals, named together")
        << diagonals << WinningPattern::TwoLines << "Bingo: two lines (both diagonals)";
    // Any two lines share at most one cell, so 9 is the fewest, and row 1 with column 1 is the
    // first pair needing it.
    QTest::newRow("two lines: nothing")
        << QList<int>{} << WinningPattern::TwoLines << "No bingo: 9 more for two lines (row 1 and column 1)";
    QTest::newRow("four corners") << QList<int>{1, 5, 21, 25} << WinningPattern::Corners
                                  << "Bingo: four corners";
    QTest::newRow("four corners: one short")
        << QList<int>{1, 5, 21, 13} << WinningPattern::Corners << "No bingo: 1 more for four corners";
    // Row 1 holds corners 1 and 5 but not 21 or 25.
    QTest::newRow("four corners: a full row is not enough")
        << row1 << WinningPattern::Corners << "No bingo: 2 more for four corners";
    QTest::newRow("both diagonals") << diagonals << WinningPattern::BothDiagonals << "Bingo: both diagonals";
    // mid(1, 7) drops 1 and 25, leaving two cells short.
    QTest::newRow("both diagonals: two short")
        << diagonals.mid(1, 7) << WinningPattern::BothDiagonals << "No bingo: 2 more for both diagonals";
    QTest::newRow("full card") << cellsTo(25) << WinningPattern::FullCard << "Bingo: full card";
    // cellsTo(18) leaves cells 19 to 25, seven in all.
    QTest::newRow("full card: seven short")
        << cellsTo(18) << WinningPattern::FullCard << "No bingo: 7 more for full card";
}

void TestWinningPatterns::texts()
{
    QFETCH(QList<int>, called);
    QFETCH(WinningPattern, pattern);
    QFETCH(QString, text);
    // No free centre here, so every count comes from the called cells alone.
    QCOMPARE(CardVerdict::of(marking(called, false), pattern).text(), text);
}

void TestWinningPatterns::anyLineIsTheDefault()
{
    // A card with a row and three corners: a line wins unless another pattern is asked for.
    const Cells marked = marking({1, 2, 3, 4, 5, 21}, false);
    // of with only a card must act as Line: row 1 wins even though cells 1, 5 and 21 make three
    // corners.
    QVERIFY(CardVerdict::of(marked).bingo());
    QCOMPARE(CardVerdict::of(marked).text(), QStringLiteral("Bingo: row 1"));
    QCOMPARE(CardVerdict::of(marked).text(), CardVerdict::of(marked, WinningPattern::Line).text());
    QVERIFY(!CardVerdict::of(marked, WinningPattern::Corners).bingo());
}

void TestWinningPatterns::keysReadBack()
{
    const WinningPattern patterns[] = {WinningPattern::Line, WinningPattern::TwoLines,
                                       WinningPattern::Corners, WinningPattern::BothDiagonals,
                                       WinningPattern::FullCard};
    QStringList keys;
    QStringList titles;
    for (WinningPattern pattern : patterns) {
        // Each pattern's key must read back as that same pattern.
        QCOMPARE(WinningPatterns::fromKey(WinningPatterns::key(pattern)), pattern);
        keys << WinningPatterns::key(pattern);
        titles << WinningPatterns::title(pattern);
    }
    // Titles come in the same order as the patterns array.
    QCOMPARE(titles, (QStringList{"Any Line", "Two Lines", "Four Corners", "Both Diagonals", "Full Card"}));
    // Each key names one pattern; a key kept by nothing here reads as none.
    keys.removeDuplicates();
    // If two patterns shared a key, removing duplicates would leave fewer than five.
    QCOMPARE(keys.size(), int(std::size(patterns)));
    // A key that names no pattern, or an empty one, gives no pattern at all.
    QCOMPARE(WinningPatterns::fromKey(QStringLiteral("zigzag")), std::nullopt);
    QCOMPARE(WinningPatterns::fromKey(QString()), std::nullopt);
}

QTEST_APPLESS_MAIN(TestWinningPatterns)
#include "test_winning_patterns.moc"
