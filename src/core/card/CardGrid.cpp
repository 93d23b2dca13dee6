/*
 * Holds the 25 cell texts in a fixed array where cell k sits at index k - 1, starts each at its
 * initialText(), and emits cellChanged only when setCell() really changes a text.
 */
#include "core/card/CardGrid.h"

CardGrid::CardGrid(QObject* parent)
    : QObject(parent)
{
    for (int k = 1; k <= CellCount; ++k)
        m_cells[size_t(k - 1)] = initialText(k);
}

QString CardGrid::initialText(int cell)
{
    return QStringLiteral("Entry %1").arg(cell);
}

QString CardGrid::cell(int cell) const
{
    Q_ASSERT(cell >= 1 && cell <= CellCount);
    return m_cells[size_t(cell - 1)];
}

void CardGrid::setCell(int cell, const QString& text)
{
    Q_ASSERT(cell >= 1 && cell <= CellCount);
    QString& current = m_cells[size_t(cell - 1)];
    if (current == text)
        return;
    current = text;
    emit cellChanged(cell, text);
}
