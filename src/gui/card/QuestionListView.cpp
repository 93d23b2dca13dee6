/*
 * Sets up a table view for the question list and replaces how a drag starts: the drag carries the
 * model's mime data for the selected row and asks only for a move. A left double-click first goes
 * to the base class, then emits the signal.
 */
#include "gui/card/QuestionListView.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

QuestionListView::QuestionListView(QWidget* parent)
    : QTableView(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setShowGrid(true);
    setGridStyle(Qt::DotLine);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setTabKeyNavigation(false);

    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setSectionsMovable(false);
    // Every row has the same height, so a list of a million rows costs no per-row layout.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 4 pixels, taken once here.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void QuestionListView::startDrag(Qt::DropActions)
{
    // With no selection model or no selected row, no drag starts; selection is single and by rows,
    // so there is at most one row.
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty() || !model())
        return;
    QMimeData* mime = model()->mimeData(rows);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Both the offered and the default action are moves, whatever supportedActions holds.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // Unlike the base class, nothing is removed here: the drop already moved the row.
}

void QuestionListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listDoubleClicked();
}
