/*
 * Builds the twelve winning lines once and gives each a display name; rows take indexes 0 to 4,
 * columns 5 to 9, and the two diagonals 10 and 11.
 */
#include "core/game/CardLines.h"

#include <QCoreApplication>

namespace CardLines {

namespace {

std::array<Line, LineCount> makeLines()
{
    std::array<Line, LineCount> lines{};
    for (int i = 0; i < 5; ++i) {
        Line& row = lines[size_t(i)];
        Line& column = lines[size_t(5 + i)];
        row.kind = Kind::Row;
        row.number = i + 1;
        column.kind = Kind::Column;
        column.number = i + 1;
        for (int j = 0; j < 5; ++j) {
            // Cells are numbered 1..25 row by row, so row i (from 0) holds i*5+1 .. i*5+5: row 2
            // (i = 1) is 6..10, and column 2 is 2, 7, 12, 17, 22.
            row.cells[size_t(j)] = i * 5 + j + 1;
            column.cells[size_t(j)] = j * 5 + i + 1;
        }
    }
    Line& down = lines[10];
    Line& up = lines[11];
    down.kind = up.kind = Kind::Diagonal;
    down.number = 1;
    up.number = 2;
    for (int j = 0; j < 5; ++j) {
        down.cells[size_t(j)] = j * 5 + j + 1;
        // The diagonal from the top-right takes column 4-j in row j: cells 5, 9, 13, 17, 21.
        up.cells[size_t(j)] = j * 5 + (4 - j) + 1;
    }
    return lines;
}

} // namespace

const std::array<Line, LineCount>& all()
{
    // A function-local static: the table is built on the first call and shared by every later one.
    static const std::array<Line, LineCount> lines = makeLines();
    return lines;
}

QString name(const Line& line)
{
    switch (line.kind) {
    case Kind::Row:
        return QCoreApplication::translate("CardLines", "row %1").arg(line.number);
    case Kind::Column:
        return QCoreApplication::translate("CardLines", "column %1").arg(line.number);
    case Kind::Diagonal:
        break;
    }
    // Both diagonals get the same name, so the number that tells them apart never reaches the
    // text.
    return QCoreApplication::translate("CardLines", "diagonal");
}

} // namespace CardLines
