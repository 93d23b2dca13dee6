/*
 * Adapts a vector of question entries to a two-column table model for item views. Each mutator
 * wraps its change in the model's begin/end calls or emits dataChanged, and the constructor turns
 * every such model signal into entriesChanged, which first bumps the revision. Drag and drop
 * carries one row as a payload tagged with the process id and this list's address; sourceRowOf()
 * checks both tags, and dropMimeData() performs the drop itself through moveRows().
 */
#include "core/card/QuestionList.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

const QString kRowMimeType = QStringLiteral("application/x-tessaline-question-row");

} // namespace

QuestionList::QuestionList(QObject* parent)
    : QAbstractTableModel(parent)
{
    // The first to hear of a change: whoever else hears of it finds the revision moved on.
    connect(this, &QuestionList::entriesChanged, this, [this] { ++m_revision; });
    // The mutators below never emit entriesChanged by hand: it follows from the model signal each
    // of them ends in, so one change gives one revision step.
    connect(this, &QAbstractItemModel::rowsInserted, this, &QuestionList::entriesChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &QuestionList::entriesChanged);
    connect(this, &QAbstractItemModel::rowsMoved, this, &QuestionList::entriesChanged);
    connect(this, &QAbstractItemModel::dataChanged, this, &QuestionList::entriesChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &QuestionList::entriesChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &QuestionList::entriesChanged);
}

void QuestionList::append(const QuestionEntry& entry)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.push_back(entry);
    endInsertRows();
}

void QuestionList::appendAll(std::vector<QuestionEntry> entries)
{
    if (entries.empty())
        return;
    const int first = rowCount();
    // The inserted range is first to first + n - 1, e.g. three entries appended to ten rows give
    // rows 10 to 12.
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    // An empty list takes over the given vector's storage outright; otherwise the elements are
    // moved onto the end.
    if (m_entries.empty()) {
        m_entries = std::move(entries);
    } else {
        m_entries.reserve(m_entries.size() + entries.size());
        std::move(entries.begin(), entries.end(), std::back_inserter(m_entries));
    }
    endInsertRows();
}

void QuestionList::replace(qint64 row, const QuestionEntry& entry)
{
    Q_ASSERT(row >= 0 && row < count());
    m_entries[static_cast<size_t>(row)] = entry;
    // The range spans both columns of the row, so views repaint the question and the answer.
    emit dataChanged(index(int(row), QuestionColumn), index(int(row), AnswerColumn));
}

void QuestionList::remove(qint64 row)
{
    Q_ASSERT(row >= 0 && row < count());
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(row));
    endRemoveRows();
}

void QuestionList::clear()
{
    if (m_entries.empty())
        return;
    beginResetModel();
    m_entries.clear();
    // Releases the storage too, which a long list may have grown large.
    m_entries.shrink_to_fit();
    endResetModel();
}

void QuestionList::setEntries(std::vector<QuestionEntry> entries)
{
    // Unlike clear(), this resets even when both the old and the new lists are empty.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int QuestionList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Item views count rows in int; a list beyond that is not shown past its first 2^31-1 rows.
    return int(std::min<qint64>(count(), std::numeric_limits<int>::max()));
}

int QuestionList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant QuestionList::data(const QModelIndex& index, int role) const
{
    // Also turns away rows past the int-clamped count, which m_entries could hold but views cannot
    // reach.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QuestionEntry& entry = m_entries[static_cast<size_t>(index.row())];
        return index.column() == QuestionColumn ? entry.question : entry.answer;
    }
    case Qt::TextAlignmentRole:
        // The same alignment for both columns, which is what centres every cell in the list
        // control.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

Qt::ItemFlags QuestionList::flags(const QModelIndex& index) const
{
    // Drops land between rows (the invalid parent), never onto a row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

bool QuestionList::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                            const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0 ||
        sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Moving a block onto itself or just after itself changes nothing.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    // A refused move returns before m_entries is touched, so the model and the vector stay in
    // step.
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), destinationChild))
        return false;
    // Example with rows A B C D E: moving D (row 3) to destination 1 rotates [1, 4) to A D B C E;
    // moving B (row 1) to destination 4 rotates [1, 4) to A C D B E, so B lands before the old row
    // 4.
    const auto first = m_entries.begin() + sourceRow;
    const auto last = first + count;
    const auto dest = m_entries.begin() + destinationChild;
    if (destinationChild < sourceRow)
        std::rotate(dest, first, last);
    else
        std::rotate(first, last, dest);
    endMoveRows();
    return true;
}

Qt::DropActions QuestionList::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions QuestionList::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList QuestionList::mimeTypes() const
{
    return {kRowMimeType};
}

QMimeData* QuestionList::mimeData(const QModelIndexList& indexes) const
{
    // Only the first valid index belonging to this model is carried; the others in the list are
    // ignored.
    int row = -1;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.model() == this) {
            row = index.row();
            break;
        }
    }
    if (row < 0)
        return nullptr;
    // The payload names this very list (process and object), so the row can only be dropped
    // back into it.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // sourceRowOf() reads these three values back in this order and with these types.
    out << QCoreApplication::applicationPid() << quint64(reinterpret_cast<quintptr>(this)) << qint32(row);
    auto* mime = new QMimeData;
    mime->setData(kRowMimeType, payload);
    return mime;
}

int QuestionList::sourceRowOf(const QMimeData* data) const
{
    if (!data || !data->hasFormat(kRowMimeType))
        return -1;
    // A payload cut short or of another shape leaves the stream's status not Ok, which is refused
    // below.
    QDataStream in(data->data(kRowMimeType));
    qint64 pid = 0;
    quint64 list = 0;
    qint32 row = -1;
    in >> pid >> list >> row;
    if (in.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid() ||
        list != quint64(reinterpret_cast<quintptr>(this)) || row < 0 || row >= rowCount())
        return -1;
    return row;
}

bool QuestionList::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                   const QModelIndex& parent) const
{
    // The row and column are not checked here; a valid parent means a drop onto a row, which
    // flags() does not offer anyway.
    return action == Qt::MoveAction && !parent.isValid() && sourceRowOf(data) >= 0;
}

bool QuestionList::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, 0, parent))
        return false;
    const int source = sourceRowOf(data);
    // A row of -1 with the invalid parent puts the entry at the end of the list.
    const int destination = row < 0 ? rowCount() : row;
    // A drop onto the row's own place, or just after it, moves nothing, yet still reports the drop
    // as handled.
    moveRows(QModelIndex(), source, 1, QModelIndex(), destination);
    // The move is done here; the dragging view must not remove anything afterwards.
    return true;
}
