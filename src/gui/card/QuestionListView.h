#pragma once

#include <QTableView>

// The two-column question list: no headings, dotted grid lines, one selected row at most, rows
// reordered by dragging them within the list. The row move itself is done by the model when the
// row is dropped; the view never removes the dragged row afterwards.
class QuestionListView : public QTableView
{
    Q_OBJECT

public:
    explicit QuestionListView(QWidget* parent = nullptr);

signals:
    // A double-click anywhere on the list, on a row or not.
    void listDoubleClicked();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
