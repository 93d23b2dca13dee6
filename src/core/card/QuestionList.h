#pragma once

#include "core/card/QuestionEntry.h"

#include <QAbstractTableModel>

#include <vector>

// The ordered question list, shown by the main window's list control. Column 0 holds the
// question, column 1 the answer; both are shown centred. Rows can be dragged to another place
// within the same list, which moves them; a drop from anywhere else is refused.
class QuestionList : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { QuestionColumn = 0, AnswerColumn = 1 };

    explicit QuestionList(QObject* parent = nullptr);

    qint64 count() const { return static_cast<qint64>(m_entries.size()); }
    const QuestionEntry& entryAt(qint64 row) const { return m_entries[static_cast<size_t>(row)]; }
    const std::vector<QuestionEntry>& entries() const { return m_entries; }
    // Moves on with every change of the entries (as entriesChanged is emitted, before anyone else
    // hears of it): what was worked out from the list at one revision holds while it stays.
    quint64 revision() const { return m_revision; }

    void append(const QuestionEntry& entry);
    // Appends many rows in one step, as many appends would.
    void appendAll(std::vector<QuestionEntry> entries);
    void replace(qint64 row, const QuestionEntry& entry);
    void remove(qint64 row);
    void clear();
    // Replaces the whole list in one step; the way to fill it with many rows at once.
    void setEntries(std::vector<QuestionEntry> entries);

signals:
    // Any change to the entries or their order: rows added, removed, moved or edited, the whole list
    // replaced. Emitted after the model's own signal for it.
    void entriesChanged();

public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    int sourceRowOf(const QMimeData* data) const;

    std::vector<QuestionEntry> m_entries;
    quint64 m_revision = 0;
};
