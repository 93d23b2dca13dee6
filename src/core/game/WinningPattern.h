#pragma once

#include <QString>

#include <optional>

// What a card must have called to win the game. The caller chooses one for the night; the checker
// judges every card by it.
enum class WinningPattern {
    Line,          // any row, column or diagonal
    TwoLines,      // any two of the twelve lines
    Corners,       // cells 1, 5, 21 and 25
    BothDiagonals, // the two diagonals
    FullCard,      // all 25 cells
};

namespace WinningPatterns {

// "Any Line", "Two Lines", "Four Corners", "Both Diagonals", "Full Card": as the menu and the
// caller name it.
QString title(WinningPattern pattern);
// The pattern as the settings keep it: "line", "two-lines", "corners", "both-diagonals",
// "full-card".
QString key(WinningPattern pattern);
// The pattern kept as `key`, or nothing for a text that names none.
std::optional<WinningPattern> fromKey(const QString& key);

} // namespace WinningPatterns
