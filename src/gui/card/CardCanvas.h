#pragma once

#include <QWidget>

// The canvas of the card view: the card picture as backdrop, drawn at its top-left corner. The
// cell labels and the title label are its children and are drawn over it.
class CardCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit CardCanvas(QWidget* parent = nullptr);

    // Whether the canvas paints every pixel of its rectangle opaque (the picture was read), so
    // that nothing beneath it shows.
    bool isOpaque() const;
    // Draws the canvas as its paint event does (the picture alone, not the labels over it), with
    // its top-left corner at `origin` in the painter's coordinates.
    void drawOnto(QPainter& painter, const QPointF& origin) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
