#pragma once

#include <QWidget>

// The canvas of the card view: the card picture as backdrop, drawn at its top-left corner. The
// cell labels and the title label are its children and are drawn over it.
class CardCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CardCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
