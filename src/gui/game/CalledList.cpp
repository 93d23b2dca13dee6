/*
 * A list model whose rows are the first m_count answers of the game's order, newest first. show
 * inserts or removes rows at the top, and reset redraws every row.
 */
#include "gui/game/CalledList.h"

#include "core/game/CallerGame.h"

CalledList::CalledList(const CallerGame& game, QObject* parent)
    : QAbstractListModel(parent)
    , m_game(game)
{}

void CalledList::show(qint64 count)
{
    const int shown = int(count);
    if (shown > m_count) {
        beginInsertRows(QModelIndex(), 0, shown - m_count - 1);
        m_count = shown;
        endInsertRows();
    } else if (shown < m_count) {
        beginRemoveRows(QModelIndex(), 0, m_count - shown - 1);
        m_count = shown;
        endRemoveRows();
    }
}

void CalledList::reset(qint64 count)
{
    beginResetModel();
    m_count = int(count);
    endResetModel();
}

int CalledList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant CalledList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    // Row 0 is the latest call: with 5 shown, row 0 reads order[4] and row 4 reads order[0].
    return m_game.order()[size_t(m_count - 1 - index.row())].answer;
}
