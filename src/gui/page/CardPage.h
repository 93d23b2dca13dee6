#pragma once

#include "core/card/CardGrid.h"

#include <QPixmap>
#include <QString>

#include <array>

class Session;

// What one card page shows, taken from the model: the card's title, its 25 cell texts, whether
// the centre cell carries the program's name, the card picture beneath them and, for a card of a
// numbered deck, the line that names the card and the deck. The window's look (the fonts and
// colours of its labels, where they lie) says how it is drawn; no text is read from a widget.
struct CardPage
{
    QString title;
    // Cell 1 first, row by row.
    std::array<QString, CardGrid::CellCount> cells;
    // Whether the centre cell is fixed to Session::defaultCentreText() rather than dealt.
    bool centreFixed = false;
    // The picture the card is printed on: the sharp card picture; null for none.
    QPixmap picture;
    // "Card 3 of 30 · Deck K7QM-2XAB"; empty on a page that is not part of a deck.
    QString numberLine;

    // The card the session holds, with the title it shows.
    static CardPage fromSession(const Session& session, const QString& numberLine = QString());
    // The card those list rows make under the session's title and centre option, as a deal of
    // them would show it, without dealing it.
    static CardPage fromRows(const Session& session, const std::array<qint64, CardGrid::CellCount>& rows,
                             const QString& numberLine = QString());

    QString cell(int k) const { return cells[size_t(k - 1)]; }
};
