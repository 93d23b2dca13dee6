/*
 * Judges a card's 25 marked cells against one winning pattern. of() first collects every complete
 * line in CardLines order, then hands the verdict to one judge per pattern. The line patterns win
 * on complete lines or else search for the nearest line or pair of lines. The fixed patterns count
 * the uncalled cells of a set mask. text() and goalText() then name the complete lines after a
 * bingo, or the closest lines or the pattern without one.
 */
#include "core/game/CardVerdict.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Cells = CardVerdict::Cells;

void addCells(Cells& cells, const CardLines::Line& line)
{
    // Cell numbers start at 1, so cell n sits at index n-1.
    for (int cell : line.cells)
        cells[size_t(cell - 1)] = true;
}

Cells cellsOf(std::initializer_list<int> numbers)
{
    Cells cells{};
    for (int cell : numbers)
        cells[size_t(cell - 1)] = true;
    return cells;
}

Cells allCells()
{
    Cells cells;
    cells.fill(true);
    return cells;
}

// How many of the cells are not called.
int uncalled(const Cells& cells, const Cells& marked)
{
    int count = 0;
    for (size_t i = 0; i < cells.size(); ++i)
        count += cells[i] && !marked[i] ? 1 : 0;
    return count;
}

// Any line: every complete line wins together; otherwise the line nearest to complete.
void judgeLine(CardVerdict& verdict, const Cells& marked)
{
    if (!verdict.complete.isEmpty()) {
        verdict.won = true;
        for (const CardLines::Line& line : verdict.complete)
            addCells(verdict.cells, line);
        return;
    }
    // Six is more than a line's five cells, so the first line always takes the lead; the strict <
    // keeps the earlier line in CardLines order among equals. If row 1 and column 3 both lack two
    // cells, row 1 is kept.
    verdict.missing = 6;
    for (const CardLines::Line& line : CardLines::all()) {
        Cells cells{};
        addCells(cells, line);
        const int missing = uncalled(cells, marked);
        if (missing < verdict.missing) {
            verdict.missing = missing;
            verdict.closest = {line};
            verdict.cells = cells;
        }
    }
}

// Two lines: the first two complete ones; otherwise the pair whose cells together lack fewest.
void judgeTwoLines(CardVerdict& verdict, const Cells& marked)
{
    // Only the first two complete lines in CardLines order count: with three complete, the third
    // adds no cells to the win.
    if (verdict.complete.size() >= 2) {
        verdict.won = true;
        addCells(verdict.cells, verdict.complete[0]);
        addCells(verdict.cells, verdict.complete[1]);
        return;
    }
    const auto& lines = CardLines::all();
    // Twenty-six is more than any pair can lack (ten cells at most), so the first of the 66 pairs
    // takes the lead. Crossing lines share a cell, which the union counts once: row 1 with column
    // 1 covers nine cells, not ten.
    verdict.missing = 26;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            Cells cells{};
            addCells(cells, lines[i]);
            addCells(cells, lines[j]);
            const int missing = uncalled(cells, marked);
            if (missing < verdict.missing) {
                verdict.missing = missing;
                verdict.closest = {lines[i], lines[j]};
                verdict.cells = cells;
            }
        }
    }
}

// A pattern of fixed cells: won when all are called.
void judgeCells(CardVerdict& verdict, const Cells& marked, const Cells& cells)
{
    // The mask is kept whether or not the card has won, so cells shows the pattern either way.
    verdict.cells = cells;
    verdict.missing = uncalled(cells, marked);
    verdict.won = verdict.missing == 0;
}

// What the verdict's pattern is called in its text: "four corners", "two lines (row 2 and
// column 4)".
QString goalText(const CardVerdict& verdict, const QList<CardLines::Line>& lines)
{
    switch (verdict.pattern) {
    case WinningPattern::Line:
        break;
    case WinningPattern::TwoLines:
        // Two lines of one kind that share a name, the diagonals, are named together.
        if (lines.value(0).kind == CardLines::Kind::Diagonal &&
            lines.value(1).kind == CardLines::Kind::Diagonal)
            return QCoreApplication::translate("CardVerdict", "two lines (both diagonals)");
        return QCoreApplication::translate("CardVerdict", "two lines (%1 and %2)")
            .arg(CardLines::name(lines.value(0)), CardLines::name(lines.value(1)));
    case WinningPattern::Corners:
        return QCoreApplication::translate("CardVerdict", "four corners");
    case WinningPattern::BothDiagonals:
        return QCoreApplication::translate("CardVerdict", "both diagonals");
    case WinningPattern::FullCard:
        return QCoreApplication::translate("CardVerdict", "full card");
    }
    // Only Any Line gets here. It lists every complete line after a bingo, or the one closest line
    // without, joined by commas.
    QStringList names;
    for (const CardLines::Line& line : lines)
        names << CardLines::name(line);
    return names.join(QStringLiteral(", "));
}

} // namespace

CardVerdict CardVerdict::of(const Cells& marked, WinningPattern pattern)
{
    CardVerdict verdict;
    verdict.pattern = pattern;
    for (const CardLines::Line& line : CardLines::all()) {
        bool whole = true;
        for (int cell : line.cells)
            whole = whole && marked[size_t(cell - 1)];
        if (whole)
            verdict.complete.append(line);
    }
    switch (pattern) {
    case WinningPattern::Line:
        judgeLine(verdict, marked);
        break;
    case WinningPattern::TwoLines:
        judgeTwoLines(verdict, marked);
        break;
    case WinningPattern::Corners:
        // The four corners: top-left, top-right, bottom-left, bottom-right.
        judgeCells(verdict, marked, cellsOf({1, 5, 21, 25}));
        break;
    case WinningPattern::BothDiagonals: {
        Cells cells{};
        // Indexes 10 and 11 are the two diagonals; they share the centre cell 13, so the mask
        // holds nine cells.
        addCells(cells, CardLines::all()[10]);
        addCells(cells, CardLines::all()[11]);
        judgeCells(verdict, marked, cells);
        break;
    }
    case WinningPattern::FullCard:
        judgeCells(verdict, marked, allCells());
        break;
    }
    return verdict;
}

QString CardVerdict::text() const
{
    if (won)
        return QCoreApplication::translate("CardVerdict", "Bingo: %1").arg(goalText());
    return QCoreApplication::translate("CardVerdict", "No bingo: %1 more for %2")
        .arg(missing)
        .arg(goalText());
}

QString CardVerdict::goalText() const
{
    // After a Two Lines bingo, complete may hold more than two lines, but only its first two are
    // named, the same two the judge marked as winning.
    return ::goalText(*this, won ? complete : closest);
}
