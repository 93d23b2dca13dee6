#pragma once

#include <QString>

#include <array>

// The twelve lines of a card that win a game: five rows, five columns and the two diagonals, each
// as its five cells (1..25, row by row).
namespace CardLines {

enum class Kind { Row, Column, Diagonal };

struct Line
{
    Kind kind;
    int number; // 1..5 for a row or a column, 1..2 for a diagonal
    std::array<int, 5> cells;
};

constexpr int LineCount = 12;

// Rows 1 to 5, columns 1 to 5, then the diagonal from the top-left and the one from the top-right.
const std::array<Line, LineCount>& all();

// "row 2", "column 5", "diagonal".
QString name(const Line& line);

} // namespace CardLines
