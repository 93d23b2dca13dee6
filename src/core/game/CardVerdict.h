#pragma once

#include "core/game/CardLines.h"

#include <QList>
#include <QString>

#include <array>

// What a card holds against the answers called so far.
struct CardVerdict
{
    // The complete lines, in the order of CardLines::all().
    QList<CardLines::Line> complete;
    // With no complete line: the line nearest to complete (the first of them in that order) and
    // how many of its cells are still to be called.
    CardLines::Line closest{};
    int missing = 0;

    // marked: whether each cell (index 0 is cell 1) is called, the free centre included.
    static CardVerdict of(const std::array<bool, 25>& marked);

    bool bingo() const { return !complete.isEmpty(); }
    // "Bingo: row 2, diagonal" or "No bingo: 2 more for column 3".
    QString text() const;
};
