#pragma once

#include "core/game/CardLines.h"
#include "core/game/WinningPattern.h"

#include <QList>
#include <QString>

#include <array>

// What a card holds against the answers called so far, for the pattern that wins the game.
struct CardVerdict
{
    using Cells = std::array<bool, 25>; // index 0 is cell 1

    WinningPattern pattern = WinningPattern::Line;
    bool won = false;
    // The complete lines, in the order of CardLines::all(), whatever the pattern.
    QList<CardLines::Line> complete;
    // Without a bingo, for a pattern of lines: the nearest lines to complete (one for Any Line, two
    // for Two Lines; the first in the order of CardLines::all() among equals). Empty otherwise.
    QList<CardLines::Line> closest;
    // Without a bingo: how many cells of the nearest pattern are still to be called.
    int missing = 0;
    // With a bingo, the cells that win (for Any Line, every complete line's; for Two Lines, the two
    // lines named); without, the cells of the nearest pattern.
    Cells cells{};

    // marked: whether each cell is called, the free centre included.
    static CardVerdict of(const Cells& marked, WinningPattern pattern = WinningPattern::Line);

    bool bingo() const { return won; }
    // "Bingo: row 2, diagonal", "No bingo: 2 more for column 3", "Bingo: four corners",
    // "No bingo: 3 more for two lines (row 2 and column 4)".
    QString text() const;
    // What the verdict names in its text: the complete lines or the pattern won, or the nearest
    // pattern without a bingo ("row 2, diagonal", "four corners", "two lines (row 2 and column 4)").
    QString goalText() const;
};
