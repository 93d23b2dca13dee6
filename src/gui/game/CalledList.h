#pragma once

#include <QAbstractListModel>

class CallerGame;

// The answers called so far, the latest first, as the caller's "Called" list shows them. The rows
// are read from the game's order when the view asks for them, so that a call adds one row at the
// top whatever the game's length, and the view draws only the rows in sight.
class CalledList final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CalledList(const CallerGame& game, QObject* parent = nullptr);

    // Shows the first `count` calls of the game's order, which has not changed since: a call more
    // or less is a row added or taken at the top.
    void show(qint64 count);
    // Shows the first `count` calls of an order that changed.
    void reset(qint64 count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const CallerGame& m_game;
    int m_count = 0;
};
